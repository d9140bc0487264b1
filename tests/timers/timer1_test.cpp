// Timer1 without the window: the clock choice, the result rows and the live
// interrupt timing. Expected texts are worked out from the timer's formulas,
// the time rule and the number masks (six decimals, ties to even, blank as
// the thousands separator), checked with a few lines of Python's decimal
// module on the exact binary values.
#include "timers/timer1.h"

#include <gtest/gtest.h>

#include <ostream>

namespace orv::timer1 {
namespace {

const std::string kMicro = " \u00B5s";

// Cases are named by their place in the table, not by their bytes.
template <class T>
std::string CaseName(const ::testing::TestParamInfo<T>& info) {
  return "case" + std::to_string(info.index);
}

// --- the clock -----------------------------------------------------------------

TEST(Timer1Clock, FoscIsTestedFirstAndAnythingElseIsOther) {
  EXPECT_EQ(SourceOf(true, false), Source::Fosc);
  // Two buttons on at once cannot happen in a radio group; Fosc would win.
  EXPECT_EQ(SourceOf(true, true), Source::Fosc);
  EXPECT_EQ(SourceOf(false, true), Source::Fosc4);
  EXPECT_EQ(SourceOf(false, false), Source::Other);

  EXPECT_STREQ(SourceName(Source::Fosc), "Fosc");
  EXPECT_STREQ(SourceName(Source::Fosc4), "Fosc/4");
  EXPECT_STREQ(SourceName(Source::Other), "Other");

  EXPECT_EQ(FoscClock(Source::Fosc, 8000000), 8e6);
  EXPECT_EQ(FoscClock(Source::Fosc4, 8000000), 2e6);
  // The largest fosc converts exactly: 4294967295 / 4 = 1073741823.75.
  EXPECT_EQ(FoscClock(Source::Fosc4, 4294967295u), 1073741823.75);
  EXPECT_EQ(FoscClock(Source::Fosc, 1), 1.0);
}

// --- the result list -----------------------------------------------------------

TEST(Timer1Table, HeadingIsCentredTitles) {
  const Row heading = HeadingRow();
  const char* titles[] = {"Clock", "Prescaler", "Int. frequency (Hz)", "Int. period", "Bit time"};
  for (std::size_t c = 0; c < kColumns; ++c) {
    EXPECT_EQ(heading[c], (ListCell{titles[c], kCellAlignCentred, false})) << c;
  }
}

struct RowCase {
  double clock;
  std::uint8_t prescaler;
  const char* ratio;
  const char* frequency;
  std::string period;
  std::string bit_time;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << "clock " << c.clock << ", 1:" << int{c.prescaler}; }

class Timer1RowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(Timer1RowTest, Cells) {
  const RowCase& c = GetParam();
  const Row row = DataRow(c.clock, c.prescaler, "Fosc/4");
  EXPECT_EQ(row[0], (ListCell{"Fosc/4", kCellAlignCentred, false}));
  EXPECT_EQ(row[1], (ListCell{c.ratio, kCellAlignCentred, false}));
  EXPECT_EQ(row[2], (ListCell{c.frequency, kCellAlignRight, false}));
  EXPECT_EQ(row[3], (ListCell{c.period, kCellAlignRight, false}));
  EXPECT_EQ(row[4], (ListCell{c.bit_time, kCellAlignRight, false}));
}

INSTANTIATE_TEST_SUITE_P(Timer1, Timer1RowTest,
                         ::testing::Values(
                             // 8 MHz: 8e6 / 65536 = 122.0703125 exactly, a tie at the seventh
                             // decimal, rounded to even.
                             RowCase{8e6, 1, "1:1", "122.070312", "8.192000 ms", "125.000000 ns"},
                             RowCase{8e6, 2, "1:2", "61.035156", "16.384000 ms", "250.000000 ns"},
                             RowCase{8e6, 4, "1:4", "30.517578", "32.768000 ms", "500.000000 ns"},
                             // 8 / 8e6 is the double nearest 1e-6; two scalings make it exactly 1,
                             // so it stays in microseconds.
                             RowCase{8e6, 8, "1:8", "15.258789", "65.536000 ms", "1.000000" + kMicro},
                             RowCase{2e6, 4, "1:4", "7.629395", "131.072000 ms", "2.000000" + kMicro},
                             RowCase{2e6, 8, "1:8", "3.814697", "262.144000 ms", "4.000000" + kMicro},
                             // 1 Hz, what "Calculate" makes of a zero Other clock.
                             RowCase{1, 1, "1:1", "0.000015", "65.536000 ks", "1.000000 s"},
                             RowCase{1, 8, "1:8", "0.000002", "524.288000 ks", "8.000000 s"},
                             // 0.25 Hz (Fosc 1 Hz through Fosc/4) reaches megaseconds; at 1:8 the
                             // frequency is below half a millionth.
                             RowCase{0.25, 1, "1:1", "0.000004", "262.144000 ks", "4.000000 s"},
                             RowCase{0.25, 4, "1:4", "0.000001", "1.048576 Ms", "16.000000 s"},
                             RowCase{0.25, 8, "1:8", "0.000000", "2.097152 Ms", "32.000000 s"},
                             // 999999999 / 65536 = 15258.789047...; 8 * 65536 / 999999999 s is
                             // a little above 524.288 us.
                             RowCase{999999999, 1, "1:1", "15 258.789047", "65.536000" + kMicro, "1.000000 ns"},
                             RowCase{999999999, 8, "1:8", "1 907.348631", "524.288001" + kMicro, "8.000000 ns"},
                             // A zero clock: no frequency, both times infinite, which read as " Ms".
                             RowCase{0, 1, "1:1", "0.000000", "inf Ms", "inf Ms"},
                             RowCase{0, 8, "1:8", "0.000000", "inf Ms", "inf Ms"}),
                         CaseName<RowCase>);

TEST(Timer1Table, HeadingThenFourPrescalersOfOneClock) {
  // Fosc/4 at 8 MHz: its 1:1 and 1:2 rows show the times of Fosc's 1:4 and 1:8.
  const std::vector<Row> rows = Table(2e6, "Fosc/4");
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], HeadingRow());
  const char* ratios[] = {"1:1", "1:2", "1:4", "1:8"};
  const char* frequencies[] = {"30.517578", "15.258789", "7.629395", "3.814697"};
  const std::string periods[] = {"32.768000 ms", "65.536000 ms", "131.072000 ms", "262.144000 ms"};
  const std::string bits[] = {"500.000000 ns", "1.000000" + kMicro, "2.000000" + kMicro, "4.000000" + kMicro};
  for (std::size_t r = 1; r < 5; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(rows[r][0].text, "Fosc/4");
    EXPECT_EQ(rows[r][1].text, ratios[r - 1]);
    EXPECT_EQ(rows[r][2].text, frequencies[r - 1]);
    EXPECT_EQ(rows[r][3].text, periods[r - 1]);
    EXPECT_EQ(rows[r][4].text, bits[r - 1]);
  }
}

// --- the live interrupt timing -------------------------------------------------

struct TimingCase {
  double clock, prescaler, preload;
  const char* frequency;
  std::string period;
};

void PrintTo(const TimingCase& c, std::ostream* os) {
  *os << "clock " << c.clock << ", 1:" << c.prescaler << ", preload " << c.preload;
}

class Timer1TimingTest : public ::testing::TestWithParam<TimingCase> {};

TEST_P(Timer1TimingTest, Texts) {
  const TimingCase& c = GetParam();
  const TimingTexts t = InterruptTiming(c.clock, c.prescaler, c.preload);
  EXPECT_EQ(t.frequency, c.frequency);
  EXPECT_EQ(t.period, c.period);
}

INSTANTIATE_TEST_SUITE_P(Timer1, Timer1TimingTest,
                         ::testing::Values(
                             // The page's design state, which its design texts show.
                             TimingCase{8e6, 1, 0, "122.070312 Hz", "8.192000 ms"},
                             // 2e6 / 8 / (65536 - 3036) = 4 Hz.
                             TimingCase{2e6, 8, 3036, "4.000000 Hz", "250.000000 ms"},
                             // Exactly one second stays in seconds.
                             TimingCase{32768, 1, 32768, "1.000000 Hz", "1.000000 s"},
                             // One count to overflow: the clock itself, grouped.
                             TimingCase{64e6, 1, 65535, "64 000 000.000000 Hz", "15.625000 ns"},
                             TimingCase{1, 8, 0, "0.000002 Hz", "524.288000 ks"},
                             // A zero clock (Other entry empty or "0").
                             TimingCase{0, 1, 0, "0.000000 Hz", "inf Ms"},
                             // A pop-up with nothing selected reads a ratio of 0.
                             TimingCase{2e6, 0, 0, "inf Hz", "0.000000 ns"}, TimingCase{0, 0, 0, "nan Hz", "nan s"},
                             // A negative preload from a settings file lengthens the count to 65541.
                             TimingCase{2e6, 1, -5, "30.515250 Hz", "32.770500 ms"}),
                         CaseName<TimingCase>);

}  // namespace
}  // namespace orv::timer1
