// The ADC2 page: the clock source, the Other clock and the acquisition and
// precharge counts keep their settings and recalculate the live times; the
// ADC2 clock list waits for "Calculate".
#include <string>

#include "app/app.h"
#include "common/entry_limits.h"
#include "toolkit/text.h"
#include "window/other_clock.h"
#include "window/winapp.h"

namespace orv {

// --- the result list and the live times -----------------------------------------

void WinApp::Calculate_ADC2() {}
void WinApp::Calculate_ADC2_pa() {}

// --- inputs ---------------------------------------------------------------------

void WinApp::RadioButton_adc2_fosc_Action(tk::RadioButton&) {
  global::App().p_adc2_radio = "0";
  Calculate_ADC2_pa();
}

void WinApp::RadioButton_adc_other_Action(tk::RadioButton&) {
  global::App().p_adc2_radio = "1";
  Calculate_ADC2_pa();
}

// No limit and no zero check here: while "Other:" is selected the calculation
// replaces a zero clock by "1", which runs this handler once more.
void WinApp::TextField_adc2_other_TextChange(tk::TextField& field) {
  OtherClockChanged(*this, field,
                    {&App::p_adc2_other, &WinApp::Label_adc2_other, &WinApp::Label_adc2_otherstuffix,
                     &WinApp::Calculate_ADC2_pa, &WinApp::RadioButton_adc_other});
}

namespace {

// A count above its 13 bits becomes the limit's text; that write runs the
// handler again, nested, and the caller then reads the corrected text afresh.
void CountChanged(WinApp& window, tk::TextField& field, const EntryLimit& limit, std::string App::*setting) {
  ClampToLimit(field, limit);
  global::App().*setting = field.Text();
  window.Calculate_ADC2_pa();
}

}  // namespace

void WinApp::TextField_adc2_acq_TextChange(tk::TextField& field) {
  CountChanged(*this, field, limits::TextField_adc2_acq, &App::p_adc2_acq);
}

void WinApp::TextField_adc2_pre_TextChange(tk::TextField& field) {
  CountChanged(*this, field, limits::TextField_adc2_pre, &App::p_adc2_pre);
}

}  // namespace orv
