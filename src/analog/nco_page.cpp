// The NCO page (its controls are named "nco", "NCO" and "ncoir"): the increment
// with its register bytes, the clock source, the Other clock and the pulse
// width. Every one of them is live: a change recalculates the page (the Other
// clock only while it is the source).
#include "analog/nco.h"
#include "app/app.h"
#include "common/entry_limits.h"
#include "toolkit/controls.h"
#include "toolkit/text.h"
#include "window/other_clock.h"
#include "window/winapp.h"

namespace orv {
namespace {

void Show(tk::Label& number, tk::Label& unit, const nco::Reading& reading) {
  number.SetText(reading.number);
  unit.SetText(reading.unit);
}

}  // namespace

// --- the live page --------------------------------------------------------------

// Run by every input of the page, by every change of Fosc whichever clock is
// chosen, and once at start-up. The pulse-width time and the caution are always
// taken at Fosc.
void WinApp::Calculate_NCO() {
  const double fosc_hz = static_cast<double>(fosc);
  // A zero Other clock is used as it stands: the periods become infinite.
  const double clock = RadioButton_nco_fosc().Value() ? fosc_hz : tk::Val(TextField_nco_other().Text());
  const nco::Results r = nco::Calculate({
      .clock = clock,
      .fosc = fosc_hz,
      .increment = tk::Val(TextField_ncoir().Text()),
      .pulse_width = tk::Val(PopupMenu_ncopw().Text()),
  });
  Show(Label_NCOot(), Label_NCOotstuffix(), r.overflow_period);
  Show(Label_NCOfdc(), Label_NCOfdcstuffix(), r.fdc_frequency);
  Show(Label_NCOfdcp(), Label_NCOfdcpstuffix(), r.fdc_period);
  Show(Label_NCOof(), Label_NCOofstuffix(), r.overflow_frequency);
  Show(Label_NCOpwt(), Label_NCOpwtstuffix(), r.pulse_width_time);
  // The picture is fetched only when it is shown.
  Canvas_nco().SetBackdrop(r.caution ? global::Icon_caution() : nullptr);
}

// --- inputs ---------------------------------------------------------------------

void WinApp::TextField_ncoir_TextChange(tk::TextField& field) {
  // The register holds 20 bits. Writing the limit runs this handler again,
  // which finishes every step for it before this run goes on.
  ClampToLimit(field, limits::TextField_ncoir);
  global::App().p_nco_ir = field.Text();
  const nco::IncrementBytes bytes = nco::IncrementRegisters(tk::Val(field.Text()));
  Label_ncou().SetText(bytes.upper);
  Label_ncoh().SetText(bytes.high);
  Label_ncol().SetText(bytes.low);
  Calculate_NCO();
}

void WinApp::TextField_nco_other_TextChange(tk::TextField& field) {
  OtherClockChanged(*this, field,
                    {&App::p_nco_other, &WinApp::Label_nco_other, &WinApp::Label_nco_otherstuffix,
                     &WinApp::Calculate_NCO, &WinApp::RadioButton_nco_other});
}

// The page is recalculated first; a failure there leaves the setting as it was.
void WinApp::RadioButton_nco_fosc_Action(tk::RadioButton&) {
  Calculate_NCO();
  global::App().p_nco_radio = "0";
}

void WinApp::RadioButton_nco_other_Action(tk::RadioButton&) {
  Calculate_NCO();
  global::App().p_nco_radio = "1";
}

void WinApp::PopupMenu_ncopw_Change(tk::PopupMenu& popup) {
  global::App().p_nco_pw = tk::Str(popup.ListIndex());
  Calculate_NCO();
}

}  // namespace orv
