// The UART page: its baud-rate list, built at "Calculate".
#include "window/winapp.h"

namespace orv {

void WinApp::Calculate_UART() {}
void WinApp::Calculate_UART_values(std::int64_t, std::uint8_t, std::int64_t) {}

}  // namespace orv
