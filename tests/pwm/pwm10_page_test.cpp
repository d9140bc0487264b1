// The PWM-10 prescaler set keeps its setting.
#include "app_fixture.h"

namespace orv::testing {
namespace {

using Pwm10PrescalerInput = AppFixture;

TEST_F(Pwm10PrescalerInput, PrescalerSetIsStoredAsItsIndex) {
  tk::PopupMenu& sets = win().PopupMenu_pwm();
  sets.UserChoose(2);
  EXPECT_EQ(app().p_pwm_popup, "2");
  sets.UserWheel(0, 0, 0, -1);
  EXPECT_EQ(app().p_pwm_popup, "1");
  EXPECT_EQ(sets.Text(), "1, 4, 16, 64");
}

}  // namespace
}  // namespace orv::testing
