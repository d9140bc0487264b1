// Prescaler and postscaler pop-ups list their ratios as "1:1" ... "1:256".
#pragma once

#include <string_view>

namespace orv {

// The ratio of an item such as "1:256": the number from its third character
// on (0 when there is none, as for a pop-up with nothing selected).
double RatioOfItem(std::string_view item);

}  // namespace orv
