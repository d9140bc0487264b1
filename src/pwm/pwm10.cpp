#include "pwm/pwm10.h"

#include <cmath>
#include <cstdint>

#include "common/hex_text.h"
#include "common/time_text.h"
#include "toolkit/text.h"

namespace orv {
namespace {

// The label shows the value as the plain number-to-text conversion keeps it,
// seven significant digits, written again with six decimals.
double SevenDigits(double v) { return tk::Val(tk::Str(v)); }

}  // namespace

std::string PwmResolutionText(double period_register) {
  const double a = std::log((period_register + 1) * 4) / std::log(10.0);
  const double b = std::log(2.0) / std::log(10.0);
  return tk::Format(SevenDigits(a / b), "#.000000");
}

std::string PwmDutyText(double duty, double period_register) {
  const double ratio = duty / ((period_register + 1) * 4) * 100;
  return tk::Format(SevenDigits(ratio), "#.000000") + " %";
}

std::string PwmDeadTimeText(double fosc, double deadband) {
  const Scaled t = ScaleTimeFromSeconds(1 / fosc * 4 * deadband);
  return tk::Format(t.value, "#.000000") + t.unit;
}

DutyRegisterTexts DutyRegisters(double duty) {
  const auto bits = static_cast<std::uint64_t>(tk::TruncToInt64(duty));
  DutyRegisterTexts out;
  out.high = HexText(bits >> 2, 2);
  out.low = HexText(bits & 3u, 2);
  out.whole = HexText(duty, 4);
  return out;
}

}  // namespace orv
