#include "pwm/pwm16.h"

#include "common/time_text.h"
#include "toolkit/text.h"

namespace orv::pwm16 {
namespace {

// The outputs' fixed texts; "∞" is U+221E.
constexpr const char* kNeverTime = "\u221E s";
constexpr const char* kNoTime = "0 s";
constexpr const char* kAlways = "100 %";
constexpr const char* kNever = "0 %";

// An output whose compare value is beyond the period: always on, or never.
OutputTexts AlwaysActive() { return {kNeverTime, kNoTime, kAlways}; }
OutputTexts NeverActive() { return {kNoTime, kNeverTime, kNever}; }

// Counts enter a time or a ratio as the exact double of their value (at most
// 2^33, well inside a double's exact integers).
double D(std::uint64_t count) { return static_cast<double>(count); }

std::string Time(double seconds) { return SignedTimeText(seconds); }
// The ratio is divided first and multiplied by 100 last.
std::string Duty(double percent) { return tk::Format(percent, "-#.000000") + " %"; }

}  // namespace

std::string FrequencyText(double hz) {
  const ScaledFrequency f = ScaleFrequency(hz);
  return tk::Format(f.value, "#.000000") + " " + f.unit;
}

ClockTexts Clock(double clock, double prescaler) {
  const double fclk = clock / (prescaler + 1);
  // The reciprocal of the PWM clock itself: (prescaler + 1) / clock may differ
  // in the last bit.
  const double t = 1 / fclk;
  return ClockTexts{t, FrequencyText(fclk), TimeText(t)};
}

bool HalvesFrequency(std::int64_t mode) {
  return mode == kCenterAligned || mode == kToggledCompare || mode == kPushPull;
}

FrequencyTexts Frequency(double clock, double prescaler, double period_register, bool halved) {
  double f = clock / (prescaler + 1) / (period_register + 1);
  if (halved) f = f * 0.5;
  const double period = 1 / f;
  return FrequencyTexts{period, FrequencyText(f), TimeText(period)};
}

std::uint32_t RegisterValue(double leading_number) { return tk::TruncToUInt32Bits(leading_number); }

OutputTexts LeftRightAligned(std::uint32_t compare, std::uint32_t period_register, double t) {
  if (compare > period_register) return AlwaysActive();
  const std::uint64_t counts = std::uint64_t{period_register} + 1;
  return {Time(D(compare) * t), Time(D(counts - compare) * t), Duty(D(compare) / D(counts) * 100)};
}

OutputTexts CenterAligned(std::uint32_t compare, std::uint32_t period_register, double t) {
  if (compare > period_register) return AlwaysActive();
  // The timer counts up and down: each time doubles, the ratio stays.
  const std::uint64_t counts = std::uint64_t{period_register} + 1;
  return {Time(2 * (D(compare) * t)), Time(2 * (D(counts - compare) * t)), Duty(D(compare) / D(counts) * 100)};
}

OutputTexts PulsedCompare(std::uint32_t compare, std::uint32_t period_register, double t) {
  if (compare > period_register) return NeverActive();
  // One bit time of pulse per period, whatever the compare value.
  const std::uint64_t counts = std::uint64_t{period_register} + 1;
  return {Time(t), Time(D(period_register) * t), Duty(1 / D(counts) * 100)};
}

OutputTexts ToggledCompare(std::uint32_t compare, std::uint32_t period_register, double t) {
  // Beyond the period the output never toggles: it stays as it was, which
  // the page cannot know, hence the caution.
  if (compare > period_register) return {"0/\u221E s", "\u221E/0 s", "0/100 %", true};
  const std::string half = Time(D(std::uint64_t{period_register} + 1) * t);
  return {half, half, "50 %"};
}

OutputTexts PushPull(std::uint32_t compare, std::uint32_t period_register, double t, double period) {
  const std::uint64_t counts = std::uint64_t{period_register} + 1;
  const std::uint64_t active = compare > period_register ? counts : compare;
  const double active_time = D(active) * t;
  return {Time(active_time), Time(D(2 * counts - active) * t), Duty(active_time / period * 100)};
}

OutputTexts VariableAligned(std::uint32_t p1, std::uint32_t p2, std::uint32_t period_register, double t) {
  if (p1 == p2) return NeverActive();
  if (p1 <= period_register && p2 <= period_register) {
    // The counts from P1 up to but not including P2, taken cyclically.
    const std::uint64_t counts = std::uint64_t{period_register} + 1;
    const std::uint64_t active = p1 < p2 ? std::uint64_t{p2} - p1 : counts - p1 + p2;
    const std::uint64_t passive = p1 < p2 ? counts - (std::uint64_t{p2} - p1) : std::uint64_t{p1} - p2;
    return {Time(D(active) * t), Time(D(passive) * t), Duty(D(active) / D(counts) * 100)};
  }
  if (p1 > period_register) return NeverActive();  // never set
  return AlwaysActive();                           // set, never cleared
}

std::optional<Outputs> ModeOutputs(std::int64_t mode, double period_register, double p1, double p2, double t,
                                   double period) {
  if (mode < kLeftRightAligned || mode > kPushPull) return std::nullopt;
  const std::uint32_t pr = RegisterValue(period_register);
  const std::uint32_t c1 = RegisterValue(p1);
  const std::uint32_t c2 = RegisterValue(p2);
  switch (mode) {
    case kLeftRightAligned: return Outputs{LeftRightAligned(c1, pr, t), LeftRightAligned(c2, pr, t)};
    case kCenterAligned: return Outputs{CenterAligned(c1, pr, t), CenterAligned(c2, pr, t)};
    case kVariableAligned: {
      const OutputTexts sap1 = VariableAligned(c1, c2, pr, t);
      return Outputs{sap1, sap1};
    }
    case kPulsedCompare: return Outputs{PulsedCompare(c1, pr, t), PulsedCompare(c2, pr, t)};
    case kToggledCompare: return Outputs{ToggledCompare(c1, pr, t), ToggledCompare(c2, pr, t)};
    default: return Outputs{PushPull(c1, pr, t, period), PushPull(c2, pr, t, period)};
  }
}

}  // namespace orv::pwm16
