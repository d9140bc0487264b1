// The TMR1 page: its clock-source buttons, prescaler, preload and Other clock,
// its live interrupt timing and its result list.
#include "app/app.h"
#include "common/entry_limits.h"
#include "common/hex_text.h"
#include "toolkit/text.h"
#include "window/other_clock.h"
#include "window/winapp.h"

namespace orv {

// --- the result list ------------------------------------------------------------

void WinApp::Calculate_Timer1() {}
void WinApp::Calculate_Timer1_old(double, std::uint8_t, std::string) {}

// --- the live interrupt timing --------------------------------------------------

void WinApp::Calculate_Timer1_preload() {}

// --- inputs ---------------------------------------------------------------------

// The codes follow the buttons' order on screen (Fosc, Fosc/4, Other), not the
// order the window creates them in (Fosc, Other, Fosc/4).
void WinApp::RadioButton_tmr1_fosc_Action(tk::RadioButton&) {
  global::App().p_tmr1_radio = "0";
  Calculate_Timer1_preload();
}

void WinApp::RadioButton_tmr1_fosc4_Action(tk::RadioButton&) {
  global::App().p_tmr1_radio = "1";
  Calculate_Timer1_preload();
}

void WinApp::RadioButton_tmr1_other_Action(tk::RadioButton&) {
  global::App().p_tmr1_radio = "2";
  Calculate_Timer1_preload();
}

void WinApp::TextField_tmr1_other_TextChange(tk::TextField& field) {
  OtherClockChanged(*this, field,
                    {&App::p_tmr1_other, &WinApp::Label_tmr1_other, &WinApp::Label_tmr1_otherstuffix,
                     &WinApp::Calculate_Timer1_preload, &WinApp::RadioButton_tmr1_other});
}

// The index, never the ratio: the timing reads the ratio from the item itself.
void WinApp::PopupMenu_tmr1_prescaler_Change(tk::PopupMenu& popup) {
  App& app = global::App();
  app.p_tmr1_prescaler = tk::Str(popup.ListIndex());
  Calculate_Timer1_preload();
}

// A value above the 16-bit register becomes its limit; that write runs this
// handler again, nested, and this run then reads the corrected text afresh.
void WinApp::TextField_tmr1_preload_TextChange(tk::TextField& field) {
  ClampToLimit(field, limits::TextField_tmr1_preload);
  global::App().p_tmr1_preload = field.Text();
  Label_tmr1_preload_hex().SetText(HexText(tk::Val(field.Text()), 4));
  Calculate_Timer1_preload();
}

}  // namespace orv
