// The TMR1 page's clock-source buttons, prescaler and preload entry. The
// interrupt timing they recalculate is the Timer1 calculator's.
#include "app_fixture.h"

namespace orv::testing {
namespace {

using Tmr1Inputs = AppFixture;

TEST_F(Tmr1Inputs, PrescalerStoresTheIndex) {
  tk::PopupMenu& prescaler = win().PopupMenu_tmr1_prescaler();
  prescaler.UserChoose(3);  // "1:8"
  EXPECT_EQ(app().p_tmr1_prescaler, "3");
  prescaler.UserChoose(1);
  prescaler.UserWheel(0, 0, 0, 1);  // "1:2" to "1:4"
  EXPECT_EQ(prescaler.Text(), "1:4");
  EXPECT_EQ(app().p_tmr1_prescaler, "2");
}

TEST_F(Tmr1Inputs, PreloadIsHeldTo65535AndShownInFourHexDigits) {
  struct Case {
    const char* typed;
    const char* entry;
    const char* hex;
  };
  const Case cases[] = {
      {"65536", "65535", "0xFFFF"}, {"99999", "65535", "0xFFFF"}, {"65535", "65535", "0xFFFF"},
      {"4096", "4096", "0x1000"},   {"255", "255", "0x00FF"},     {"00255", "00255", "0x00FF"},
      {"10", "10", "0x000A"},       {"", "", "0x0000"},
  };
  tk::TextField& preload = win().TextField_tmr1_preload();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(preload.UserEdit(c.typed));
    EXPECT_EQ(preload.Text(), c.entry);
    EXPECT_EQ(app().p_tmr1_preload, c.entry);
    EXPECT_EQ(win().Label_tmr1_preload_hex().Text(), c.hex);
  }
  // A fraction above the limit, written from code, is corrected too.
  preload.SetText("65535.25");
  EXPECT_EQ(preload.Text(), "65535");
  EXPECT_EQ(app().p_tmr1_preload, "65535");
}

}  // namespace
}  // namespace orv::testing
