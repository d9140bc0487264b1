// The PWM-16 page (its controls are named "pwm2"): each input keeps its value
// in the settings record, the register entries also in their hexadecimal
// labels, and then has the whole page recalculated. The arithmetic and the
// texts are pwm/pwm16's; the calculator reads the controls and writes the
// results in the page's order.
#include <optional>
#include <string>

#include "app/app.h"
#include "common/entry_limits.h"
#include "common/hex_text.h"
#include "pwm/pwm16.h"
#include "toolkit/text.h"
#include "window/other_clock.h"
#include "window/winapp.h"

namespace orv {

// --- the live page --------------------------------------------------------------

namespace {

// One output's labels and the canvas beside it.
struct OutputControls {
  tk::Label& (WinApp::*active)();
  tk::Label& (WinApp::*passive)();
  tk::Label& (WinApp::*duty)();
  tk::Canvas& (WinApp::*canvas)();
};
constexpr OutputControls kSap1{&WinApp::Label_pwm2_sap1active, &WinApp::Label_pwm2_sap1passive,
                               &WinApp::Label_pwm2_sap1duty, &WinApp::Canvas_pwm2_p1};
constexpr OutputControls kSap2{&WinApp::Label_pwm2_sap2active, &WinApp::Label_pwm2_sap2passive,
                               &WinApp::Label_pwm2_sap2duty, &WinApp::Canvas_pwm2_p2};

// Each control is looked up just before it is written, so an error leaves the
// controls before it written and the ones after it as they were. In mode 4 the
// passive text is the active one, and in mode 2 SaP2's texts are SaP1's: the
// pure side gives them so.
void ShowOutput(WinApp& w, const OutputControls& out, const pwm16::OutputTexts& texts) {
  (w.*out.active)().SetText(texts.active);
  (w.*out.passive)().SetText(texts.passive);
  (w.*out.duty)().SetText(texts.duty);
  // Only toggled compare shows the caution; every other mode clears a picture
  // an earlier toggled-compare result left.
  tk::Canvas& canvas = (w.*out.canvas)();
  canvas.SetBackdrop(texts.caution ? global::Icon_caution() : nullptr);
}

}  // namespace

void WinApp::Calculate_PWM2() {
  double clock = 0;
  if (RadioButton_pwm2_fosc().Value()) {
    clock = static_cast<double>(fosc);
  } else {
    // A zero Other clock (an empty entry too) becomes 1 Hz. The write runs the
    // entry's handler, which stores it and calculates the page once more,
    // nested; this run then goes on with 1 as well.
    clock = NonZeroClock(TextField_pwm2_other(), tk::Val(TextField_pwm2_other().Text()));
  }

  const pwm16::ClockTexts c = pwm16::Clock(clock, tk::Val(TextField_pwm2_prescaler().Text()));
  Label_pwm2_bittime().SetText(c.bit_time_text);
  Label_pwm2_clock().SetText(c.clock);

  const double prescaler = tk::Val(TextField_pwm2_prescaler().Text());
  const double period_register = tk::Val(TextField_pwm2_periodreg().Text());
  const bool halved = pwm16::HalvesFrequency(PopupMenu_pwm2_mode().ListIndex());
  const pwm16::FrequencyTexts f = pwm16::Frequency(clock, prescaler, period_register, halved);
  Label_pwm2_frequency().SetText(f.frequency);
  Label_pwm2_period().SetText(f.period_text);

  const double pr = tk::Val(TextField_pwm2_periodreg().Text());
  const double p1 = tk::Val(TextField_pwm2_p1().Text());
  const double p2 = tk::Val(TextField_pwm2_p2().Text());
  const std::int64_t mode = PopupMenu_pwm2_mode().ListIndex();
  const std::optional<pwm16::Outputs> outputs = pwm16::ModeOutputs(mode, pr, p1, p2, c.bit_time, f.period);
  if (!outputs) return;  // no mode selected: the outputs keep what they show

  ShowOutput(*this, kSap1, outputs->sap1);
  ShowOutput(*this, kSap2, outputs->sap2);
}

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
  OtherClockChanged(
      *this, field,
      {&App::p_pwm2_other, &WinApp::Label_pwm2_other, &WinApp::Label_pwm2_otherstuffix, &WinApp::Calculate_PWM2});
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
