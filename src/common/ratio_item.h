// Prescaler and postscaler pop-ups list their ratios as "1:1" ... "1:256",
// and the result lists write theirs the same way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

// The ratio of an item such as "1:256": the number from its third character
// on (0 when there is none, as for a pop-up with nothing selected).
double RatioOfItem(std::string_view item);

// The text of a ratio 1:n: 16 gives "1:16".
std::string RatioText(std::uint64_t ratio);

}  // namespace orv
