#include "analog/nco.h"

#include <cstdint>

#include "common/hex_text.h"
#include "toolkit/text.h"

namespace orv {
NcoIncrementBytes NcoIncrementRegisters(double increment) {
  const std::int64_t v = tk::TruncToInt64(increment);
  return NcoIncrementBytes{
      HexText((v & 0xF0000) >> 16, 2),
      HexText((v & 0xFF00) >> 8, 2),
      HexText(v & 0xFF, 2),
  };
}

}  // namespace orv
