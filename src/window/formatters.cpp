// The window's own names for the shared time formatters.
#include "common/time_text.h"
#include "window/winapp.h"

namespace orv {

std::string WinApp::Calculate_MSSP_stuffix(double seconds) { return TimeText(seconds); }
std::string WinApp::Calculate_PWM2_stuffix(double seconds) { return SignedTimeText(seconds); }
std::string WinApp::ConvertTime(std::int64_t periods) { return PeriodsTimeText(fosc, periods); }

}  // namespace orv
