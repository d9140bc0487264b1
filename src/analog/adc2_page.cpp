// The ADC2 page: the clock source, the Other clock and the acquisition and
// precharge counts keep their settings and recalculate the live times; the
// ADC2 clock list waits for "Calculate".
#include <cstdint>
#include <string>

#include "analog/adc2.h"
#include "app/app.h"
#include "common/entry_limits.h"
#include "common/list_cell.h"
#include "toolkit/text.h"
#include "window/other_clock.h"
#include "window/winapp.h"

namespace orv {

// --- the result list and the live times -----------------------------------------

namespace {

// The clock of both the list and the live times: Fosc as it stands, or the
// Other entry in whole hertz. An Other entry that gives 0 becomes "1" first;
// that write runs the entry's handler, which with "Other:" chosen recalculates
// the times for 1 Hz before the caller goes on with 1 Hz too.
std::uint32_t Adc2Clock(WinApp& w) {
  if (w.RadioButton_adc2_fosc().Value()) return w.fosc;
  return NonZeroClock(w.TextField_adc2_other(), adc2::OtherClock(w.TextField_adc2_other().Text()));
}

}  // namespace

void WinApp::Calculate_ADC2() {
  tk::Listbox& list = Listbox_adc2();
  AppendRow(list, adc2::HeadingRow());
  // Taken after the heading: a zero Other clock is replaced between the two.
  const double clock = static_cast<double>(Adc2Clock(*this));
  for (std::uint8_t n = 0; n < adc2::kDividerSettings; ++n) AppendRow(list, adc2::DividerRow(clock, n));
}

void WinApp::Calculate_ADC2_pa() {
  const double clock = static_cast<double>(Adc2Clock(*this));
  const double acquisition = tk::Val(TextField_adc2_acq().Text());
  const double precharge = tk::Val(TextField_adc2_pre().Text());
  const adc2::Times t = adc2::AcquisitionTimes(clock, acquisition, precharge);
  Label_adc2_acq().SetText(t.acquisition);
  Label_adc2_pre().SetText(t.precharge);
  Label_adc2_sum().SetText(t.total);
  Canvas_adc2().SetBackdrop(t.caution ? global::Icon_caution() : nullptr);
}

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
