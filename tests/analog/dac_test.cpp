// The DAC list without the window. Expected texts are worked out from the
// converter's formulas, r = code / 2^bits and Vout = (Vsp - Vsn) * r + Vsn,
// in doubles as written (Python floats), then the exact binary value rounded
// to six decimals, ties to even (Python's decimal module).
#include "analog/dac.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv::dac {
namespace {

struct Texts {
  const char* code;
  const char* output;
  const char* percentage;
};

void ExpectCodeRow(const Row& row, const Texts& t) {
  EXPECT_EQ(row[0].text, t.code);
  EXPECT_EQ(row[1].text, t.output) << "code " << t.code;
  EXPECT_EQ(row[2].text, t.percentage) << "code " << t.code;
  EXPECT_EQ(row[0].align, kCellAlignCentred);
  EXPECT_EQ(row[1].align, kCellAlignRight);
  EXPECT_EQ(row[2].align, kCellAlignRight);
  for (const ListCell& cell : row) EXPECT_FALSE(cell.bold);
}

TEST(DacTable, TitleRowIsCentred) {
  const Row title = TitleRow();
  EXPECT_EQ(title[0].text, "DACR");
  EXPECT_EQ(title[1].text, "Output");
  EXPECT_EQ(title[2].text, "Percentage");
  for (const ListCell& cell : title) {
    EXPECT_EQ(cell.align, kCellAlignCentred);
    EXPECT_FALSE(cell.bold);
  }
}

TEST(DacTable, CodeCountIsTwoToTheBitsTruncated) {
  struct Case {
    double bits;
    std::uint32_t count;
  };
  const Case cases[] = {
      {2, 4},
      {3, 8},
      {16, 65536},
      {0, 1},             // a pop-up text without a number
      {2.5, 5},           // 5.657 truncated
      {-1, 0},            // 0.5 truncated: no code row
      {31, 2147483648u},  // the last power the counter holds
      {32, 0},
      {40, 0},  // beyond the counter: its low 32 bits are zero
  };
  for (const Case& c : cases) EXPECT_EQ(CodeCount(c.bits), c.count) << c.bits << " bits";
}

// Whole tables at small resolutions: every row, title included.
TEST(DacTable, WholeTables) {
  struct Case {
    const char* name;
    double bits;
    double vsp;
    double vsn;
    std::vector<Texts> codes;
  };
  const Case cases[] = {
      {"design values",
       2,
       4.096,
       0.0,
       {{"0", "0.000000 V", "0.000000 %"},
        {"1", "1.024000 V", "25.000000 %"},
        {"2", "2.048000 V", "50.000000 %"},
        {"3", "3.072000 V", "75.000000 %"}}},
      {"Vsource- above Vsource+: the output falls",
       2,
       1.024,
       2.048,
       {{"0", "2.048000 V", "0.000000 %"},
        {"1", "1.792000 V", "25.000000 %"},
        {"2", "1.536000 V", "50.000000 %"},
        {"3", "1.280000 V", "75.000000 %"}}},
      {"an empty Vsource+ reads 0 V",
       2,
       0.0,
       2.048,
       {{"0", "2.048000 V", "0.000000 %"},
        {"1", "1.536000 V", "25.000000 %"},
        {"2", "1.024000 V", "50.000000 %"},
        {"3", "0.512000 V", "75.000000 %"}}},
      {"equal references: one voltage, percentages unchanged",
       3,
       2.5,
       2.5,
       {{"0", "2.500000 V", "0.000000 %"},
        {"1", "2.500000 V", "12.500000 %"},
        {"2", "2.500000 V", "25.000000 %"},
        {"3", "2.500000 V", "37.500000 %"},
        {"4", "2.500000 V", "50.000000 %"},
        {"5", "2.500000 V", "62.500000 %"},
        {"6", "2.500000 V", "75.000000 %"},
        {"7", "2.500000 V", "87.500000 %"}}},
      // Only the upper limit exists: a reference below 0 V is taken as it is.
      {"a negative Vsource-",
       2,
       1.024,
       -1.024,
       {{"0", "-1.024000 V", "0.000000 %"},
        {"1", "-0.512000 V", "25.000000 %"},
        {"2", "0.000000 V", "50.000000 %"},
        {"3", "0.512000 V", "75.000000 %"}}},
      {"no number in the resolution: one code at Vsource-", 0, 4.096, 1.5, {{"0", "1.500000 V", "0.000000 %"}}},
      {"below 0 bits: the title alone", -1, 4.096, 0.0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Row> rows = Table(c.bits, c.vsp, c.vsn);
    ASSERT_EQ(rows.size(), c.codes.size() + 1);
    EXPECT_EQ(rows[0], TitleRow());
    for (std::size_t i = 0; i < c.codes.size(); ++i) ExpectCodeRow(rows[i + 1], c.codes[i]);
  }
}

// Single codes at the larger resolutions, where the sixth decimal is decided by
// the binary value or by a tie.
TEST(DacTable, CodesOfLargerResolutions) {
  struct Case {
    std::uint32_t count;
    double vsp;
    double vsn;
    std::uint32_t code;
    Texts texts;
  };
  const Case cases[] = {
      // 4.096 is stored a little above itself: 4.096 / 65536 = 0.0000625000...013.
      {65536, 4.096, 0.0, 1, {"1", "0.000063 V", "0.001526 %"}},
      {65536, 4.096, 0.0, 32768, {"32768", "2.048000 V", "50.000000 %"}},
      // 4.096 * 65535 / 65536 comes out as 4.09593749999999978...
      {65536, 4.096, 0.0, 65535, {"65535", "4.095937 V", "99.998474 %"}},
      {65536, 5.0, 0.0, 3, {"3", "0.000229 V", "0.004578 %"}},
      {65536, 5.0, 0.0, 65535, {"65535", "4.999924 V", "99.998474 %"}},
      // 100 / 512 = 0.1953125 and 300 / 512 = 0.5859375 are exact ties.
      {512, 4.096, 0.0, 1, {"1", "0.008000 V", "0.195312 %"}},
      {512, 4.096, 0.0, 3, {"3", "0.024000 V", "0.585938 %"}},
      {512, 4.096, 0.0, 511, {"511", "4.088000 V", "99.804688 %"}},
      // 3.3 * 2047 / 4096 comes out as 1.64919433593749986...
      {4096, 3.3, 0.0, 2047, {"2047", "1.649194 V", "49.975586 %"}},
      {4096, 3.3, 0.0, 4095, {"4095", "3.299194 V", "99.975586 %"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    ExpectCodeRow(CodeRow(c.code, c.count, c.vsp, c.vsn), c.texts);
  }
}

TEST(DacTable, SixteenBitsListEveryCode) {
  const std::vector<Row> rows = Table(16, 4.096, 0.0);
  ASSERT_EQ(rows.size(), 65537u);
  ExpectCodeRow(rows[1], {"0", "0.000000 V", "0.000000 %"});
  ExpectCodeRow(rows[65536], {"65535", "4.095937 V", "99.998474 %"});
}

// One text holder serves every code of a build: a longer text leaves nothing
// behind in a shorter one.
TEST(DacTable, TextsOfOneBuildFollowTheCode) {
  CodeRowTexts texts(65536, 5.0, -5.0);
  texts.Write(65535);
  EXPECT_EQ(texts.Code(), "65535");
  EXPECT_EQ(texts.Output(), "4.999847 V");  // 10 * 65535 / 65536 - 5 = 4.99984741...
  EXPECT_EQ(texts.Percentage(), "99.998474 %");
  texts.Write(0);
  EXPECT_EQ(texts.Code(), "0");
  EXPECT_EQ(texts.Output(), "-5.000000 V");
  EXPECT_EQ(texts.Percentage(), "0.000000 %");
}

}  // namespace
}  // namespace orv::dac
