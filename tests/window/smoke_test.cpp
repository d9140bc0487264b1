/*
 * Checks that the window builds: its title, at least 30 controls, and the oscillator entry's
 * default of 8000000.
 */
#include "app_fixture.h"

namespace orv::testing {
namespace {

using Smoke = AppFixture;

TEST_F(Smoke, WindowStands) {
  EXPECT_EQ(win().Title(), "Orvendale");
  EXPECT_GE(win().Controls().size(), 30u);
  EXPECT_EQ(win().TextField_c_fosc().Text(), "8000000");
}

}  // namespace
}  // namespace orv::testing
