// The ADC2 page through the whole window.
#include "app_fixture.h"

namespace orv::testing {
namespace {

using Adc2Inputs = AppFixture;

TEST_F(Adc2Inputs, CountWheelStopsAtTheLimit) {
  tk::TextField& acq = win().TextField_adc2_acq();
  acq.UserEdit("8190");
  acq.UserWheel(0, 0, 0, -1);
  acq.UserWheel(0, 0, 0, -1);
  EXPECT_EQ(acq.Text(), "8191");
  EXPECT_EQ(app().p_adc2_acq, "8191");
}

}  // namespace
}  // namespace orv::testing
