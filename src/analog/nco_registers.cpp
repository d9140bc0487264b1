/*
 * Turns an NCO increment, truncated to a whole number, into three register texts: bits 16–19 after
 * "0x0", then two-digit bytes for bits 8–15 and 0–7.
 */
#include "analog/nco_registers.h"

#include <cstdint>

#include "toolkit/text.h"

namespace orv {
namespace {

std::string TwoDigits(std::int64_t byte) {
  std::string digits = tk::Hex(byte);
  if (digits.size() < 2) digits.insert(0, "0");
  return "0x" + digits;
}

}  // namespace

NcoIncrementBytes NcoIncrementRegisters(double increment) {
  const std::int64_t v = tk::TruncToInt64(increment);
  // For example 74565 (0x12345) gives "0x01", "0x23" and "0x45".
  return NcoIncrementBytes{
      "0x0" + tk::Hex((v & 0xF0000) >> 16),
      TwoDigits((v & 0xFF00) >> 8),
      TwoDigits(v & 0xFF),
  };
}

}  // namespace orv
