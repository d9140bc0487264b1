#include "window/winapp.h"

// Placeholders until the page's own code lands: each is replaced by the real
// handler or calculator, and this file shrinks to nothing.
namespace orv {

void WinApp::TextField_tmr0_other_TextChange(tk::TextField&) {}
void WinApp::TextField_tmr0_preload_TextChange(tk::TextField&) {}
void WinApp::RadioButton_tmr0_fosc4_Action(tk::RadioButton&) {}
void WinApp::RadioButton_tmr0_other_Action(tk::RadioButton&) {}
void WinApp::PopupMenu_tmr0_mode_Change(tk::PopupMenu&) {}
void WinApp::PopupMenu_tmr0_prescaler_Change(tk::PopupMenu&) {}
void WinApp::PopupMenu_tmr0_postscaler_Change(tk::PopupMenu&) {}
void WinApp::Calculate_Timer0() {}
void WinApp::Calculate_Timer0_old(double, std::uint16_t, std::uint8_t) {}
void WinApp::Calculate_Timer0_new(double, std::uint32_t, std::uint8_t, std::uint8_t) {}
void WinApp::Calculate_Timer0_preload() {}

}  // namespace orv
