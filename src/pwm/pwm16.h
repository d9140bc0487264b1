// The 16-bit PWM without the window: the PWM clock, bit time, frequency and
// period of the page, and the active time, passive time and duty cycle ratio
// of the outputs SaP1 and SaP2 in each of the six modes. Inputs in, texts out;
// the page's window members read the controls, call these and write the
// results in the page's order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orv::pwm16 {

// The modes, by their index in the "PWM mode:" pop-up.
enum Mode : std::int64_t {
  kLeftRightAligned = 0,
  kCenterAligned = 1,
  kVariableAligned = 2,
  kPulsedCompare = 3,
  kToggledCompare = 4,
  kPushPull = 5,  // "Left/Right-aligned + Push-pull"
};

// --- clock, bit time, frequency and period -------------------------------------

// The clock and frequency labels: " Hz", from 1000 on " kHz", and from 1000 kHz
// on " MHz" (never further), with the number under "#.000000".
std::string FrequencyText(double hz);

struct ClockTexts {
  double bit_time;    // t = 1 / (clock / (prescaler + 1)), in seconds
  std::string clock;  // the PWM clock with its unit
  std::string bit_time_text;
};
// `prescaler` is the entry's leading number as it stands: a fraction stays.
ClockTexts Clock(double clock, double prescaler);

// Center-aligned, toggled compare and push-pull count up and down, or toggle,
// so their output frequency is half the timer's.
bool HalvesFrequency(std::int64_t mode);

struct FrequencyTexts {
  double period;  // 1 / F in seconds; push-pull's duty divides by this same value
  std::string frequency;
  std::string period_text;
};
// F = clock / (prescaler + 1) / (period_register + 1), times 0.5 when `halved`.
FrequencyTexts Frequency(double clock, double prescaler, double period_register, bool halved);

// --- the outputs ----------------------------------------------------------------

// A period or compare register as the mode rules read it: the entry's number
// truncated into a signed 32-bit integer (anything that does not fit, and NaN,
// gives -2^31), its bits read as unsigned. So -1 is 2^32 - 1 and lies beyond
// every period a typed entry can give.
std::uint32_t RegisterValue(double leading_number);

struct OutputTexts {
  std::string active;
  std::string passive;
  std::string duty;
  bool caution = false;  // the caution picture beside the output
  friend bool operator==(const OutputTexts&, const OutputTexts&) = default;
};

// One output judged on its own compare value against the period register.
// Every comparison is unsigned, and every count is formed in 64 bits, so a
// period register of 2^32 - 1 has 2^32 counts. Times use the bit time `t`.
OutputTexts LeftRightAligned(std::uint32_t compare, std::uint32_t period_register, double t);
OutputTexts CenterAligned(std::uint32_t compare, std::uint32_t period_register, double t);
OutputTexts PulsedCompare(std::uint32_t compare, std::uint32_t period_register, double t);
OutputTexts ToggledCompare(std::uint32_t compare, std::uint32_t period_register, double t);
// `period` is the page's 1 / F (F halved), which the duty divides by.
OutputTexts PushPull(std::uint32_t compare, std::uint32_t period_register, double t, double period);
// Variable-aligned: P1 sets the output and P2 clears it, so the two compare
// values shape SaP1 together; SaP2 shows the same.
OutputTexts VariableAligned(std::uint32_t p1, std::uint32_t p2, std::uint32_t period_register, double t);

struct Outputs {
  OutputTexts sap1;
  OutputTexts sap2;
};
// The outputs of mode `mode` from the entries' leading numbers; none for an
// index outside 0 to 5, which leaves the outputs as they were.
std::optional<Outputs> ModeOutputs(std::int64_t mode, double period_register, double p1, double p2, double t,
                                   double period);

}  // namespace orv::pwm16
