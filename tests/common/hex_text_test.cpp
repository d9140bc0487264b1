/*
 * Checks HexText against a table: a value is written as 0x and uppercase hex digits, zero-filled
 * to the given width; a value needing more digits keeps them all.
 */
#include "common/hex_text.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(HexText, FillsToTheRegisterWidthAndKeepsLongerDigits) {
  struct Case {
    double value;
    std::size_t digits;
    const char* text;
  };
  // 65536 needs five digits and 1023 needs three, so both go past their widths; 100.9 shows
  // truncation, not rounding.
  const Case cases[] = {
      {0, 4, "0x0000"},     {10, 4, "0x000A"},     {255, 4, "0x00FF"},   {4096, 4, "0x1000"},
      {65535, 4, "0xFFFF"}, {65536, 4, "0x10000"}, {12, 4, "0x000C"},    {5, 2, "0x05"},
      {255, 2, "0xFF"},     {1023, 2, "0x3FF"},    {100.9, 4, "0x0064"},  // a fraction is truncated
  };
  for (const Case& c : cases) EXPECT_EQ(HexText(c.value, c.digits), c.text) << c.value;
}

}  // namespace
}  // namespace orv
