// The shared time and frequency texts, worked out by hand.
#include <gtest/gtest.h>

#include <limits>

#include "common/time_text.h"

namespace orv {
namespace {

// Infinity passes every upward unit step, so both TimeText and SignedTimeText end it in Ms.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Units are chosen from the unrounded value: 999.9999996 s stays in seconds, and only printing
// with six decimals turns it into 1000.000000.
TEST(TimeText, UnitFollowsTheUnroundedValue) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0.000128, "128.000000 \u00B5s"},
      {0.000004, "4.000000 \u00B5s"},
      {0.001, "1.000000 ms"},
      {2.09712, "2.097120 s"},
      {1, "1.000000 s"},
      {1000, "1.000000 ks"},
      {3600, "3.600000 ks"},
      {1000000, "1.000000 Ms"},
      {8000000, "8.000000 Ms"},
      {1000 - 0.4e-6, "1000.000000 s"},  // below 1000 s: seconds, rounded afterwards
      {1 - 0.4e-9, "1000.000000 ms"},    // below 1 s: milliseconds
      {0, "0.000000 ns"},                // passes all three steps
      {0.5e-9, "0.500000 ns"},           // nothing below nanoseconds
      {-2.5, "-2500000000.000000 ns"},   // a negative value is always below 1
      {kInf, "inf Ms"},
      {std::numeric_limits<double>::quiet_NaN(), "nan s"},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeText(c.seconds), c.text) << c.seconds;
}

// A caller's mask replaces the default one: 1234.5 s still scales to 1.2345 ks, and the mask's six
// decimals print it as 1.234500.
TEST(TimeText, MaskOfTheCaller) { EXPECT_EQ(TimeText(1234.5, "###,###.000000"), "1.234500 ks"); }

// The unit here follows the magnitude, and the sign is kept: -2.5 gives -2.500000 s, where
// TimeText gives nanoseconds.
TEST(SignedTimeText, UnitByMagnitudeSignKept) {
  EXPECT_EQ(SignedTimeText(0.000128), "128.000000 \u00B5s");
  EXPECT_EQ(SignedTimeText(-0.000128), "-128.000000 \u00B5s");
  EXPECT_EQ(SignedTimeText(-2.5), "-2.500000 s");
  EXPECT_EQ(SignedTimeText(-kInf), "-inf Ms");
  EXPECT_EQ(SignedTimeText(0), "0.000000 ns");
}

// n periods of a quarter of the frequency, with three decimals: 8 MHz / 4 = 2 MHz gives 500 ns,
// and 256 of those give 128 µs; 4 Hz / 4 gives 1 s.
TEST(PeriodsTimeText, PeriodsOfFoscQuarter) {
  EXPECT_EQ(PeriodsTimeText(8000000, 1), "500.000 ns");
  EXPECT_EQ(PeriodsTimeText(8000000, 256), "128.000 \u00B5s");
  EXPECT_EQ(PeriodsTimeText(8000000, 0), "0.000 ns");  // an infinite frequency
  EXPECT_EQ(PeriodsTimeText(4, 1), "1.000 s");
}

TEST(InterruptTimingTexts, GroupedHertzAndThePeriodsUnit) {
  // 8 MHz / 4 / 256: 7812.5 Hz, 1 / 7812.5 s = 128 us.
  const TimingTexts t = InterruptTimingTexts(7812.5);
  // Digits before the point are grouped in threes with spaces; the period, 1 / f, uses the same
  // units as TimeText.
  EXPECT_EQ(t.frequency, "7 812.500000 Hz");
  EXPECT_EQ(t.period, "128.000000 \u00B5s");
  // Nine digits before the point are grouped three times.
  EXPECT_EQ(InterruptTimingTexts(123456789.5).frequency, "123 456 789.500000 Hz");
  // At 0 Hz the period 1 / 0 is infinite, so it lands on Ms.
  const TimingTexts zero = InterruptTimingTexts(0);
  EXPECT_EQ(zero.frequency, "0.000000 Hz");
  EXPECT_EQ(zero.period, "inf Ms");
}

TEST(ScaleFrequency, ThousandsFromOneThousandUpToMegahertz) {
  const struct {
    double hz;
    double value;
    const char* unit;
  } cases[] = {
      {0, 0, "Hz"},        {999.5, 999.5, "Hz"}, {1000, 1, "kHz"},     {999999, 999.999, "kHz"},
      {1000000, 1, "MHz"}, {2e9, 2000, "MHz"},   {-5000, -5000, "Hz"},  // no step below zero
  };
  for (const auto& c : cases) {
    const ScaledFrequency f = ScaleFrequency(c.hz);
    // EXPECT_EQ on doubles is exact; 999999 / 1000 is the double nearest 999.999, so it matches
    // the literal.
    EXPECT_EQ(f.value, c.value) << c.hz;
    EXPECT_STREQ(f.unit, c.unit) << c.hz;
  }
}

// Each step starts exactly at 1000 or 1000000: 999 Hz stays in Hz, 999999999 Hz is 999.999999 MHz,
// and 3e9 Hz stays 3000 MHz, printed with six decimals.
TEST(FrequencyEcho, ThresholdsAreStrict) {
  const struct {
    double hz;
    const char* number;
    const char* unit;
  } cases[] = {
      {8000000, "8.000000", "MHz"},  {999, "999.000000", "Hz"},    {1000, "1.000000", "kHz"},
      {999999, "999.999000", "kHz"}, {1000000, "1.000000", "MHz"}, {999999999, "999.999999", "MHz"},
      {1.9, "1.900000", "Hz"},       {-5, "-5.000000", "Hz"},      {0, "0.000000", "Hz"},
      {3e9, "3000.000000", "MHz"},
  };
  for (const auto& c : cases) {
    const Echo e = FrequencyEcho(c.hz);
    EXPECT_EQ(e.number, c.number) << c.hz;
    EXPECT_STREQ(e.unit, c.unit) << c.hz;
  }
}

}  // namespace
}  // namespace orv
