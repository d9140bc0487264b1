// The NCO page's inputs: the increment with its register bytes, the clock
// source, the Other clock and the pulse width. Every one of them is live: a
// change recalculates the page (the Other clock only while it is the source).
#include "analog/nco_registers.h"
#include "app/app.h"
#include "toolkit/text.h"
#include "window/time_format.h"
#include "window/winapp.h"

namespace orv {

void WinApp::TextField_ncoir_TextChange(tk::TextField& field) {
  // The register holds 20 bits. Writing the limit runs this handler again,
  // which finishes every step for it before this run goes on.
  if (tk::Val(field.Text()) > kNcoIncrementMax) field.SetText("1048575");
  global::App().p_nco_ir = field.Text();
  const NcoIncrementBytes bytes = NcoIncrementRegisters(tk::Val(field.Text()));
  Label_ncou().SetText(bytes.upper);
  Label_ncoh().SetText(bytes.high);
  Label_ncol().SetText(bytes.low);
  Calculate_NCO();
}

void WinApp::TextField_nco_other_TextChange(tk::TextField& field) {
  global::App().p_nco_other = field.Text();
  ShowFrequencyEcho(field.Text(), Label_nco_other(), Label_nco_otherstuffix());
  if (RadioButton_nco_other().Value()) Calculate_NCO();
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
