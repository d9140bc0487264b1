// The NCO without the window: the increment's register bytes and the page's
// results. Expected texts are worked by hand from the formulas, F =
// (clock * increment) / 1048575 and so on, checked with IEEE doubles and exact
// decimal rounding (ties to even) in a few lines of Python.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "analog/nco.h"

namespace orv::nco {
namespace {

TEST(NcoIncrementRegisters, SplitsTheTwentyBitsIntoUpperHighAndLow) {
  struct Case {
    double increment;
    const char* upper;
    const char* high;
    const char* low;
  };
  const Case cases[] = {
      {0, "0x00", "0x00", "0x00"},       {1, "0x00", "0x00", "0x01"},     {255, "0x00", "0x00", "0xFF"},
      {256, "0x00", "0x01", "0x00"},     {65536, "0x01", "0x00", "0x00"}, {74565, "0x01", "0x23", "0x45"},  // 0x12345
      {658188, "0x0A", "0x0B", "0x0C"},   // 0xA0B0C: upper-case digits, a "0" before single ones
      {1048575, "0x0F", "0xFF", "0xFF"},  // the register's largest value
      {255.9, "0x00", "0x00", "0xFF"},    // truncated toward zero
      {1048576, "0x00", "0x00", "0x00"},  // bit 20 lies outside the three bytes
      {-1, "0x0F", "0xFF", "0xFF"},       // the bits of the two's complement
      {-256, "0x0F", "0xFF", "0x00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.increment);
    const nco::IncrementBytes bytes = nco::IncrementRegisters(c.increment);
    EXPECT_EQ(bytes.upper, c.upper);
    EXPECT_EQ(bytes.high, c.high);
    EXPECT_EQ(bytes.low, c.low);
  }
}

const std::string kMicro = "\u00B5s";

std::string Text(const Reading& r) { return r.number + " " + r.unit; }

TEST(NcoReadings, TimesStepDownOnlyAndFrequenciesSwitchAtAThousand) {
  struct Case {
    double value;
    std::string time;
    std::string frequency;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0, "0.000000 ns", "0.000000 Hz"},
      {0.001, "1.000000 ms", "0.001000 Hz"},
      {0.999, "999.000000 ms", "0.999000 Hz"},
      {1, "1.000000 s", "1.000000 Hz"},  // exactly 1 keeps "s"
      {999, "999.000000 s", "999.000000 Hz"},
      {1000, "1000.000000 s", "1.000000 kHz"},  // no "ks": times never step up
      {999999, "999999.000000 s", "999.999000 kHz"},
      {1e6, "1000000.000000 s", "1.000000 MHz"},
      {2.5e9, "2500000000.000000 s", "2500.000000 MHz"},  // no unit above MHz
      {inf, "inf s", "inf MHz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Text(TimeReading(c.value)), c.time);
    EXPECT_EQ(Text(FrequencyReading(c.value)), c.frequency);
  }
  EXPECT_EQ(Text(TimeReading(2.5e-7)), "250.000000 ns");
  EXPECT_EQ(Text(TimeReading(1.6e-5)), "16.000000 " + kMicro);
}

TEST(NcoCalculate, ResultsOfClockIncrementAndPulseWidth) {
  struct Case {
    Inputs in;
    std::string of, ot, fdc, fdcp, pwt;
    bool caution;
  };
  const std::string us = " " + kMicro;
  const Case cases[] = {
      // Fosc 8 MHz as the clock unless clock and fosc differ (the Other clock).
      {{8e6, 8e6, 1048575, 1},
       "8.000000 MHz",
       "125.000000 ns",
       "4.000000 MHz",
       "250.000000 ns",
       "125.000000 ns",
       true},  // the two times are equal
      {{8e6, 8e6, 1048574, 1},
       "7.999992 MHz",
       "125.000119 ns",
       "3.999996 MHz",
       "250.000238 ns",
       "125.000000 ns",
       false},
      {{8e6, 8e6, 1, 1}, "7.629402 Hz", "131.071875 ms", "3.814701 Hz", "262.143750 ms", "125.000000 ns", false},
      {{8e6, 8e6, 524288, 2}, "4.000004 MHz", "249.999762 ns", "2.000002 MHz", "499.999523 ns", "250.000000 ns", true},
      {{8e6, 8e6, 8192, 128},
       "62.500060 kHz",
       "15.999985" + us,
       "31.250030 kHz",
       "31.999969" + us,
       "16.000000" + us,
       true},
      {{8e6, 8e6, 8191, 128},
       "62.492430 kHz",
       "16.001938" + us,
       "31.246215 kHz",
       "32.003876" + us,
       "16.000000" + us,
       false},
      {{1048575, 8e6, 1000, 1}, "1.000000 kHz", "1.000000 ms", "500.000000 Hz", "2.000000 ms", "125.000000 ns", false},
      {{1048575, 8e6, 2, 1}, "2.000000 Hz", "500.000000 ms", "1.000000 Hz", "1.000000 s", "125.000000 ns", false},
      // The pulse-width time and the caution stay at Fosc whatever drives the NCO.
      {{8e6, 4e6, 1048575, 1}, "8.000000 MHz", "125.000000 ns", "4.000000 MHz", "250.000000 ns", "250.000000 ns", true},
      {{999999999, 8e6, 1048575, 1},
       "999.999999 MHz",
       "1.000000 ns",
       "500.000000 MHz",
       "2.000000 ns",
       "125.000000 ns",
       true},
      {{1, 8e6, 1, 1}, "0.000001 Hz", "1048575.000000 s", "0.000000 Hz", "2097150.000000 s", "125.000000 ns", false},
      // Increment 0: no overflow, no periods, no caution.
      {{8e6, 8e6, 0, 128}, "0.000000 Hz", "n/a ", "0.000000 Hz", "n/a ", "16.000000" + us, false},
      // A zero Other clock stops the NCO: infinite periods, which stay in "s".
      {{0, 8e6, 1000, 1}, "0.000000 Hz", "inf s", "0.000000 Hz", "inf s", "125.000000 ns", false},
      {{0, 8e6, 1048575, 1}, "0.000000 Hz", "inf s", "0.000000 Hz", "inf s", "125.000000 ns", true},
      // No pulse width chosen: a zero time, no caution.
      {{8e6, 8e6, 1000, 0}, "7.629402 kHz", "131.071875" + us, "3.814701 kHz", "262.143750" + us, "0.000000 ns", false},
      // A negative increment (from a settings file): negative values, times in
      // "ns", and a negative threshold that every pulse reaches.
      {{8e6, 8e6, -5, 1},
       "-38.147009 Hz",
       "-26214375.000000 ns",
       "-19.073505 Hz",
       "-52428750.000000 ns",
       "125.000000 ns",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "clock " << c.in.clock << " fosc " << c.in.fosc << " increment "
                                      << c.in.increment << " width " << c.in.pulse_width);
    const Results r = Calculate(c.in);
    EXPECT_EQ(Text(r.overflow_frequency), c.of);
    EXPECT_EQ(Text(r.overflow_period), c.ot);
    EXPECT_EQ(Text(r.fdc_frequency), c.fdc);
    EXPECT_EQ(Text(r.fdc_period), c.fdcp);
    EXPECT_EQ(Text(r.pulse_width_time), c.pwt);
    EXPECT_EQ(r.caution, c.caution);
  }
}

// Both sides of the caution are taken at Fosc, so it shows exactly when
// pulse width * increment reaches 1048575 (3 * 5^2 * 11 * 31 * 41: only the
// width 1 meets it with equality). Checked on each side of that edge.
TEST(NcoCalculate, CautionWhenWidthTimesIncrementReachesFullScale) {
  const double widths[] = {1, 2, 4, 8, 16, 32, 64, 128};
  const double foscs[] = {1, 3, 31000, 8e6, 19660800, 4294967295.0};
  for (const double fosc : foscs) {
    for (const double width : widths) {
      const double edge = std::ceil(1048575 / width);
      SCOPED_TRACE(::testing::Message() << "fosc " << fosc << " width " << width << " increment " << edge);
      EXPECT_TRUE(Calculate({12345, fosc, edge, width}).caution);
      EXPECT_FALSE(Calculate({12345, fosc, edge - 1, width}).caution);
    }
  }
}

}  // namespace
}  // namespace orv::nco
