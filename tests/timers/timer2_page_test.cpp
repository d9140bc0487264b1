// The TMR2 page through the whole window: its inputs are only stored (and the
// Other clock echoed); "Calculate" reads the clock choice, the prescaler set
// and "All" and fills the list. Expected texts are worked out by hand.
#include <string>
#include <vector>

#include "app_fixture.h"
#include "list_check.h"
#include "timers/timer2.h"
#include "toolkit/controls.h"

namespace orv::testing {
namespace {

const std::string kMicro = " \u00B5s";

class Timer2Page : public AppFixture {
 protected:
  tk::Listbox& List() { return win().Listbox_tmr2(); }
  tk::TextField& Other() { return win().TextField_tmr2_other(); }
  tk::Listbox& Calculate() {
    win().BevelButton_c_calculate().UserPush();
    return List();
  }
  std::vector<std::string> Texts() { return CellTexts(List()); }
};

using Tmr2Inputs = Timer2Page;

TEST_F(Tmr2Inputs, PrescalerSetIsStoredAsItsIndex) {
  tk::PopupMenu& sets = win().PopupMenu_tmr2();
  sets.UserChoose(2);
  EXPECT_EQ(app().p_tmr2_popup, "2");
  sets.UserWheel(0, 0, 0, -1);
  EXPECT_EQ(app().p_tmr2_popup, "1");
}

TEST_F(Tmr2Inputs, OtherClockOfABillionHertzStaysInMegahertz) {
  // Only code (a settings file) writes ten digits past the entry's mask.
  Other().SetText("1000000000");
  EXPECT_EQ(app().p_tmr2_other, "1000000000");
  EXPECT_EQ(win().Label_tmr2_other().Text(), "1000.000000");
  EXPECT_EQ(win().Label_tmr2_otherstuffix().Text(), "MHz");
}

TEST_F(Timer2Page, ListEqualsThePureRows) {
  // The design inputs: Fosc 8 MHz, prescalers 1, 4, 16, "All" off.
  EXPECT_TRUE(ListIs(Calculate(), timer2::TableRows(8e6, 0, false)));

  // The largest list: Fosc/4, the eight prescalers, "All" on.
  win().RadioButton_tmr2_fosc4().UserClick();
  win().PopupMenu_tmr2().UserChoose(2);
  win().CheckBox_c_All().UserClick();
  EXPECT_TRUE(ListIs(Calculate(), timer2::TableRows(2e6, 2, true)));
}

TEST_F(Timer2Page, DesignInputs) {
  tk::Listbox& list = Calculate();
  ASSERT_EQ(list.ListCount(), 395);
  EXPECT_EQ(list.Cell(0, 2), "Prescaler");
  EXPECT_EQ(list.Cell(0, 3), "Bit time");
  EXPECT_EQ(list.Cell(1, 2), "1:1");
  EXPECT_EQ(list.Cell(1, 3), "125.000000 ns");
  EXPECT_EQ(list.Cell(3, 3), "2.000000" + kMicro);
  EXPECT_EQ(list.Cell(5, 0), "Prescaler");
  EXPECT_EQ(list.Cell(5, 4), "Int. period");
  // 8e6 / 2 Hz and 250 ns.
  const char* row6[] = {"1:1", "1:1", "1", "4 000 000", "250.000000 ns"};
  for (std::int64_t c = 0; c < 5; ++c) EXPECT_EQ(list.Cell(6, c), row6[c]) << c;
  // 8e6 / 16 / 16 / 250 = 125 Hz, 8 ms.
  const char* last[] = {"1:16", "1:16", "249", "125", "8.000000 ms"};
  for (std::int64_t c = 0; c < 5; ++c) EXPECT_EQ(list.Cell(394, c), last[c]) << c;
  EXPECT_EQ(list.ScrollPosition(), 0);

  // A second "Calculate" starts from an empty list.
  Calculate();
  EXPECT_EQ(list.ListCount(), 395);
}

TEST_F(Timer2Page, ClockSourceFeedsTheTable) {
  // Fosc/4 of 8 MHz: 2 MHz.
  win().RadioButton_tmr2_fosc4().UserClick();
  tk::Listbox& list = Calculate();
  EXPECT_EQ(list.Cell(1, 3), "500.000000 ns");
  EXPECT_EQ(list.Cell(6, 3), "1 000 000");
  EXPECT_EQ(list.Cell(6, 4), "1.000000" + kMicro);

  // The Other clock as typed: 1 / 32768 s = 30.517578125 us; 16384 Hz at
  // period register 1.
  win().RadioButton_tmr2_other().UserClick();
  Other().UserEdit("32768");
  Calculate();
  EXPECT_EQ(list.Cell(1, 3), "30.517578" + kMicro);
  EXPECT_EQ(list.Cell(6, 3), "16 384");

  // 1 Hz: no whole hertz anywhere, only the bit times and the headings.
  Other().UserEdit("1");
  Calculate();
  ASSERT_EQ(list.ListCount(), 8);
  EXPECT_EQ(list.Cell(3, 3), "16.000000 s");

  // An empty entry is not replaced: a clock of 0 lists every setting at 0 Hz.
  Other().UserEdit("");
  Calculate();
  EXPECT_EQ(Other().Text(), "");
  EXPECT_EQ(app().p_tmr2_other, "");
  ASSERT_EQ(list.ListCount(), 12342);
  EXPECT_EQ(list.Cell(1, 3), "inf Ms");
  EXPECT_EQ(list.Cell(6, 3), "0");
  EXPECT_EQ(list.Cell(6, 4), "inf Ms");

  // The oscillator counts again once "Fosc" is chosen: 4 MHz / 2.
  win().TextField_c_fosc().UserEdit("4000000");
  win().RadioButton_tmr2_fosc().UserClick();
  Calculate();
  EXPECT_EQ(list.Cell(1, 3), "250.000000 ns");
  EXPECT_EQ(list.Cell(6, 3), "2 000 000");
}

TEST_F(Timer2Page, InputsWaitForTheNextCalculate) {
  Calculate();
  const std::vector<std::string> before = Texts();

  win().RadioButton_tmr2_other().UserClick();
  Other().UserEdit("1");
  win().PopupMenu_tmr2().UserChoose(1);
  win().CheckBox_c_All().UserClick();
  win().TextField_c_fosc().UserEdit("16000000");
  EXPECT_EQ(Texts(), before);

  // "All" on, four prescalers at 1 Hz: every setting listed.
  Calculate();
  EXPECT_EQ(List().ListCount(), 16456);
  EXPECT_EQ(List().Cell(7, 3), "0.500000");
}

TEST_F(Timer2Page, NoPrescalerSetSelected) {
  // Only a settings file selects nothing.
  win().PopupMenu_tmr2().SetListIndex(-1);
  EXPECT_EQ(app().p_tmr2_popup, "-1");
  tk::Listbox& list = Calculate();
  ASSERT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.Cell(0, 3), "Bit time");
  EXPECT_EQ(list.Cell(1, 0), "");
  EXPECT_EQ(list.Cell(2, 0), "Prescaler");
}

}  // namespace
}  // namespace orv::testing
