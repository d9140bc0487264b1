// The TMR2 page: its inputs only keep their settings (and the Other clock its
// echo); the Timer2 list reads the controls themselves at "Calculate".
#include "app/app.h"
#include "toolkit/text.h"
#include "window/other_clock.h"
#include "window/winapp.h"

namespace orv {

// --- the result list ------------------------------------------------------------

void WinApp::Calculate_Timer2() {}
void WinApp::Calculate_Timer2_bittime(double, std::uint8_t) {}
void WinApp::Calculate_Timer2_old(double, std::uint8_t) {}

// --- inputs ---------------------------------------------------------------------

// The codes follow the buttons' order on screen: Fosc, Fosc/4, Other.
void WinApp::RadioButton_tmr2_fosc_Action(tk::RadioButton&) { global::App().p_tmr2_radio = "0"; }
void WinApp::RadioButton_tmr2_fosc4_Action(tk::RadioButton&) { global::App().p_tmr2_radio = "1"; }
void WinApp::RadioButton_tmr2_other_Action(tk::RadioButton&) { global::App().p_tmr2_radio = "2"; }

void WinApp::TextField_tmr2_other_TextChange(tk::TextField& field) {
  OtherClockChanged(*this, field, {&App::p_tmr2_other, &WinApp::Label_tmr2_other, &WinApp::Label_tmr2_otherstuffix});
}

void WinApp::PopupMenu_tmr2_Change(tk::PopupMenu& popup) {
  global::App().p_tmr2_popup = tk::Str(popup.ListIndex());
}

}  // namespace orv
