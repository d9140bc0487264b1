// The PWM-16 page's inputs: each keeps its value in the settings record, the
// register entries also in their hexadecimal labels, and then has the whole
// page recalculated. Only the frequency echo is computed here.
#include <string>
#include <string_view>

#include "app/app.h"
#include "pwm/hex_companion.h"
#include "toolkit/text.h"
#include "window/time_format.h"
#include "window/winapp.h"

namespace orv {
namespace {

constexpr double kPrescalerLimit = 255;
constexpr std::string_view kPrescalerLimitText = "255";
constexpr double kRegisterLimit = 65535;  // the largest 16-bit value
constexpr std::string_view kRegisterLimitText = "65535";
constexpr std::size_t kRegisterHexDigits = 4;

// A value above the limit is replaced by the limit's text. The write runs the
// field's handler again, nested, so callers read the text afresh afterwards.
void ClampAbove(tk::TextField& field, double limit, std::string_view limit_text) {
  if (tk::Val(field.Text()) > limit) field.SetText(limit_text);
}

}  // namespace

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
  global::App().p_pwm2_other = field.Text();
  ShowFrequencyEcho(field.Text(), Label_pwm2_other(), Label_pwm2_otherstuffix());
  Calculate_PWM2();
}

void WinApp::TextField_pwm2_prescaler_TextChange(tk::TextField& field) {
  ClampAbove(field, kPrescalerLimit, kPrescalerLimitText);
  global::App().p_pwm2_pr = field.Text();
  Calculate_PWM2();
}

namespace {

// The three 16-bit register entries differ only in their setting and label.
// The label is looked up after the store, so a failure there leaves the
// setting written.
void RegisterEntryChanged(WinApp& window, tk::TextField& field, std::string App::*setting,
                          tk::Label& (WinApp::*label)()) {
  ClampAbove(field, kRegisterLimit, kRegisterLimitText);
  global::App().*setting = field.Text();
  (window.*label)().SetText(HexCompanionText(tk::Val(field.Text()), kRegisterHexDigits));
  window.Calculate_PWM2();
}

}  // namespace

void WinApp::TextField_pwm2_periodreg_TextChange(tk::TextField& field) {
  RegisterEntryChanged(*this, field, &App::p_pwm2_periodreg, &WinApp::Label_pwm2_periodreg_hex);
}

void WinApp::TextField_pwm2_p1_TextChange(tk::TextField& field) {
  RegisterEntryChanged(*this, field, &App::p_pwm2_p1, &WinApp::Label_pwm2_p1_hex);
}

void WinApp::TextField_pwm2_p2_TextChange(tk::TextField& field) {
  RegisterEntryChanged(*this, field, &App::p_pwm2_p2, &WinApp::Label_pwm2_p2_hex);
}

// The index is stored as it stands; the calculation reads the pop-up itself.
void WinApp::PopupMenu_pwm2_mode_Change(tk::PopupMenu& popup) {
  App& app = global::App();
  app.p_pwm2_mode = tk::Str(popup.ListIndex());
  Calculate_PWM2();
}

}  // namespace orv
