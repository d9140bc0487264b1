// Number masks and conversions. Expected texts are worked out by hand from the
// mask rules (and checked against decimal arithmetic), never read off the code.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "toolkit/errors.h"
#include "toolkit/text.h"

namespace {

// These non-finite inputs show that infinity and NaN skip the mask and print as plain text, with
// only the sign rules applied.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each row holds one input value, its mask and the exact text that Format must return.
struct FormatCase {
  double value;
  const char* mask;
  const char* expected;
  // PrintTo lets gtest name a failing row by its value and mask rather than by its raw bytes.
  friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value << " \"" << c.mask << '"'; }
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, Formats) {
  const auto& c = GetParam();
  EXPECT_EQ(tk::Format(c.value, c.mask), c.expected) << c.value << " with " << c.mask;
}

// Rounding goes half to even on the exact value of the double. For example, 0.125 gives "0.12",
// 0.375 gives "0.38", 2.5 with no decimals gives "2" and 3.5 gives "4". A comma in the mask groups
// the integer digits by thousands with a blank, so 1234567.25 gives "1 234 567.250000". A result
// that rounds to zero loses its minus sign. A leading "+" marks non-negatives. "0" places pad, so
// 7 with "000" gives "007". Unused "#" decimals are dropped along with the point, so 4 with
// "#.###" gives "4".
INSTANTIATE_TEST_SUITE_P(
    Masks, FormatTable,
    ::testing::Values(
        // "#.000000": frequencies, echoes, times
        FormatCase{7812.5, "#.000000", "7812.500000"}, FormatCase{0.4768371582, "#.000000", "0.476837"},
        FormatCase{0, "#.000000", "0.000000"}, FormatCase{-5, "#.000000", "-5.000000"},
        FormatCase{122.0703125, "#.000000", "122.070312"},  // exact tie: to even
        FormatCase{122.0703135, "#.000000", "122.070313"},  // the double lies below the half
        FormatCase{9.9999999, "#.000000", "10.000000"},     // carry into a new digit
        FormatCase{1e20, "#.000000", "100000000000000000000.000000"},
        FormatCase{-0.0000001, "#.000000", "0.000000"},  // rounds to zero: no sign
        FormatCase{kInf, "#.000000", "inf"}, FormatCase{-kInf, "#.000000", "-inf"}, FormatCase{kNaN, "#.000000", "nan"},
        // grouped masks: a blank groups every integer digit by thousands
        FormatCase{7812.5, "###,###.000000", "7 812.500000"}, FormatCase{0.5, "###,###.000000", "0.500000"},
        FormatCase{999.5, "###,###.000000", "999.500000"}, FormatCase{1234567.25, "###,###.000000", "1 234 567.250000"},
        FormatCase{999999.9999999, "###,###.000000", "1 000 000.000000"},
        FormatCase{-1234.5, "###,###.000000", "-1 234.500000"},
        FormatCase{16000000, "###,###.000000", "16 000 000.000000"},
        FormatCase{123456789.125, "###,###,###.000000", "123 456 789.125000"},
        FormatCase{1234567, "###,###,###,###", "1 234 567"}, FormatCase{0, "###,###,###,###", "0"},
        FormatCase{0.5, "###,###,###,###", "0"}, FormatCase{1.5, "###,###,###,###", "2"},
        FormatCase{kInf, "###,###,###,###", "inf"},
        // two decimals, signed
        FormatCase{1.005, "#.00", "1.00"},  // the double lies below 1.005
        FormatCase{0.125, "#.00", "0.12"}, FormatCase{0.375, "#.00", "0.38"}, FormatCase{1.5, "+#.00", "+1.50"},
        FormatCase{-1.5, "+#.00", "-1.50"}, FormatCase{0, "+#.00", "+0.00"}, FormatCase{-0.001, "+#.00", "+0.00"},
        FormatCase{kInf, "+#.00", "+inf"}, FormatCase{-128, "-#.000000", "-128.000000"},
        FormatCase{128, "-#.000000", "128.000000"}, FormatCase{-kInf, "-#.000000", "-inf"},
        // "0" digits are always printed
        FormatCase{4.097, "0.000", "4.097"}, FormatCase{4.0965, "0.000", "4.096"},  // the double lies below the half
        FormatCase{0, "0.000", "0.000"}, FormatCase{0.5, "0.000000", "0.500000"}, FormatCase{7, "000", "007"},
        // all-"#" masks: whole numbers, zero prints "0"
        FormatCase{8000001, "#########", "8000001"}, FormatCase{0, "#########", "0"}, FormatCase{0.4, "#########", "0"},
        FormatCase{2.5, "#########", "2"}, FormatCase{3.5, "#########", "4"},
        FormatCase{1e10, "#########", "10000000000"}, FormatCase{-1, "#########", "-1"}, FormatCase{0, "#######", "0"},
        FormatCase{0, "#", "0"}, FormatCase{1234567890, "##########", "1234567890"},
        // optional decimals
        FormatCase{4.5, "#.###", "4.5"}, FormatCase{4, "#.###", "4"}));

// Any character outside the mask symbols, or a second decimal point, raises
// InvalidArgumentException instead of being printed literally.
TEST(Format, RejectsUnknownMaskCharacters) {
  EXPECT_THROW(tk::Format(1, "#x#"), tk::InvalidArgumentException);
  EXPECT_THROW(tk::Format(1, "#.0.0"), tk::InvalidArgumentException);
}

TEST(Format, EachMaskKeepsItsRulesWhenMasksAlternate) {
  // The last mask read is remembered: a change of mask, a bad mask in
  // between and a mask too long to remember must each be read afresh.
  const std::string long_mask = "#." + std::string(40, '0');
  // Two rounds make the first mask also follow the last one, "#", so every mask is read after a
  // different mask in both orders.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(tk::Format(1234.5, "###,###.000000"), "1 234.500000");
    EXPECT_EQ(tk::Format(1234.5, "#.00"), "1234.50");
    EXPECT_THROW(tk::Format(1234.5, "#.0x"), tk::InvalidArgumentException);
    // The "-" prefix prints a minus only on negatives, and -0.001 rounds to zero at two decimals.
    EXPECT_EQ(tk::Format(-0.001, "-#.00"), "0.00");
    // A mask with 40 zero decimals gives "0.5" followed by 39 more zeros, 40 decimals in all.
    EXPECT_EQ(tk::Format(0.5, long_mask), "0.5" + std::string(39, '0'));
    // 1234.5 with no decimals is an exact tie, so the even neighbour, 1234, is chosen.
    EXPECT_EQ(tk::Format(1234.5, "#"), "1234");  // ties to even
  }
}

// The largest double has 309 integer digits. The output buffer must hold them with grouping blanks
// or with up to 100 decimals.
TEST(Format, LargestDoubleFitsTheBuffer) {
  const std::string s = tk::Format(std::numeric_limits<double>::max(), "###,###.000000");
  // Grouping blanks appear from the first digits onward, three digits to a group.
  EXPECT_EQ(s.substr(0, 7), "179 769");
  EXPECT_EQ(s.substr(s.size() - 7), ".000000");
  // The most decimals a mask may have, on the largest value.
  const std::string wide = tk::Format(std::numeric_limits<double>::max(), "#." + std::string(100, '0'));
  // The length is 309 integer digits, one point and 100 zeros. There are no grouping blanks,
  // because the mask has no comma.
  EXPECT_EQ(wide.size(), 309u + 1u + 100u);
  EXPECT_EQ(wide.substr(0, 6), "179769");
  EXPECT_EQ(wide.substr(309), "." + std::string(100, '0'));
  // A hundred decimals is the limit, and one more makes the mask invalid.
  EXPECT_THROW(tk::Format(1, "#." + std::string(101, '0')), tk::InvalidArgumentException);
}

// Each row holds a text and the exact double that Val must read from its start.
struct ValCase {
  const char* text;
  double expected;
  friend void PrintTo(const ValCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ValTable : public ::testing::TestWithParam<ValCase> {};

// EXPECT_EQ compares doubles exactly, so each expected value is the double nearest to the decimal
// text.
TEST_P(ValTable, ReadsLeadingNumber) {
  const auto& c = GetParam();
  EXPECT_EQ(tk::Val(c.text), c.expected) << '"' << c.text << '"';
}

// Val reads only from the very first character. A leading blank or tab, a sign apart from its
// digits, hex, inf and nan all read as 0. Reading stops at an exponent ("1e5" gives 1), a second
// point or a comma. Leading zeros are ignored. The 30-digit text is rounded to the nearest double.
INSTANTIATE_TEST_SUITE_P(Texts, ValTable,
                         ::testing::Values(ValCase{"", 0}, ValCase{"   ", 0}, ValCase{" 12", 0}, ValCase{"\t7", 0},
                                           ValCase{"+5", 5}, ValCase{"-5", -5}, ValCase{"- 5", 0}, ValCase{"1e5", 1},
                                           ValCase{"0x1F", 0}, ValCase{"12abc", 12}, ValCase{".5", 0.5},
                                           ValCase{"-.5", -0.5}, ValCase{"5.", 5}, ValCase{".", 0},
                                           ValCase{"1.2.3", 1.2}, ValCase{"1,234", 1}, ValCase{"00012", 12},
                                           ValCase{"inf", 0}, ValCase{"nan", 0}, ValCase{"-inf", 0},
                                           ValCase{"4.096", 4.096}, ValCase{"8000000", 8000000},
                                           ValCase{"123456789012345678901234567890", 1.2345678901234568e29}));

// The loop covers signed zeros with and without digits after the point. Each must come back as
// positive zero.
TEST(Val, ANegativeZeroReadsAsZero) {
  // 1 / Val must be +infinity for every zero text, signed or not.
  for (const char* text : {"-0", "-0.0", "-.0", "0", "-0."}) EXPECT_FALSE(std::signbit(tk::Val(text))) << text;
}

// A 401-digit integer overflows to infinity and keeps its sign. A fraction whose first nonzero
// digit lies 401 places out underflows to exactly zero.
TEST(Val, DigitsBeyondTheDoubleRange) {
  const std::string huge = "1" + std::string(400, '0');
  EXPECT_EQ(tk::Val(huge), std::numeric_limits<double>::infinity());
  EXPECT_EQ(tk::Val("-" + huge), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(tk::Val("0." + std::string(400, '0') + "1"), 0.0);
}

// Integers print exactly across the full int64 and uint64 ranges. This includes the int64 minimum,
// whose magnitude does not fit in an int64.
TEST(Str, Integers) {
  EXPECT_EQ(tk::Str(std::int64_t{0}), "0");
  EXPECT_EQ(tk::Str(std::int64_t{-42}), "-42");
  EXPECT_EQ(tk::Str(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(tk::Str(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(tk::Str(std::uint16_t{65535}), "65535");
}

// 1/3 shows that doubles print at most seven significant digits. 1e20 switches to exponent form.
// Whole values print with no point, and negative zero prints as "0".
TEST(Str, Doubles) {
  EXPECT_EQ(tk::Str(4.097), "4.097");
  EXPECT_EQ(tk::Str(-0.5), "-0.5");
  EXPECT_EQ(tk::Str(8000001.0), "8000001");
  EXPECT_EQ(tk::Str(0.0), "0");
  EXPECT_EQ(tk::Str(-0.0), "0");
  EXPECT_EQ(tk::Str(1.0 / 3.0), "0.3333333");
  EXPECT_EQ(tk::Str(1e20), "1e+20");
  EXPECT_EQ(tk::Str(kNaN), "nan");
  EXPECT_EQ(tk::Str(-kInf), "-inf");
}

// Digits are uppercase with no leading zeros. A negative signed integer prints its two's
// complement at its own width: -1 gives eight F's as an int32 and sixteen as an int64. Doubles are
// truncated first, so 255.9 gives "FF". NaN gives the bit pattern of the int64 minimum.
TEST(Hex, DigitsWithoutPrefix) {
  EXPECT_EQ(tk::Hex(std::uint64_t{0}), "0");
  EXPECT_EQ(tk::Hex(std::uint64_t{255}), "FF");
  EXPECT_EQ(tk::Hex(std::uint64_t{0xABCDEF}), "ABCDEF");
  EXPECT_EQ(tk::Hex(std::numeric_limits<std::uint64_t>::max()), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(tk::Hex(std::int32_t{-1}), "FFFFFFFF");
  EXPECT_EQ(tk::Hex(std::int64_t{-1}), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(tk::Hex(255.9), "FF");
  EXPECT_EQ(tk::Hex(1023.0), "3FF");
  EXPECT_EQ(tk::Hex(kNaN), "8000000000000000");
}

// A value is truncated toward zero. One that is out of range, NaN or infinite gives the type's
// minimum, so 2147483647.9 gives the maximum but 2147483648.0 wraps to the minimum.
TEST(Conversions, TruncateTowardZeroWithDefinedOverflow) {
  constexpr auto kMin32 = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(tk::TruncToInt32(1.9), 1);
  EXPECT_EQ(tk::TruncToInt32(-1.9), -1);
  EXPECT_EQ(tk::TruncToInt32(2147483647.9), 2147483647);
  EXPECT_EQ(tk::TruncToInt32(2147483648.0), kMin32);
  EXPECT_EQ(tk::TruncToInt32(-2147483648.9), kMin32);
  EXPECT_EQ(tk::TruncToInt32(-2147483649.0), kMin32);
  EXPECT_EQ(tk::TruncToInt32(kNaN), kMin32);
  EXPECT_EQ(tk::TruncToInt32(kInf), kMin32);

  // -5 gives 2^32 - 5 = 4294967291. 3e9 does fit in 32 unsigned bits, yet it gives 2147483648, the
  // bit pattern of the int32 minimum, as if it had first passed through TruncToInt32.
  EXPECT_EQ(tk::TruncToUInt32Bits(-5), 4294967291u);
  EXPECT_EQ(tk::TruncToUInt32Bits(3e9), 2147483648u);
  EXPECT_EQ(tk::TruncToUInt32Bits(0.5), 0u);
  EXPECT_EQ(tk::TruncToUInt32Bits(8000000), 8000000u);

  constexpr auto kMin64 = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(tk::TruncToInt64(9.2e18), 9200000000000000000LL);
  EXPECT_EQ(tk::TruncToInt64(1e19), kMin64);
  EXPECT_EQ(tk::TruncToInt64(-9.3e18), kMin64);
  EXPECT_EQ(tk::TruncToInt64(-kInf), kMin64);

  // Narrow unsigned types wrap modulo their size after truncation: 257 gives 1, -1 gives 255, and
  // 65537.5 truncates to 65537 and wraps to 1.
  EXPECT_EQ(tk::TruncToUInt8(257.0), 1);
  EXPECT_EQ(tk::TruncToUInt8(-1.0), 255);
  EXPECT_EQ(tk::TruncToUInt16(65537.5), 1);
}

// Each row holds a mask, the text before an edit, the text after it, and whether the edit is
// admitted.
struct EditCase {
  const char* mask;
  const char* before;
  const char* after;
  bool admitted;
  friend void PrintTo(const EditCase& c, std::ostream* os) {
    *os << '"' << c.mask << "\" \"" << c.before << "\" -> \"" << c.after << '"';
  }
};

class MaskEditTable : public ::testing::TestWithParam<EditCase> {};

TEST_P(MaskEditTable, FiltersWhatTheEditAdds) {
  const auto& c = GetParam();
  EXPECT_EQ(tk::MaskAdmitsEdit(c.mask, c.before, c.after), c.admitted);
}

// Removals are always admitted. When the text before fits the mask, the text after must fit too:
// "#########" takes up to nine digits with no sign, "#.###" takes one integer digit, and the
// partial forms "4." and "." pass. An empty mask admits anything. When code wrote a text that does
// not fit, only what is typed is judged. A digit before the point passes, but a digit after it
// does not, because "###" has no decimal places. A same-length replacement passes, and a longer
// one fails.
INSTANTIATE_TEST_SUITE_P(
    Masks, MaskEditTable,
    ::testing::Values(
        // typing into an empty field gives only texts that fit the mask
        EditCase{"#########", "", "123456789", true}, EditCase{"#########", "", "1234567890", false},
        EditCase{"#########", "", "12a", false}, EditCase{"#########", "", "-1", false},
        EditCase{"###", "", "1.5", false}, EditCase{"#.###", "", "4.096", true}, EditCase{"#.###", "", "4.", true},
        EditCase{"#.###", "", ".", true}, EditCase{"#.###", "", "4.0965", false}, EditCase{"#.###", "", "45", false},
        EditCase{"#.###", "", "1.2.3", false}, EditCase{"", "", "anything", true},
        // typing into a text that fits
        EditCase{"###", "12", "123", true}, EditCase{"###", "123", "1234", false},
        EditCase{"###", "123", "9", true},  // the whole text selected and replaced
        EditCase{"#.###", "4.09", "4.0.9", false},
        // removing is always admitted, whatever is left
        EditCase{"###", "123", "12", true}, EditCase{"#.###", "4.096", "4096", true},
        EditCase{"###", "-0.5", "-0.", true}, EditCase{"###", "-0.5", "", true},
        EditCase{"#########", "99999 Hz", "99999 H", true},
        // typing into a text code wrote that does not fit: judged on what is typed
        EditCase{"###", "-0.5", "-20.5", true},
        EditCase{"###", "-0.5", "-0.55", false},  // the mask has no place after a point
        EditCase{"###", "-0.5", "-0.5x", false}, EditCase{"###", "-0.5", "7", true}, EditCase{"###", "-1", "-12", true},
        EditCase{"###", "-1", "-1234", false}, EditCase{"###", "0.5", "0.5.", false},
        EditCase{"#.###", "12345", "12346", true},  // a digit replaced: no longer than before
        EditCase{"#.###", "12345", "123456", false}, EditCase{"#.###", "12345", "12345.", true}));

}  // namespace
