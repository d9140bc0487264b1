/*
 * Checks Round against a table: halves go away from zero, values just below a half go down, and
 * NaN stays NaN.
 */
#include "common/round.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orv {
namespace {

TEST(Round, NearestWholeNumberHalvesAwayFromZero) {
  const struct {
    double x;
    double rounded;
  } cases[] = {
      {24.5, 25},
      {-24.5, -25},
      {2.5, 3},
      {0.5, 1},
      {51.0833, 51},
      {33.722, 34},
      {0.49999999999999994, 0},
      {65534.5, 65535},
      {-0.4, 0},
      {4503599627370497.0, 4503599627370497.0},
  };
  // EXPECT_EQ is exact, so 4503599627370497, which is 2^52 + 1, must come back unchanged.
  for (const auto& c : cases) EXPECT_EQ(Round(c.x), c.rounded) << c.x;
  EXPECT_TRUE(std::isnan(Round(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace orv
