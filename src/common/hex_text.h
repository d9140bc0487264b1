// Register values as the window shows them: "0x" and upper-case hexadecimal
// digits, filled with "0" on the left up to the register's width.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orv {

// "0x" followed by tk::Hex(value), with "0" put in front while the digits are
// fewer than `min_digits`: (255, 4) gives "0x00FF", (65535, 4) "0xFFFF", and
// a longer digit text is kept whole ((1023, 2) gives "0x3FF"). A double is an
// entry's leading number as read: it is truncated toward zero first, and a
// negative value shows the bits of its two's complement.
std::string HexText(double value, std::size_t min_digits);
std::string HexText(std::int64_t value, std::size_t min_digits);
std::string HexText(std::uint64_t value, std::size_t min_digits);

}  // namespace orv
