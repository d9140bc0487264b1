// The PWM-10 prescaler set only keeps its setting: the PWM-10 list reads the
// selection at "Calculate", and the duty panel does not depend on it.
#include "app/app.h"
#include "toolkit/text.h"
#include "window/winapp.h"

namespace orv {

void WinApp::PopupMenu_pwm_Change(tk::PopupMenu& popup) { global::App().p_pwm_popup = tk::Str(popup.ListIndex()); }

}  // namespace orv
