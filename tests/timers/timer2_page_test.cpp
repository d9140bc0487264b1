// The TMR2 page through the whole window.
#include "app_fixture.h"

namespace orv::testing {
namespace {

using Tmr2Inputs = AppFixture;

TEST_F(Tmr2Inputs, PrescalerSetIsStoredAsItsIndex) {
  tk::PopupMenu& sets = win().PopupMenu_tmr2();
  sets.UserChoose(2);
  EXPECT_EQ(app().p_tmr2_popup, "2");
  sets.UserWheel(0, 0, 0, -1);
  EXPECT_EQ(app().p_tmr2_popup, "1");
}

}  // namespace
}  // namespace orv::testing
