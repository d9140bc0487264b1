#include "common/ratio_item.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(RatioOfItem, NumberFromTheThirdCharacter) {
  EXPECT_EQ(RatioOfItem("1:1"), 1);
  EXPECT_EQ(RatioOfItem("1:10"), 10);
  EXPECT_EQ(RatioOfItem("1:32768"), 32768);
  // No item selected, or no number after "1:".
  EXPECT_EQ(RatioOfItem(""), 0);
  EXPECT_EQ(RatioOfItem("1:"), 0);
}

TEST(RatioText, OneColonAndTheRatio) {
  EXPECT_EQ(RatioText(1), "1:1");
  EXPECT_EQ(RatioText(32768), "1:32768");
}

}  // namespace
}  // namespace orv
