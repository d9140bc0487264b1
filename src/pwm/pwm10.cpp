#include "pwm/pwm10.h"

#include <charconv>
#include <cmath>

#include "common/hex_text.h"
#include "common/ratio_item.h"
#include "common/time_text.h"
#include "toolkit/text.h"

namespace orv::pwm10 {

namespace {

// The label shows the value as the plain number-to-text conversion keeps it,
// seven significant digits, written again with six decimals. The text is read
// back whole: a value that the conversion writes with an exponent, or as
// "inf" or "nan" (only text the entries' masks do not admit gets there), keeps
// its size instead of turning into its leading digits or 0.
double SevenDigits(double v) {
  const std::string text = tk::Str(v);
  double back = 0;
  std::from_chars(text.data(), text.data() + text.size(), back);
  return back;
}

}  // namespace

// --- the period table ---------------------------------------------------------

Row Heading() {
  return Row{Centred("Prescaler"), Centred("Period reg."), Centred("PWM frequency (Hz)"), Centred("PWM period")};
}

Row PeriodRow(std::uint32_t fosc, std::uint8_t prescaler, std::uint16_t period_register) {
  // Only the last division is inexact: 0.25 and the prescalers are powers of two.
  const double frequency =
      ((static_cast<double>(fosc) * 0.25) / static_cast<double>(prescaler)) / static_cast<double>(period_register + 1);
  return Row{Centred(RatioText(prescaler)), Centred(tk::Str(std::uint64_t{period_register})),
             Right(tk::Format(frequency, kListFrequencyMask)), Right(TimeText(1 / frequency))};
}

std::vector<PlanLine> TablePlan(std::int64_t set_index) {
  std::vector<PlanLine> plan{PlanLine{Line::Heading}};
  bool first = true;
  for (std::uint8_t prescaler : PrescalerSet(set_index)) {
    if (!first) {
      plan.push_back(PlanLine{Line::Blank});
      plan.push_back(PlanLine{Line::Heading});
    }
    plan.push_back(PlanLine{Line::Group, prescaler});
    first = false;
  }
  return plan;
}

std::size_t RowCount(std::span<const PlanLine> plan) {
  std::size_t rows = 0;
  for (const PlanLine& line : plan) rows += line.line == Line::Group ? kGroupRows : 1;
  return rows;
}

// --- the live panel -------------------------------------------------------------

std::string ResolutionText(double period_register) {
  // log2 formed as the quotient of two common logarithms; rounded to seven
  // digits, a power of two gives its whole number of bits.
  const double a = std::log((period_register + 1) * 4) / std::log(10.0);
  const double b = std::log(2.0) / std::log(10.0);
  return tk::Format(SevenDigits(a / b), "#.000000");
}

std::string DutyText(double duty, double period_register) {
  const double ratio = duty / ((period_register + 1) * 4) * 100;
  return tk::Format(SevenDigits(ratio), "#.000000") + " %";
}

std::string DeadTimeText(double fosc, double deadband) {
  // One count of the dead band lasts four oscillator periods. No " ks" step:
  // the longest time within the entries' limits is 508 s.
  const Scaled t = ScaleTimeFromSeconds(1 / fosc * 4 * deadband);
  return tk::Format(t.value, "#.000000") + t.unit;
}

DutyRegisterTexts DutyRegisters(double duty) {
  // Truncated toward zero; the shift works on the 64-bit pattern.
  const auto bits = static_cast<std::uint64_t>(tk::TruncToInt64(duty));
  DutyRegisterTexts out;
  out.high = HexText(bits >> 2, 2);
  out.low = HexText(bits & 3u, 2);
  out.whole = HexText(duty, 4);
  return out;
}

}  // namespace orv::pwm10
