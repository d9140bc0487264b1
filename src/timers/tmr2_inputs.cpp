// The TMR2 page's inputs only keep their settings (and the Other clock its
// echo): the Timer2 list reads the controls themselves at "Calculate".
#include "app/app.h"
#include "toolkit/text.h"
#include "window/time_format.h"
#include "window/winapp.h"

namespace orv {

// The codes follow the buttons' order on screen: Fosc, Fosc/4, Other.
void WinApp::RadioButton_tmr2_fosc_Action(tk::RadioButton&) { global::App().p_tmr2_radio = "0"; }
void WinApp::RadioButton_tmr2_fosc4_Action(tk::RadioButton&) { global::App().p_tmr2_radio = "1"; }
void WinApp::RadioButton_tmr2_other_Action(tk::RadioButton&) { global::App().p_tmr2_radio = "2"; }

void WinApp::TextField_tmr2_other_TextChange(tk::TextField& field) {
  global::App().p_tmr2_other = field.Text();
  ShowFrequencyEcho(field.Text(), Label_tmr2_other(), Label_tmr2_otherstuffix());
}

void WinApp::PopupMenu_tmr2_Change(tk::PopupMenu& popup) {
  global::App().p_tmr2_popup = tk::Str(popup.ListIndex());
}

}  // namespace orv
