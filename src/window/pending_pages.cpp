#include "window/winapp.h"

// Placeholders until the page's own code lands: each is replaced by the real
// handler or calculator, and this file shrinks to nothing.
namespace orv {

void WinApp::Calculate_Timer1() {}
void WinApp::Calculate_PWM() {}
void WinApp::Calculate_MSSP() {}
void WinApp::Calculate_UART() {}
void WinApp::Calculate_UART_values(std::int64_t, std::uint8_t, std::int64_t) {}
void WinApp::Calculate_DAC() {}
void WinApp::Calculate_NCO() {}
void WinApp::Calculate_Timer1_old(double, std::uint8_t, std::string) {}
void WinApp::Calculate_Timer2() {}
void WinApp::Calculate_Timer2_bittime(double, std::uint8_t) {}
void WinApp::Calculate_Timer2_old(double, std::uint8_t) {}
void WinApp::Calculate_PWM_old(std::uint8_t) {}
void WinApp::Calculate_SPI() {}
void WinApp::Calculate_ADC2() {}
void WinApp::Calculate_ADC2_pa() {}
void WinApp::Calculate_PWM2() {}
void WinApp::Calculate_Timer1_preload() {}

}  // namespace orv
