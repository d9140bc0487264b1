// The ADC2 page's Other clock entry and acquisition and precharge counts. The
// times they recalculate are the ADC2 calculator's.
#include <string>

#include "app_fixture.h"

namespace orv::testing {
namespace {

using Adc2Inputs = AppFixture;

TEST_F(Adc2Inputs, CountsAreHeldTo8191AndStoredAsTheyStand) {
  struct Case {
    const char* text;
    const char* after;
  };
  const Case cases[] = {
      {"8191", "8191"},   {"8192", "8191"},     {"9999", "8191"}, {"", ""},        {"0042", "0042"},
      {"8191.5", "8191"}, {"100.5", "100.5"},   {"-5", "-5"},     {"9000abc", "8191"},
      {"abc", "abc"},
  };
  struct Entry {
    tk::TextField& field;
    std::string App::*setting;
    std::string App::*other_setting;
  };
  const Entry entries[] = {
      {win().TextField_adc2_acq(), &App::p_adc2_acq, &App::p_adc2_pre},
      {win().TextField_adc2_pre(), &App::p_adc2_pre, &App::p_adc2_acq},
  };
  for (const Entry& e : entries) {
    app().*e.other_setting = "untouched";
    for (const Case& c : cases) {
      SCOPED_TRACE(e.field.name() + " " + c.text);
      e.field.SetText(c.text);  // from code, as the settings restore writes
      EXPECT_EQ(e.field.Text(), c.after);
      EXPECT_EQ(app().*e.setting, c.after);
    }
    EXPECT_EQ(app().*e.other_setting, "untouched");
  }
}

TEST_F(Adc2Inputs, CountWheelStopsAtTheLimit) {
  tk::TextField& acq = win().TextField_adc2_acq();
  acq.UserEdit("8190");
  acq.UserWheel(0, 0, 0, -1);
  acq.UserWheel(0, 0, 0, -1);
  EXPECT_EQ(acq.Text(), "8191");
  EXPECT_EQ(app().p_adc2_acq, "8191");
}

TEST_F(Adc2Inputs, OtherClockIsStoredAndEchoed) {
  // Whether the live times are recalculated depends on the "Other:" button,
  // which the fourth batch builds; without it the handler stops there.
  const bool other_button_built = win().ControlByName("RadioButton_adc_other") != nullptr;
  struct Case {
    const char* typed;
    const char* number;
    const char* unit;
  };
  const Case cases[] = {
      {"999", "999.000000", "Hz"},     {"1000", "1.000000", "kHz"},        {"999999", "999.999000", "kHz"},
      {"1000000", "1.000000", "MHz"},  {"999999999", "999.999999", "MHz"}, {"", "0.000000", "Hz"},
  };
  tk::TextField& other = win().TextField_adc2_other();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    if (other_button_built) {
      EXPECT_NO_THROW(other.UserEdit(c.typed));
    } else {
      EXPECT_THROW(other.UserEdit(c.typed), tk::NilObjectException);
    }
    EXPECT_EQ(other.Text(), c.typed);
    EXPECT_EQ(app().p_adc2_other, c.typed);
    EXPECT_EQ(win().Label_adc2_other().Text(), c.number);
    EXPECT_EQ(win().Label_adc2_otherstuffix().Text(), c.unit);
  }
}

}  // namespace
}  // namespace orv::testing
