#include "window/winapp.h"

// Placeholders until the page's own code lands: each is replaced by the real
// handler or calculator, and this file shrinks to nothing.
namespace orv {

void WinApp::TextField_adc2_other_TextChange(tk::TextField&) {}
void WinApp::TextField_adc2_acq_TextChange(tk::TextField&) {}
void WinApp::TextField_adc2_pre_TextChange(tk::TextField&) {}
void WinApp::TextField_pwm2_other_TextChange(tk::TextField&) {}
void WinApp::TextField_pwm2_prescaler_TextChange(tk::TextField&) {}
void WinApp::TextField_pwm2_periodreg_TextChange(tk::TextField&) {}
void WinApp::TextField_pwm2_p1_TextChange(tk::TextField&) {}
void WinApp::TextField_pwm2_p2_TextChange(tk::TextField&) {}
void WinApp::TextField_tmr1_preload_TextChange(tk::TextField&) {}
void WinApp::RadioButton_pwm2_fosc_Action(tk::RadioButton&) {}
void WinApp::RadioButton_pwm2_other_Action(tk::RadioButton&) {}
void WinApp::RadioButton_tmr1_fosc_Action(tk::RadioButton&) {}
void WinApp::RadioButton_tmr1_other_Action(tk::RadioButton&) {}
void WinApp::RadioButton_tmr1_fosc4_Action(tk::RadioButton&) {}
void WinApp::PopupMenu_pwm2_mode_Change(tk::PopupMenu&) {}
void WinApp::PopupMenu_tmr1_prescaler_Change(tk::PopupMenu&) {}

}  // namespace orv
