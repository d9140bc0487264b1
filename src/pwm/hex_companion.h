// The text of a hexadecimal companion label: the register value beside its
// entry as "0x" and upper-case digits, filled with "0" on the left.
#pragma once

#include <cstddef>
#include <string>

namespace orv {

// "0x" followed by tk::Hex(value), with "0" put in front while the digits are
// fewer than `min_digits`: (255, 4) gives "0x00FF", (65535, 4) "0xFFFF", and
// a longer digit text is kept whole. The value is an entry's leading number as
// read, so a fraction or a sign reaches tk::Hex unchanged and is truncated
// there, as for every hexadecimal label of the window.
std::string HexCompanionText(double value, std::size_t min_digits);

}  // namespace orv
