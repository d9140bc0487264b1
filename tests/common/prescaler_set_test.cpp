/*
 * Checks that PrescalerSet gives a fixed ascending list of powers of two for each of the indexes
 * 0, 1 and 2, and an empty range for -1 and 3.
 */
#include "common/prescaler_set.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

TEST(PrescalerSet, TheThreeSetsByIndexAndNoneOtherwise) {
  auto set = [](std::int64_t index) {
    const auto s = PrescalerSet(index);
    // Copied into a vector so that whole lists compare with EXPECT_EQ.
    return std::vector<int>(s.begin(), s.end());
  };
  EXPECT_EQ(set(0), (std::vector<int>{1, 4, 16}));
  EXPECT_EQ(set(1), (std::vector<int>{1, 4, 16, 64}));
  EXPECT_EQ(set(2), (std::vector<int>{1, 2, 4, 8, 16, 32, 64, 128}));
  EXPECT_TRUE(set(-1).empty());
  EXPECT_TRUE(set(3).empty());
}

}  // namespace
}  // namespace orv
