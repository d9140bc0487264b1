// The TMR2 page's clock source, Other clock and prescaler set keep their
// settings.
#include "app_fixture.h"

namespace orv::testing {
namespace {

using Tmr2Inputs = AppFixture;

// The codes follow the order on screen (Fosc, Fosc/4, Other), not the order
// in which the buttons were made.
TEST_F(Tmr2Inputs, ClockSourceIsStoredAsItsPlaceOnScreen) {
  win().RadioButton_tmr2_other().UserClick();
  EXPECT_EQ(app().p_tmr2_radio, "2");
  win().RadioButton_tmr2_fosc4().UserClick();
  EXPECT_EQ(app().p_tmr2_radio, "1");
  EXPECT_FALSE(win().RadioButton_tmr2_other().Value());
  win().RadioButton_tmr2_fosc().UserClick();
  EXPECT_EQ(app().p_tmr2_radio, "0");
  EXPECT_FALSE(win().RadioButton_tmr2_fosc4().Value());
}

TEST_F(Tmr2Inputs, OtherClockIsStoredAndEchoed) {
  ASSERT_TRUE(win().TextField_tmr2_other().UserEdit("32768"));
  EXPECT_EQ(app().p_tmr2_other, "32768");
  EXPECT_EQ(win().Label_tmr2_other().Text(), "32.768000");
  EXPECT_EQ(win().Label_tmr2_otherstuffix().Text(), "kHz");
}

TEST_F(Tmr2Inputs, PrescalerSetIsStoredAsItsIndex) {
  tk::PopupMenu& sets = win().PopupMenu_tmr2();
  sets.UserChoose(2);
  EXPECT_EQ(app().p_tmr2_popup, "2");
  sets.UserWheel(0, 0, 0, -1);
  EXPECT_EQ(app().p_tmr2_popup, "1");
}

}  // namespace
}  // namespace orv::testing
