/*
 * Turns seconds and hertz into unit-scaled texts. The time functions choose a unit through
 * ScaleTime or ScaleTimeFromSeconds and then apply a number mask; the two frequency scalers use
 * their own thresholds, and ShowFrequencyEcho writes an entry's echo into two labels.
 */
#include "common/time_text.h"

#include "toolkit/controls.h"
#include "toolkit/text.h"

namespace orv {
namespace {

// Up to three steps down while the value is still below 1.
void ScaleDown(Scaled& s) {
  // Each check sees the value already scaled: 0.0000025 s becomes 0.0025 ms, then 2.5 µs, and
  // stops; zero falls through all three to 0 ns.
  if (s.value < 1) {
    s.value *= 1000;
    s.unit = " ms";
  }
  if (s.value < 1) {
    s.value *= 1000;
    s.unit = " \u00B5s";
  }
  if (s.value < 1) {
    s.value *= 1000;
    s.unit = " ns";
  }
}

}  // namespace

Scaled ScaleTime(double seconds) {
  Scaled s{seconds, " s"};
  // 2,500,000 s gives 2.5 Ms; anything from 1000 on ends at least 1, so ScaleDown leaves it.
  if (s.value >= 1000000) {
    s.value /= 1000000;
    s.unit = " Ms";
  } else if (s.value >= 1000) {
    s.value /= 1000;
    s.unit = " ks";
  }
  ScaleDown(s);
  return s;
}

Scaled ScaleTimeFromSeconds(double seconds) {
  Scaled s{seconds, " s"};
  ScaleDown(s);
  return s;
}

std::string TimeText(double seconds, const char* mask) {
  const Scaled s = ScaleTime(seconds);
  return tk::Format(s.value, mask) + s.unit;
}

std::string SignedTimeText(double seconds) {
  // Scaling the magnitude keeps a negative time, always below 1, from being stepped down to ns.
  const double magnitude = seconds < 0 ? -seconds : seconds;
  Scaled s = ScaleTime(magnitude);
  if (seconds < 0) s.value = -s.value;
  return tk::Format(s.value, "-#.000000") + s.unit;
}

std::string PeriodsTimeText(std::uint32_t fosc, std::int64_t periods) {
  const double clock = static_cast<double>(fosc) * 0.25;
  const double frequency = clock / static_cast<double>(periods);
  const Scaled s = ScaleTimeFromSeconds(1 / frequency);
  return tk::Format(s.value, "0.000") + s.unit;
}

TimingTexts InterruptTimingTexts(double frequency) {
  return TimingTexts{tk::Format(frequency, "###,###,###.000000") + " Hz", TimeText(1 / frequency)};
}

ScaledFrequency ScaleFrequency(double hz) {
  ScaledFrequency f{hz, "Hz"};
  if (f.value >= 1000) {
    f.value /= 1000;
    f.unit = "kHz";
    if (f.value >= 1000) {
      f.value /= 1000;
      f.unit = "MHz";
    }
  }
  return f;
}

Echo FrequencyEcho(double hz) {
  double b = hz;
  const char* unit = "Hz";
  // The test is above 999, so 999.5 Hz shows as 0.999500 kHz.
  if (b > 999) {
    b /= 1000;
    unit = "kHz";
    if (b > 999.999) {
      b /= 1000;
      unit = "MHz";
    }
  }
  return Echo{tk::Format(b, "#.000000"), unit};
}

void ShowFrequencyEcho(std::string_view entry_text, tk::Label& number, tk::Label& unit) {
  const Echo echo = FrequencyEcho(tk::Val(entry_text));
  number.SetText(echo.number);
  unit.SetText(echo.unit);
}

}  // namespace orv
