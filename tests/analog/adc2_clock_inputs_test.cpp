// The ADC2 clock-source buttons store their codes.
#include "app_fixture.h"

namespace orv::testing {
namespace {

using Adc2ClockInputs = AppFixture;

TEST_F(Adc2ClockInputs, ClockSourceIsStoredAsItsCode) {
  win().RadioButton_adc_other().UserClick();
  EXPECT_FALSE(win().RadioButton_adc2_fosc().Value());
  EXPECT_EQ(app().p_adc2_radio, "1");
  win().RadioButton_adc2_fosc().UserClick();
  EXPECT_EQ(app().p_adc2_radio, "0");
}

}  // namespace
}  // namespace orv::testing
