// The TMR1 Other clock: stored and echoed before its page is consulted.
#include "app_fixture.h"

namespace orv::testing {
namespace {

using Tmr1ClockInputs = AppFixture;

TEST_F(Tmr1ClockInputs, OtherClockIsStoredAndEchoed) {
  tk::TextField& field = win().TextField_tmr1_other();
  // The handler's last step asks the page's Other button, which a later
  // construction batch makes; until it stands that step finds no control.
  if (win().ControlByName("RadioButton_tmr1_other") == nullptr) {
    EXPECT_THROW(field.UserEdit("1000"), tk::NilObjectException);
  } else {
    EXPECT_TRUE(field.UserEdit("1000"));
  }
  EXPECT_EQ(app().p_tmr1_other, "1000");
  EXPECT_EQ(win().Label_tmr1_other().Text(), "1.000000");
  EXPECT_EQ(win().Label_tmr1_otherstuffix().Text(), "kHz");
}

}  // namespace
}  // namespace orv::testing
