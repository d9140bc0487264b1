// The TMR1 page through the whole window: its handlers store the settings,
// hold the preload to 16 bits and recompute the interrupt timing for the
// chosen clock; "Calculate" fills its list. Expected texts are worked out by
// hand from the timer's formulas.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "list_check.h"
#include "timers/timer1.h"
#include "toolkit/controls.h"

namespace orv::testing {
namespace {

const std::string kMicro = " \u00B5s";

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

class Timer1Page : public AppFixture {
 protected:
  std::string Freq() { return win().Label_tmr1_int_freq().Text(); }
  std::string Period() { return win().Label_tmr1_int_period().Text(); }
  tk::TextField& Other() { return win().TextField_tmr1_other(); }
  tk::TextField& Preload() { return win().TextField_tmr1_preload(); }
  tk::PopupMenu& Prescaler() { return win().PopupMenu_tmr1_prescaler(); }

  tk::Listbox& Calculate() {
    win().BevelButton_c_calculate().UserPush();
    return win().Listbox_tmr1();
  }
  std::vector<std::string> Cells() { return CellTexts(win().Listbox_tmr1()); }
};

// --- live interrupt timing ---------------------------------------------------------

TEST_F(Timer1Page, EveryChoiceIsStoredAndRecalculates) {
  ASSERT_EQ(win().fosc, 8000000u);
  Other().UserEdit("4000000");
  // Fosc is chosen: the Other entry moves nothing yet.
  EXPECT_EQ(Freq(), "122.070312 Hz");

  struct Step {
    const char* what;
    std::function<void()> choose;
    const char* radio;
    const char* prescaler;
    const char* freq;
    std::string period;
  };
  const Step steps[] = {
      // 2e6 / 65536 Hz.
      {"Fosc/4", [&] { win().RadioButton_tmr1_fosc4().UserClick(); }, "1", "0", "30.517578 Hz", "32.768000 ms"},
      // 2e6 / 8 / 65536 Hz.
      {"1:8", [&] { Prescaler().UserChoose(3); }, "1", "3", "3.814697 Hz", "262.144000 ms"},
      // 8e6 / 8 / 65536 Hz.
      {"Fosc", [&] { win().RadioButton_tmr1_fosc().UserClick(); }, "0", "3", "15.258789 Hz", "65.536000 ms"},
      // 4e6 / 8 / 65536 Hz.
      {"Other", [&] { win().RadioButton_tmr1_other().UserClick(); }, "2", "3", "7.629395 Hz", "131.072000 ms"},
      // 4e6 / 65536 Hz.
      {"1:1", [&] { Prescaler().UserChoose(0); }, "2", "0", "61.035156 Hz", "16.384000 ms"},
      // A wheel step to 1:2: 4e6 / 2 / 65536 Hz.
      {"wheel", [&] { Prescaler().UserWheel(0, 0, 0, 1); }, "2", "1", "30.517578 Hz", "32.768000 ms"},
      // The button already chosen: the same code, the same texts.
      {"Other again", [&] { win().RadioButton_tmr1_other().UserClick(); }, "2", "1", "30.517578 Hz", "32.768000 ms"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.choose();
    EXPECT_EQ(app().p_tmr1_radio, s.radio);
    EXPECT_EQ(app().p_tmr1_prescaler, s.prescaler);
    EXPECT_EQ(Freq(), s.freq);
    EXPECT_EQ(Period(), s.period);
  }
}

TEST_F(Timer1Page, PreloadShortensTheCount) {
  // Fosc/4, 1:8, preload 3036: 2e6 / 8 / 62500 = 4 Hz.
  win().RadioButton_tmr1_fosc4().UserClick();
  Prescaler().UserChoose(3);
  Preload().UserEdit("3036");
  EXPECT_EQ(win().Label_tmr1_preload_hex().Text(), "0x0BDC");
  EXPECT_EQ(Freq(), "4.000000 Hz");
  EXPECT_EQ(Period(), "250.000000 ms");

  // Typed above the register, the count is one: the prescaled clock itself.
  Preload().UserEdit("70000");
  EXPECT_EQ(Preload().Text(), "65535");
  EXPECT_EQ(Freq(), "250 000.000000 Hz");
  EXPECT_EQ(Period(), "4.000000" + kMicro);

  // An empty entry counts from 0 and stays empty.
  Preload().UserEdit("");
  EXPECT_EQ(Preload().Text(), "");
  EXPECT_EQ(Freq(), "3.814697 Hz");
}

TEST_F(Timer1Page, EachClockFollowsOnlyWhileChosen) {
  // Fosc chosen: a new oscillator counts, the Other entry does not.
  win().TextField_c_fosc().UserEdit("64000000");
  Preload().UserEdit("65535");
  EXPECT_EQ(Freq(), "64 000 000.000000 Hz");
  EXPECT_EQ(Period(), "15.625000 ns");
  Other().UserEdit("32768");
  EXPECT_EQ(Freq(), "64 000 000.000000 Hz");

  // Other chosen: 32768 / (65536 - 32768) = 1 Hz, and the oscillator no longer counts.
  Preload().UserEdit("32768");
  win().RadioButton_tmr1_other().UserClick();
  EXPECT_EQ(Freq(), "1.000000 Hz");
  EXPECT_EQ(Period(), "1.000000 s");
  win().BevelButton_c_1M().UserPush();
  EXPECT_EQ(win().fosc, 1000000u);
  EXPECT_EQ(Freq(), "1.000000 Hz");

  // An emptied Other clock is used as it is: no frequency, an infinite period.
  Other().UserEdit("");
  EXPECT_EQ(app().p_tmr1_other, "");
  EXPECT_EQ(Other().Text(), "");
  EXPECT_EQ(Freq(), "0.000000 Hz");
  EXPECT_EQ(Period(), "inf Ms");
  Other().UserEdit("0");
  EXPECT_EQ(Period(), "inf Ms");
  Other().UserEdit("65536");
  EXPECT_EQ(Freq(), "2.000000 Hz");

  // Back on Fosc/4 the oscillator set meanwhile counts: 250000 / 32768 Hz.
  win().RadioButton_tmr1_fosc4().UserClick();
  EXPECT_EQ(Freq(), "7.629395 Hz");
  EXPECT_EQ(Period(), "131.072000 ms");
}

TEST_F(Timer1Page, PopupWithoutSelectionGivesDefinedTexts) {
  // Only a settings file can select nothing; the ratio then reads 0.
  Prescaler().SetListIndex(-1);
  EXPECT_EQ(app().p_tmr1_prescaler, "-1");
  EXPECT_EQ(Freq(), "inf Hz");
  EXPECT_EQ(Period(), "0.000000 ns");
}

// --- the table ----------------------------------------------------------------------

TEST_F(Timer1Page, TableEqualsThePureRowsForEachSource) {
  Other().UserEdit("1000000");
  struct Case {
    tk::RadioButton& button;
    double clock;  // Fosc 8 MHz; the Other entry at 1 MHz
    const char* name;
  };
  const Case cases[] = {
      {win().RadioButton_tmr1_fosc(), 8e6, "Fosc"},
      {win().RadioButton_tmr1_fosc4(), 2e6, "Fosc/4"},
      {win().RadioButton_tmr1_other(), 1e6, "Other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.button.UserClick();
    EXPECT_TRUE(ListIs(Calculate(), timer1::Table(c.clock, c.name)));
  }
  // Hand-worked cells of the last table, Other at 1 MHz, 1:8: 1e6 / 524288 Hz.
  tk::Listbox& list = win().Listbox_tmr1();
  EXPECT_EQ(list.Cell(4, 1), "1:8");
  EXPECT_EQ(list.Cell(4, 2), "1.907349");
  EXPECT_EQ(list.Cell(4, 3), "524.288000 ms");
  EXPECT_EQ(list.Cell(4, 4), "8.000000" + kMicro);
}

TEST_F(Timer1Page, TableFollowsTheClockOnlyAndOnlyOnCalculate) {
  Calculate();
  const std::vector<std::string> first = Cells();
  ASSERT_EQ(first.size(), 25u);
  EXPECT_EQ(first[5 + 2], "122.070312");

  // Inputs changed after "Calculate" leave the list as it was.
  win().RadioButton_tmr1_fosc4().UserClick();
  win().TextField_c_fosc().UserEdit("4000000");
  Prescaler().UserChoose(2);
  Preload().UserEdit("1234");
  win().CheckBox_c_All().UserClick();
  EXPECT_EQ(Cells(), first);

  // The next "Calculate" takes the new clock, 1 MHz, and ignores the rest:
  // its 1:1 row is Fosc 8 MHz's 1:8 row under another name.
  Calculate();
  const std::vector<std::string> second = Cells();
  ASSERT_EQ(second.size(), 25u);
  EXPECT_EQ(second[5 + 0], "Fosc/4");
  EXPECT_EQ(second[5 + 1], "1:1");
  for (std::size_t c = 2; c < 5; ++c) EXPECT_EQ(second[5 + c], first[20 + c]) << c;
}

TEST_F(Timer1Page, CalculateTurnsAZeroOtherClockIntoOneHertz) {
  win().RadioButton_tmr1_other().UserClick();
  Other().UserEdit("0");
  EXPECT_EQ(Period(), "inf Ms");

  tk::Listbox& list = Calculate();
  EXPECT_EQ(Other().Text(), "1");
  EXPECT_EQ(app().p_tmr1_other, "1");
  // The entry's handler ran the timing for 1 Hz: 1 / 65536 Hz.
  EXPECT_EQ(Freq(), "0.000015 Hz");
  EXPECT_EQ(Period(), "65.536000 ks");
  ASSERT_EQ(list.ListCount(), 5);
  const char* frequencies[] = {"0.000015", "0.000008", "0.000004", "0.000002"};
  const char* periods[] = {"65.536000 ks", "131.072000 ks", "262.144000 ks", "524.288000 ks"};
  const char* bits[] = {"1.000000 s", "2.000000 s", "4.000000 s", "8.000000 s"};
  for (std::int64_t r = 1; r < 5; ++r) {
    EXPECT_EQ(list.Cell(r, 0), "Other");
    EXPECT_EQ(list.Cell(r, 2), frequencies[r - 1]);
    EXPECT_EQ(list.Cell(r, 3), periods[r - 1]);
    EXPECT_EQ(list.Cell(r, 4), bits[r - 1]);
  }

  // A zero clock that reaches the table all the same still gives five rows.
  Other().SetText("0");
  list.DeleteAllRows();
  win().Calculate_Timer1();
  ASSERT_EQ(list.ListCount(), 5);
  EXPECT_EQ(list.Cell(4, 2), "0.000000");
  EXPECT_EQ(list.Cell(4, 3), "inf Ms");
  EXPECT_EQ(list.Cell(4, 4), "inf Ms");
}

}  // namespace
}  // namespace orv::testing
