// The rules the pages share, each over every entry it serves: the clamp of a
// value above its register's limit, the wheel's limits, the Other-clock entry
// and the clock-source codes.
#include <string>
#include <vector>

#include "app_fixture.h"

namespace orv::testing {
namespace {

using EntryRules = AppFixture;

struct Clamped {
  const char* name;
  tk::TextField& field;
  std::string App::*setting;
  const char* limit;  // its text in the entry once clamped
};

std::vector<Clamped> ClampedEntries(WinApp& w) {
  return {
      // Timer0 in its default 8-bit mode.
      {"tmr0 preload", w.TextField_tmr0_preload(), &App::p_tmr0_preload, "255"},
      {"tmr1 preload", w.TextField_tmr1_preload(), &App::p_tmr1_preload, "65535"},
      {"nco increment", w.TextField_ncoir(), &App::p_nco_ir, "1048575"},
      {"pwm period", w.TextField_pwm_pr(), &App::p_pwm_pr, "255"},
      {"pwm duty", w.TextField_pwm_duty(), &App::p_pwm_duty, "1023"},
      {"pwm dead band", w.TextField_pwm_deadband(), &App::p_pwm_deadband, "127"},
      {"pwm2 prescaler", w.TextField_pwm2_prescaler(), &App::p_pwm2_pr, "255"},
      {"pwm2 period", w.TextField_pwm2_periodreg(), &App::p_pwm2_periodreg, "65535"},
      {"pwm2 p1", w.TextField_pwm2_p1(), &App::p_pwm2_p1, "65535"},
      {"pwm2 p2", w.TextField_pwm2_p2(), &App::p_pwm2_p2, "65535"},
      {"adc2 acquisition", w.TextField_adc2_acq(), &App::p_adc2_acq, "8191"},
      {"adc2 precharge", w.TextField_adc2_pre(), &App::p_adc2_pre, "8191"},
      {"dac vref+", w.TextField_dac_vsp(), &App::p_dac_vsp, "5"},
      {"dac vref-", w.TextField_dac_vsn(), &App::p_dac_vsn, "5"},
  };
}

// Above the limit the entry and its setting get the limit's text; at or below
// it the text stays exactly as typed.
TEST_F(EntryRules, EveryClampedEntryHoldsItsLimit) {
  for (const Clamped& e : ClampedEntries(win())) {
    SCOPED_TRACE(e.name);
    const std::string limit = e.limit;
    const std::string cases[][2] = {
        {limit, limit},              // the limit itself
        {limit + ".5", limit},       // a fraction above it
        {limit + "0", limit},        // far above it
        {limit + "0abc", limit},     // only the leading number counts
        {"0" + limit, "0" + limit},  // the same value with a leading zero is kept
        {"", ""},
        {"1", "1"},
    };
    for (const auto& [typed, kept] : cases) {
      SCOPED_TRACE(typed);
      e.field.SetText(typed);  // written from code, as a settings file or a preset would
      EXPECT_EQ(e.field.Text(), kept);
      EXPECT_EQ(app().*e.setting, kept);
    }
  }
}

// The clamp's write runs the entry's handler again, nested, for the limit;
// the outer run then finishes with the limit too, so both leave the same
// results behind: the hexadecimal companions show the limit.
TEST_F(EntryRules, TheNestedRunFinishesWithTheLimit) {
  win().TextField_tmr1_preload().UserEdit("70000");
  EXPECT_EQ(win().Label_tmr1_preload_hex().Text(), "0xFFFF");
  win().TextField_pwm2_periodreg().UserEdit("99999");
  EXPECT_EQ(win().Label_pwm2_periodreg_hex().Text(), "0xFFFF");
  win().TextField_ncoir().UserEdit("2000000");
  EXPECT_EQ(win().Label_ncou().Text(), "0x0F");
  EXPECT_EQ(win().Label_ncol().Text(), "0xFF");
  win().TextField_pwm_duty().UserEdit("5000");
  EXPECT_EQ(win().Label_pwm_duty_hex().Text(), "0x03FF");
  win().TextField_tmr0_preload().UserEdit("999");
  EXPECT_EQ(win().Label_tmr0_preload_hex().Text(), "0xFF");
}

struct Stepped {
  const char* name;
  tk::TextField& field;
  const char* lowest;   // as the wheel leaves it at the bottom
  const char* highest;  // and at the top
};

// The wheel never steps past either limit, from the limit itself.
TEST_F(EntryRules, TheWheelStopsAtBothLimitsOfEveryEntry) {
  WinApp& w = win();
  const Stepped entries[] = {
      {"fosc", w.TextField_c_fosc(), "1", "999999999"},
      {"tmr0 other", w.TextField_tmr0_other(), "1", "999999999"},
      {"tmr1 other", w.TextField_tmr1_other(), "1", "999999999"},
      {"tmr2 other", w.TextField_tmr2_other(), "1", "999999999"},
      {"pwm2 other", w.TextField_pwm2_other(), "1", "999999999"},
      {"spi other", w.TextField_spi_other(), "1", "999999999"},
      {"nco other", w.TextField_nco_other(), "1", "999999999"},
      {"adc2 other", w.TextField_adc2_other(), "1", "999999999"},
      {"tmr0 preload", w.TextField_tmr0_preload(), "0", "255"},
      {"tmr1 preload", w.TextField_tmr1_preload(), "0", "65535"},
      {"nco increment", w.TextField_ncoir(), "0", "1048575"},
      {"pwm period", w.TextField_pwm_pr(), "0", "255"},
      {"pwm duty", w.TextField_pwm_duty(), "0", "1023"},
      {"pwm dead band", w.TextField_pwm_deadband(), "0", "127"},
      {"pwm2 prescaler", w.TextField_pwm2_prescaler(), "0", "255"},
      {"pwm2 period", w.TextField_pwm2_periodreg(), "0", "65535"},
      {"pwm2 p1", w.TextField_pwm2_p1(), "0", "65535"},
      {"pwm2 p2", w.TextField_pwm2_p2(), "0", "65535"},
      {"adc2 acquisition", w.TextField_adc2_acq(), "0", "8191"},
      {"adc2 precharge", w.TextField_adc2_pre(), "0", "8191"},
      {"dac vref+", w.TextField_dac_vsp(), "0", "5"},
      {"dac vref-", w.TextField_dac_vsn(), "0", "5"},
  };
  for (const Stepped& e : entries) {
    SCOPED_TRACE(e.name);
    e.field.SetText(e.highest);
    e.field.UserWheel(0, 0, 0, -120);
    EXPECT_EQ(e.field.Text(), e.highest);
    e.field.SetText(e.lowest);
    e.field.UserWheel(0, 0, 0, 120);
    EXPECT_EQ(e.field.Text(), e.lowest);
  }
}

struct OtherClock {
  const char* name;
  tk::TextField& field;
  std::string App::*setting;
  tk::Label& number;
  tk::Label& unit;
};

// Every Other entry keeps its text as typed, a zero included (with the
// pages' default clocks chosen nothing replaces it), and echoes it.
TEST_F(EntryRules, EveryOtherClockIsStoredAsTypedAndEchoed) {
  WinApp& w = win();
  const OtherClock entries[] = {
      {"tmr0", w.TextField_tmr0_other(), &App::p_tmr0_other, w.Label_tmr0_other(), w.Label_tmr0_otherstuffix()},
      {"tmr1", w.TextField_tmr1_other(), &App::p_tmr1_other, w.Label_tmr1_other(), w.Label_tmr1_otherstuffix()},
      {"tmr2", w.TextField_tmr2_other(), &App::p_tmr2_other, w.Label_tmr2_other(), w.Label_tmr2_otherstuffix()},
      {"pwm2", w.TextField_pwm2_other(), &App::p_pwm2_other, w.Label_pwm2_other(), w.Label_pwm2_otherstuffix()},
      {"spi", w.TextField_spi_other(), &App::p_spi_other, w.Label_spi_other(), w.Label_spi_otherstuffix()},
      {"nco", w.TextField_nco_other(), &App::p_nco_other, w.Label_nco_other(), w.Label_nco_otherstuffix()},
      {"adc2", w.TextField_adc2_other(), &App::p_adc2_other, w.Label_adc2_other(), w.Label_adc2_otherstuffix()},
  };
  struct Case {
    const char* typed;
    const char* number;
    const char* unit;
  };
  const Case cases[] = {
      {"999", "999.000000", "Hz"},     {"1000", "1.000000", "kHz"},    {"32768", "32.768000", "kHz"},
      {"999999", "999.999000", "kHz"}, {"1000000", "1.000000", "MHz"}, {"999999999", "999.999999", "MHz"},
      {"0", "0.000000", "Hz"},         {"", "0.000000", "Hz"},
  };
  for (const OtherClock& e : entries) {
    SCOPED_TRACE(e.name);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      ASSERT_TRUE(e.field.UserEdit(c.typed));
      EXPECT_EQ(e.field.Text(), c.typed);
      EXPECT_EQ(app().*e.setting, c.typed);
      EXPECT_EQ(e.number.Text(), c.number);
      EXPECT_EQ(e.unit.Text(), c.unit);
    }
  }
}

struct ClockButton {
  const char* name;
  tk::RadioButton& button;
  std::string App::*setting;
  const char* code;  // the button's place in its row on screen
};

// Each clock-source button stores its place on screen, which for TMR1 and
// TMR2 is not the order the window made them in; a click turns off the other
// buttons of its own page only.
TEST_F(EntryRules, EveryClockSourceButtonStoresItsCode) {
  WinApp& w = win();
  const ClockButton buttons[] = {
      {"tmr0 other", w.RadioButton_tmr0_other(), &App::p_tmr0_radio, "1"},
      {"tmr0 fosc/4", w.RadioButton_tmr0_fosc4(), &App::p_tmr0_radio, "0"},
      {"tmr1 other", w.RadioButton_tmr1_other(), &App::p_tmr1_radio, "2"},
      {"tmr1 fosc/4", w.RadioButton_tmr1_fosc4(), &App::p_tmr1_radio, "1"},
      {"tmr1 fosc", w.RadioButton_tmr1_fosc(), &App::p_tmr1_radio, "0"},
      {"tmr2 other", w.RadioButton_tmr2_other(), &App::p_tmr2_radio, "2"},
      {"tmr2 fosc/4", w.RadioButton_tmr2_fosc4(), &App::p_tmr2_radio, "1"},
      {"tmr2 fosc", w.RadioButton_tmr2_fosc(), &App::p_tmr2_radio, "0"},
      {"pwm2 other", w.RadioButton_pwm2_other(), &App::p_pwm2_radio, "1"},
      {"pwm2 fosc", w.RadioButton_pwm2_fosc(), &App::p_pwm2_radio, "0"},
      {"spi other", w.RadioButton_spi_other(), &App::p_spi_radio, "1"},
      {"spi fosc", w.RadioButton_spi_fosc(), &App::p_spi_radio, "0"},
      {"nco other", w.RadioButton_nco_other(), &App::p_nco_radio, "1"},
      {"nco fosc", w.RadioButton_nco_fosc(), &App::p_nco_radio, "0"},
      {"adc2 other", w.RadioButton_adc_other(), &App::p_adc2_radio, "1"},
      {"adc2 fosc", w.RadioButton_adc2_fosc(), &App::p_adc2_radio, "0"},
  };
  for (const ClockButton& b : buttons) {
    SCOPED_TRACE(b.name);
    b.button.UserClick();
    EXPECT_EQ(app().*b.setting, b.code);
    EXPECT_TRUE(b.button.Value());
    for (const ClockButton& other : buttons) {
      if (&other.button == &b.button) continue;
      // The same page shares the setting; its other buttons are off now.
      if (other.setting == b.setting) {
        EXPECT_FALSE(other.button.Value()) << other.name;
      }
    }
  }
  // Every page ends with its last-clicked button on: the groups are apart.
  for (const char* name :
       {"RadioButton_tmr0_fosc4", "RadioButton_tmr1_fosc", "RadioButton_tmr2_fosc", "RadioButton_pwm2_fosc",
        "RadioButton_spi_fosc", "RadioButton_nco_fosc", "RadioButton_adc2_fosc"}) {
    EXPECT_TRUE(tk::Cast<tk::RadioButton>(win().ControlByName(name)).Value()) << name;
  }
}

}  // namespace
}  // namespace orv::testing
