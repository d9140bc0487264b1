/*
 * Writes register values as "0x" and hex digits, with zeros added on the left up to a least width;
 * the three overloads differ only in the type passed to tk::Hex.
 */
#include "common/hex_text.h"

#include "toolkit/text.h"

namespace orv {
namespace {

std::string Padded(std::string digits, std::size_t min_digits) {
  if (digits.size() < min_digits) digits.insert(0, min_digits - digits.size(), '0');
  return "0x" + digits;
}

}  // namespace

std::string HexText(double value, std::size_t min_digits) { return Padded(tk::Hex(value), min_digits); }
std::string HexText(std::int64_t value, std::size_t min_digits) { return Padded(tk::Hex(value), min_digits); }
std::string HexText(std::uint64_t value, std::size_t min_digits) { return Padded(tk::Hex(value), min_digits); }

}  // namespace orv
