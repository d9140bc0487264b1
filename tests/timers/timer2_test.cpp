// Timer2 without the window: bit-time rows, period rows, the whole-hertz
// filter and the table's layout. Expected texts are worked out by hand from
// the timer's formulas, the time rule and the number masks (blank as the
// thousands separator, six decimals rounded to nearest, ties to even); the
// row counts and positions were checked against a separate model of the
// sweep written in Python with its own double arithmetic.
#include "timers/timer2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace orv::timer2 {
namespace {

const std::string kMicro = " \u00B5s";

ListCell C(const std::string& text) { return ListCell{text, kCellAlignCentred, false}; }
ListCell R(const std::string& text) { return ListCell{text, kCellAlignRight, false}; }

bool IsBlank(const Row& row) { return row == BlankRow(); }
bool IsPeriodHeading(const Row& row) { return row == PeriodHeadingRow(); }
bool IsData(const Row& row) { return !IsBlank(row) && !IsPeriodHeading(row) && row[1].text.starts_with("1:"); }

// "1:4" | "1:2" | "7" as numbers.
struct Setting {
  int prescaler;
  int postscaler;
  int period_register;
  friend bool operator==(const Setting&, const Setting&) = default;
};
void PrintTo(const Setting& s, std::ostream* os) {
  *os << "1:" << s.prescaler << " 1:" << s.postscaler << " PR " << s.period_register;
}
Setting SettingOf(const Row& row) {
  return Setting{std::stoi(row[0].text.substr(2)), std::stoi(row[1].text.substr(2)), std::stoi(row[2].text)};
}

// --- fixed rows and prescaler sets ------------------------------------------------

TEST(Timer2Rows, FixedRows) {
  EXPECT_EQ(BitTimeHeadingRow(), (Row{ListCell{}, ListCell{}, C("Prescaler"), C("Bit time"), ListCell{}}));
  EXPECT_EQ(PeriodHeadingRow(),
            (Row{C("Prescaler"), C("Postscaler"), C("Period reg."), C("Int. frequency (Hz)"), C("Int. period")}));
  for (const ListCell& cell : BlankRow()) EXPECT_EQ(cell, ListCell{});
}

// --- bit-time rows -------------------------------------------------------------------

TEST(Timer2Rows, BitTimeRows) {
  struct Case {
    double clock;
    std::uint8_t prescaler;
    const char* ratio;
    std::string time;
  };
  const Case cases[] = {
      {8e6, 1, "1:1", "125.000000 ns"},
      {8e6, 4, "1:4", "500.000000 ns"},
      {8e6, 16, "1:16", "2.000000" + kMicro},
      // 8 / 8e6 s scales to exactly 1 and stays in microseconds.
      {8e6, 8, "1:8", "1.000000" + kMicro},
      {8e6, 128, "1:128", "16.000000" + kMicro},
      {2e6, 1, "1:1", "500.000000 ns"},  // Fosc/4 of 8 MHz
      {1, 1, "1:1", "1.000000 s"},
      {1, 16, "1:16", "16.000000 s"},
      // 128 / 0.1 Hz = 1280 s.
      {0.1, 128, "1:128", "1.280000 ks"},
      // A zero clock: p / 0 is infinite, which takes " Ms".
      {0, 4, "1:4", "inf Ms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    SCOPED_TRACE(c.clock);
    EXPECT_EQ(BitTimeRow(c.clock, c.prescaler), (Row{ListCell{}, ListCell{}, C(c.ratio), R(c.time), ListCell{}}));
  }
}

// --- period rows ---------------------------------------------------------------------

struct PeriodCase {
  double clock;
  std::uint8_t prescaler, postscaler;
  std::uint16_t period_register;
  bool all;
  const char* frequency;
  std::string period;
};

void PrintTo(const PeriodCase& c, std::ostream* os) {
  *os << "clock " << c.clock << ", 1:" << int{c.prescaler} << ", 1:" << int{c.postscaler} << ", PR "
      << c.period_register << (c.all ? ", All" : "");
}

std::string PeriodCaseName(const ::testing::TestParamInfo<PeriodCase>& info) {
  return "case" + std::to_string(info.index);
}

class Timer2PeriodRow : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(Timer2PeriodRow, Cells) {
  const PeriodCase& c = GetParam();
  const Row row = PeriodRow(c.clock, c.prescaler, c.postscaler, c.period_register, c.all);
  EXPECT_EQ(row[0], C("1:" + std::to_string(c.prescaler)));
  EXPECT_EQ(row[1], C("1:" + std::to_string(c.postscaler)));
  EXPECT_EQ(row[2], C(std::to_string(c.period_register)));
  EXPECT_EQ(row[3], R(c.frequency));
  EXPECT_EQ(row[4], R(c.period));
}

INSTANTIATE_TEST_SUITE_P(Timer2, Timer2PeriodRow,
                         ::testing::Values(
                             // 2e6 / 2 = 1 MHz; "All" off shows a whole number, on six decimals.
                             PeriodCase{2e6, 1, 1, 1, false, "1 000 000", "1.000000" + kMicro},
                             PeriodCase{2e6, 1, 1, 1, true, "1 000 000.000000", "1.000000" + kMicro},
                             // 2e6 / 3 = 666 666.67 Hz, 1.5 us.
                             PeriodCase{2e6, 1, 1, 2, true, "666 666.666667", "1.500000" + kMicro},
                             PeriodCase{2e6, 1, 1, 3, true, "500 000.000000", "2.000000" + kMicro},
                             // 2e6 / 16 / 256 = 488.28125 Hz, 2.048 ms.
                             PeriodCase{2e6, 1, 16, 255, true, "488.281250", "2.048000 ms"},
                             // Exactly 1 ms reads as milliseconds.
                             PeriodCase{2e6, 1, 8, 249, false, "1 000", "1.000000 ms"},
                             PeriodCase{2e6, 4, 1, 1, false, "250 000", "4.000000" + kMicro},
                             // 8e6 / 16 / 16 / 250 = 125 Hz.
                             PeriodCase{8e6, 16, 16, 249, false, "125", "8.000000 ms"},
                             // 1 Hz: 0.5 Hz and 2 s; 1 / 4096 Hz and 4.096 ks.
                             PeriodCase{1, 1, 1, 1, true, "0.500000", "2.000000 s"},
                             PeriodCase{1, 1, 16, 255, true, "0.000244", "4.096000 ks"},
                             // A quarter hertz through 1:128: 0.25 / 256 Hz = 0.0009765625, 1024 s;
                             // then 0.25 / (128 * 16 * 256) Hz and 2 097 152 s.
                             PeriodCase{0.25, 128, 1, 1, true, "0.000977", "1.024000 ks"},
                             PeriodCase{0.25, 128, 16, 255, true, "0.000000", "2.097152 Ms"},
                             // 0.0001 Hz through 1:128, 1:16, 256: 524288 / 0.0001 s = 5242.88 Ms,
                             // grouped by the period's mask.
                             PeriodCase{0.0001, 128, 16, 255, true, "0.000000", "5 242.880000 Ms"},
                             // 4e9 Hz (Fosc from a settings file): every integer digit is printed.
                             PeriodCase{4e9, 1, 1, 1, true, "2 000 000 000.000000", "0.500000 ns"},
                             PeriodCase{4e9, 1, 1, 1, false, "2 000 000 000", "0.500000 ns"},
                             // A zero clock: 0 Hz and an infinite period.
                             PeriodCase{0, 1, 1, 1, false, "0", "inf Ms"},
                             PeriodCase{0, 4, 3, 7, true, "0.000000", "inf Ms"}),
                         PeriodCaseName);

TEST(Timer2Rows, WholeHertz) {
  EXPECT_TRUE(IsWholeHertz(4e6));
  EXPECT_TRUE(IsWholeHertz(0));
  EXPECT_TRUE(IsWholeHertz(-3));
  EXPECT_FALSE(IsWholeHertz(2e6 / 3));
  EXPECT_FALSE(IsWholeHertz(0.5));
  EXPECT_FALSE(IsWholeHertz(2.5));
  EXPECT_FALSE(IsWholeHertz(std::numeric_limits<double>::quiet_NaN()));
}

// --- one prescaler's group --------------------------------------------------------------

// Each postscaler's listed period registers, and where the heading pairs stand.
struct GroupShape {
  std::map<int, std::vector<int>> registers;  // postscaler -> period registers
  std::vector<std::size_t> pairs;             // index of each pair's blank row
  std::size_t data = 0;
};

GroupShape ShapeOf(const std::vector<Row>& rows, int prescaler) {
  GroupShape shape;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (IsBlank(rows[i])) {
      EXPECT_LT(i + 1, rows.size());
      EXPECT_TRUE(i + 1 < rows.size() && IsPeriodHeading(rows[i + 1])) << "a blank row without its heading at " << i;
      shape.pairs.push_back(i);
      ++i;
      continue;
    }
    EXPECT_TRUE(IsData(rows[i])) << i;
    const Setting s = SettingOf(rows[i]);
    EXPECT_EQ(s.prescaler, prescaler) << i;
    shape.registers[s.postscaler].push_back(s.period_register);
    ++shape.data;
  }
  return shape;
}

// Index of the first data row of each postscaler.
std::map<int, std::size_t> FirstRows(const std::vector<Row>& rows) {
  std::map<int, std::size_t> first;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (IsData(rows[i])) first.emplace(SettingOf(rows[i]).postscaler, i);
  }
  return first;
}

TEST(Timer2Group, WholeHertzAtTwoMegahertz) {
  // 2 MHz (8 MHz through Fosc/4), prescaler 1, "All" off: the divisors
  // postscaler x (PR + 1) that divide 2 000 000 = 2^7 x 5^6.
  const std::vector<Row> rows = PeriodGroup(2e6, 1, false);
  ASSERT_EQ(rows.size(), 131u);
  const GroupShape shape = ShapeOf(rows, 1);
  EXPECT_EQ(shape.data, 119u);

  const std::vector<int> p1{1, 3, 4, 7, 9, 15, 19, 24, 31, 39, 49, 63, 79, 99, 124, 127, 159, 199, 249};
  auto without = [](std::vector<int> v, std::initializer_list<int> gone) {
    for (int g : gone) std::erase(v, g);
    return v;
  };
  const std::map<int, std::vector<int>> expected{
      {1, p1},
      {2, without(p1, {127})},
      {4, without(p1, {127, 63})},
      {5, p1},
      {8, without(p1, {127, 63, 31, 159})},
      {10, without(p1, {127})},
      {16, {1, 3, 4, 7, 9, 19, 24, 39, 49, 99, 124, 199, 249}},
  };
  EXPECT_EQ(shape.registers, expected);

  // The call opens with its first row; each further postscaler under a pair.
  EXPECT_EQ(rows[0], PeriodRow(2e6, 1, 1, 1, false));
  EXPECT_EQ(rows[0][3].text, "1 000 000");
  std::vector<std::size_t> expected_pairs;
  for (auto [postscaler, index] : FirstRows(rows)) {
    if (postscaler != 1) expected_pairs.push_back(index - 2);
  }
  EXPECT_EQ(shape.pairs, expected_pairs);
  EXPECT_EQ(shape.pairs.size(), 6u);

  // Period of the first and last row of each postscaler: postscaler x (PR + 1) / 2 MHz.
  const std::map<int, std::pair<std::string, std::string>> periods{
      {1, {"1.000000" + kMicro, "125.000000" + kMicro}}, {2, {"2.000000" + kMicro, "250.000000" + kMicro}},
      {4, {"4.000000" + kMicro, "500.000000" + kMicro}}, {5, {"5.000000" + kMicro, "625.000000" + kMicro}},
      {8, {"8.000000" + kMicro, "1.000000 ms"}},         {10, {"10.000000" + kMicro, "1.250000 ms"}},
      {16, {"16.000000" + kMicro, "2.000000 ms"}},
  };
  std::map<int, std::pair<std::string, std::string>> seen;
  for (const Row& row : rows) {
    if (!IsData(row)) continue;
    auto [it, fresh] = seen.try_emplace(SettingOf(row).postscaler, row[4].text, row[4].text);
    if (!fresh) it->second.second = row[4].text;
  }
  EXPECT_EQ(seen, periods);
}

TEST(Timer2Group, OtherPrescalersOpenWithTheirOwnPair) {
  // Prescaler 4: 94 rows listed, the prescaler's pair and six postscaler pairs.
  const std::vector<Row> four = PeriodGroup(2e6, 4, false);
  ASSERT_EQ(four.size(), 108u);
  EXPECT_EQ(ShapeOf(four, 4).data, 94u);
  EXPECT_TRUE(IsBlank(four[0]));
  EXPECT_TRUE(IsPeriodHeading(four[1]));
  EXPECT_EQ(four[2], PeriodRow(2e6, 4, 1, 1, false));
  EXPECT_EQ(four[2][3].text, "250 000");
  // Never two pairs in a row: postscaler 1 lists first.
  EXPECT_FALSE(IsBlank(four[2]));

  // Prescaler 16: 125 000 Hz before the postscaler; postscaler 16 lists
  // nothing (7812.5 Hz is not whole) and gets no heading; postscaler 8
  // begins with period register 4.
  const std::vector<Row> sixteen = PeriodGroup(2e6, 16, false);
  ASSERT_EQ(sixteen.size(), 68u);
  const GroupShape shape = ShapeOf(sixteen, 16);
  EXPECT_EQ(shape.data, 56u);
  EXPECT_EQ(shape.pairs.size(), 6u);
  EXPECT_EQ(shape.pairs.front(), 0u);
  EXPECT_EQ(shape.registers.at(8), (std::vector<int>{4, 24, 124}));
  EXPECT_EQ(shape.registers.count(16), 0u);
  // The last row is postscaler 10's last.
  EXPECT_EQ(SettingOf(sixteen.back()), (Setting{16, 10, 249}));
}

TEST(Timer2Group, AllListsEverySetting) {
  for (std::uint8_t prescaler : {1, 4, 128}) {
    SCOPED_TRACE(int{prescaler});
    const std::vector<Row> rows = PeriodGroup(2e6, prescaler, true);
    const bool own_pair = prescaler != 1;
    ASSERT_EQ(rows.size(), own_pair ? 4112u : 4110u);
    const GroupShape shape = ShapeOf(rows, prescaler);
    EXPECT_EQ(shape.data, 4080u);
    for (int postscaler = 1; postscaler <= 16; ++postscaler) {
      ASSERT_EQ(shape.registers.at(postscaler).size(), 255u);
      EXPECT_EQ(shape.registers.at(postscaler).front(), 1);
      EXPECT_EQ(shape.registers.at(postscaler).back(), 255);
    }
    // Postscaler k (k >= 2) starts 257 rows after postscaler k - 1.
    const std::size_t first = own_pair ? 2 : 0;
    for (auto [postscaler, index] : FirstRows(rows)) {
      EXPECT_EQ(index, first + 257 * static_cast<std::size_t>(postscaler - 1)) << postscaler;
    }
    EXPECT_EQ(SettingOf(rows.back()), (Setting{prescaler, 16, 255}));
  }
  // The last row of prescaler 1 at 2 MHz.
  const Row last = PeriodGroup(2e6, 1, true).back();
  EXPECT_EQ(last[3].text, "488.281250");
  EXPECT_EQ(last[4].text, "2.048000 ms");
}

TEST(Timer2Group, ZeroClockListsEverySettingAtZeroHertz) {
  for (bool all : {false, true}) {
    SCOPED_TRACE(all);
    const std::vector<Row> one = PeriodGroup(0, 1, all);
    const std::vector<Row> four = PeriodGroup(0, 4, all);
    ASSERT_EQ(one.size(), 4110u);
    ASSERT_EQ(four.size(), 4112u);
    for (const Row& row : four) {
      if (!IsData(row)) continue;
      EXPECT_EQ(row[3].text, all ? "0.000000" : "0");
      EXPECT_EQ(row[4].text, "inf Ms");
    }
  }
}

TEST(Timer2Group, NothingWholeListsNothing) {
  // Every frequency lies strictly between 0 and 1 Hz.
  EXPECT_TRUE(PeriodGroup(1, 1, false).empty());
  EXPECT_TRUE(PeriodGroup(1, 128, false).empty());
  EXPECT_TRUE(PeriodGroup(255, 128, false).empty());
  // 256 Hz / 128 = 2 Hz: only postscaler 1, period register 1.
  const std::vector<Row> rows = PeriodGroup(256, 128, false);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2], PeriodRow(256, 128, 1, 1, false));
  EXPECT_EQ(rows[2][3].text, "1");
  EXPECT_EQ(rows[2][4].text, "1.000000 s");
}

// --- the table -------------------------------------------------------------------------

TEST(Timer2Table, PlanOfEachSet) {
  auto plan_text = [](std::int64_t index) {
    std::string s;
    for (const PlanStep& p : TablePlan(index)) {
      switch (p.step) {
        case Step::BitTimeHeading: s += "T "; break;
        case Step::BitTime: s += "t" + std::to_string(p.prescaler) + " "; break;
        case Step::Blank: s += "_ "; break;
        case Step::PeriodHeading: s += "H "; break;
        case Step::PeriodGroup: s += "G" + std::to_string(p.prescaler) + " "; break;
      }
    }
    return s;
  };
  EXPECT_EQ(plan_text(0), "T t1 t4 t16 _ H G1 _ G4 _ G16 ");
  EXPECT_EQ(plan_text(1), "T t1 t4 t16 t64 _ H G1 _ G4 _ G16 _ G64 ");
  EXPECT_EQ(plan_text(2), "T t1 t2 t4 t8 t16 t32 t64 t128 _ H G1 G2 G4 G8 G16 G32 G64 G128 ");
  EXPECT_EQ(plan_text(-1), "T _ H ");
  EXPECT_EQ(plan_text(3), "T _ H ");
}

TEST(Timer2Table, DesignInputs) {
  // Fosc 8 MHz, prescalers 1, 4, 16, "All" off.
  const std::vector<Row> rows = TableRows(8e6, 0, false);
  ASSERT_EQ(rows.size(), 395u);
  EXPECT_EQ(rows[0], BitTimeHeadingRow());
  EXPECT_EQ(rows[1][3].text, "125.000000 ns");
  EXPECT_EQ(rows[2][3].text, "500.000000 ns");
  EXPECT_EQ(rows[3][3].text, "2.000000" + kMicro);
  EXPECT_TRUE(IsBlank(rows[4]));
  EXPECT_TRUE(IsPeriodHeading(rows[5]));
  EXPECT_EQ(SettingOf(rows[6]), (Setting{1, 1, 1}));
  EXPECT_EQ(rows[6][3].text, "4 000 000");
  EXPECT_EQ(SettingOf(rows[151]), (Setting{1, 16, 249}));
  EXPECT_TRUE(IsBlank(rows[152]));
  EXPECT_TRUE(IsBlank(rows[153]));
  EXPECT_TRUE(IsPeriodHeading(rows[154]));
  EXPECT_EQ(SettingOf(rows[155]), (Setting{4, 1, 1}));
  EXPECT_TRUE(IsBlank(rows[286]));
  EXPECT_TRUE(IsBlank(rows[287]));
  EXPECT_TRUE(IsPeriodHeading(rows[288]));
  EXPECT_EQ(SettingOf(rows[289]), (Setting{16, 1, 1}));
  EXPECT_EQ(SettingOf(rows[394]), (Setting{16, 16, 249}));
  EXPECT_EQ(rows[394][3].text, "125");
}

TEST(Timer2Table, AllOnRowCountsAndPositions) {
  // Last row of each table: postscaler 16, period register 255 of the last
  // prescaler: 8e6 / (p x 16 x 256) Hz.
  struct Case {
    std::int64_t index;
    std::size_t rows;
    Setting last;
    const char* frequency;
    const char* period;
  };
  const Case cases[] = {
      // 122.0703125 Hz rounds to even.
      {0, 12342, {16, 16, 255}, "122.070312", "8.192000 ms"},
      {1, 16456, {64, 16, 255}, "30.517578", "32.768000 ms"},
      {2, 32905, {128, 16, 255}, "15.258789", "65.536000 ms"},
  };
  std::vector<std::vector<Row>> tables;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const std::vector<Row>& rows = tables.emplace_back(TableRows(8e6, c.index, true));
    ASSERT_EQ(rows.size(), c.rows);
    EXPECT_EQ(SettingOf(rows.back()), c.last);
    EXPECT_EQ(rows.back()[3].text, c.frequency);
    EXPECT_EQ(rows.back()[4].text, c.period);
  }

  const std::vector<Row>& set0 = tables[0];
  EXPECT_EQ(SettingOf(set0[6]), (Setting{1, 1, 1}));
  EXPECT_EQ(SettingOf(set0[260]), (Setting{1, 1, 255}));
  EXPECT_TRUE(IsBlank(set0[261]));
  EXPECT_TRUE(IsPeriodHeading(set0[262]));
  EXPECT_EQ(SettingOf(set0[263]), (Setting{1, 2, 1}));
  EXPECT_EQ(SettingOf(set0[4115]), (Setting{1, 16, 255}));
  for (std::size_t blank : {4116u, 4117u, 8229u, 8230u}) EXPECT_TRUE(IsBlank(set0[blank])) << blank;
  EXPECT_TRUE(IsPeriodHeading(set0[4118]));
  EXPECT_TRUE(IsPeriodHeading(set0[8231]));
  EXPECT_EQ(SettingOf(set0[4119]), (Setting{4, 1, 1}));
  EXPECT_EQ(SettingOf(set0[8228]), (Setting{4, 16, 255}));
  EXPECT_EQ(SettingOf(set0[8232]), (Setting{16, 1, 1}));

  // Eight prescalers: the group of 2^k runs from 4123 + 4112 (k - 1) to
  // 8232 + 4112 (k - 1) under its own blank row and heading.
  const std::vector<Row>& set2 = tables[2];
  EXPECT_TRUE(IsBlank(set2[9]));
  EXPECT_TRUE(IsPeriodHeading(set2[10]));
  EXPECT_EQ(SettingOf(set2[11]), (Setting{1, 1, 1}));
  EXPECT_EQ(SettingOf(set2[4120]), (Setting{1, 16, 255}));
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    const std::size_t start = 4123 + 4112 * static_cast<std::size_t>(k - 1);
    EXPECT_TRUE(IsBlank(set2[start - 2]));
    EXPECT_TRUE(IsPeriodHeading(set2[start - 1]));
    EXPECT_FALSE(IsBlank(set2[start - 3]));
    EXPECT_EQ(SettingOf(set2[start]), (Setting{1 << k, 1, 1}));
    EXPECT_EQ(SettingOf(set2[start + 4109]), (Setting{1 << k, 16, 255}));
  }
}

TEST(Timer2Table, OneHertzListsNoPeriodRow) {
  // Bit times 1, 4 and 16 s; no whole hertz anywhere, so only the blank rows
  // of the builder itself follow the heading.
  const std::vector<Row> set0 = TableRows(1, 0, false);
  ASSERT_EQ(set0.size(), 8u);
  EXPECT_EQ(set0[1][3].text, "1.000000 s");
  EXPECT_EQ(set0[2][3].text, "4.000000 s");
  EXPECT_EQ(set0[3][3].text, "16.000000 s");
  EXPECT_TRUE(IsBlank(set0[4]));
  EXPECT_TRUE(IsPeriodHeading(set0[5]));
  EXPECT_TRUE(IsBlank(set0[6]));
  EXPECT_TRUE(IsBlank(set0[7]));

  const std::vector<Row> set1 = TableRows(1, 1, false);
  ASSERT_EQ(set1.size(), 10u);
  for (std::size_t i = 7; i < 10; ++i) EXPECT_TRUE(IsBlank(set1[i])) << i;

  const std::vector<Row> set2 = TableRows(1, 2, false);
  ASSERT_EQ(set2.size(), 11u);
  EXPECT_TRUE(IsPeriodHeading(set2.back()));
}

TEST(Timer2Table, OtherCounts) {
  // A zero clock lists every setting, as "All" would, with infinite times.
  const std::vector<Row> zero = TableRows(0, 0, false);
  ASSERT_EQ(zero.size(), 12342u);
  EXPECT_EQ(zero[1][3].text, "inf Ms");
  EXPECT_EQ(zero.back()[3].text, "0");
  // No prescaler set: the two headings and the blank row between them.
  for (std::int64_t index : {-1, 3, 7}) {
    const std::vector<Row> rows = TableRows(8e6, index, false);
    ASSERT_EQ(rows.size(), 3u) << index;
    EXPECT_EQ(rows[0], BitTimeHeadingRow());
    EXPECT_TRUE(IsBlank(rows[1]));
    EXPECT_TRUE(IsPeriodHeading(rows[2]));
  }
}

}  // namespace
}  // namespace orv::timer2
