/*
 * Builds hex companion label texts by left-padding the tk::Hex digits with zeros to a minimum
 * width.
 */
#include "pwm/hex_companion.h"

#include "toolkit/text.h"

namespace orv {

std::string HexCompanionText(double value, std::size_t min_digits) {
  std::string digits = tk::Hex(value);
  if (digits.size() < min_digits) digits.insert(0, min_digits - digits.size(), '0');
  return "0x" + digits;
}

}  // namespace orv
