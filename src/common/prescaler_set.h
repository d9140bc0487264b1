// The prescaler-set pop-ups of the TMR2 and PWM-10 pages: "1, 4, 16",
// "1, 4, 16, 64" and "1, 2, 4, 8, 16, 32, 64, 128". Only the selected index
// is used, never the item's text.
#pragma once

#include <cstdint>
#include <span>

namespace orv {

// The prescalers of the set at the pop-up's index, in rising order; empty for
// any other index (-1 when nothing is selected).
std::span<const std::uint8_t> PrescalerSet(std::int64_t index);

}  // namespace orv
