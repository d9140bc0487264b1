// Times and frequencies as text with their unit, shared by every page.
// Plain functions: no window is needed to use them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tk {
class Label;
}

namespace orv {

struct Scaled {
  double value;
  const char* unit;  // begins with a blank: " s", " ms", " µs" (micro sign) ...
};

// Seconds scaled for reading: first " Ms" (at least 1,000,000 s) or " ks" (at
// least 1,000 s), then up to three steps down while the value is below 1:
// " ms", " µs", " ns". The unit follows the unscaled value, before rounding.
Scaled ScaleTime(double seconds);
// The same without the " Ms" and " ks" steps: the unit starts at " s".
Scaled ScaleTimeFromSeconds(double seconds);

// The number mask of the result lists' frequencies: grouped thousands and six
// decimals ("7 812.500000"). TMR2's period column writes its times with it too.
inline constexpr const char* kListFrequencyMask = "###,###.000000";

// The shared time formatter: the scaled value with the mask, then the unit.
std::string TimeText(double seconds, const char* mask = "#.000000");
// The signed variant: the unit follows the magnitude, the text keeps the sign.
std::string SignedTimeText(double seconds);
// A count of Fosc/4 periods as a time: 1 / ((fosc * 0.25) / periods), with
// the mask "0.000" and no " Ms" or " ks" step.
std::string PeriodsTimeText(std::uint32_t fosc, std::int64_t periods);

// A live interrupt frequency and its period, as the TMR0 and TMR1 pages show
// them: the frequency under "###,###,###.000000" with " Hz" ("7 812.500000 Hz")
// and the period 1 / frequency by TimeText ("128.000000 µs"). A zero frequency
// gives "0.000000 Hz" and an infinite period in " Ms".
struct TimingTexts {
  std::string frequency;
  std::string period;
};
TimingTexts InterruptTimingTexts(double frequency);

// A computed frequency for reading: divided by 1000 while it is at least
// 1000, twice at most: "Hz", "kHz", "MHz" (no leading blank). The unit
// follows the unscaled value, before rounding.
struct ScaledFrequency {
  double value;
  const char* unit;
};
ScaledFrequency ScaleFrequency(double hz);

// The frequency echo of an entry (a rule of its own, with other thresholds):
// above 999 in kHz, and above 999.999 kHz in
// MHz, else in Hz; the number with the mask "#.000000", the unit without a
// leading blank.
struct Echo {
  std::string number;
  const char* unit;
};
Echo FrequencyEcho(double hz);
// Shows the echo of an entry's text in its value and unit labels.
void ShowFrequencyEcho(std::string_view entry_text, tk::Label& number, tk::Label& unit);

}  // namespace orv
