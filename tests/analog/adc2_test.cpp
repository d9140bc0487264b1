// ADC2 without the window: the ADC clock list's rows, the Other entry's whole
// clock and the live times. Expected texts are worked out from the formulas
// (Fad = clock / 2(n + 1), Tad = 1 / Fad; times = count / clock, the total as
// the sum of the two products) with a few lines of Python over IEEE doubles,
// its "%.6f" rounding the exact binary value, and the shared time rule.
#include "analog/adc2.h"

#include <gtest/gtest.h>

#include <string>

namespace orv::adc2 {
namespace {

const std::string kMicro = " \u00B5s";

TEST(Adc2Table, HeadingRow) {
  const Row row = HeadingRow();
  EXPECT_EQ(row[0], (ListCell{"ADCLK", kCellAlignCentred, false}));
  EXPECT_EQ(row[1], (ListCell{"Tad", kCellAlignCentred, false}));
  EXPECT_EQ(row[2], (ListCell{"Fad (Hz)", kCellAlignCentred, false}));
}

TEST(Adc2Table, DividerRows) {
  struct Case {
    double clock;
    std::uint8_t n;
    std::string tad;
    const char* fad;
  };
  const Case cases[] = {
      // 8 MHz: the worked example, d = 2 .. 128.
      {8e6, 0, "250.000000 ns", "4 000 000.000000"},
      {8e6, 1, "500.000000 ns", "2 000 000.000000"},
      {8e6, 2, "750.000000 ns", "1 333 333.333333"},
      // Exactly one microsecond stays in microseconds, not 1000 ns.
      {8e6, 3, "1.000000" + kMicro, "1 000 000.000000"},
      {8e6, 4, "1.250000" + kMicro, "800 000.000000"},
      {8e6, 5, "1.500000" + kMicro, "666 666.666667"},
      {8e6, 63, "16.000000" + kMicro, "62 500.000000"},
      // 1 Hz, the clock a zero Other entry becomes: Fad from 1/2 to 1/128 Hz;
      // 0.0078125 is a tie at six decimals and rounds to even.
      {1, 0, "2.000000 s", "0.500000"},
      {1, 2, "6.000000 s", "0.166667"},
      {1, 63, "128.000000 s", "0.007812"},
      // The largest clock the entry's rule gives ("-1"): every integer digit of
      // Fad is printed, the period goes below a nanosecond.
      {4294967295.0, 0, "0.465661 ns", "2 147 483 647.500000"},
      {4294967295.0, 63, "29.802322 ns", "33 554 431.992188"},
      {999999999, 2, "6.000000 ns", "166 666 666.500000"},
      {3, 0, "666.666667 ms", "1.500000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "clock " << c.clock << ", n " << int{c.n});
    const Row row = DividerRow(c.clock, c.n);
    EXPECT_EQ(row[0], (ListCell{std::to_string(c.n), kCellAlignCentred, false}));
    EXPECT_EQ(row[1], (ListCell{c.tad, kCellAlignRight, false}));
    EXPECT_EQ(row[2], (ListCell{c.fad, kCellAlignRight, false}));
  }
}

TEST(Adc2Clock, OtherEntryInWholeHertz) {
  struct Case {
    const char* text;
    std::uint32_t clock;
  };
  const Case cases[] = {
      {"8000000", 8000000u},
      {"999999999", 999999999u},
      {"12.9", 12u},
      // Each of these must become "1" before use.
      {"", 0u},
      {"0", 0u},
      {"0.7", 0u},
      {"-0.7", 0u},
      {"Hz", 0u},
      // A negative number wraps around its 32 bits.
      {"-5", 4294967291u},
      {"-1", 4294967295u},
      // Out of the signed range: 2^31, whichever side.
      {"2147483647", 2147483647u},
      {"2147483648", 2147483648u},
      {"4294967296", 2147483648u},
      {"-2147483648.9", 2147483648u},
      {"-2147483649", 2147483648u},
  };
  for (const Case& c : cases) EXPECT_EQ(OtherClock(c.text), c.clock) << '"' << c.text << '"';
}

TEST(Adc2Times, CountsOfClockPeriods) {
  struct Case {
    double clock;
    double acq;
    double pre;
    std::string acquisition, precharge, total;
    bool caution;
  };
  const Case cases[] = {
      // The design inputs give the labels' design texts.
      {8e6, 8000, 8000, "1.000000 ms", "1.000000 ms", "2.000000 ms", false},
      {8e6, 1, 1, "125.000000 ns", "125.000000 ns", "250.000000 ns", false},
      {8e6, 8191, 8191, "1.023875 ms", "1.023875 ms", "2.047750 ms", false},
      {32e6, 16, 16, "500.000000 ns", "500.000000 ns", "1.000000" + kMicro, false},
      {12e6, 8000, 8000, "666.666667" + kMicro, "666.666667" + kMicro, "1.333333 ms", false},
      // 1e-6 + 999e-6 falls just below 1 ms; (1 + 999) / 1e6 would read 1.000000 ms.
      {1e6, 1, 999, "1.000000" + kMicro, "999.000000" + kMicro, "1000.000000" + kMicro, false},
      {1, 8000, 8000, "8.000000 ks", "8.000000 ks", "16.000000 ks", false},
      {4294967291.0, 8000, 8000, "1.862645" + kMicro, "1.862645" + kMicro, "3.725290" + kMicro, false},
      {2147483648.0, 8000, 8000, "3.725290" + kMicro, "3.725290" + kMicro, "7.450581" + kMicro, false},
      // A precharge without acquisition warns; a zero time reads in ns.
      {8e6, 0, 8000, "0.000000 ns", "1.000000 ms", "1.000000 ms", true},
      {8e6, 0, 0.5, "0.000000 ns", "62.500000 ns", "62.500000 ns", true},
      // No precharge, or a negative one, never warns.
      {8e6, 8000, 0, "1.000000 ms", "0.000000 ns", "1.000000 ms", false},
      {8e6, 0, 0, "0.000000 ns", "0.000000 ns", "0.000000 ns", false},
      {8e6, 0, -5, "0.000000 ns", "-625.000000 ns", "-625.000000 ns", false},
      // Fractions and signs take part as they are.
      {8e6, 100.5, 0, "12.562500" + kMicro, "0.000000 ns", "12.562500" + kMicro, false},
      {8e6, -5, 8000, "-625.000000 ns", "1.000000 ms", "999.375000" + kMicro, false},
      // A zero clock (Fosc before it is first set): infinite period.
      {0, 8000, 0, "inf Ms", "nan s", "nan s", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "clock " << c.clock << ", " << c.acq << " + " << c.pre);
    const Times t = AcquisitionTimes(c.clock, c.acq, c.pre);
    EXPECT_EQ(t.acquisition, c.acquisition);
    EXPECT_EQ(t.precharge, c.precharge);
    EXPECT_EQ(t.total, c.total);
    EXPECT_EQ(t.caution, c.caution);
  }
}

}  // namespace
}  // namespace orv::adc2
