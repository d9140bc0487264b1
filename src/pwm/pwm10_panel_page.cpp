// The PWM-10 duty panel's entries: each keeps its value within its register,
// stores it and recalculates the panel.
#include "app/app.h"
#include "pwm/pwm10_panel.h"
#include "toolkit/text.h"
#include "window/winapp.h"

namespace orv {

// Reads all four entries again on every call, the oscillator from its own field, so the panel
// follows whichever entry changed.
void WinApp::Calculate_PWM_deadband() {
  Label_pwm_resolution().SetText(PwmResolutionText(tk::Val(TextField_pwm_pr().Text())));
  const double duty = tk::Val(TextField_pwm_duty().Text());
  Label_pwm_duty().SetText(PwmDutyText(duty, tk::Val(TextField_pwm_pr().Text())));
  const double oscillator = tk::Val(TextField_c_fosc().Text());
  Label_pwm_deadtime().SetText(PwmDeadTimeText(oscillator, tk::Val(TextField_pwm_deadband().Text())));
}

void WinApp::TextField_pwm_pr_TextChange(tk::TextField& field) {
  // Only values above 255 are replaced; the clamp runs before storing, so the saved setting and
  // the panel see the limited text.
  if (tk::Val(field.Text()) > 255) field.SetText("255");
  global::App().p_pwm_pr = field.Text();
  Calculate_PWM_deadband();
}

void WinApp::TextField_pwm_duty_TextChange(tk::TextField& field) {
  if (tk::Val(field.Text()) > 1023) field.SetText("1023");
  global::App().p_pwm_duty = field.Text();
  Calculate_PWM_deadband();
  // The register labels read the field after the clamp, so a typed 2000 reaches them as 1023.
  const DutyRegisterTexts registers = DutyRegisters(tk::Val(field.Text()));
  Label_pwm_ccprl().SetText(registers.high);
  Label_pwm_ccpcon().SetText(registers.low);
  Label_pwm_duty_hex().SetText(registers.whole);
}

void WinApp::TextField_pwm_deadband_TextChange(tk::TextField& field) {
  // As with the other entries, a negative or non-numeric text is left as typed.
  if (tk::Val(field.Text()) > 127) field.SetText("127");
  global::App().p_pwm_deadband = field.Text();
  Calculate_PWM_deadband();
}

}  // namespace orv
