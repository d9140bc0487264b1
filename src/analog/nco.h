// The NCO without the window: the increment as the three register bytes
// NCOxINCU, NCOxINCH, NCOxINCL.
#pragma once

#include <string>

namespace orv {

struct NcoIncrementBytes {
  std::string upper;  // "0x0" and the hexadecimal digit of bits 16-19
  std::string high;   // "0x" and two hexadecimal digits of bits 8-15
  std::string low;    // "0x" and two hexadecimal digits of bits 0-7
};

// The increment is truncated toward zero to a 64-bit integer first; a
// negative value shows the bits of its two's complement.
NcoIncrementBytes NcoIncrementRegisters(double increment);

}  // namespace orv
