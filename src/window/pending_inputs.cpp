#include "window/winapp.h"

// Placeholders until the page's own code lands: each is replaced by the real
// handler or calculator, and this file shrinks to nothing.
namespace orv {

void WinApp::TextField_pwm_pr_TextChange(tk::TextField&) {}
void WinApp::TextField_pwm_duty_TextChange(tk::TextField&) {}
void WinApp::TextField_pwm_deadband_TextChange(tk::TextField&) {}
void WinApp::TextField_dac_vsp_TextChange(tk::TextField&) {}
void WinApp::Calculate_PWM_deadband() {}

}  // namespace orv
