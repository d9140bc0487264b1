#include "toolkit/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "toolkit/errors.h"

namespace tk {
namespace {

struct Mask {
  bool plus_sign = false;  // a leading "+": every value shows its sign
  bool grouping = false;   // a "," among the integer positions
  int int_zeros = 0;       // integer digits always printed
  int min_decimals = 0;    // decimals always printed (up to the last "0")
  int max_decimals = 0;    // decimal positions of the mask
};

constexpr int kMaxDecimals = 100;

Mask ParseMask(std::string_view mask) {
  Mask m;
  std::size_t i = 0;
  if (!mask.empty() && (mask[0] == '+' || mask[0] == '-')) {
    m.plus_sign = mask[0] == '+';
    i = 1;
  }
  bool after_point = false;
  int decimals = 0;
  for (; i < mask.size(); ++i) {
    const char c = mask[i];
    if (c == '.') {
      if (after_point) throw InvalidArgumentException("number mask with two points");
      after_point = true;
    } else if (c == '#' || c == '0') {
      if (after_point) {
        ++decimals;
        if (c == '0') m.min_decimals = decimals;
      } else if (c == '0') {
        ++m.int_zeros;
      }
    } else if (c == ',' && !after_point) {
      m.grouping = true;
    } else {
      throw InvalidArgumentException("unsupported character in number mask");
    }
  }
  if (decimals > kMaxDecimals) throw InvalidArgumentException("number mask with too many decimals");
  m.max_decimals = decimals;
  return m;
}

// The program formats hundreds of thousands of values under a handful of
// masks, one mask for long runs: the last one read is kept, per thread.
const Mask& ParsedMask(std::string_view text) {
  struct Last {
    char text[32];
    std::size_t size = sizeof text + 1;  // matches no mask at first
    Mask mask;
  };
  thread_local Last last;
  if (text.size() == last.size && std::memcmp(text.data(), last.text, text.size()) == 0) return last.mask;
  const Mask parsed = ParseMask(text);  // throws before anything is kept
  if (text.size() <= sizeof last.text) {
    std::memcpy(last.text, text.data(), text.size());
    last.size = text.size();
    last.mask = parsed;
    return last.mask;
  }
  last.size = sizeof last.text + 1;
  last.mask = parsed;
  return last.mask;
}

}  // namespace

std::size_t FormatTo(char* out, double value, std::string_view mask_text) {
  const Mask m = ParsedMask(mask_text);
  char* p = out;
  if (std::isnan(value)) {
    std::memcpy(p, "nan", 3);
    return 3;
  }
  const bool negative_input = std::signbit(value);
  if (std::isinf(value)) {
    if (negative_input) *p++ = '-';
    else if (m.plus_sign) *p++ = '+';
    std::memcpy(p, "inf", 3);
    return static_cast<std::size_t>(p - out) + 3;
  }

  // The exact decimal expansion of |value|, correctly rounded, ties to even.
  // Room for the largest double's 309 integer digits, the point and every
  // decimal a mask may ask for.
  char digits[309 + 1 + kMaxDecimals + 16];
  const auto res =
      std::to_chars(digits, digits + sizeof digits, std::fabs(value), std::chars_format::fixed, m.max_decimals);
  if (res.ec != std::errc()) throw InvalidArgumentException("number too long for its mask");
  const std::size_t len = static_cast<std::size_t>(res.ptr - digits);
  // Fixed notation with a precision writes exactly that many decimals after
  // a point, and no point without them.
  const std::size_t decimals = static_cast<std::size_t>(m.max_decimals);
  const std::size_t int_len = decimals > 0 ? len - decimals - 1 : len;
  const char* frac = digits + int_len + (decimals > 0 ? 1 : 0);
  std::size_t frac_len = decimals;

  // Only a value whose integer part is "0" can have rounded to zero.
  bool all_zero = int_len == 1 && digits[0] == '0';
  for (std::size_t i = 0; all_zero && i < frac_len; ++i) all_zero = frac[i] == '0';
  while (frac_len > static_cast<std::size_t>(m.min_decimals) && frac[frac_len - 1] == '0') --frac_len;

  // to_chars always prints at least one integer digit, so a value below 1
  // keeps its "0" before the point and zero under an all-"#" mask reads "0".
  const char* int_digits = digits;
  const std::size_t int_count = int_len;
  const std::size_t pad =
      m.int_zeros > static_cast<int>(int_count) ? static_cast<std::size_t>(m.int_zeros) - int_count : 0;

  if (negative_input && !all_zero) *p++ = '-';
  else if (m.plus_sign) *p++ = '+';

  const std::size_t total_int = pad + int_count;
  for (std::size_t i = 0; i < total_int; ++i) {
    if (m.grouping && i > 0 && (total_int - i) % 3 == 0) *p++ = ' ';
    *p++ = i < pad ? '0' : int_digits[i - pad];
  }
  if (frac_len > 0) {
    *p++ = '.';
    std::memcpy(p, frac, frac_len);
    p += frac_len;
  }
  return static_cast<std::size_t>(p - out);
}

std::string Format(double value, std::string_view mask) {
  char buf[kFormatBufferSize];
  const std::size_t n = FormatTo(buf, value, mask);
  return std::string(buf, n);
}

double Val(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t start = i;
  bool nonzero_int = false;
  std::size_t digit_count = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    if (text[i] != '0') nonzero_int = true;
    ++i;
    ++digit_count;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      ++i;
      ++digit_count;
    }
  }
  if (digit_count == 0) return 0.0;
  double value = 0.0;
  const auto res = std::from_chars(text.data() + start, text.data() + i, value, std::chars_format::fixed);
  if (res.ec == std::errc::result_out_of_range) {
    value = nonzero_int ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (res.ec != std::errc()) {
    value = 0.0;
  }
  // "-0" is a zero like any other: a negative zero would turn a later
  // division into -infinity.
  return negative && value != 0 ? -value : value;
}

std::string Str(std::int64_t value) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string Str(std::uint64_t value) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string Str(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0) {
    return Str(static_cast<std::int64_t>(value));
  }
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  return std::string(buf, res.ptr);
}

std::string Hex(std::uint64_t value) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, 16);
  for (char* c = buf; c != res.ptr; ++c) {
    if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
  }
  return std::string(buf, res.ptr);
}

std::string Hex(std::int64_t value) { return Hex(static_cast<std::uint64_t>(value)); }
std::string Hex(std::uint32_t value) { return Hex(static_cast<std::uint64_t>(value)); }
std::string Hex(std::int32_t value) { return Hex(static_cast<std::uint32_t>(value)); }
std::string Hex(double value) { return Hex(TruncToInt64(value)); }

std::int32_t TruncToInt32(double value) {
  if (std::isnan(value) || value <= -2147483649.0 || value >= 2147483648.0) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(value);
}

std::int64_t TruncToInt64(double value) {
  if (std::isnan(value) || value < -9223372036854775808.0 || value >= 9223372036854775808.0) {
    return std::numeric_limits<std::int64_t>::min();
  }
  return static_cast<std::int64_t>(value);
}

std::uint32_t TruncToUInt32Bits(double value) { return static_cast<std::uint32_t>(TruncToInt32(value)); }

std::uint8_t TruncToUInt8(double value) {
  return static_cast<std::uint8_t>(static_cast<std::uint64_t>(TruncToInt64(value)) & 0xFFu);
}

std::uint16_t TruncToUInt16(double value) {
  return static_cast<std::uint16_t>(static_cast<std::uint64_t>(TruncToInt64(value)) & 0xFFFFu);
}

namespace {

// Digits before and after the first point.
struct DigitCounts {
  int before_point = 0;
  int after_point = 0;
};

DigitCounts CountDigits(std::string_view text) {
  DigitCounts n;
  bool point = false;
  for (const char c : text) {
    if (c == '.') point = true;
    else if (c >= '0' && c <= '9') (point ? n.after_point : n.before_point)++;
  }
  return n;
}

// The digit places of a mask: its "#" and "0" before and after the point.
DigitCounts CountPlaces(std::string_view mask) {
  DigitCounts n;
  bool point = false;
  for (const char c : mask) {
    if (c == '.') point = true;
    else if (c == '#' || c == '0') (point ? n.after_point : n.before_point)++;
  }
  return n;
}

}  // namespace

bool MaskAdmitsEdit(std::string_view mask, std::string_view before, std::string_view after) {
  if (mask.empty()) return true;
  // What the edit added: `after` less the start and end it shares with `before`.
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  const std::string_view added = after.substr(head, after.size() - head - tail);
  if (added.empty()) return true;

  const DigitCounts allowed = CountPlaces(mask);
  const bool mask_point = mask.find('.') != std::string_view::npos;
  bool adds_point = false;
  for (const char c : added) {
    if (c == '.') adds_point = true;
    else if (c < '0' || c > '9') return false;
  }
  if (adds_point && (!mask_point || std::count(after.begin(), after.end(), '.') != 1)) return false;

  const DigitCounts had = CountDigits(before);
  const DigitCounts has = CountDigits(after);
  return has.before_point <= std::max(allowed.before_point, had.before_point) &&
         has.after_point <= std::max(allowed.after_point, had.after_point);
}

}  // namespace tk
