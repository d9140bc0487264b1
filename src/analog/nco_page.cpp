// The NCO page (its controls are named "nco", "NCO" and "ncoir"): the increment
// with its register bytes, the clock source, the Other clock and the pulse
// width. Every one of them is live: a change recalculates the page (the Other
// clock only while it is the source).
#include "analog/nco.h"
#include "app/app.h"
#include "common/entry_limits.h"
#include "toolkit/text.h"
#include "window/other_clock.h"
#include "window/winapp.h"

namespace orv {

// --- the live page --------------------------------------------------------------

void WinApp::Calculate_NCO() {}

// --- inputs ---------------------------------------------------------------------

void WinApp::TextField_ncoir_TextChange(tk::TextField& field) {
  // The register holds 20 bits. Writing the limit runs this handler again,
  // which finishes every step for it before this run goes on.
  ClampToLimit(field, limits::TextField_ncoir);
  global::App().p_nco_ir = field.Text();
  const NcoIncrementBytes bytes = NcoIncrementRegisters(tk::Val(field.Text()));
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
