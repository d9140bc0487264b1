// Numbers to text and back, the same everywhere in the program and independent
// of the process locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tk {

// Formats `value` by a number mask:
//   "#"  a digit printed only where the value needs it
//   "0"  a digit always printed
//   "."  the decimal point; the value is rounded to the digits after it
//   ","  groups every integer digit by thousands, with a blank
//   a leading "+" prints the sign of every value, a leading "-" (or none) the
//   sign of negative values only.
// Rounding is the correct rounding of the binary value, ties to even. A value
// below 1 keeps a "0" before the point, zero under an all-"#" mask prints "0",
// integer digits beyond the mask's are printed, infinity prints "inf" (signed
// like any value) and NaN prints "nan". A result that rounds to zero carries
// no minus sign.
std::string Format(double value, std::string_view mask);

// Writes the formatted text into `out` (at least kFormatBufferSize bytes) and
// returns its length; the allocation-free core of Format.
constexpr std::size_t kFormatBufferSize = 1024;
std::size_t FormatTo(char* out, double value, std::string_view mask);

// The number at the very start of the text: an optional sign, digits, a
// point, digits. 0 when there is none (a leading blank is not a number).
// Exponents, "inf", "nan" and hexadecimal prefixes are never read. Digits
// beyond the range of a double give an infinity of the number's sign.
double Val(std::string_view text);

// Plain decimal text without grouping.
std::string Str(std::int64_t value);
std::string Str(std::uint64_t value);
inline std::string Str(int value) { return Str(static_cast<std::int64_t>(value)); }
inline std::string Str(unsigned value) { return Str(static_cast<std::uint64_t>(value)); }
// A double: a whole value below 2^53 as its digits, anything else with seven
// significant digits ("4.097", "-0.5", "1.234568e+20"); "inf", "-inf", "nan".
std::string Str(double value);

// Upper-case hexadecimal digits without prefix or leading zeros; "0" for zero.
// A negative signed value shows its two's-complement pattern of its own width.
std::string Hex(std::uint64_t value);
std::string Hex(std::int64_t value);
std::string Hex(std::uint32_t value);
std::string Hex(std::int32_t value);
// A double is truncated toward zero to a signed 64-bit integer first.
std::string Hex(double value);

// Checked conversions from double, truncating toward zero. A value that is
// not a number or does not fit gives the smallest integer of the width, the
// way the processor's own conversion does, never undefined behaviour.
std::int32_t TruncToInt32(double value);
std::int64_t TruncToInt64(double value);
// Truncate to a signed 32-bit integer and read its 32 bits as unsigned: a
// negative n gives 2^32 + n, an out-of-range value 2^31.
std::uint32_t TruncToUInt32Bits(double value);
// The low 8 or 16 bits of the value truncated to 64 bits.
std::uint8_t TruncToUInt8(double value);
std::uint16_t TruncToUInt16(double value);

// True when the user may turn the field's text `before` into `after` under
// input mask `mask`. The mask filters only what an edit adds: removing
// characters is always admitted. Added characters must be digits, or a point
// where the mask has one and the text holds no other, and may not bring more
// digits before or after the point than the mask holds (or than the text
// already held, where code wrote a longer one). So typing into an empty field
// gives only texts that fit the mask, and a text that does not fit (written
// by code) can still be edited. An empty mask admits any edit.
bool MaskAdmitsEdit(std::string_view mask, std::string_view before, std::string_view after);

}  // namespace tk
