// The main window's own handlers, driven as a user would: the oscillator row,
// "Calculate", the tab, "All", the window geometry, the wheel and the stripes.
#include <gtest/gtest.h>

#include <limits>

#include "app_fixture.h"

namespace orv::testing {
namespace {

// The text is read as a signed 32-bit integer truncated toward zero, and its bits are then taken
// unsigned, so "-5" gives 2^32 − 5 = 4294967291 and text that is no number gives 0; the three
// values past 2147483647 here all come out as 2147483648.
TEST(FoscFromText, TruncatesToThirtyTwoBitsReadUnsigned) {
  EXPECT_EQ(FoscFromText("8000000"), 8000000u);
  EXPECT_EQ(FoscFromText("1.9"), 1u);
  EXPECT_EQ(FoscFromText("0.5"), 0u);
  EXPECT_EQ(FoscFromText(""), 0u);
  EXPECT_EQ(FoscFromText("abc"), 0u);
  EXPECT_EQ(FoscFromText("-5"), 4294967291u);
  EXPECT_EQ(FoscFromText("2147483647"), 2147483647u);
  EXPECT_EQ(FoscFromText("2147483648"), 2147483648u);  // beyond the signed range: 2^31
  EXPECT_EQ(FoscFromText("3000000000"), 2147483648u);
  EXPECT_EQ(FoscFromText("99999999999"), 2147483648u);
}

using Oscillator = AppFixture;

// The echo scales the value to a unit: below 1000 it stays in Hz, below 1000000 it is divided by
// 1000 and shown in kHz, above that in MHz, with six decimals, so 999999 shows as 999.999000 kHz.
TEST_F(Oscillator, TypingSetsFoscStoresTheTextAndEchoes) {
  const struct {
    const char* text;
    std::uint32_t fosc;
    const char* number;
    const char* unit;
  } cases[] = {
      {"8000000", 8000000, "8.000000", "MHz"}, {"999", 999, "999.000000", "Hz"},
      {"1000", 1000, "1.000000", "kHz"},       {"999999", 999999, "999.999000", "kHz"},
      {"1000000", 1000000, "1.000000", "MHz"}, {"999999999", 999999999, "999.999999", "MHz"},
  };
  for (const auto& c : cases) {
    // UserEdit goes through the entry's mask; the ASSERT ends the loop on a refused text, since
    // every check below would then read the previous value.
    ASSERT_TRUE(win().TextField_c_fosc().UserEdit(c.text));
    EXPECT_EQ(win().fosc, c.fosc) << c.text;
    EXPECT_EQ(app().p_c_fosc, c.text);
    EXPECT_EQ(win().Label_c_fosc().Text(), c.number) << c.text;
    EXPECT_EQ(win().Label_c_stuffix().Text(), c.unit) << c.text;
  }
}

// SetText runs the same handler as typing. Each of these texts reads as 0 (the fraction and "-0.9"
// truncate toward zero), and the handler writes "1" back into the entry, the stored setting and
// Fosc.
TEST_F(Oscillator, AZeroBecomesOneHertz) {
  for (const char* text : {"0", "", "abc", "0.5", "-0.9"}) {
    win().TextField_c_fosc().SetText(text);
    EXPECT_EQ(win().TextField_c_fosc().Text(), "1") << text;
    EXPECT_EQ(app().p_c_fosc, "1") << text;
    EXPECT_EQ(win().fosc, 1u) << text;
    EXPECT_EQ(win().Label_c_fosc().Text(), "1.000000");
    EXPECT_EQ(win().Label_c_stuffix().Text(), "Hz");
  }
}

// Text set from code skips the mask, so the echo shows the text's own decimal value while Fosc
// holds the unsigned 32-bit reading: "3000000000" shows as 3000.000000 MHz while Fosc is
// 2147483648, and "-5" stays in Hz.
TEST_F(Oscillator, TextsFromASettingsFileAreTakenAsTheyRead) {
  win().TextField_c_fosc().SetText("1.9");
  EXPECT_EQ(win().fosc, 1u);
  EXPECT_EQ(win().Label_c_fosc().Text(), "1.900000");
  win().TextField_c_fosc().SetText("-5");
  EXPECT_EQ(win().fosc, 4294967291u);
  EXPECT_EQ(win().Label_c_fosc().Text(), "-5.000000");
  EXPECT_EQ(win().Label_c_stuffix().Text(), "Hz");
  win().TextField_c_fosc().SetText("3000000000");
  EXPECT_EQ(win().fosc, 2147483648u);
  EXPECT_EQ(win().Label_c_fosc().Text(), "3000.000000");
  EXPECT_EQ(win().Label_c_stuffix().Text(), "MHz");
}

TEST_F(Oscillator, QuickButtonsWriteTheirFrequency) {
  const struct {
    tk::BevelButton& (WinApp::*button)();
    const char* text;
  } buttons[] = {
      {&WinApp::BevelButton_c_1M, "1000000"},   {&WinApp::BevelButton_c_2M, "2000000"},
      {&WinApp::BevelButton_c_4M, "4000000"},   {&WinApp::BevelButton_c_8M, "8000000"},
      {&WinApp::BevelButton_c_12M, "12000000"}, {&WinApp::BevelButton_c_16M, "16000000"},
      {&WinApp::BevelButton_c_32M, "32000000"}, {&WinApp::BevelButton_c_48M, "48000000"},
      {&WinApp::BevelButton_c_64M, "64000000"},
  };
  // Each push goes through a member pointer to the window's accessor; the entry, the stored
  // setting and Fosc must all carry that button's frequency.
  for (const auto& b : buttons) {
    (win().*b.button)().UserPush();
    EXPECT_EQ(win().TextField_c_fosc().Text(), b.text);
    EXPECT_EQ(app().p_c_fosc, b.text);
    EXPECT_EQ(win().fosc, static_cast<std::uint32_t>(std::stoul(b.text)));
  }
  // Only the last push shows in the echo: 64000000 Hz is 64.000000 MHz.
  EXPECT_EQ(win().Label_c_fosc().Text(), "64.000000");
}

TEST_F(Oscillator, TheDutyPanelFollowsEveryChange) {
  win().TextField_c_fosc().UserEdit("32000000");
  win().TextField_pwm_deadband().UserEdit("1");
  EXPECT_EQ(win().Label_pwm_deadtime().Text(), "125.000000 ns");
  win().BevelButton_c_12M().UserPush();
  win().TextField_pwm_deadband().UserEdit("127");
  EXPECT_EQ(win().Label_pwm_deadtime().Text(), "42.333333 \u00B5s");
}

using Calculate = AppFixture;

// Calculate replaces an empty or zero Other entry on the TMR0 and TMR1 pages with "1" and echoes
// it as 1.000000 Hz.
TEST_F(Calculate, ZeroEntriesBecomeOneBeforeTheTablesAreBuilt) {
  win().TextField_tmr0_other().SetText("");
  win().TextField_tmr1_other().SetText("0");
  win().TextField_tmr2_other().SetText("0");
  win().BevelButton_c_calculate().UserPush();
  EXPECT_EQ(win().TextField_tmr0_other().Text(), "1");
  EXPECT_EQ(app().p_tmr0_other, "1");
  EXPECT_EQ(win().Label_tmr0_other().Text(), "1.000000");
  EXPECT_EQ(win().Label_tmr0_otherstuffix().Text(), "Hz");
  EXPECT_EQ(win().TextField_tmr1_other().Text(), "1");
  EXPECT_EQ(win().TextField_tmr2_other().Text(), "0") << "the button touches no other entry";
}

// Unlike the oscillator entry, where "0.5" reads as 0 and becomes "1", here a fraction below one
// is left as typed.
TEST_F(Calculate, AFractionIsNotReplaced) {
  win().TextField_tmr0_other().SetText("0.5");
  win().BevelButton_c_calculate().UserPush();
  EXPECT_EQ(win().TextField_tmr0_other().Text(), "0.5");
}

TEST_F(Calculate, EveryListScrolledBackToTheTop) {
  win().BevelButton_c_calculate().UserPush();
  for (tk::Listbox* list : {&win().Listbox_tmr0(), &win().Listbox_tmr1(), &win().Listbox_tmr2(), &win().Listbox_pwm(),
                            &win().Listbox_mssp(), &win().Listbox_spi(), &win().Listbox_uart(), &win().Listbox_adc2(),
                            &win().Listbox_DAC()}) {
    // After Calculate every result list is back at its first row and the tab panel shows page 0.
    EXPECT_EQ(list->ScrollPosition(), 0) << list->name();
  }
  EXPECT_EQ(win().TabPanel_c().Value(), 0);
}

using Keep = AppFixture;

// The tab page and the All box are stored as decimal text, "1" for checked and "0" for unchecked.
TEST_F(Keep, TabAllAndWindowGeometry) {
  win().TabPanel_c().UserSelect(10);
  EXPECT_EQ(app().p_c_tab, "10");
  win().TabPanel_c().UserSelect(0);
  EXPECT_EQ(app().p_c_tab, "0");
  win().CheckBox_c_All().UserClick();
  EXPECT_EQ(app().p_c_all, "1");
  win().CheckBox_c_All().UserClick();
  EXPECT_EQ(app().p_c_all, "0");

  // The size is captured first so the move can be shown to leave it alone; a negative position is
  // stored with its sign.
  const std::string height = app().pwh;
  win().UserMove(-15, 40);
  EXPECT_EQ(app().pwl, "-15");
  EXPECT_EQ(app().pwt, "40");
  EXPECT_EQ(app().pwh, height) << "a move changes the position only";
  win().UserResize(800, 600);
  EXPECT_EQ(app().pww, "800");
  EXPECT_EQ(app().pwh, "600");
  EXPECT_EQ(app().pwl, "-15") << "a resize changes the size only";
}

using Wheel = AppFixture;

// Negative deltas raise a number; positive deltas lower it.
TEST_F(Wheel, EntriesStepWithinTheirLimits) {
  // TextField_pwm_pr stops at 255: the step from 254 reaches it, and any further step, even for a
  // delta of -1, is refused.
  tk::TextField& pr = win().TextField_pwm_pr();
  pr.SetText("254");
  pr.UserWheel(0, 0, 0, -120);
  EXPECT_EQ(pr.Text(), "255");
  EXPECT_EQ(app().p_pwm_pr, "255");
  pr.UserWheel(0, 0, 0, -1);
  EXPECT_EQ(pr.Text(), "255");
  pr.SetText("0");
  pr.UserWheel(0, 0, 0, 1);
  EXPECT_EQ(pr.Text(), "0");
  // 0.5 is above the lower limit 0, so the check passes and the step subtracts one, leaving -0.5.
  pr.SetText("0.5");
  pr.UserWheel(0, 0, 0, 1);
  EXPECT_EQ(pr.Text(), "-0.5") << "the limit is tested before the step";
  pr.SetText("7");
  pr.UserWheel(0, 0, 5, 0);  // a horizontal scroll changes nothing
  EXPECT_EQ(pr.Text(), "7");
  pr.UserWheel(0, 0, 0, std::numeric_limits<std::int64_t>::min());  // one step, whatever the delta
  EXPECT_EQ(pr.Text(), "8");

  tk::TextField& duty = win().TextField_pwm_duty();
  // The step reads the text as a number and writes the result plainly, so "007" loses its leading
  // zeros on the way to "8".
  duty.SetText("007");
  duty.UserWheel(0, 0, 0, -120);
  EXPECT_EQ(duty.Text(), "8");

  // The oscillator entry steps between 1 and 999999999 and its handler runs, so Fosc follows the
  // wheel from the default 8000000.
  tk::TextField& fosc = win().TextField_c_fosc();
  fosc.UserWheel(0, 0, 0, -120);
  EXPECT_EQ(fosc.Text(), "8000001");
  EXPECT_EQ(win().fosc, 8000001u);
  fosc.SetText("1");
  fosc.UserWheel(0, 0, 0, 120);
  EXPECT_EQ(fosc.Text(), "1");
  fosc.SetText("999999999");
  fosc.UserWheel(0, 0, 0, -120);
  EXPECT_EQ(fosc.Text(), "999999999");

  // The DAC references step by 0.001 and are written with three decimals, 4.096 to 4.097 here;
  // vref+ stops at 5.000 and vref- at 0.000.
  tk::TextField& vsp = win().TextField_dac_vsp();
  vsp.UserWheel(0, 0, 0, -120);
  EXPECT_EQ(vsp.Text(), "4.097");
  vsp.SetText("4.999");
  vsp.UserWheel(0, 0, 0, -120);
  EXPECT_EQ(vsp.Text(), "5.000");
  vsp.UserWheel(0, 0, 0, -120);
  EXPECT_EQ(vsp.Text(), "5.000");
  tk::TextField& vsn = win().TextField_dac_vsn();
  vsn.SetText("0.001");
  vsn.UserWheel(0, 0, 0, 120);
  EXPECT_EQ(vsn.Text(), "0.000");
  vsn.UserWheel(0, 0, 0, 120);
  EXPECT_EQ(vsn.Text(), "0.000");
}

// In the default mode the TMR0 preload stops at 255; index 1 of the mode pop-up lets the same step
// reach 256.
TEST_F(Wheel, PreloadLimitFollowsTheModeAndZeroReadsAsZero) {
  tk::TextField& preload = win().TextField_tmr0_preload();
  preload.SetText("255");
  preload.UserWheel(0, 0, 0, -120);
  EXPECT_EQ(preload.Text(), "255") << "8 bit";
  win().PopupMenu_tmr0_mode().SetListIndex(1);
  preload.UserWheel(0, 0, 0, -120);
  EXPECT_EQ(preload.Text(), "256") << "16 bit";
  // The NCO increment steps down to 0 and stays there; unlike the clock entries, no zero is turned
  // into one.
  win().TextField_ncoir().SetText("1");
  win().TextField_ncoir().UserWheel(0, 0, 0, 120);
  EXPECT_EQ(win().TextField_ncoir().Text(), "0");
  win().TextField_ncoir().UserWheel(0, 0, 0, 120);
  EXPECT_EQ(win().TextField_ncoir().Text(), "0");
}

// Pop-ups step opposite to entries: a positive delta moves to the next item. TMR0's mode has two
// items, so index 1 is the top.
TEST_F(Wheel, PopupsStepTheOtherWay) {
  tk::PopupMenu& mode = win().PopupMenu_tmr0_mode();
  mode.UserWheel(0, 0, 0, 120);
  EXPECT_EQ(mode.ListIndex(), 1);
  mode.UserWheel(0, 0, 0, 120);
  EXPECT_EQ(mode.ListIndex(), 1);
  mode.UserWheel(0, 0, 0, -120);
  EXPECT_EQ(mode.ListIndex(), 0);
  mode.UserWheel(0, 0, 0, -120);
  EXPECT_EQ(mode.ListIndex(), 0);
  tk::PopupMenu& dac = win().PopupMenu_dac();
  // Index 14 is the DAC pop-up's last item, so the upward step is refused.
  dac.SetListIndex(14);
  dac.UserWheel(0, 0, 0, 120);
  EXPECT_EQ(dac.ListIndex(), 14);
  // With no item chosen (-1) a downward step does nothing, while an upward one chooses item 0 and
  // stores "0" in p_dac_res.
  dac.SetListIndex(-1);
  dac.UserWheel(0, 0, 0, -120);
  EXPECT_EQ(dac.ListIndex(), -1);
  dac.UserWheel(0, 0, 0, 120);
  EXPECT_EQ(dac.ListIndex(), 0);
  EXPECT_EQ(app().p_dac_res, "0");
}

// The wheel's last index of every pop-up is its number of items less one.
TEST_F(Wheel, EveryPopupStopsAtItsLastItem) {
  WinApp& w = win();
  const std::pair<tk::PopupMenu&, std::int64_t> popups[] = {
      {w.PopupMenu_tmr0_mode(), 2},
      {w.PopupMenu_tmr0_prescaler(), 16},
      {w.PopupMenu_tmr0_postscaler(), 16},
      {w.PopupMenu_tmr1_prescaler(), 4},
      {w.PopupMenu_tmr2(), 3},
      {w.PopupMenu_pwm(), 3},
      {w.PopupMenu_pwm2_mode(), 6},
      {w.PopupMenu_ncopw(), 8},
      {w.PopupMenu_dac(), 15},
  };
  for (auto& [popup, items] : popups) {
    SCOPED_TRACE(popup.name());
    // The ASSERT ties each expected count to the window, so a pop-up gaining or losing an item
    // fails here instead of stepping from a wrong index.
    ASSERT_EQ(popup.ListCount(), items);
    // From one below the last item, one step reaches items − 1 and the next is refused; for
    // tmr0_mode's 2 items that is 0 to 1.
    popup.SetListIndex(items - 2);
    popup.UserWheel(0, 0, 0, 120);
    EXPECT_EQ(popup.ListIndex(), items - 1);
    popup.UserWheel(0, 0, 0, 120);
    EXPECT_EQ(popup.ListIndex(), items - 1);
  }
}

using Stripes = AppFixture;

// Each call fills the whole 80 × 17 cell once, RGB(237, 243, 254) on even rows and white on odd
// ones, and returns false; row 99999 and the varying column show the colour depends on the row's
// parity alone.
TEST_F(Stripes, RowsAlternateByIndexInEveryList) {
  for (tk::Listbox* list : {&win().Listbox_tmr0(), &win().Listbox_uart(), &win().Listbox_DAC()}) {
    for (std::int64_t row : {0, 1, 2, 99999}) {
      tk::Graphics g(80, 17);
      EXPECT_FALSE(list->PaintCellBackground(g, row, row % 3));
      ASSERT_EQ(g.Fills().size(), 1u);
      const tk::Color expected = row % 2 ? tk::RGB(255, 255, 255) : tk::RGB(237, 243, 254);
      EXPECT_EQ(g.Fills()[0], (tk::Graphics::Fill{expected, 0, 0, 80, 17})) << list->name() << " " << row;
    }
  }
}

}  // namespace
}  // namespace orv::testing
