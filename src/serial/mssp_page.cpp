// The MSSP page: its result list, built at "Calculate" from Fosc alone.
#include "window/winapp.h"

namespace orv {

void WinApp::Calculate_MSSP() {}

}  // namespace orv
