// The PWM-10 page (its controls are named "pwm"): the duty panel's entries,
// each held within its register, the live panel, the prescaler set and the
// result list.
#include "app/app.h"
#include "common/entry_limits.h"
#include "common/list_cell.h"
#include "pwm/pwm10.h"
#include "toolkit/text.h"
#include "window/winapp.h"

namespace orv {

// --- the result list ------------------------------------------------------------

// Only the prescaler set and Fosc feed the table: neither "All" nor the
// panel's entries, and every prescaler gets all 256 period-register values.
void WinApp::Calculate_PWM() {
  for (const pwm10::PlanLine& line : pwm10::TablePlan(PopupMenu_pwm().ListIndex())) {
    switch (line.line) {
      case pwm10::Line::Heading: AppendRow(Listbox_pwm(), pwm10::Heading()); break;
      case pwm10::Line::Blank: Listbox_pwm().AddRow(); break;
      case pwm10::Line::Group: Calculate_PWM_old(line.prescaler); break;
    }
  }
}

void WinApp::Calculate_PWM_old(std::uint8_t prescaler) {
  // fosc is at least 1 here: "Calculate" turns a zero oscillator entry into 1.
  for (std::uint16_t period_register = 0; period_register < pwm10::kGroupRows; ++period_register) {
    AppendRow(Listbox_pwm(), pwm10::PeriodRow(fosc, prescaler, period_register));
  }
}

// --- the live panel -------------------------------------------------------------

void WinApp::Calculate_PWM_deadband() {
  // The oscillator entry's own number, not fosc: the panel reads its four
  // entries afresh on every run.
  Label_pwm_resolution().SetText(pwm10::ResolutionText(tk::Val(TextField_pwm_pr().Text())));
  const double duty = tk::Val(TextField_pwm_duty().Text());
  Label_pwm_duty().SetText(pwm10::DutyText(duty, tk::Val(TextField_pwm_pr().Text())));
  const double oscillator = tk::Val(TextField_c_fosc().Text());
  Label_pwm_deadtime().SetText(pwm10::DeadTimeText(oscillator, tk::Val(TextField_pwm_deadband().Text())));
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
  const pwm10::DutyRegisterTexts registers = pwm10::DutyRegisters(tk::Val(field.Text()));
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
