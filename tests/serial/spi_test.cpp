// The SPI table without the window. Expected texts are worked out from
// f = clock / (2 (n + 1)) and t = (1 / f) * 8 by hand and checked with a few
// lines of Python (floats for the arithmetic, the decimal module for rounding
// the binary value, ties to even); the blank groups thousands.
#include "serial/spi.h"

#include <gtest/gtest.h>

#include <string>

namespace orv::spi {
namespace {

const std::string kMicro = " \u00B5s";

TEST(SpiTable, LayoutOfTheRows) {
  const std::vector<Row> rows = Table(8000000);
  ASSERT_EQ(rows.size(), kTableRows);
  EXPECT_EQ(rows[0], (Row{ListCell{"SPIxBAUD", kCellAlignCentred, false},
                          ListCell{"SPI clock frequency (Hz)", kCellAlignCentred, false},
                          ListCell{"Time of a byte", kCellAlignCentred, false}}));
  // No blank row: row r is SPIxBAUD r - 1, in plain decimal.
  for (std::size_t r = 1; r < kTableRows; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(rows[r][0], (ListCell{std::to_string(r - 1), kCellAlignCentred, false}));
    EXPECT_EQ(rows[r][1].align, kCellAlignRight);
    EXPECT_EQ(rows[r][2].align, kCellAlignRight);
    EXPECT_FALSE(rows[r][1].bold || rows[r][2].bold);
  }
}

TEST(SpiTable, ClockAndTimeOfAByte) {
  const struct {
    std::uint32_t clock;
    std::uint16_t n;
    const char* frequency;
    std::string time;
  } cases[] = {
      // 8 MHz: the time of a byte is 2 (n + 1) microseconds.
      {8000000, 0, "4 000 000.000000", "2.000000" + kMicro},
      {8000000, 2, "1 333 333.333333", "6.000000" + kMicro},
      {8000000, 127, "31 250.000000", "256.000000" + kMicro},
      {8000000, 254, "15 686.274510", "510.000000" + kMicro},
      {8000000, 255, "15 625.000000", "512.000000" + kMicro},
      // A watch crystal: 32768 / 2 = 16384 Hz, 8 / 16384 s = 488.28125 us.
      {32768, 0, "16 384.000000", "488.281250" + kMicro},
      {32768, 2, "5 461.333333", "1.464844 ms"},
      {32768, 255, "64.000000", "125.000000 ms"},
      {64000000, 0, "32 000 000.000000", "250.000000 ns"},
      {64000000, 3, "8 000 000.000000", "1.000000" + kMicro},
      // 1 Hz, the clock a zero Other entry becomes.
      {1, 0, "0.500000", "16.000000 s"},
      {1, 99, "0.005000", "1.600000 ks"},
      {1, 255, "0.001953", "4.096000 ks"},
      {999999999, 0, "499 999 999.500000", "16.000000 ns"},
      // An Other text of -5 reads as 2^32 - 5 Hz, not as a negative clock.
      {4294967291u, 0, "2 147 483 645.500000", "3.725290 ns"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.clock) + " n " + std::to_string(c.n));
    const Row row = BaudRow(c.clock, c.n);
    EXPECT_EQ(row[1].text, c.frequency);
    EXPECT_EQ(row[2].text, c.time);
  }
}

}  // namespace
}  // namespace orv::spi
