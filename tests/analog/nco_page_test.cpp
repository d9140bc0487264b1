// The NCO page through the whole window: its inputs keep their settings and
// show the increment's bytes, and every input, Fosc on either clock,
// recomputes the page. Expected texts are worked by hand from
// F = (clock * increment) / 1048575, periods 1 / F and 2 / F, FDC frequency
// F / 2 and the pulse-width time width / Fosc.
#include <string>

#include "app_fixture.h"
#include "toolkit/controls.h"

namespace orv::testing {
namespace {

using NcoInputs = AppFixture;

class NcoPage : public AppFixture {
 protected:
  static std::string Shown(tk::Label& number, tk::Label& unit) { return number.Text() + " " + unit.Text(); }
  std::string OverflowFrequency() { return Shown(win().Label_NCOof(), win().Label_NCOofstuffix()); }
  std::string OverflowPeriod() { return Shown(win().Label_NCOot(), win().Label_NCOotstuffix()); }
  std::string FdcFrequency() { return Shown(win().Label_NCOfdc(), win().Label_NCOfdcstuffix()); }
  std::string FdcPeriod() { return Shown(win().Label_NCOfdcp(), win().Label_NCOfdcpstuffix()); }
  std::string PulseTime() { return Shown(win().Label_NCOpwt(), win().Label_NCOpwtstuffix()); }
  bool Caution() { return win().Canvas_nco().Backdrop() != nullptr; }

  void SetUp() override {
    AppFixture::SetUp();
    ASSERT_NE(global::Icon_caution(), nullptr) << "the caution picture is needed (ORVENDALE_RESOURCES)";
    ASSERT_EQ(win().fosc, 8000000u);
  }
};

const std::string kMicro = " \u00B5s";

TEST_F(NcoPage, IncrementRecalculatesThePage) {
  tk::TextField& increment = win().TextField_ncoir();
  ASSERT_TRUE(increment.UserEdit("1048574"));
  EXPECT_EQ(OverflowFrequency(), "7.999992 MHz");
  EXPECT_EQ(OverflowPeriod(), "125.000119 ns");
  EXPECT_EQ(FdcFrequency(), "3.999996 MHz");
  EXPECT_EQ(FdcPeriod(), "250.000238 ns");
  EXPECT_EQ(PulseTime(), "125.000000 ns");
  EXPECT_FALSE(Caution());

  // One above the register: the page shows the limit's results, where the
  // pulse of one Fosc period equals the overflow period.
  ASSERT_TRUE(increment.UserEdit("1048576"));
  EXPECT_EQ(OverflowFrequency(), "8.000000 MHz");
  EXPECT_EQ(OverflowPeriod(), "125.000000 ns");
  EXPECT_EQ(FdcPeriod(), "250.000000 ns");
  EXPECT_EQ(win().Canvas_nco().Backdrop(), global::Icon_caution());

  // Empty reads 0: no overflow, so no periods and no caution.
  ASSERT_TRUE(increment.UserEdit(""));
  EXPECT_EQ(OverflowFrequency(), "0.000000 Hz");
  EXPECT_EQ(OverflowPeriod(), "n/a ");
  EXPECT_EQ(FdcFrequency(), "0.000000 Hz");
  EXPECT_EQ(FdcPeriod(), "n/a ");
  EXPECT_EQ(PulseTime(), "125.000000 ns");
  EXPECT_FALSE(Caution());
}

TEST_F(NcoPage, PulseWidthSetsTimeAndCaution) {
  ASSERT_TRUE(win().TextField_ncoir().UserEdit("8192"));
  EXPECT_FALSE(Caution());
  win().PopupMenu_ncopw().UserChoose(7);  // "128": 16 us against 15.999985 us
  EXPECT_EQ(PulseTime(), "16.000000" + kMicro);
  EXPECT_EQ(OverflowFrequency(), "62.500060 kHz");
  EXPECT_EQ(OverflowPeriod(), "15.999985" + kMicro);
  EXPECT_TRUE(Caution());
  ASSERT_TRUE(win().TextField_ncoir().UserEdit("8191"));  // 16.001938 us
  EXPECT_FALSE(Caution());
}

TEST_F(NcoPage, OtherClockDrivesTheOscillatorButNotThePulse) {
  ASSERT_TRUE(win().TextField_ncoir().UserEdit("1000"));
  // Edited while Fosc is the clock: stored and echoed, nothing recomputed.
  ASSERT_TRUE(win().TextField_nco_other().UserEdit("1048575"));
  EXPECT_EQ(app().p_nco_other, "1048575");
  EXPECT_EQ(OverflowFrequency(), "7.629402 kHz");

  win().RadioButton_nco_other().UserClick();
  EXPECT_EQ(app().p_nco_radio, "1");
  EXPECT_EQ(OverflowFrequency(), "1.000000 kHz");
  EXPECT_EQ(OverflowPeriod(), "1.000000 ms");
  EXPECT_EQ(FdcFrequency(), "500.000000 Hz");
  EXPECT_EQ(FdcPeriod(), "2.000000 ms");
  EXPECT_EQ(PulseTime(), "125.000000 ns");  // one Fosc period, not one Other period

  ASSERT_TRUE(win().TextField_c_fosc().UserEdit("4000000"));
  win().PopupMenu_ncopw().UserChoose(1);  // "2" at 4 MHz: 500 ns
  EXPECT_EQ(PulseTime(), "500.000000 ns");
  EXPECT_EQ(OverflowFrequency(), "1.000000 kHz");

  // The Other entry recomputes while it is the clock; a zero stops the NCO.
  ASSERT_TRUE(win().TextField_nco_other().UserEdit("0"));
  EXPECT_EQ(win().TextField_nco_other().Text(), "0");
  EXPECT_EQ(OverflowFrequency(), "0.000000 Hz");
  EXPECT_EQ(OverflowPeriod(), "inf s");
  EXPECT_EQ(FdcFrequency(), "0.000000 Hz");
  EXPECT_EQ(FdcPeriod(), "inf s");
  EXPECT_EQ(PulseTime(), "500.000000 ns");
  EXPECT_FALSE(Caution());

  // Back to Fosc (now 4 MHz): 1000 * 4e6 / 1048575 = 3814.7009... Hz.
  win().RadioButton_nco_fosc().UserClick();
  EXPECT_EQ(app().p_nco_radio, "0");
  EXPECT_EQ(OverflowFrequency(), "3.814701 kHz");
  EXPECT_EQ(OverflowPeriod(), "262.143750" + kMicro);
}

// With "Other:" chosen the oscillator runs on the Other clock, but the pulse
// width and the caution are counted in Fosc periods, so a new Fosc must show at
// once. Other 2 MHz, increment 262144: F = 2e6 * 262144 / 1048575
// = 500000.476838 Hz, whatever Fosc.
TEST_F(NcoPage, FoscChangeOnTheOtherClockMovesThePulseAtOnce) {
  win().RadioButton_nco_other().UserClick();
  ASSERT_TRUE(win().TextField_nco_other().UserEdit("2000000"));
  ASSERT_TRUE(win().TextField_ncoir().UserEdit("262144"));
  win().PopupMenu_ncopw().UserChoose(2);    // "4"
  EXPECT_EQ(PulseTime(), "500.000000 ns");  // 4 / 8 MHz
  // The caution compares with the overflow period at Fosc,
  // 1048575 / (8e6 * 262144) = 499.999523 ns, not the one shown (1.999998 us).
  EXPECT_TRUE(Caution());

  ASSERT_TRUE(win().TextField_c_fosc().UserEdit("4000000"));
  EXPECT_EQ(PulseTime(), "1.000000" + kMicro);  // 4 / 4 MHz
  // Threshold at 4 MHz: 999.999046 ns, still below the pulse.
  EXPECT_TRUE(Caution());
  EXPECT_EQ(OverflowFrequency(), "500.000477 kHz");
  EXPECT_EQ(OverflowPeriod(), "1.999998" + kMicro);
  EXPECT_EQ(FdcFrequency(), "250.000238 kHz");
  EXPECT_EQ(FdcPeriod(), "3.999996" + kMicro);
}

TEST_F(NcoPage, FoscRecalculatesWhileItIsTheClock) {
  ASSERT_TRUE(win().TextField_ncoir().UserEdit("1048575"));
  win().BevelButton_c_64M().UserPush();
  EXPECT_EQ(OverflowFrequency(), "64.000000 MHz");
  EXPECT_EQ(OverflowPeriod(), "15.625000 ns");
  EXPECT_EQ(FdcFrequency(), "32.000000 MHz");
  EXPECT_EQ(FdcPeriod(), "31.250000 ns");
  EXPECT_EQ(PulseTime(), "15.625000 ns");
  EXPECT_TRUE(Caution());
}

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
      {"", "", "0x00", "0x00", "0x00"},  // no lower bound: an empty entry is 0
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
