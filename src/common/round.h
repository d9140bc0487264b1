// Rounding to a whole number, one rule for every page that rounds a result.
#pragma once

#include <cmath>

namespace orv {

// The nearest whole number; an exact half goes away from zero (24.5 gives 25,
// -24.5 gives -25). Values just below a half stay below it: 0.49999999999999994
// gives 0, where adding 0.5 and taking the floor would give 1.
inline double Round(double x) { return std::round(x); }

}  // namespace orv
