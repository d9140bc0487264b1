// The NCO increment split into its three register bytes.
#include <gtest/gtest.h>

#include "analog/nco.h"

namespace orv {
namespace {

TEST(NcoIncrementRegisters, SplitsTheTwentyBitsIntoUpperHighAndLow) {
  struct Case {
    double increment;
    const char* upper;
    const char* high;
    const char* low;
  };
  const Case cases[] = {
      {0, "0x00", "0x00", "0x00"},
      {1, "0x00", "0x00", "0x01"},
      {255, "0x00", "0x00", "0xFF"},
      {256, "0x00", "0x01", "0x00"},
      {65536, "0x01", "0x00", "0x00"},
      {74565, "0x01", "0x23", "0x45"},      // 0x12345
      {658188, "0x0A", "0x0B", "0x0C"},     // 0xA0B0C: upper-case digits, a "0" before single ones
      {1048575, "0x0F", "0xFF", "0xFF"},    // the register's largest value
      {255.9, "0x00", "0x00", "0xFF"},      // truncated toward zero
      {1048576, "0x00", "0x00", "0x00"},    // bit 20 lies outside the three bytes
      {-1, "0x0F", "0xFF", "0xFF"},         // the bits of the two's complement
      {-256, "0x0F", "0xFF", "0x00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.increment);
    const NcoIncrementBytes bytes = NcoIncrementRegisters(c.increment);
    EXPECT_EQ(bytes.upper, c.upper);
    EXPECT_EQ(bytes.high, c.high);
    EXPECT_EQ(bytes.low, c.low);
  }
}

}  // namespace
}  // namespace orv
