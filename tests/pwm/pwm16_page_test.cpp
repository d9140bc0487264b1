// The PWM-16 page's input handlers: what each keeps in the settings record and
// shows beside its entry. The page's results are the calculator's.
#include <string>

#include "app_fixture.h"

namespace orv::testing {
namespace {

using Pwm16Inputs = AppFixture;

struct RegisterCase {
  const char* typed;
  const char* entry;    // the entry afterwards
  const char* setting;  // what the settings record holds
  const char* hex;      // the companion label
};

const RegisterCase kRegisterCases[] = {
    {"65536", "65535", "65535", "0xFFFF"},  // above the limit: corrected
    {"99999", "65535", "65535", "0xFFFF"},
    {"65535", "65535", "65535", "0xFFFF"},  // the limit itself passes
    {"0", "0", "0", "0x0000"},
    {"10", "10", "10", "0x000A"},
    {"255", "255", "255", "0x00FF"},
    {"4096", "4096", "4096", "0x1000"},
    {"00012", "00012", "00012", "0x000C"},  // stored as typed, not normalised
    {"", "", "", "0x0000"},                 // empty reads 0, stays empty
};

TEST_F(Pwm16Inputs, RegisterEntriesClampStoreAndShowHexadecimal) {
  struct Entry {
    tk::TextField& field;
    std::string App::*setting;
    tk::Label& hex;
  };
  const Entry entries[] = {
      {win().TextField_pwm2_periodreg(), &App::p_pwm2_periodreg, win().Label_pwm2_periodreg_hex()},
      {win().TextField_pwm2_p1(), &App::p_pwm2_p1, win().Label_pwm2_p1_hex()},
      {win().TextField_pwm2_p2(), &App::p_pwm2_p2, win().Label_pwm2_p2_hex()},
  };
  for (const Entry& e : entries) {
    for (const RegisterCase& c : kRegisterCases) {
      SCOPED_TRACE(e.field.name() + " typed " + c.typed);
      ASSERT_TRUE(e.field.UserEdit(c.typed));
      EXPECT_EQ(e.field.Text(), c.entry);
      EXPECT_EQ(app().*e.setting, c.setting);
      EXPECT_EQ(e.hex.Text(), c.hex);
    }
  }
  // Each entry writes only its own setting.
  app().p_pwm2_p2 = "untouched";
  app().p_pwm2_periodreg = "untouched";
  win().TextField_pwm2_p1().UserEdit("1");
  EXPECT_EQ(app().p_pwm2_p1, "1");
  EXPECT_EQ(app().p_pwm2_p2, "untouched");
  EXPECT_EQ(app().p_pwm2_periodreg, "untouched");
}

TEST_F(Pwm16Inputs, RegisterClampComparesTheValueNotTheDigits) {
  // Written from code, as a settings file may: a fraction above the limit.
  win().TextField_pwm2_p2().SetText("65535.5");
  EXPECT_EQ(win().TextField_pwm2_p2().Text(), "65535");
  EXPECT_EQ(app().p_pwm2_p2, "65535");
  win().TextField_pwm2_periodreg().SetText("70000abc");
  EXPECT_EQ(win().TextField_pwm2_periodreg().Text(), "65535");
  EXPECT_EQ(win().Label_pwm2_periodreg_hex().Text(), "0xFFFF");
}

TEST_F(Pwm16Inputs, WheelStepsReachTheHandler) {
  tk::TextField& p1 = win().TextField_pwm2_p1();
  p1.UserEdit("65534");
  p1.UserWheel(0, 0, 0, -1);  // up
  EXPECT_EQ(p1.Text(), "65535");
  EXPECT_EQ(win().Label_pwm2_p1_hex().Text(), "0xFFFF");
  p1.UserWheel(0, 0, 0, -1);  // at the limit: nothing changes
  EXPECT_EQ(app().p_pwm2_p1, "65535");
}

TEST_F(Pwm16Inputs, ModeIsStoredAsItsIndex) {
  tk::PopupMenu& mode = win().PopupMenu_pwm2_mode();
  mode.UserChoose(4);  // "Toggled compare"
  EXPECT_EQ(app().p_pwm2_mode, "4");
  mode.UserChoose(5);
  EXPECT_EQ(app().p_pwm2_mode, "5");
  mode.UserWheel(0, 0, 0, -1);  // back to the previous item
  EXPECT_EQ(app().p_pwm2_mode, "4");
}

}  // namespace
}  // namespace orv::testing
