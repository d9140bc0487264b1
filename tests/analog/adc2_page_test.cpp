// The ADC2 page through the whole window: the live acquisition, precharge and
// total times with their caution picture, the clock-source row, and the ADC
// clock list that only "Calculate" builds. Expected texts are worked out by
// hand from the formulas (times = count / clock; Fad = clock / 2(n + 1)).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analog/adc2.h"
#include "app_fixture.h"
#include "list_check.h"
#include "toolkit/controls.h"

namespace orv::testing {
namespace {

const std::string kMicro = " \u00B5s";

class Adc2Page : public AppFixture {
 protected:
  tk::TextField& Acq() { return win().TextField_adc2_acq(); }
  tk::TextField& Pre() { return win().TextField_adc2_pre(); }
  tk::TextField& Other() { return win().TextField_adc2_other(); }

  // The three time labels.
  std::vector<std::string> Times() {
    return {win().Label_adc2_acq().Text(), win().Label_adc2_pre().Text(), win().Label_adc2_sum().Text()};
  }
  bool Caution() {
    const auto& backdrop = win().Canvas_adc2().Backdrop();
    if (backdrop == nullptr) return false;
    EXPECT_EQ(backdrop, global::Icon_caution());
    return true;
  }
  tk::Listbox& Calculate() {
    win().BevelButton_c_calculate().UserPush();
    return win().Listbox_adc2();
  }
};

using Strings = std::vector<std::string>;
using Adc2Inputs = AppFixture;

TEST_F(Adc2Inputs, CountWheelStopsAtTheLimit) {
  tk::TextField& acq = win().TextField_adc2_acq();
  acq.UserEdit("8190");
  acq.UserWheel(0, 0, 0, -1);
  acq.UserWheel(0, 0, 0, -1);
  EXPECT_EQ(acq.Text(), "8191");
  EXPECT_EQ(app().p_adc2_acq, "8191");
}

// --- the live times ------------------------------------------------------------------

TEST_F(Adc2Page, TimesFollowTheCounts) {
  ASSERT_EQ(win().fosc, 8000000u);
  // A change to the design value computes the design texts.
  Acq().UserEdit("8000");
  EXPECT_EQ(Times(), (Strings{"1.000000 ms", "1.000000 ms", "2.000000 ms"}));
  EXPECT_FALSE(Caution());

  // Above the limit: 9999 becomes 8191 and the times are those of 8191
  // periods of 125 ns.
  Acq().UserEdit("9999");
  Pre().UserEdit("8192");
  EXPECT_EQ(Acq().Text(), "8191");
  EXPECT_EQ(Pre().Text(), "8191");
  EXPECT_EQ(app().p_adc2_acq, "8191");
  EXPECT_EQ(app().p_adc2_pre, "8191");
  EXPECT_EQ(Times(), (Strings{"1.023875 ms", "1.023875 ms", "2.047750 ms"}));

  // A count with a fraction is used as it is: 100.5 x 125 ns. The sum,
  // 1.0364375 ms in decimal, is a double just above that tie (worked out in
  // Python over doubles), so it rounds up.
  Acq().SetText("100.5");
  EXPECT_EQ(app().p_adc2_acq, "100.5");
  EXPECT_EQ(app().p_adc2_pre, "8191");
  EXPECT_EQ(Times(), (Strings{"12.562500" + kMicro, "1.023875 ms", "1.036438 ms"}));
}

TEST_F(Adc2Page, CautionForAPrechargeWithoutAcquisition) {
  Pre().UserEdit("8000");
  Acq().UserEdit("");
  EXPECT_EQ(app().p_adc2_acq, "");
  EXPECT_EQ(Times(), (Strings{"0.000000 ns", "1.000000 ms", "1.000000 ms"}));
  EXPECT_TRUE(Caution());

  // Any acquisition removes it at once, and so does no precharge.
  Acq().UserEdit("1");
  EXPECT_FALSE(Caution());
  Acq().UserEdit("0");
  EXPECT_TRUE(Caution());
  Pre().UserEdit("0");
  EXPECT_EQ(Times(), (Strings{"0.000000 ns", "0.000000 ns", "0.000000 ns"}));
  EXPECT_FALSE(Caution());

  // A fraction of a precharge warns; a negative one (from a settings file) never.
  Pre().SetText("0.5");
  EXPECT_TRUE(Caution());
  Pre().SetText("-5");
  EXPECT_FALSE(Caution());
  EXPECT_EQ(Times(), (Strings{"0.000000 ns", "-625.000000 ns", "-625.000000 ns"}));
}

TEST_F(Adc2Page, TotalIsTheSumOfTheTwoTimes) {
  // 1e-6 + 999e-6 s falls just below a millisecond.
  win().BevelButton_c_1M().UserPush();
  Acq().UserEdit("1");
  Pre().UserEdit("999");
  EXPECT_EQ(Times(), (Strings{"1.000000" + kMicro, "999.000000" + kMicro, "1000.000000" + kMicro}));
}

// --- the clock source ----------------------------------------------------------------

TEST_F(Adc2Page, OscillatorFeedsTheTimesWhileFoscIsChosen) {
  win().BevelButton_c_32M().UserPush();
  Acq().UserEdit("16");
  Pre().UserEdit("16");
  EXPECT_EQ(Times(), (Strings{"500.000000 ns", "500.000000 ns", "1.000000" + kMicro}));

  // The Other clock (8 MHz) once chosen; a new Fosc then changes nothing.
  win().RadioButton_adc_other().UserClick();
  EXPECT_EQ(app().p_adc2_radio, "1");
  EXPECT_EQ(Times(), (Strings{"2.000000" + kMicro, "2.000000" + kMicro, "4.000000" + kMicro}));
  win().BevelButton_c_12M().UserPush();
  EXPECT_EQ(Times(), (Strings{"2.000000" + kMicro, "2.000000" + kMicro, "4.000000" + kMicro}));

  // The Other entry counts only while chosen.
  Other().UserEdit("16000000");
  EXPECT_EQ(Times(), (Strings{"1.000000" + kMicro, "1.000000" + kMicro, "2.000000" + kMicro}));

  win().RadioButton_adc2_fosc().UserClick();
  EXPECT_EQ(app().p_adc2_radio, "0");
  // 16 / 12 MHz = 1.3333 us.
  EXPECT_EQ(Times(), (Strings{"1.333333" + kMicro, "1.333333" + kMicro, "2.666667" + kMicro}));
  Other().UserEdit("1000");
  EXPECT_EQ(Times(), (Strings{"1.333333" + kMicro, "1.333333" + kMicro, "2.666667" + kMicro}));
}

TEST_F(Adc2Page, ZeroOtherClockBecomesOneHertz) {
  win().RadioButton_adc_other().UserClick();
  for (const char* typed : {"", "0", "0.7"}) {
    SCOPED_TRACE(typed);
    Other().SetText(typed);
    EXPECT_EQ(Other().Text(), "1");
    EXPECT_EQ(app().p_adc2_other, "1");
    EXPECT_EQ(win().Label_adc2_other().Text(), "1.000000");
    EXPECT_EQ(win().Label_adc2_otherstuffix().Text(), "Hz");
    // 8000 periods of one second.
    EXPECT_EQ(Times(), (Strings{"8.000000 ks", "8.000000 ks", "16.000000 ks"}));
  }
}

TEST_F(Adc2Page, ChoosingOtherWithAZeroEntry) {
  // With Fosc chosen a zero entry is only stored and echoed.
  Other().UserEdit("0");
  EXPECT_EQ(Other().Text(), "0");
  EXPECT_EQ(app().p_adc2_other, "0");
  EXPECT_EQ(win().Label_adc2_other().Text(), "0.000000");
  Acq().UserEdit("8000");
  EXPECT_EQ(Times(), (Strings{"1.000000 ms", "1.000000 ms", "2.000000 ms"}));

  win().RadioButton_adc_other().UserClick();
  EXPECT_EQ(app().p_adc2_radio, "1");
  EXPECT_EQ(Other().Text(), "1");
  EXPECT_EQ(app().p_adc2_other, "1");
  EXPECT_EQ(Times(), (Strings{"8.000000 ks", "8.000000 ks", "16.000000 ks"}));

  // Back on Fosc the entry keeps its "1".
  win().RadioButton_adc2_fosc().UserClick();
  EXPECT_EQ(Other().Text(), "1");
  EXPECT_EQ(Times(), (Strings{"1.000000 ms", "1.000000 ms", "2.000000 ms"}));
}

TEST_F(Adc2Page, OtherClockInWholeHertzOfThirtyTwoBits) {
  win().RadioButton_adc_other().UserClick();
  Acq().UserEdit("8000");
  // -5 reads as 2^32 - 5 Hz and is kept; 8000 / 4294967291 s = 1.862645 us.
  Other().SetText("-5");
  EXPECT_EQ(Other().Text(), "-5");
  EXPECT_EQ(Times(), (Strings{"1.862645" + kMicro, "1.862645" + kMicro, "3.725290" + kMicro}));
  // 2^32 is out of range: 2^31 Hz.
  Other().SetText("4294967296");
  EXPECT_EQ(Times(), (Strings{"3.725290" + kMicro, "3.725290" + kMicro, "7.450581" + kMicro}));
  // A fraction is cut off: 12.9 -> 12 Hz, 8000 / 12 s.
  Other().SetText("12.9");
  EXPECT_EQ(Times(), (Strings{"666.666667 s", "666.666667 s", "1.333333 ks"}));
}

// --- the list -------------------------------------------------------------------------

TEST_F(Adc2Page, ListEqualsThePureRows) {
  tk::Listbox& list = Calculate();
  std::vector<adc2::Row> rows{adc2::HeadingRow()};
  for (std::uint8_t n = 0; n < adc2::kDividerSettings; ++n) rows.push_back(adc2::DividerRow(8e6, n));
  EXPECT_TRUE(ListIs(list, rows));
  // Pinned by hand at both ends: the rows above are the ones worked out for 8 MHz.
  EXPECT_EQ(list.Cell(1, 1), "250.000000 ns");
  EXPECT_EQ(list.Cell(1, 2), "4 000 000.000000");
  EXPECT_EQ(list.Cell(64, 0), "63");
  EXPECT_EQ(list.Cell(64, 1), "16.000000" + kMicro);
  EXPECT_EQ(list.Cell(64, 2), "62 500.000000");
}

TEST_F(Adc2Page, ListFollowsItsClockOnlyOnCalculate) {
  // The Other clock at 8 MHz gives the rows of Fosc 8 MHz, whatever Fosc is.
  const std::vector<std::string> at8MHz = CellTexts(Calculate());
  win().BevelButton_c_48M().UserPush();
  win().RadioButton_adc_other().UserClick();
  tk::Listbox& list = Calculate();
  EXPECT_EQ(CellTexts(list), at8MHz);

  // Neither the choice nor the entry rebuilds it.
  Other().UserEdit("1000");
  win().RadioButton_adc2_fosc().UserClick();
  Acq().UserEdit("1");
  EXPECT_EQ(CellTexts(list), at8MHz);

  // Fosc chosen with a zero Other entry: the entry is left alone.
  Other().UserEdit("0");
  Calculate();
  EXPECT_EQ(Other().Text(), "0");
  ASSERT_EQ(list.ListCount(), 65);
  // 48 MHz / 2 and / 128.
  EXPECT_EQ(list.Cell(1, 1), "41.666667 ns");
  EXPECT_EQ(list.Cell(1, 2), "24 000 000.000000");
  EXPECT_EQ(list.Cell(64, 1), "2.666667" + kMicro);
  EXPECT_EQ(list.Cell(64, 2), "375 000.000000");
}

// Every handler path turns a zero Other entry into "1" at once, so only code
// can leave "Other:" chosen with the entry at 0: the entry's handler is
// detached for that one write. "Calculate" then replaces it after the heading
// row and before the first data row.
TEST_F(Adc2Page, CalculateTurnsAZeroOtherClockIntoOneHertz) {
  Acq().UserEdit("8000");
  win().RadioButton_adc_other().UserClick();
  const tk::TextField::TextChangeHandler handler = Other().on_text_change;
  Other().on_text_change = {};
  Other().SetText("0");

  // The real handler, noting how many rows the list holds when it runs.
  struct Spy {
    tk::TextField::TextChangeHandler handler;
    tk::Listbox* list;
    std::vector<std::int64_t> rows;
  } spy{handler, &win().Listbox_adc2(), {}};
  Other().on_text_change = tk::TextField::TextChangeHandler(&spy, [](void* object, tk::TextField& field) {
    Spy& s = *static_cast<Spy*>(object);
    s.rows.push_back(s.list->ListCount());
    s.handler(field);
  });
  tk::Listbox& list = Calculate();
  Other().on_text_change = handler;

  EXPECT_EQ(spy.rows, (std::vector<std::int64_t>{1}));
  EXPECT_EQ(Other().Text(), "1");
  EXPECT_EQ(app().p_adc2_other, "1");
  EXPECT_EQ(win().Label_adc2_other().Text(), "1.000000");
  EXPECT_EQ(win().Label_adc2_otherstuffix().Text(), "Hz");
  EXPECT_EQ(Times(), (Strings{"8.000000 ks", "8.000000 ks", "16.000000 ks"}));
  // The table for 1 Hz: Fad 1/2 to 1/128 Hz.
  ASSERT_EQ(list.ListCount(), 65);
  EXPECT_EQ(list.Cell(0, 0), "ADCLK");
  EXPECT_EQ(list.Cell(1, 1), "2.000000 s");
  EXPECT_EQ(list.Cell(1, 2), "0.500000");
  EXPECT_EQ(list.Cell(64, 1), "128.000000 s");
  EXPECT_EQ(list.Cell(64, 2), "0.007812");
}

}  // namespace
}  // namespace orv::testing
