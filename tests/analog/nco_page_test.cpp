// The NCO page's inputs keep their settings and show the increment's bytes.
#include "app_fixture.h"

namespace orv::testing {
namespace {

using NcoInputs = AppFixture;

TEST_F(NcoInputs, IncrementIsStoredAndShownAsRegisterBytes) {
  struct Case {
    const char* typed;
    const char* stored;
    const char* upper;
    const char* high;
    const char* low;
  };
  const Case cases[] = {
      {"74565", "74565", "0x01", "0x23", "0x45"},
      {"1048575", "1048575", "0x0F", "0xFF", "0xFF"},  // the limit itself is kept
      {"1048576", "1048575", "0x0F", "0xFF", "0xFF"},  // one above is replaced by it
      {"9999999", "1048575", "0x0F", "0xFF", "0xFF"},
      {"", "", "0x00", "0x00", "0x00"},                 // no lower bound: an empty entry is 0
  };
  tk::TextField& field = win().TextField_ncoir();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(field.UserEdit(c.typed));
    EXPECT_EQ(field.Text(), c.stored);
    EXPECT_EQ(app().p_nco_ir, c.stored);
    EXPECT_EQ(win().Label_ncou().Text(), c.upper);
    EXPECT_EQ(win().Label_ncoh().Text(), c.high);
    EXPECT_EQ(win().Label_ncol().Text(), c.low);
  }
}

TEST_F(NcoInputs, WheelStepsTheIncrementThroughItsHandler) {
  tk::TextField& field = win().TextField_ncoir();
  field.UserWheel(0, 0, 0, -1);
  EXPECT_EQ(app().p_nco_ir, "1");
  EXPECT_EQ(win().Label_ncol().Text(), "0x01");
}

TEST_F(NcoInputs, PulseWidthIsStoredAsItsIndex) {
  tk::PopupMenu& width = win().PopupMenu_ncopw();
  width.UserChoose(7);
  EXPECT_EQ(app().p_nco_pw, "7");
  width.UserWheel(0, 0, 0, -3);  // one item back, whatever the size of the turn
  EXPECT_EQ(width.ListIndex(), 6);
  EXPECT_EQ(app().p_nco_pw, "6");
}

}  // namespace
}  // namespace orv::testing
