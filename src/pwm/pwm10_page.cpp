// The PWM-10 page (its controls are named "pwm"): the duty panel's entries,
// each held within its register, the live panel, the prescaler set and the
// result list.
#include "app/app.h"
#include "common/entry_limits.h"
#include "pwm/pwm10.h"
#include "toolkit/text.h"
#include "window/winapp.h"

namespace orv {

// --- the result list ------------------------------------------------------------

void WinApp::Calculate_PWM() {}
void WinApp::Calculate_PWM_old(std::uint8_t) {}

// --- the live panel -------------------------------------------------------------

void WinApp::Calculate_PWM_deadband() {
  Label_pwm_resolution().SetText(PwmResolutionText(tk::Val(TextField_pwm_pr().Text())));
  const double duty = tk::Val(TextField_pwm_duty().Text());
  Label_pwm_duty().SetText(PwmDutyText(duty, tk::Val(TextField_pwm_pr().Text())));
  const double oscillator = tk::Val(TextField_c_fosc().Text());
  Label_pwm_deadtime().SetText(PwmDeadTimeText(oscillator, tk::Val(TextField_pwm_deadband().Text())));
}

// --- inputs ---------------------------------------------------------------------

void WinApp::TextField_pwm_pr_TextChange(tk::TextField& field) {
  ClampToLimit(field, limits::TextField_pwm_pr);
  global::App().p_pwm_pr = field.Text();
  Calculate_PWM_deadband();
}

void WinApp::TextField_pwm_duty_TextChange(tk::TextField& field) {
  ClampToLimit(field, limits::TextField_pwm_duty);
  global::App().p_pwm_duty = field.Text();
  Calculate_PWM_deadband();
  const DutyRegisterTexts registers = DutyRegisters(tk::Val(field.Text()));
  Label_pwm_ccprl().SetText(registers.high);
  Label_pwm_ccpcon().SetText(registers.low);
  Label_pwm_duty_hex().SetText(registers.whole);
}

void WinApp::TextField_pwm_deadband_TextChange(tk::TextField& field) {
  ClampToLimit(field, limits::TextField_pwm_deadband);
  global::App().p_pwm_deadband = field.Text();
  Calculate_PWM_deadband();
}

// The list reads the selection at "Calculate"; the panel does not depend on it.
void WinApp::PopupMenu_pwm_Change(tk::PopupMenu& popup) { global::App().p_pwm_popup = tk::Str(popup.ListIndex()); }

}  // namespace orv
