// The UART list without the window: the baud-rate row and the layout of the
// list. Expected texts are worked out from n = fosc / baud / divider - 1,
// actual = fosc / (divider (1 + n)) and error = (actual - baud) / baud * 100
// by hand, and checked with a few lines of Python (floats for the arithmetic,
// the decimal module for rounding n, halves away from zero, and for the two
// decimals of the texts, ties to even).
#include "serial/uart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace orv::uart {
namespace {

constexpr std::int64_t kUnset = kCellAlignUnset;
constexpr std::int64_t kCentre = kCellAlignCentred;
constexpr std::int64_t kRight = kCellAlignRight;

struct RateCase {
  std::uint32_t fosc;
  std::int64_t baud;
  std::uint8_t divider;
  std::int64_t maxbrg;
  // Columns 1 to 4; all empty when the rate is rejected.
  const char* actual;
  const char* error;
  const char* high;
  const char* low;
};

TEST(UartRateRow, AcceptedAndRejectedRates) {
  const RateCase cases[] = {
      // Fosc 8 MHz. 9600, BRGH=1, 8 bit: n = 51.083 -> 51.
      {8000000, 9600, 16, 255, "9615.38", "+0.16", "0x00", "0x33"},
      {8000000, 2400, 64, 255, "2403.85", "+0.16", "0x00", "0x33"},
      {8000000, 3600, 64, 255, "3571.43", "-0.79", "0x00", "0x22"},  // n = 33.722 -> 34
      {8000000, 600, 64, 255, "600.96", "+0.16", "0x00", "0xCF"},
      // n = 276.78: beyond the 8-bit register.
      {8000000, 1800, 16, 255, "", "", "", ""},
      // n = 16.36 -> 16: 7352.94 is +2.12 % off.
      {8000000, 7200, 64, 255, "", "", "", ""},
      // 16 bit: n = 1665.667 -> 1666 = 0x0682.
      {8000000, 300, 16, 65535, "299.94", "-0.02", "0x06", "0x82"},
      // n = 6666 = 0x1A0A; the error -0.005 % prints as zero: "0".
      {8000000, 300, 4, 65535, "299.99", "0", "0x1A", "0x0A"},
      {8000000, 115200, 4, 65535, "", "", "", ""},
      // Exactly +2 %: 391680 / 64 / 20 = 306, accepted.
      {391680, 300, 64, 255, "306.00", "+2.00", "0x00", "0x13"},
      // The range is tested before rounding: n = 255.3 and n = -0.01 are
      // rejected although 255 and 0 would be close enough.
      {39367680, 9600, 16, 255, "", "", "", ""},
      {456192, 115200, 4, 65535, "", "", "", ""},
      // Register 0 and both registers at their limits, with no error.
      {460800, 115200, 4, 65535, "115200.00", "0", "0x00", "0x00"},
      {4915200, 300, 64, 255, "300.00", "0", "0x00", "0xFF"},
      {78643200, 300, 4, 65535, "300.00", "0", "0xFF", "0xFF"},
      // n = 2169.139 -> 2169 = 0x0879; +0.0064 % still prints as +0.01.
      {999999999, 115200, 4, 65535, "115207.37", "+0.01", "0x08", "0x79"},
      {999999999, 300, 4, 65535, "", "", "", ""},  // n = 833332.3
      // Fosc is unsigned: 4294967295 / 460800 - 1 = 9319.46 -> 9320 = 0x2468.
      {4294967295u, 115200, 4, 65535, "115195.99", "0", "0x24", "0x68"},
      // No clock: n = -1 for every rate.
      {0, 300, 64, 255, "", "", "", ""},
      {0, 115200, 4, 65535, "", "", "", ""},
      // n = 24.5 exactly rounds up to 25: 294.23 Hz, -1.92 %.
      {489600, 300, 64, 255, "294.23", "-1.92", "0x00", "0x19"},
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE("fosc " + std::to_string(c.fosc) + ", " + std::to_string(c.baud) + " baud, divider " +
                 std::to_string(c.divider) + ", max " + std::to_string(c.maxbrg));
    const Row row = RateRow(c.fosc, c.baud, c.divider, c.maxbrg);
    // Every row, filled or not, carries the same alignments and no bold.
    EXPECT_EQ(row[0], (ListCell{std::to_string(c.baud), kRight, false}));
    EXPECT_EQ(row[1], (ListCell{c.actual, kRight, false}));
    EXPECT_EQ(row[2], (ListCell{c.error, kRight, false}));
    EXPECT_EQ(row[3], (ListCell{c.high, kCentre, false}));
    EXPECT_EQ(row[4], (ListCell{c.low, kCentre, false}));
  }
}

// --- the list's layout ---------------------------------------------------------------

std::vector<std::size_t> RowsOf(const std::vector<PlanLine>& plan, Line kind) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (plan[i].line == kind) rows.push_back(i);
  }
  return rows;
}

using Rows = std::vector<std::size_t>;

TEST(UartTable, LayoutWithAllOffAndOn) {
  const std::vector<PlanLine> off = TablePlan(false);
  ASSERT_EQ(off.size(), 37u);
  EXPECT_EQ(RowsOf(off, Line::EusartTitle), Rows{0});
  EXPECT_EQ(RowsOf(off, Line::ModeRow), (Rows{1, 20}));
  EXPECT_EQ(RowsOf(off, Line::ColumnTitles), (Rows{2, 21}));
  EXPECT_EQ(RowsOf(off, Line::Blank), Rows{18});
  EXPECT_EQ(RowsOf(off, Line::UartTitle), Rows{19});
  EXPECT_TRUE(RowsOf(off, Line::Divider).empty());

  const std::vector<PlanLine> on = TablePlan(true);
  ASSERT_EQ(on.size(), 111u);
  EXPECT_EQ(RowsOf(on, Line::EusartTitle), Rows{0});
  EXPECT_EQ(RowsOf(on, Line::ModeRow), (Rows{1, 19, 37, 55, 76, 94}));
  EXPECT_EQ(RowsOf(on, Line::ColumnTitles), (Rows{2, 20, 38, 56, 77, 95}));
  EXPECT_EQ(RowsOf(on, Line::Blank), (Rows{18, 36, 54, 72, 74, 93}));
  EXPECT_EQ(RowsOf(on, Line::Divider), Rows{73});
  EXPECT_EQ(RowsOf(on, Line::UartTitle), Rows{75});
  EXPECT_EQ(on.back().line, Line::Rate);
  EXPECT_EQ(on.back().baud, 115200);
}

// Each mode block: its mode row, its register titles, then the fifteen rates
// in ascending order with the mode's divider and register width.
TEST(UartTable, ModeBlocks) {
  struct Block {
    std::size_t first;
    std::vector<const char*> mode;
    const char* high;
    const char* low;
    int divider;
    std::int64_t maxbrg;
  };
  const Block all_on[] = {
      {1, {"SYNC=0", "BRG16=0", "BRGH=0"}, "SPBRGH", "SPBRG", 64, 255},
      {19, {"SYNC=0", "BRG16=0", "BRGH=1"}, "SPBRGH", "SPBRG", 16, 255},
      {37, {"SYNC=0", "BRG16=1", "BRGH=0"}, "SPBRGH", "SPBRG", 16, 65535},
      {55, {"SYNC=0", "BRG16=1", "BRGH=1"}, "SPBRGH", "SPBRG", 4, 65535},
      {76, {"BRGS=0"}, "UxBRGH", "UxBRGL", 16, 65535},
      {94, {"BRGS=1"}, "UxBRGH", "UxBRGL", 4, 65535},
  };
  const Block all_off[] = {all_on[3], all_on[5]};
  const std::int64_t rates[] = {300,  600,   1200,  1800,  2400,  3600,  4800,  7200,
                                9600, 14400, 19200, 28800, 38400, 57600, 115200};

  const auto check = [&](const std::vector<PlanLine>& plan, const Block& b, std::size_t first) {
    SCOPED_TRACE(first);
    const Row mode = FixedRow(plan[first]);
    for (std::size_t c = 0; c < kColumns; ++c) {
      EXPECT_EQ(mode[c], (c < b.mode.size() ? ListCell{b.mode[c], kCentre, false} : ListCell{})) << c;
    }
    const Row titles = FixedRow(plan[first + 1]);
    EXPECT_EQ(titles, (Row{ListCell{"Desired baud rate", kRight, false}, ListCell{"Actual baud rate", kRight, false},
                           ListCell{"% error", kRight, false}, ListCell{b.high, kCentre, false},
                           ListCell{b.low, kCentre, false}}));
    for (std::size_t i = 0; i < 15; ++i) {
      const PlanLine& line = plan[first + 2 + i];
      ASSERT_EQ(line.line, Line::Rate);
      EXPECT_EQ(line.baud, rates[i]);
      EXPECT_EQ(line.mode->divider, b.divider);
      EXPECT_EQ(line.mode->maxbrg, b.maxbrg);
    }
  };
  const std::vector<PlanLine> on = TablePlan(true);
  for (const Block& b : all_on) check(on, b, b.first);
  const std::vector<PlanLine> off = TablePlan(false);
  check(off, all_off[0], 1);
  check(off, all_off[1], 20);
}

TEST(UartTable, TitlesDividerAndBlankRows) {
  const std::vector<PlanLine> on = TablePlan(true);
  EXPECT_EQ(FixedRow(on[0]), (Row{ListCell{"EUSART:", kUnset, true}}));
  EXPECT_EQ(FixedRow(on[75]), (Row{ListCell{"UART:", kUnset, true}}));
  const ListCell hashes{"##########", kCentre, false};
  EXPECT_EQ(FixedRow(on[73]), (Row{hashes, hashes, hashes, hashes, hashes}));
  EXPECT_EQ(FixedRow(on[72]), Row{});

  // The two section titles hold the only bold cells, with "All" on or off
  // and whatever becomes of the rates.
  for (bool all : {false, true}) {
    std::size_t bold = 0;
    for (const PlanLine& line : TablePlan(all)) {
      const Row row = PlanRow(line, 8000000);
      bold += static_cast<std::size_t>(std::count_if(row.begin(), row.end(), [](const ListCell& c) { return c.bold; }));
    }
    EXPECT_EQ(bold, 2u) << all;
  }
}

}  // namespace
}  // namespace orv::uart
