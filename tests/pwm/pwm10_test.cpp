// The PWM-10 page without the window: the period table's rows and layout, the
// live panel's texts and the duty register split. Expected texts are worked
// out by hand from the register formulas, or where noted with a few lines of
// Python: the formula in doubles in the page's order, then the binary value
// formatted exactly by the decimal module (six decimals, ties to even, blank
// thousands separator) and the time rule.
#include "pwm/pwm10.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace orv::pwm10 {
namespace {

const std::string kMicro = " \u00B5s";

// --- period rows -------------------------------------------------------------------

struct RowCase {
  std::uint32_t fosc;
  std::uint8_t prescaler;
  std::uint16_t period_register;
  const char* ratio;
  const char* value;
  const char* frequency;
  std::string period;
};

void PrintTo(const RowCase& c, std::ostream* os) {
  *os << "fosc " << c.fosc << ", 1:" << int{c.prescaler} << ", PR " << c.period_register;
}

// Cases are named by their place in the table, not by their bytes.
std::string CaseName(const ::testing::TestParamInfo<RowCase>& info) { return "case" + std::to_string(info.index); }

class PeriodRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(PeriodRowTest, Cells) {
  const RowCase& c = GetParam();
  const Row row = PeriodRow(c.fosc, c.prescaler, c.period_register);
  EXPECT_EQ(row[0], (ListCell{c.ratio, kCellAlignCentred, false}));
  EXPECT_EQ(row[1], (ListCell{c.value, kCellAlignCentred, false}));
  EXPECT_EQ(row[2], (ListCell{c.frequency, kCellAlignRight, false}));
  EXPECT_EQ(row[3], (ListCell{c.period, kCellAlignRight, false}));
}

INSTANTIATE_TEST_SUITE_P(Pwm10, PeriodRowTest,
                         ::testing::Values(
                             // Fosc 8 MHz: 2e6 / (p (PR + 1)) Hz. Seven integer digits under a mask of six.
                             RowCase{8000000, 1, 0, "1:1", "0", "2 000 000.000000", "500.000000 ns"},
                             RowCase{8000000, 1, 255, "1:1", "255", "7 812.500000", "128.000000" + kMicro},
                             // 1 us: two steps leave exactly 1, so no third step to 1000 ns.
                             RowCase{8000000, 2, 0, "1:2", "0", "1 000 000.000000", "1.000000" + kMicro},
                             RowCase{8000000, 16, 255, "1:16", "255", "488.281250", "2.048000 ms"},
                             // 61.03515625 Hz; 2^14 / 1e6 s.
                             RowCase{8000000, 128, 255, "1:128", "255", "61.035156", "16.384000 ms"},
                             // 2e6 / 4 / 101 = 4950.4950495... Hz; 404 / 2e6 s (Python).
                             RowCase{8000000, 4, 100, "1:4", "100", "4 950.495050", "202.000000" + kMicro},
                             // The smallest Fosc the table is built with: 0.25 Hz and 4 s.
                             RowCase{1, 1, 0, "1:1", "0", "0.250000", "4.000000 s"},
                             // 1 / 128 = 0.0078125 Hz exactly, a tie at the sixth decimal: to even.
                             RowCase{1, 1, 31, "1:1", "31", "0.007812", "128.000000 s"},
                             // 1 / 131072 Hz; 131072 s is past 1000 s: kilo-seconds.
                             RowCase{1, 128, 255, "1:128", "255", "0.000008", "131.072000 ks"},
                             // The largest nine-digit Fosc: nine integer digits, and just over 4 ns.
                             RowCase{999999999, 1, 0, "1:1", "0", "249 999 999.750000", "4.000000 ns"},
                             // 999999999 / 4 / 128 / 255 Hz (Python).
                             RowCase{999999999, 128, 254, "1:128", "254", "7 659.313718", "130.560000" + kMicro}),
                         CaseName);

TEST(Pwm10Heading, FourCentredTitles) {
  const Row row = Heading();
  const char* titles[] = {"Prescaler", "Period reg.", "PWM frequency (Hz)", "PWM period"};
  for (std::size_t c = 0; c < kColumns; ++c) EXPECT_EQ(row[c], (ListCell{titles[c], kCellAlignCentred, false}));
}

// --- the table's layout -------------------------------------------------------------

// One list row as the plan lays it out: 'H' heading, 'B' blank, or the group
// row of a prescaler and a period-register value.
struct LaidRow {
  char kind;
  int prescaler = 0;
  int period_register = 0;
};

std::vector<LaidRow> LayOut(std::int64_t set_index) {
  std::vector<LaidRow> rows;
  for (const PlanLine& line : TablePlan(set_index)) {
    switch (line.line) {
      case Line::Heading: rows.push_back({'H'}); break;
      case Line::Blank: rows.push_back({'B'}); break;
      case Line::Group:
        for (int pr = 0; pr < 256; ++pr) rows.push_back({'G', line.prescaler, pr});
        break;
    }
  }
  return rows;
}

std::vector<std::size_t> RowsOfKind(const std::vector<LaidRow>& rows, char kind) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].kind == kind) found.push_back(i);
  }
  return found;
}

struct LayoutCase {
  std::int64_t set_index;
  std::size_t rows;
  std::vector<std::size_t> headings;
  std::vector<std::size_t> blanks;
  std::vector<int> prescalers;  // of the groups, in order
};

// 1 + 256 n + 2 (n - 1) rows for n prescalers: each group stands right below
// its heading, and the next group's heading right below a blank row.
TEST(Pwm10Table, RowsOfEachPrescalerSet) {
  const LayoutCase cases[] = {
      {0, 773, {0, 258, 516}, {257, 515}, {1, 4, 16}},
      {1, 1031, {0, 258, 516, 774}, {257, 515, 773}, {1, 4, 16, 64}},
      {2,
       2063,
       {0, 258, 516, 774, 1032, 1290, 1548, 1806},
       {257, 515, 773, 1031, 1289, 1547, 1805},
       {1, 2, 4, 8, 16, 32, 64, 128}},
      // No item selected, or an index past the third: the heading alone.
      {-1, 1, {0}, {}, {}},
      {3, 1, {0}, {}, {}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.set_index);
    const std::vector<LaidRow> rows = LayOut(c.set_index);
    ASSERT_EQ(rows.size(), c.rows);
    EXPECT_EQ(RowCount(TablePlan(c.set_index)), c.rows);
    EXPECT_EQ(RowsOfKind(rows, 'H'), c.headings);
    EXPECT_EQ(RowsOfKind(rows, 'B'), c.blanks);
    for (std::size_t g = 0; g < c.prescalers.size(); ++g) {
      // Group g fills rows 1 + 258 g to 256 + 258 g with PR 0 to 255.
      const LaidRow& first = rows[1 + 258 * g];
      const LaidRow& last = rows[256 + 258 * g];
      EXPECT_EQ(first.prescaler, c.prescalers[g]);
      EXPECT_EQ(first.period_register, 0);
      EXPECT_EQ(last.prescaler, c.prescalers[g]);
      EXPECT_EQ(last.period_register, 255);
    }
    // The table ends with its last group's PR 255 row, never a blank or heading.
    if (!c.prescalers.empty()) {
      EXPECT_EQ(rows.back().kind, 'G');
      EXPECT_EQ(rows.back().prescaler, c.prescalers.back());
    }
  }
}

// --- the live panel -------------------------------------------------------------------

TEST(Pwm10Resolution, Log2OfFourTimesPeriodPlusOne) {
  EXPECT_EQ(ResolutionText(255), "10.000000");
  EXPECT_EQ(ResolutionText(0), "2.000000");
  EXPECT_EQ(ResolutionText(1), "3.000000");
  EXPECT_EQ(ResolutionText(2), "3.584963");
  EXPECT_EQ(ResolutionText(63), "8.000000");
  EXPECT_EQ(ResolutionText(254), "9.994353");
}

TEST(Pwm10Duty, RatioRoundedToSevenDigitsThenWrittenWithSix) {
  EXPECT_EQ(DutyText(1023, 255), "99.902340 %");  // 99.90234375 directly: 99.902344
  EXPECT_EQ(DutyText(1001, 255), "97.753910 %");
  EXPECT_EQ(DutyText(1000, 255), "97.656250 %");
  EXPECT_EQ(DutyText(512, 127), "100.000000 %");
  EXPECT_EQ(DutyText(1023, 100), "253.217800 %");
  EXPECT_EQ(DutyText(1023, 0), "25575.000000 %");
  EXPECT_EQ(DutyText(0, 255), "0.000000 %");
  EXPECT_EQ(DutyText(420, 255), "41.015620 %");  // an exact half at the seventh digit: to even
}

// Only text the entries' masks do not admit (a hand-edited settings file) gets
// here. The seven-digit rounding must keep a value's size: 1e-6 / 1024 x 100
// is 9.765625e-08 and reads 0, not 9.765625; a period register of -1 divides
// by 0 and shows infinity, not 0.
TEST(Pwm10Duty, RoundingKeepsTheSizeOfValuesOutsideTheMasks) {
  EXPECT_EQ(DutyText(0.000001, 255), "0.000000 %");
  EXPECT_EQ(DutyText(1023, -1), "inf %");
  EXPECT_EQ(ResolutionText(-1), "-inf");
}

TEST(Pwm10DeadTime, FourOscillatorPeriodsPerCountFromSecondsDown) {
  EXPECT_EQ(DeadTimeText(8000000, 127), "63.500000" + kMicro);
  EXPECT_EQ(DeadTimeText(32000000, 1), "125.000000 ns");
  EXPECT_EQ(DeadTimeText(12000000, 127), "42.333333" + kMicro);
  EXPECT_EQ(DeadTimeText(999999999, 127), "508.000001 ns");
  EXPECT_EQ(DeadTimeText(4, 1), "1.000000 s");
  EXPECT_EQ(DeadTimeText(4000000, 1), "1.000000" + kMicro);  // exactly 1 is not below 1
  EXPECT_EQ(DeadTimeText(1, 127), "508.000000 s");           // no step upwards
  EXPECT_EQ(DeadTimeText(8000000, 0), "0.000000 ns");
  EXPECT_EQ(DeadTimeText(0, 1), "inf s");
  EXPECT_EQ(DeadTimeText(0, 0), "nan s");
}

struct DutyCase {
  double duty;
  const char* high;
  const char* low;
  const char* whole;
};

TEST(Pwm10DutyRegisters, SplitIntoHighByteAndLowBits) {
  const DutyCase cases[] = {
      {1023, "0xFF", "0x03", "0x03FF"}, {0, "0x00", "0x00", "0x0000"},   {1, "0x00", "0x01", "0x0001"},
      {4, "0x01", "0x00", "0x0004"},    {63, "0x0F", "0x03", "0x003F"},  {64, "0x10", "0x00", "0x0040"},
      {100, "0x19", "0x00", "0x0064"},  {255, "0x3F", "0x03", "0x00FF"}, {512, "0x80", "0x00", "0x0200"},
      {1000, "0xFA", "0x00", "0x03E8"},
  };
  for (const auto& c : cases) {
    const DutyRegisterTexts t = DutyRegisters(c.duty);
    EXPECT_EQ(t.high, c.high) << c.duty;
    EXPECT_EQ(t.low, c.low) << c.duty;
    EXPECT_EQ(t.whole, c.whole) << c.duty;
  }
}

}  // namespace
}  // namespace orv::pwm10
