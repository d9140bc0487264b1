// The window's own names for the shared time formatters, kept as members of
// its interface. The pages write their times through the plain functions of
// common/time_text.h, so nothing in the program calls these three.
#include "common/time_text.h"
#include "window/winapp.h"

namespace orv {

std::string WinApp::Calculate_MSSP_stuffix(double seconds) { return TimeText(seconds); }
std::string WinApp::Calculate_PWM2_stuffix(double seconds) { return SignedTimeText(seconds); }
std::string WinApp::ConvertTime(std::int64_t periods) { return PeriodsTimeText(fosc, periods); }

}  // namespace orv
