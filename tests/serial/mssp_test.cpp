// The MSSP table without the window. Expected texts are worked out from the
// clock formulas by hand and checked with a few lines of Python (floats for
// the arithmetic, the decimal module for rounding the binary value to six
// decimals, ties to even); the blank groups thousands.
#include "serial/mssp.h"

#include <gtest/gtest.h>

#include <string>

namespace orv::mssp {
namespace {

const std::string kMicro = " \u00B5s";

TEST(MsspTable, LayoutOfTheRows) {
  const std::vector<Row> rows = Table(8000000);
  ASSERT_EQ(rows.size(), kTableRows);

  const char* titles[] = {"Clock source", "MSSP clock frequency (Hz)", "Time of a byte"};
  for (std::size_t c = 0; c < kColumns; ++c) EXPECT_EQ(rows[0][c], (ListCell{titles[c], kCellAlignCentred, false}));
  for (std::size_t r : {1, 5, 14}) EXPECT_EQ(rows[r], Row{}) << r;
  // The register's heading: column 0 alone, the others neither written nor aligned.
  EXPECT_EQ(rows[15], (Row{ListCell{"SSPxADD", kCellAlignCentred, false}, ListCell{}, ListCell{}}));

  const char* labels[] = {"Fosc/4",           "Fosc/16",          "Fosc/64",          nullptr,
                          "Timer2 o/2, 1:1",  "Timer2 o/2, 1:2",  "Timer2 o/2, 1:4",  "Timer2 o/2, 1:8",
                          "Timer2 o/2, 1:16", "Timer2 o/2, 1:32", "Timer2 o/2, 1:64", "Timer2 o/2, 1:128"};
  for (std::size_t r = 2; r < kTableRows; ++r) {
    if (r == 5 || r == 14 || r == 15) continue;
    SCOPED_TRACE(r);
    const std::string label = r < 14 ? labels[r - 2] : std::to_string(r - 16);
    EXPECT_EQ(rows[r][0], (ListCell{label, kCellAlignCentred, false}));
    EXPECT_EQ(rows[r][1].align, kCellAlignRight);
    EXPECT_EQ(rows[r][2].align, kCellAlignRight);
    EXPECT_FALSE(rows[r][1].text.empty());
    EXPECT_FALSE(rows[r][2].text.empty());
    for (const ListCell& cell : rows[r]) EXPECT_FALSE(cell.bold);
  }
}

struct Expect {
  std::uint32_t fosc;
  std::size_t row;
  const char* frequency;
  std::string time;
};

TEST(MsspTable, ClockAndTimeOfAByte) {
  const Expect cases[] = {
      // 8 MHz: the fixed divisions and Timer2 ratios are exact.
      {8000000, 2, "2 000 000.000000", "4.000000" + kMicro},
      {8000000, 3, "500 000.000000", "16.000000" + kMicro},
      {8000000, 4, "125 000.000000", "64.000000" + kMicro},
      {8000000, 6, "1 000 000.000000", "8.000000" + kMicro},
      {8000000, 13, "7 812.500000", "1.024000 ms"},
      {8000000, 16, "2 000 000.000000", "4.000000" + kMicro},  // SSPxADD 0 = Fosc/4
      {8000000, 18, "666 666.666667", "12.000000" + kMicro},   // SSPxADD 2: 8e6 / 12
      {8000000, 270, "7 843.137255", "1.020000 ms"},           // SSPxADD 254: 8e6 / 1020
      {8000000, 271, "7 812.500000", "1.024000 ms"},           // SSPxADD 255 = 1:128
      // 1 Hz: values below 1 keep their "0" before the point.
      {1, 2, "0.250000", "32.000000 s"},
      {1, 13, "0.000977", "8.192000 ks"},
      {1, 115, "0.002500", "3.200000 ks"},  // SSPxADD 99
      {1, 271, "0.000977", "8.192000 ks"},
      // More integer digits than the mask holds: all printed, grouped.
      {64000000, 2, "16 000 000.000000", "500.000000 ns"},
      {999999999, 2, "249 999 999.750000", "32.000000 ns"},
      // 999999999 / 64 = 15624999.984375 Hz; 8 / f = 512.000000512 ns.
      {999999999, 4, "15 624 999.984375", "512.000001 ns"},
      // Fosc is unsigned: the largest 32-bit value is not read as -1.
      {4294967295u, 2, "1 073 741 823.750000", "7.450581 ns"},
  };
  for (const Expect& e : cases) {
    SCOPED_TRACE(std::to_string(e.fosc) + " row " + std::to_string(e.row));
    const std::vector<Row> rows = Table(e.fosc);
    EXPECT_EQ(rows[e.row][1].text, e.frequency);
    EXPECT_EQ(rows[e.row][2].text, e.time);
  }
}

TEST(MsspTable, ZeroClockGivesInfiniteTimes) {
  // Never reached through "Calculate", which keeps Fosc at 1 or more.
  const Row row = ClockRow("Fosc/4", 0);
  EXPECT_EQ(row[1].text, "0.000000");
  EXPECT_EQ(row[2].text, "inf Ms");
}

}  // namespace
}  // namespace orv::mssp
