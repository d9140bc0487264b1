// The TMR0 page through the whole window: its handlers store the settings,
// hold the preload within the mode, echo the Other clock and recompute the
// interrupt timing; "Calculate" fills its list. Expected texts are worked out
// by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "list_check.h"
#include "timers/timer0.h"
#include "toolkit/controls.h"

namespace orv::testing {
namespace {

const std::string kMicro = " \u00B5s";

class Timer0Page : public AppFixture {
 protected:
  std::string Freq() { return win().Label_tmr0_int_freq().Text(); }
  std::string Period() { return win().Label_tmr0_int_period().Text(); }
  std::string Hex() { return win().Label_tmr0_preload_hex().Text(); }
  tk::TextField& Preload() { return win().TextField_tmr0_preload(); }
  tk::TextField& Other() { return win().TextField_tmr0_other(); }

  tk::Listbox& Calculate() {
    win().BevelButton_c_calculate().UserPush();
    return win().Listbox_tmr0();
  }
  // Empties the list and builds the table alone, past the button's zero guard.
  tk::Listbox& BuildTable() {
    tk::Listbox& list = win().Listbox_tmr0();
    list.DeleteAllRows();
    win().Calculate_Timer0();
    return list;
  }
};

// --- clock source ------------------------------------------------------------------

TEST_F(Timer0Page, ClockChoiceIsStoredAndRecalculates) {
  ASSERT_EQ(win().fosc, 8000000u);
  win().RadioButton_tmr0_other().UserClick();
  EXPECT_FALSE(win().RadioButton_tmr0_fosc4().Value());
  EXPECT_EQ(app().p_tmr0_radio, "1");
  // Other clock 8 MHz: 8e6 / 256 = 31250 Hz, 32 us.
  EXPECT_EQ(Freq(), "31 250.000000 Hz");
  EXPECT_EQ(Period(), "32.000000" + kMicro);

  win().RadioButton_tmr0_fosc4().UserClick();
  EXPECT_EQ(app().p_tmr0_radio, "0");
  // Fosc / 4 = 2 MHz: 7812.5 Hz, 128 us.
  EXPECT_EQ(Freq(), "7 812.500000 Hz");
  EXPECT_EQ(Period(), "128.000000" + kMicro);

  // A second click on the chosen button stores and computes the same.
  win().RadioButton_tmr0_fosc4().UserClick();
  EXPECT_EQ(app().p_tmr0_radio, "0");
  EXPECT_EQ(Freq(), "7 812.500000 Hz");
}

TEST_F(Timer0Page, OtherEntryEchoesItsFrequency) {
  struct Case {
    const char* text;
    const char* number;
    const char* unit;
  };
  const Case cases[] = {
      {"999", "999.000000", "Hz"},    {"1000", "1.000000", "kHz"},    {"999999", "999.999000", "kHz"},
      {"1000000", "1.000000", "MHz"}, {"8000000", "8.000000", "MHz"}, {"999999999", "999.999999", "MHz"},
      {"", "0.000000", "Hz"},         {"0", "0.000000", "Hz"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Other().UserEdit(c.text)) << c.text;
    // Stored as typed, a zero or an empty entry included.
    EXPECT_EQ(app().p_tmr0_other, c.text);
    EXPECT_EQ(win().Label_tmr0_other().Text(), c.number) << c.text;
    EXPECT_EQ(win().Label_tmr0_otherstuffix().Text(), c.unit) << c.text;
  }
}

TEST_F(Timer0Page, OtherEntryRecalculatesOnlyWhileChosen) {
  // Fosc/4 chosen: the entry's change leaves the timing alone.
  Other().UserEdit("32768");
  EXPECT_EQ(Freq(), "7 812.500000 Hz");

  win().RadioButton_tmr0_other().UserClick();
  EXPECT_EQ(Freq(), "128.000000 Hz");
  EXPECT_EQ(Period(), "7.812500 ms");

  // A zero clock is used as it is: no frequency, an infinite period.
  Other().UserEdit("");
  EXPECT_EQ(Freq(), "0.000000 Hz");
  EXPECT_EQ(Period(), "inf Ms");

  // A wheel step writes "1" back and recalculates: 1 Hz / 256.
  Other().UserWheel(0, 0, 0, -1);
  EXPECT_EQ(Other().Text(), "1");
  EXPECT_EQ(Freq(), "0.003906 Hz");
  EXPECT_EQ(Period(), "256.000000 s");
}

TEST_F(Timer0Page, OscillatorFeedsTheTimingWhileFoscOverFourIsChosen) {
  // Fosc 32 MHz: 8e6 / 256 Hz.
  win().TextField_c_fosc().UserEdit("32000000");
  EXPECT_EQ(Freq(), "31 250.000000 Hz");
  EXPECT_EQ(Period(), "32.000000" + kMicro);

  // 8e6 / 8 / 10 / (65536 - 3036) = 1.6 Hz.
  win().PopupMenu_tmr0_mode().UserChoose(1);
  win().PopupMenu_tmr0_prescaler().UserChoose(3);
  win().PopupMenu_tmr0_postscaler().UserChoose(9);
  Preload().UserEdit("3036");
  EXPECT_EQ(Freq(), "1.600000 Hz");
  EXPECT_EQ(Period(), "625.000000 ms");

  // With the Other clock chosen, a new Fosc leaves the timing as it is.
  win().RadioButton_tmr0_other().UserClick();
  const std::string freq = Freq();
  win().BevelButton_c_16M().UserPush();
  EXPECT_EQ(win().fosc, 16000000u);
  EXPECT_EQ(Freq(), freq);

  // Back on Fosc/4 the new Fosc counts: 4e6 / 8 / 10 / 62500 = 0.8 Hz.
  win().RadioButton_tmr0_fosc4().UserClick();
  EXPECT_EQ(Freq(), "0.800000 Hz");
  EXPECT_EQ(Period(), "1.250000 s");
}

TEST_F(Timer0Page, CalculateTurnsAZeroOtherClockIntoOneHertz) {
  win().RadioButton_tmr0_other().UserClick();
  Other().UserEdit("0");
  EXPECT_EQ(Period(), "inf Ms");

  tk::Listbox& list = Calculate();
  EXPECT_EQ(Other().Text(), "1");
  EXPECT_EQ(app().p_tmr0_other, "1");
  // The entry's handler ran the timing for 1 Hz: 1 / 256 Hz, 256 s.
  EXPECT_EQ(Freq(), "0.003906 Hz");
  EXPECT_EQ(Period(), "256.000000 s");
  // And the table used 1 Hz too.
  ASSERT_EQ(list.ListCount(), 602);
  EXPECT_EQ(list.Cell(2, 3), "0.003906");
  EXPECT_EQ(list.Cell(2, 4), "256.000000 s");
  EXPECT_EQ(list.Cell(2, 5), "1.000000 s");
}

// --- mode and preload --------------------------------------------------------------

TEST_F(Timer0Page, PreloadIsHeldWithinTheMode) {
  // Typed digit by digit in 8-bit mode: 2, 25, 256 -> 255.
  const std::pair<const char*, const char*> steps[] = {{"2", "0x02"}, {"25", "0x19"}, {"256", "0xFF"}};
  for (auto [text, hex] : steps) {
    Preload().UserEdit(text);
    EXPECT_EQ(Hex(), hex) << text;
  }
  EXPECT_EQ(Preload().Text(), "255");
  EXPECT_EQ(app().p_tmr0_preload, "255");
  // One count to overflow at 2 MHz.
  EXPECT_EQ(Freq(), "2 000 000.000000 Hz");
  EXPECT_EQ(Period(), "500.000000 ns");

  // Leading zeros stay in the setting; the echo has the register's digits.
  Preload().UserEdit("007");
  EXPECT_EQ(app().p_tmr0_preload, "007");
  EXPECT_EQ(Hex(), "0x07");
  // 2e6 / (256 - 7) Hz.
  EXPECT_EQ(Freq(), "8 032.128514 Hz");

  // An empty entry counts 0 and is stored empty.
  Preload().UserEdit("");
  EXPECT_EQ(app().p_tmr0_preload, "");
  EXPECT_EQ(Hex(), "0x00");
  EXPECT_EQ(Freq(), "7 812.500000 Hz");
}

TEST_F(Timer0Page, ModeWidensTheEchoAndNarrowsThePreload) {
  Preload().UserEdit("255");
  win().PopupMenu_tmr0_mode().UserChoose(1);
  EXPECT_EQ(app().p_tmr0_mode, "1");
  // Never a correction towards 16 bit: only the echo widens.
  EXPECT_EQ(Preload().Text(), "255");
  EXPECT_EQ(app().p_tmr0_preload, "255");
  EXPECT_EQ(Hex(), "0x00FF");
  // 2e6 / (65536 - 255) Hz.
  EXPECT_EQ(Freq(), "30.636786 Hz");
  EXPECT_EQ(Period(), "32.640500 ms");

  Preload().UserEdit("65535");
  EXPECT_EQ(Hex(), "0xFFFF");
  EXPECT_EQ(Freq(), "2 000 000.000000 Hz");
  Preload().UserEdit("99999");
  EXPECT_EQ(Preload().Text(), "65535");
  EXPECT_EQ(app().p_tmr0_preload, "65535");

  // Back to 8 bit: the preload becomes the limit, and the preload handler
  // that the correction runs stores it.
  Preload().UserEdit("300");
  win().PopupMenu_tmr0_mode().UserChoose(0);
  EXPECT_EQ(app().p_tmr0_mode, "0");
  EXPECT_EQ(Preload().Text(), "255");
  EXPECT_EQ(app().p_tmr0_preload, "255");
  EXPECT_EQ(Hex(), "0xFF");
  EXPECT_EQ(Freq(), "2 000 000.000000 Hz");
}

// --- prescaler and postscaler ------------------------------------------------------

TEST_F(Timer0Page, RatiosStoreTheirIndexAndRecalculate) {
  win().PopupMenu_tmr0_prescaler().UserChoose(1);  // 1:2
  EXPECT_EQ(app().p_tmr0_prescaler, "1");
  EXPECT_EQ(Period(), "256.000000" + kMicro);

  win().PopupMenu_tmr0_postscaler().UserChoose(15);  // 1:16
  EXPECT_EQ(app().p_tmr0_postscaler, "15");
  EXPECT_EQ(Period(), "4.096000 ms");

  win().PopupMenu_tmr0_prescaler().UserChoose(8);  // 1:256
  EXPECT_EQ(app().p_tmr0_prescaler, "8");
  win().PopupMenu_tmr0_mode().UserChoose(1);
  // 2e6 / 256 / 16 / 65536 Hz.
  EXPECT_EQ(Freq(), "0.007451 Hz");
  EXPECT_EQ(Period(), "134.217728 s");

  // A wheel step past the first item changes nothing.
  win().PopupMenu_tmr0_postscaler().UserChoose(0);
  win().PopupMenu_tmr0_postscaler().UserWheel(0, 0, 0, -1);
  EXPECT_EQ(win().PopupMenu_tmr0_postscaler().ListIndex(), 0);
  EXPECT_EQ(app().p_tmr0_postscaler, "0");
}

TEST_F(Timer0Page, PopupWithoutSelectionGivesDefinedTexts) {
  // Only a settings file can select nothing; the ratio then reads 0.
  win().PopupMenu_tmr0_prescaler().SetListIndex(-1);
  EXPECT_EQ(app().p_tmr0_prescaler, "-1");
  EXPECT_EQ(Freq(), "inf Hz");
  EXPECT_EQ(Period(), "0.000000 ns");
}

// --- the table ----------------------------------------------------------------------

// Every line of the table plan at a clock, in list order.
std::vector<timer0::Row> PlanRows(double clock) {
  std::vector<timer0::Row> rows;
  for (const timer0::PlanLine& line : timer0::TablePlan()) rows.push_back(timer0::PlanRow(line, clock));
  return rows;
}

// The page builds its list line by line from the plan, the legacy and newer
// rows through its own row writers: the list must equal the plan's rows.
TEST_F(Timer0Page, ListEqualsThePureRows) {
  // The design inputs: Fosc/4 at 8 MHz.
  EXPECT_TRUE(ListIs(Calculate(), PlanRows(2e6)));
  // The Other clock, at a clock that is no power of ten.
  win().RadioButton_tmr0_other().UserClick();
  Other().UserEdit("32768");
  EXPECT_TRUE(ListIs(Calculate(), PlanRows(32768)));
}

void ExpectCell(tk::Listbox& list, std::int64_t row, std::int64_t column, const std::string& text, std::int64_t align,
                bool bold = false) {
  EXPECT_EQ(list.Cell(row, column), text) << row << "," << column;
  EXPECT_EQ(list.CellAlignment(row, column), align) << row << "," << column;
  EXPECT_EQ(list.CellBold(row, column), bold) << row << "," << column;
}

constexpr std::int64_t kUnset = tk::Listbox::kAlignDefault;
constexpr std::int64_t kCentre = tk::Listbox::kAlignCenter;
constexpr std::int64_t kRight = tk::Listbox::kAlignRight;

TEST_F(Timer0Page, TableAtFoscOverFour) {
  tk::Listbox& list = Calculate();
  ASSERT_EQ(list.ListCount(), 602);

  ExpectCell(list, 0, 0, "", kUnset);
  ExpectCell(list, 0, 3, "Old Timer0:", kUnset, true);
  ExpectCell(list, 24, 3, "New Timer0:", kUnset, true);
  ExpectCell(list, 314, 3, "New Timer0:", kUnset, true);

  ExpectCell(list, 1, 0, "Mode", kCentre);
  ExpectCell(list, 1, 2, "", kUnset);
  ExpectCell(list, 1, 5, "Bit time", kCentre);
  ExpectCell(list, 585, 2, "Postscaler", kCentre);
  for (std::int64_t c = 0; c < 6; ++c) ExpectCell(list, 313, c, "", kUnset);

  // Row 2: 8 bit, 1:1 at 2 MHz.
  ExpectCell(list, 2, 0, "8 bit", kCentre);
  ExpectCell(list, 2, 1, "1:1", kCentre);
  ExpectCell(list, 2, 2, "", kUnset);
  ExpectCell(list, 2, 3, "7 812.500000", kRight);
  ExpectCell(list, 2, 4, "128.000000" + kMicro, kRight);
  ExpectCell(list, 2, 5, "500.000000 ns", kRight);
  // Row 601: 16 bit, 1:32768, 1:16: 2^35 / 2e6 s.
  ExpectCell(list, 601, 0, "16 bit", kCentre);
  ExpectCell(list, 601, 1, "1:32768", kCentre);
  ExpectCell(list, 601, 2, "1:16", kCentre);
  ExpectCell(list, 601, 3, "0.000058", kRight);
  ExpectCell(list, 601, 4, "17.179869 ks", kRight);
  ExpectCell(list, 601, 5, "16.384000 ms", kRight);

  // Built again without emptying, the table follows the first one.
  win().Calculate_Timer0();
  ASSERT_EQ(list.ListCount(), 1204);
  ExpectCell(list, 602 + 2, 3, "7 812.500000", kRight);

  // "Calculate" empties the list first and takes the new Fosc: 131072 / 4 = 32768 Hz.
  win().TextField_c_fosc().UserEdit("131072");
  Calculate();
  ASSERT_EQ(list.ListCount(), 602);
  EXPECT_EQ(list.Cell(2, 3), "128.000000");
  EXPECT_EQ(list.Cell(2, 4), "7.812500 ms");
  EXPECT_EQ(list.Cell(2, 5), "30.517578" + kMicro);
}

TEST_F(Timer0Page, TableFollowsTheOtherClockOnly) {
  win().RadioButton_tmr0_other().UserClick();
  Other().UserEdit("32768");
  tk::Listbox& list = Calculate();
  EXPECT_EQ(list.Cell(2, 3), "128.000000");
  EXPECT_EQ(list.Cell(2, 4), "7.812500 ms");
  const std::vector<std::string> first = CellTexts(list);

  // Mode, ratios and preload feed the live timing only, and "All" nothing here.
  win().PopupMenu_tmr0_mode().UserChoose(1);
  win().PopupMenu_tmr0_prescaler().UserChoose(5);
  win().PopupMenu_tmr0_postscaler().UserChoose(9);
  Preload().UserEdit("1234");
  win().CheckBox_c_All().UserClick();
  Calculate();
  EXPECT_EQ(CellTexts(list), first);

  // A fraction of a hertz is kept: 1.5 / 256 Hz, 256 / 1.5 s, 1 / 1.5 s.
  Other().SetText("1.5");
  BuildTable();
  EXPECT_EQ(list.Cell(2, 3), "0.005859");
  EXPECT_EQ(list.Cell(2, 4), "170.666667 s");
  EXPECT_EQ(list.Cell(2, 5), "666.666667 ms");

  // A zero clock reaching the table: no frequency, infinite times.
  Other().SetText("0");
  BuildTable();
  EXPECT_EQ(list.ListCount(), 602);
  EXPECT_EQ(list.Cell(2, 3), "0.000000");
  EXPECT_EQ(list.Cell(2, 4), "inf Ms");
  EXPECT_EQ(list.Cell(601, 5), "inf Ms");
}

}  // namespace
}  // namespace orv::testing
