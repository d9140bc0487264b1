// Timer0 without the window: result rows, the table's layout, the live
// interrupt timing and the preload's limit and hexadecimal echo. Expected
// texts are worked out by hand from the timer's formulas, the time rule and
// the number masks (six decimals, blank as the thousands separator).
#include "timers/timer0.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace orv::timer0 {
namespace {

constexpr const char* kMicro = " \u00B5s";

// Texts of columns 3 to 5.
struct Times {
  const char* frequency;
  std::string period;
  std::string bit_time;
};

void ExpectTimes(const Row& row, const Times& t) {
  EXPECT_EQ(row[3].text, t.frequency);
  EXPECT_EQ(row[4].text, t.period);
  EXPECT_EQ(row[5].text, t.bit_time);
  for (std::size_t c = 3; c < 6; ++c) {
    EXPECT_EQ(row[c].align, kCellAlignRight) << "column " << c;
  }
}

// Cases are named by their place in the table, not by their bytes.
template <class T>
std::string CaseName(const ::testing::TestParamInfo<T>& info) {
  return "case" + std::to_string(info.index);
}

void ExpectNoBold(const Row& row) {
  for (const ListCell& cell : row) EXPECT_FALSE(cell.bold);
}

// --- legacy rows -----------------------------------------------------------------

struct LegacyCase {
  double clock;
  std::uint16_t prescaler;
  std::uint8_t bits;
  const char* mode;
  const char* ratio;
  Times times;
};

void PrintTo(const LegacyCase& c, std::ostream* os) {
  *os << "clock " << c.clock << ", 1:" << c.prescaler << ", " << int{c.bits} << " bit";
}

class LegacyRowTest : public ::testing::TestWithParam<LegacyCase> {};

TEST_P(LegacyRowTest, Cells) {
  const LegacyCase& c = GetParam();
  const Row row = LegacyRow(c.clock, c.prescaler, c.bits);
  EXPECT_EQ(row[0], (ListCell{c.mode, kCellAlignCentred, false}));
  EXPECT_EQ(row[1], (ListCell{c.ratio, kCellAlignCentred, false}));
  // No postscaler: column 2 is neither written nor aligned.
  EXPECT_EQ(row[2], ListCell{});
  ExpectTimes(row, c.times);
  ExpectNoBold(row);
}

INSTANTIATE_TEST_SUITE_P(
    Timer0, LegacyRowTest,
    ::testing::Values(
        // 2 MHz is Fosc 8 MHz through Fosc/4: 2e6 / 256 = 7812.5 Hz, 1/f = 128 us.
        LegacyCase{2e6, 1, 8, "8 bit", "1:1", {"7 812.500000", std::string("128.000000") + kMicro, "500.000000 ns"}},
        LegacyCase{2e6, 8, 8, "8 bit", "1:8", {"976.562500", "1.024000 ms", std::string("4.000000") + kMicro}},
        // A whole microsecond stays in microseconds, not 1000 ns.
        LegacyCase{2e6,
                   2,
                   8,
                   "8 bit",
                   "1:2",
                   {"3 906.250000", std::string("256.000000") + kMicro, std::string("1.000000") + kMicro}},
        LegacyCase{2e6, 256, 8, "8 bit", "1:256", {"30.517578", "32.768000 ms", std::string("128.000000") + kMicro}},
        LegacyCase{2e6, 1, 16, "16 bit", "1:1", {"30.517578", "32.768000 ms", "500.000000 ns"}},
        // 2e6 / 2^24 = 0.11920928955 Hz; 2^24 / 2e6 = 8.388608 s.
        LegacyCase{2e6, 256, 16, "16 bit", "1:256", {"0.119209", "8.388608 s", std::string("128.000000") + kMicro}},
        // A million hertz and more: every integer digit is printed.
        LegacyCase{999999999, 1, 8, "8 bit", "1:1", {"3 906 249.996094", "256.000000 ns", "1.000000 ns"}},
        LegacyCase{3e9, 1, 8, "8 bit", "1:1", {"11 718 750.000000", "85.333333 ns", "0.333333 ns"}},
        // A zero clock: f = 0, both times infinite, which reads as " Ms".
        LegacyCase{0, 1, 8, "8 bit", "1:1", {"0.000000", "inf Ms", "inf Ms"}},
        // A negative clock takes every step down: -0.000128 s is -128000 ns.
        LegacyCase{-2e6, 1, 8, "8 bit", "1:1", {"-7 812.500000", "-128000.000000 ns", "-500.000000 ns"}},
        LegacyCase{32768, 1, 8, "8 bit", "1:1", {"128.000000", "7.812500 ms", std::string("30.517578") + kMicro}}),
    CaseName<LegacyCase>);

// --- rows with postscaler --------------------------------------------------------

struct NewCase {
  double clock;
  std::uint32_t prescaler;
  std::uint8_t postscaler;
  std::uint8_t bits;
  const char* mode;
  const char* pre;
  const char* post;
  Times times;
};

void PrintTo(const NewCase& c, std::ostream* os) {
  *os << "clock " << c.clock << ", 1:" << c.prescaler << ", 1:" << int{c.postscaler} << ", " << int{c.bits} << " bit";
}

class NewRowTest : public ::testing::TestWithParam<NewCase> {};

TEST_P(NewRowTest, Cells) {
  const NewCase& c = GetParam();
  const Row row = NewRow(c.clock, c.prescaler, c.postscaler, c.bits);
  EXPECT_EQ(row[0], (ListCell{c.mode, kCellAlignCentred, false}));
  EXPECT_EQ(row[1], (ListCell{c.pre, kCellAlignCentred, false}));
  EXPECT_EQ(row[2], (ListCell{c.post, kCellAlignCentred, false}));
  ExpectTimes(row, c.times);
  ExpectNoBold(row);
}

INSTANTIATE_TEST_SUITE_P(
    Timer0, NewRowTest,
    ::testing::Values(
        NewCase{
            2e6, 1, 1, 8, "8 bit", "1:1", "1:1", {"7 812.500000", std::string("128.000000") + kMicro, "500.000000 ns"}},
        // 2e6 / (16 * 256 * 256) = 1.9073486 Hz; 1/f = 0.524288 s.
        NewCase{2e6,
                256,
                16,
                8,
                "8 bit",
                "1:256",
                "1:16",
                {"1.907349", "524.288000 ms", std::string("128.000000") + kMicro}},
        // 16 * 65536 * 32768 = 2^35 passes 32 bits: 2^35 / 2e6 = 17179.869184 s.
        NewCase{2e6, 32768, 16, 16, "16 bit", "1:32768", "1:16", {"0.000058", "17.179869 ks", "16.384000 ms"}},
        // 2^35 s = 34359.738368 Ms: no unit above Ms.
        NewCase{1, 32768, 16, 16, "16 bit", "1:32768", "1:16", {"0.000000", "34359.738368 Ms", "32.768000 ks"}},
        NewCase{999999999, 1, 1, 8, "8 bit", "1:1", "1:1", {"3 906 249.996094", "256.000000 ns", "1.000000 ns"}},
        // Every whole postscaler divides, not only powers of two; the bit time ignores it.
        NewCase{
            2e6, 1, 3, 8, "8 bit", "1:1", "1:3", {"2 604.166667", std::string("384.000000") + kMicro, "500.000000 ns"}},
        NewCase{2e6, 1, 16, 8, "8 bit", "1:1", "1:16", {"488.281250", "2.048000 ms", "500.000000 ns"}},
        NewCase{0, 1, 1, 8, "8 bit", "1:1", "1:1", {"0.000000", "inf Ms", "inf Ms"}}),
    CaseName<NewCase>);

// --- the table -------------------------------------------------------------------

std::vector<std::size_t> RowsOf(Line kind) {
  std::vector<std::size_t> rows;
  const auto plan = TablePlan();
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (plan[i].line == kind) rows.push_back(i);
  }
  return rows;
}

// Rows start, start + step, ... (count of them).
std::vector<std::size_t> Every(std::size_t start, std::size_t step, std::size_t count) {
  std::vector<std::size_t> v;
  for (std::size_t i = 0; i < count; ++i) v.push_back(start + i * step);
  return v;
}

std::vector<std::size_t> Join(std::initializer_list<std::vector<std::size_t>> parts) {
  std::vector<std::size_t> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  std::sort(all.begin(), all.end());
  return all;
}

TEST(Timer0Table, LayoutOfTheLines) {
  ASSERT_EQ(TablePlan().size(), 602u);
  EXPECT_EQ(RowsOf(Line::OldTitle), (std::vector<std::size_t>{0}));
  EXPECT_EQ(RowsOf(Line::NewTitle), (std::vector<std::size_t>{24, 314}));
  EXPECT_EQ(RowsOf(Line::LegacyHeading), (std::vector<std::size_t>{1, 12}));
  // Newer headings: 25 and 315 under the titles, then one after each of the
  // first fifteen prescaler groups (43, 61 ... 295 and 333 ... 585).
  EXPECT_EQ(RowsOf(Line::NewHeading), Join({{25}, Every(43, 18, 15), {315}, Every(333, 18, 15)}));
  EXPECT_EQ(RowsOf(Line::Blank), Join({{11, 22, 23}, Every(42, 18, 15), {312, 313}, Every(332, 18, 15)}));
  EXPECT_EQ(RowsOf(Line::Legacy).size(), 18u);
  EXPECT_EQ(RowsOf(Line::New).size(), 512u);
}

TEST(Timer0Table, DataLinesSweepEverySetting) {
  const auto plan = TablePlan();
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(plan[2 + i].prescaler, 1u << i);
    EXPECT_EQ(plan[2 + i].bits, 8);
    EXPECT_EQ(plan[13 + i].prescaler, 1u << i);
    EXPECT_EQ(plan[13 + i].bits, 16);
  }
  // Group g (from 0) of a newer section starts 18 rows after group g - 1.
  for (std::size_t g = 0; g < 16; ++g) {
    for (std::size_t p = 0; p < 16; ++p) {
      for (auto [start, bits] : {std::pair<std::size_t, int>{26, 8}, {316, 16}}) {
        const PlanLine& line = plan[start + 18 * g + p];
        ASSERT_EQ(line.line, Line::New) << start + 18 * g + p;
        EXPECT_EQ(line.prescaler, 1u << g);
        EXPECT_EQ(line.postscaler, p + 1);
        EXPECT_EQ(line.bits, bits);
      }
    }
  }
  // The last group is followed by the blank rows of the next section, not a heading.
  EXPECT_EQ(plan[311].prescaler, 32768u);
  EXPECT_EQ(plan[311].postscaler, 16);
  EXPECT_EQ(plan[312].line, Line::Blank);
}

TEST(Timer0Table, FixedRows) {
  const Row blank = FixedRow(Line::Blank);
  EXPECT_TRUE(std::all_of(blank.begin(), blank.end(), [](const ListCell& c) { return c == ListCell{}; }));

  for (auto [line, text] : {std::pair{Line::OldTitle, "Old Timer0:"}, {Line::NewTitle, "New Timer0:"}}) {
    const Row title = FixedRow(line);
    for (std::size_t c = 0; c < 6; ++c) {
      EXPECT_EQ(title[c], c == 3 ? (ListCell{text, kCellAlignUnset, true}) : ListCell{}) << c;
    }
  }

  const Row legacy = FixedRow(Line::LegacyHeading);
  const Row newer = FixedRow(Line::NewHeading);
  const char* titles[] = {"Mode", "Prescaler", "Postscaler", "Int. frequency (Hz)", "Int. period", "Bit time"};
  for (std::size_t c = 0; c < 6; ++c) {
    EXPECT_EQ(newer[c], (ListCell{titles[c], kCellAlignCentred, false})) << c;
    // The legacy heading has no postscaler column: empty and not centred.
    EXPECT_EQ(legacy[c], (c == 2 ? ListCell{} : ListCell{titles[c], kCellAlignCentred, false})) << c;
  }
}

TEST(Timer0Table, RowsAtTwoMegahertz) {
  const auto plan = TablePlan();
  const double clock = 2e6;
  struct Expect {
    std::size_t row;
    const char* c0;
    const char* c1;
    const char* c2;
    Times times;
  };
  const Expect cases[] = {
      {2, "8 bit", "1:1", "", {"7 812.500000", std::string("128.000000") + kMicro, "500.000000 ns"}},
      {10, "8 bit", "1:256", "", {"30.517578", "32.768000 ms", std::string("128.000000") + kMicro}},
      {41, "8 bit", "1:1", "1:16", {"488.281250", "2.048000 ms", "500.000000 ns"}},
      {601, "16 bit", "1:32768", "1:16", {"0.000058", "17.179869 ks", "16.384000 ms"}},
  };
  for (const Expect& e : cases) {
    SCOPED_TRACE(e.row);
    const Row row = PlanRow(plan[e.row], clock);
    EXPECT_EQ(row[0].text, e.c0);
    EXPECT_EQ(row[1].text, e.c1);
    EXPECT_EQ(row[2].text, e.c2);
    ExpectTimes(row, e.times);
  }
}

// --- live interrupt timing ---------------------------------------------------------

TEST(Timer0Timing, ModeIndexAloneDecidesTheModulus) {
  EXPECT_EQ(TimerModulus(0), 256);
  EXPECT_EQ(TimerModulus(1), 65536);
  EXPECT_EQ(TimerModulus(-1), 65536);
}

struct TimingCase {
  double clock, prescaler, postscaler;
  std::int64_t mode;
  double preload;
  const char* frequency;
  std::string period;
};

void PrintTo(const TimingCase& c, std::ostream* os) {
  *os << "clock " << c.clock << ", 1:" << c.prescaler << ", 1:" << c.postscaler << ", mode " << c.mode << ", preload "
      << c.preload;
}

class Timer0TimingTest : public ::testing::TestWithParam<TimingCase> {};

TEST_P(Timer0TimingTest, Texts) {
  const TimingCase& c = GetParam();
  const TimingTexts t = InterruptTiming(c.clock, c.prescaler, c.postscaler, c.mode, c.preload);
  EXPECT_EQ(t.frequency, c.frequency);
  EXPECT_EQ(t.period, c.period);
}

INSTANTIATE_TEST_SUITE_P(Timer0, Timer0TimingTest,
                         ::testing::Values(
                             // The page's design state: 2 MHz, 8 bit, 1:1, 1:1, preload 0.
                             TimingCase{2e6, 1, 1, 0, 0, "7 812.500000 Hz", std::string("128.000000") + kMicro},
                             // One count to overflow.
                             TimingCase{2e6, 1, 1, 0, 255, "2 000 000.000000 Hz", "500.000000 ns"},
                             TimingCase{2e6, 1, 1, 1, 65535, "2 000 000.000000 Hz", "500.000000 ns"},
                             // 2e6 / 256 / 16 / 65536 = 0.0074505806 Hz; 2^28 / 2e6 = 134.217728 s.
                             TimingCase{2e6, 256, 16, 1, 0, "0.007451 Hz", "134.217728 s"},
                             // Fosc 32 MHz: 8e6 / 8 / 10 / (65536 - 3036) = 1.6 Hz.
                             TimingCase{8e6, 8, 10, 1, 3036, "1.600000 Hz", "625.000000 ms"},
                             TimingCase{2e6, 1, 3, 0, 0, "2 604.166667 Hz", std::string("384.000000") + kMicro},
                             TimingCase{2e6, 2, 1, 0, 0, "3 906.250000 Hz", std::string("256.000000") + kMicro},
                             TimingCase{2e6, 2, 16, 0, 0, "244.140625 Hz", "4.096000 ms"},
                             TimingCase{2e6, 1, 1, -1, 0, "30.517578 Hz", "32.768000 ms"},
                             // A negative preload from a settings file lengthens the count: 261.
                             TimingCase{2e6, 1, 1, 0, -5, "7 662.835249 Hz", std::string("130.500000") + kMicro},
                             // 1 Hz, 1:32768, 1:16, 16 bit: 2^35 s.
                             TimingCase{1, 32768, 16, 1, 0, "0.000000 Hz", "34359.738368 Ms"},
                             // A zero clock (empty or "0" Other entry).
                             TimingCase{0, 1, 1, 0, 0, "0.000000 Hz", "inf Ms"},
                             // A pop-up with nothing selected reads a ratio of 0.
                             TimingCase{2e6, 0, 1, 0, 0, "inf Hz", "0.000000 ns"}),
                         CaseName<TimingCase>);

// --- preload -----------------------------------------------------------------------

TEST(Timer0Preload, LimitFollowsTheModeIndex) {
  EXPECT_EQ(PreloadLimit(0).highest, 255);
  EXPECT_EQ(PreloadLimit(1).highest, 65535);
  // Nothing selected reads as the 16-bit mode, as the modulus does.
  EXPECT_EQ(PreloadLimit(-1).highest, 65535);
  EXPECT_EQ(PreloadLimit(0).lowest, 0);
}

TEST(Timer0Preload, HexTextHasTheRegistersDigits) {
  struct Case {
    double preload;
    std::int64_t mode;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "0x00"},
      {0, 1, "0x0000"},
      {7, 0, "0x07"},
      {2, 0, "0x02"},
      {25, 0, "0x19"},
      {255, 0, "0xFF"},
      {255, 1, "0x00FF"},
      {65535, 1, "0xFFFF"},
      {3.7, 0, "0x03"},
      {0, -1, "0x0"},
      {4096, 1, "0x1000"},
      // Longer digits are never cut.
      {300, 0, "0x12C"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreloadHexText(c.preload, c.mode), c.text) << c.preload << " in mode " << c.mode;
  }
}

}  // namespace
}  // namespace orv::timer0
