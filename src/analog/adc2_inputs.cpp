// The ADC2 page's Other clock entry and its acquisition and precharge counts:
// each keeps its text in the settings record and recalculates the live times.
#include <string>
#include <string_view>

#include "app/app.h"
#include "toolkit/text.h"
#include "window/time_format.h"
#include "window/winapp.h"

namespace orv {
namespace {

constexpr double kCountLimit = 8191;  // the largest 13-bit count
constexpr std::string_view kCountLimitText = "8191";

// A count above the limit becomes the limit's text; that write runs the
// handler again, nested, and the caller then reads the corrected text afresh.
void CountChanged(WinApp& window, tk::TextField& field, std::string App::*setting) {
  if (tk::Val(field.Text()) > kCountLimit) field.SetText(kCountLimitText);
  global::App().*setting = field.Text();
  window.Calculate_ADC2_pa();
}

}  // namespace

// No limit and no zero check here: while "Other:" is selected the calculation
// replaces a zero clock by "1", which runs this handler once more.
void WinApp::TextField_adc2_other_TextChange(tk::TextField& field) {
  global::App().p_adc2_other = field.Text();
  ShowFrequencyEcho(field.Text(), Label_adc2_other(), Label_adc2_otherstuffix());
  if (RadioButton_adc_other().Value()) Calculate_ADC2_pa();
}

void WinApp::TextField_adc2_acq_TextChange(tk::TextField& field) { CountChanged(*this, field, &App::p_adc2_acq); }

void WinApp::TextField_adc2_pre_TextChange(tk::TextField& field) { CountChanged(*this, field, &App::p_adc2_pre); }

}  // namespace orv
