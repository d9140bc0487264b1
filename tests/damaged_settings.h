// Seeded damaged settings files: 44 plausible lines with a few damages (odd
// texts, binary bytes, long lines, missing, extra or swapped lines, mixed or
// missing line endings, a file cut short), now and then random bytes or an
// empty file. Used to start the program on whatever a disk can hold.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "stored_form.h"

namespace orv::testing {

// Texts that have broken number readers elsewhere: signs, points, exponents,
// the words a float parser knows, the edges of every integer width, blanks
// around a number, bytes that are not ASCII.
inline const std::vector<std::string>& NastyTexts() {
  // clang-format off
  static const std::vector<std::string> texts = {
      "", "0", "1", "2", "3", "-0", "-1", "+1", "01", " 1", "1 ", "\t1", "1\t", "1.", ".5", "-.5", "1..2", "1-2",
      "--1", "-", "+", ".", "..", "nan", "NaN", "-nan", "inf", "-inf", "Infinity", "1e5", "1e308", "1e400",
      "-1e400", "4.9e-324", "0x10", "0X1F", "1.7976931348623157e308", "0.0000000000000000000001",
      "9223372036854775807", "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
      "18446744073709551616", "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295",
      "4294967296", "999999999", "1000000000", "99999999999999999999999999999999", std::string(400, '9'),
      "-" + std::string(400, '9'), "0." + std::string(400, '0') + "1", std::string(300, '0') + "7", "255",
      "255.5", "256", "1023", "1024", "127", "128", "65535", "65535.9999999", "65536", "-65536", "1048575",
      "1048576", "8191", "8192", "5", "5.0001", "4.096", "0.000", "10", "11", "14", "15", "16", "-2",
      "\xC2\xB5", "\xEF\xBC\x91", "\xFF\xFE", std::string(1, '\0'), std::string("1\0" "2", 3), "8000000",
      "\x1B[2J", "%s%n", "1,000", "1 000", "1_000"};
  // clang-format on
  return texts;
}

inline std::string RandomBytes(Rng& rng, std::size_t max_size) {
  std::string s(rng.Below(max_size + 1), '\0');
  for (char& c : s) c = static_cast<char>(rng.Below(256));
  return s;
}

inline std::string RandomNumberText(Rng& rng) {
  std::string s;
  if (rng.OneIn(8)) s += '-';
  const std::size_t digits = rng.Below(12);
  for (std::size_t i = 0; i < digits; ++i) s += static_cast<char>('0' + rng.Below(10));
  if (rng.OneIn(4)) {
    s += '.';
    const std::size_t decimals = rng.Below(5);
    for (std::size_t i = 0; i < decimals; ++i) s += static_cast<char>('0' + rng.Below(10));
  }
  return s;
}

// A plausible line for each kind of setting, in range most of the time.
inline std::string PlausibleLine(Rng& rng, std::size_t n) {
  using stored_form::Form;
  const stored_form::Line& f = stored_form::Lines()[n];
  switch (f.form) {
    case Form::Top:
    case Form::Left: return std::to_string(rng.OneIn(10) ? rng.Between(-100000, 100000) : rng.Between(-2000, 3000));
    case Form::Height:
    case Form::Width: return std::to_string(rng.OneIn(10) ? rng.Between(-10, 50000) : rng.Between(300, 2000));
    case Form::Tab: return std::to_string(rng.Between(-1, 11));
    case Form::Check:
    case Form::TwoButtons:
    case Form::ThreeButtons: return std::to_string(rng.Between(0, 3));
    case Form::Index: return std::to_string(rng.Between(-1, 16));
    case Form::Oscillator:
    case Form::Text:
    case Form::Limited:
      if (f.form == Form::Limited && rng.OneIn(2)) {
        const double limit = f.limit > 0 ? f.limit : 65535;
        return std::to_string(rng.Between(0, static_cast<std::int64_t>(limit) + 2));
      }
      return RandomNumberText(rng);
  }
  return {};
}

inline const char* const kLineEnds[] = {"\n", "\r\n", "\r", "\n\r", "\r\r\n"};

// One file: 44 plausible lines, then a few damages.
inline std::string DamagedFile(Rng& rng) {
  if (rng.OneIn(40)) return RandomBytes(rng, 4000);
  if (rng.OneIn(80)) return "";

  std::vector<std::string> lines;
  for (std::size_t n = 0; n < 44; ++n) lines.push_back(PlausibleLine(rng, n));

  const std::size_t damages = rng.Below(6);
  for (std::size_t d = 0; d < damages; ++d) {
    const std::size_t at = rng.Below(lines.size() + 1);
    const bool on_line = at < lines.size();
    switch (rng.Below(9)) {
      case 0:
      case 1:
        if (on_line) lines[at] = rng.Pick(NastyTexts());
        break;
      case 2:
        if (on_line) lines[at] = RandomBytes(rng, 64);
        break;
      case 3:  // a long line: digits (a huge number), or one repeated byte
        if (on_line) {
          const std::size_t size = 1000 + rng.Below(100000);
          lines[at] = rng.OneIn(2) ? std::string(size, static_cast<char>('0' + rng.Below(10)))
                                   : std::string(size, static_cast<char>(rng.Below(256)));
        }
        break;
      case 4:  // a missing line: the ones after it move up
        if (on_line) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      case 5:  // a line too many
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), rng.Pick(NastyTexts()));
        break;
      case 6:  // a short file
        lines.resize(rng.Below(lines.size() + 1));
        break;
      case 7:  // two lines swapped
        if (on_line && !lines.empty()) std::swap(lines[at], lines[rng.Below(lines.size())]);
        break;
      case 8:  // a number in the wrong kind of line
        if (on_line) lines[at] = PlausibleLine(rng, rng.Below(44));
        break;
    }
  }

  // Line endings: all alike, or mixed line by line; the last one sometimes
  // missing, the file sometimes cut in the middle of a line.
  const bool mixed = rng.OneIn(4);
  const char* one_end = rng.OneIn(2) ? "\n" : rng.Pick(kLineEnds);
  std::string content;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    content += lines[i];
    if (i + 1 < lines.size() || !rng.OneIn(10)) content += mixed ? rng.Pick(kLineEnds) : one_end;
  }
  if (rng.OneIn(20) && !content.empty()) content.resize(rng.Below(content.size()));
  return content;
}

}  // namespace orv::testing
