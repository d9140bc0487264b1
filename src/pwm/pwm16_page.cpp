// The PWM-16 page (its controls are named "pwm2"): each input keeps its value
// in the settings record, the register entries also in their hexadecimal
// labels, and then has the whole page recalculated.
#include <string>

#include "app/app.h"
#include "common/entry_limits.h"
#include "common/hex_text.h"
#include "toolkit/text.h"
#include "window/other_clock.h"
#include "window/winapp.h"

namespace orv {

// --- the live page --------------------------------------------------------------

void WinApp::Calculate_PWM2() {}

// --- inputs ---------------------------------------------------------------------

// Clock source: the code is the button's place in the row, "0" Fosc, "1" Other.
void WinApp::RadioButton_pwm2_fosc_Action(tk::RadioButton&) {
  global::App().p_pwm2_radio = "0";
  Calculate_PWM2();
}

void WinApp::RadioButton_pwm2_other_Action(tk::RadioButton&) {
  global::App().p_pwm2_radio = "1";
  Calculate_PWM2();
}

// The Other clock has no limit: a zero is replaced by the calculation, and only
// while "Other:" is selected.
void WinApp::TextField_pwm2_other_TextChange(tk::TextField& field) {
  OtherClockChanged(*this, field,
                    {&App::p_pwm2_other, &WinApp::Label_pwm2_other, &WinApp::Label_pwm2_otherstuffix,
                     &WinApp::Calculate_PWM2});
}

void WinApp::TextField_pwm2_prescaler_TextChange(tk::TextField& field) {
  ClampToLimit(field, limits::TextField_pwm2_prescaler);
  global::App().p_pwm2_pr = field.Text();
  Calculate_PWM2();
}

namespace {

// The three 16-bit register entries differ only in their setting and label.
// The label is looked up after the store, so a failure there leaves the
// setting written.
void RegisterEntryChanged(WinApp& window, tk::TextField& field, const EntryLimit& limit, std::string App::*setting,
                          tk::Label& (WinApp::*label)()) {
  ClampToLimit(field, limit);
  global::App().*setting = field.Text();
  (window.*label)().SetText(HexText(tk::Val(field.Text()), 4));
  window.Calculate_PWM2();
}

}  // namespace

void WinApp::TextField_pwm2_periodreg_TextChange(tk::TextField& field) {
  RegisterEntryChanged(*this, field, limits::TextField_pwm2_periodreg, &App::p_pwm2_periodreg,
                       &WinApp::Label_pwm2_periodreg_hex);
}

void WinApp::TextField_pwm2_p1_TextChange(tk::TextField& field) {
  RegisterEntryChanged(*this, field, limits::TextField_pwm2_p1, &App::p_pwm2_p1, &WinApp::Label_pwm2_p1_hex);
}

void WinApp::TextField_pwm2_p2_TextChange(tk::TextField& field) {
  RegisterEntryChanged(*this, field, limits::TextField_pwm2_p2, &App::p_pwm2_p2, &WinApp::Label_pwm2_p2_hex);
}

// The index is stored as it stands; the calculation reads the pop-up itself.
void WinApp::PopupMenu_pwm2_mode_Change(tk::PopupMenu& popup) {
  App& app = global::App();
  app.p_pwm2_mode = tk::Str(popup.ListIndex());
  Calculate_PWM2();
}

}  // namespace orv
