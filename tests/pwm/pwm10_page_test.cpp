// The PWM-10 page through the whole window: "Calculate" fills its list from
// the prescaler set and Fosc alone; the panel's entries are held within their
// registers, stored, and recalculate the resolution, duty ratio, dead-band
// time and the duty's register labels. Expected texts are worked out by hand.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "list_check.h"
#include "pwm/pwm10.h"
#include "toolkit/controls.h"

namespace orv::testing {
namespace {

const std::string kMicro = " \u00B5s";

class Pwm10Page : public AppFixture {
 protected:
  tk::Listbox& List() { return win().Listbox_pwm(); }
  tk::TextField& Period() { return win().TextField_pwm_pr(); }
  tk::TextField& Duty() { return win().TextField_pwm_duty(); }
  tk::TextField& DeadBand() { return win().TextField_pwm_deadband(); }

  tk::Listbox& Calculate() {
    win().BevelButton_c_calculate().UserPush();
    return List();
  }

  std::vector<std::string> Cells() { return CellTexts(List()); }

  // Resolution, duty ratio, dead-band time.
  void ExpectPanel(const char* resolution, const char* duty, const std::string& deadtime) {
    EXPECT_EQ(win().Label_pwm_resolution().Text(), resolution);
    EXPECT_EQ(win().Label_pwm_duty().Text(), duty);
    EXPECT_EQ(win().Label_pwm_deadtime().Text(), deadtime);
  }
  // High 8 bits, low 2 bits, whole value.
  void ExpectRegisters(const char* high, const char* low, const char* whole) {
    EXPECT_EQ(win().Label_pwm_ccprl().Text(), high);
    EXPECT_EQ(win().Label_pwm_ccpcon().Text(), low);
    EXPECT_EQ(win().Label_pwm_duty_hex().Text(), whole);
  }
};

// --- the result list ------------------------------------------------------------------

// The rows of the plan for a set at an oscillator frequency, in list order.
std::vector<pwm10::Row> PlanRows(std::int64_t set_index, std::uint32_t fosc) {
  std::vector<pwm10::Row> rows;
  for (const pwm10::PlanLine& line : pwm10::TablePlan(set_index)) {
    switch (line.line) {
      case pwm10::Line::Heading: rows.push_back(pwm10::Heading()); break;
      case pwm10::Line::Blank: rows.push_back(pwm10::Row{}); break;
      case pwm10::Line::Group:
        for (std::uint16_t pr = 0; pr < pwm10::kGroupRows; ++pr) {
          rows.push_back(pwm10::PeriodRow(fosc, line.prescaler, pr));
        }
        break;
    }
  }
  return rows;
}

TEST_F(Pwm10Page, ListEqualsThePureRowsForEachPrescalerSet) {
  win().TextField_c_fosc().UserEdit("20000000");
  for (std::int64_t index : {0, 1, 2}) {
    SCOPED_TRACE(index);
    win().PopupMenu_pwm().UserChoose(index);
    EXPECT_TRUE(ListIs(Calculate(), PlanRows(index, 20000000)));
  }
}

TEST_F(Pwm10Page, ListAtTheStartUpSettings) {
  EXPECT_EQ(List().ListCount(), 0) << "no list is built at start-up";
  tk::Listbox& list = Calculate();
  ASSERT_EQ(list.ListCount(), 773);
  EXPECT_EQ(list.Cell(0, 0), "Prescaler");
  EXPECT_EQ(list.Cell(0, 3), "PWM period");
  // Fosc 8 MHz, 1:1: 2e6 / (PR + 1) Hz.
  EXPECT_EQ(list.Cell(1, 0), "1:1");
  EXPECT_EQ(list.Cell(1, 1), "0");
  EXPECT_EQ(list.Cell(1, 2), "2 000 000.000000");
  EXPECT_EQ(list.Cell(1, 3), "500.000000 ns");
  for (std::int64_t c = 0; c < 4; ++c) EXPECT_EQ(list.Cell(515, c), "") << c;
  EXPECT_EQ(list.Cell(516, 2), "PWM frequency (Hz)");
  // 1:16, PR 0: 125 kHz, 8 us.
  EXPECT_EQ(list.Cell(517, 0), "1:16");
  EXPECT_EQ(list.Cell(517, 1), "0");
  EXPECT_EQ(list.Cell(517, 2), "125 000.000000");
  EXPECT_EQ(list.Cell(517, 3), "8.000000" + kMicro);
  // The last row: 1:16, PR 255: 2e6 / 4096 Hz.
  EXPECT_EQ(list.Cell(772, 0), "1:16");
  EXPECT_EQ(list.Cell(772, 1), "255");
  EXPECT_EQ(list.Cell(772, 2), "488.281250");
  EXPECT_EQ(list.Cell(772, 3), "2.048000 ms");
}

TEST_F(Pwm10Page, ListFollowsOnlyThePrescalerSetAndFoscAtTheNextCalculate) {
  Calculate();
  const std::vector<std::string> first = Cells();

  // "All" and the panel's entries never enter the list; a second "Calculate"
  // replaces the rows rather than adding to them.
  win().CheckBox_c_All().UserClick();
  Period().UserEdit("7");
  Duty().UserEdit("3");
  DeadBand().UserEdit("0");
  Calculate();
  EXPECT_EQ(Cells(), first);

  // A new set or Fosc waits for the next "Calculate".
  win().PopupMenu_pwm().UserChoose(2);
  win().TextField_c_fosc().UserEdit("1");
  EXPECT_EQ(Cells(), first);

  // At 1 Hz: 1:1, PR 0 gives 0.25 Hz and 4 s; the last row, 1:128 PR 255,
  // 1 / 131072 Hz and 131072 s.
  tk::Listbox& list = Calculate();
  ASSERT_EQ(list.ListCount(), 2063);
  EXPECT_EQ(list.Cell(1, 2), "0.250000");
  EXPECT_EQ(list.Cell(1, 3), "4.000000 s");
  EXPECT_EQ(list.Cell(259, 0), "1:2");
  EXPECT_EQ(list.Cell(514, 0), "1:2");
  EXPECT_EQ(list.Cell(2062, 0), "1:128");
  EXPECT_EQ(list.Cell(2062, 1), "255");
  EXPECT_EQ(list.Cell(2062, 2), "0.000008");
  EXPECT_EQ(list.Cell(2062, 3), "131.072000 ks");
}

TEST_F(Pwm10Page, AZeroOscillatorIsBuiltAsOneHertz) {
  win().TextField_c_fosc().SetText("0");
  EXPECT_EQ(win().TextField_c_fosc().Text(), "1");
  tk::Listbox& list = Calculate();
  EXPECT_EQ(list.Cell(1, 2), "0.250000");
  EXPECT_EQ(list.Cell(1, 3), "4.000000 s");
}

TEST_F(Pwm10Page, NoPrescalerSetSelectedGivesTheHeadingAlone) {
  // Only a settings file can leave the pop-up without a selection.
  win().PopupMenu_pwm().SetListIndex(-1);
  EXPECT_EQ(app().p_pwm_popup, "-1");
  tk::Listbox& list = Calculate();
  ASSERT_EQ(list.ListCount(), 1);
  EXPECT_EQ(list.Cell(0, 1), "Period reg.");
}

TEST_F(Pwm10Page, PrescalerSetIsStoredAsItsIndex) {
  Calculate();
  tk::PopupMenu& sets = win().PopupMenu_pwm();
  sets.UserChoose(2);
  EXPECT_EQ(app().p_pwm_popup, "2");
  sets.UserWheel(0, 0, 0, -1);
  EXPECT_EQ(app().p_pwm_popup, "1");
  EXPECT_EQ(sets.Text(), "1, 4, 16, 64");
  EXPECT_EQ(List().ListCount(), 773) << "the list waits for the next Calculate";
}

// --- the duty panel ---------------------------------------------------------------------

TEST_F(Pwm10Page, DutyTypedDigitByDigitIsHeldAtItsLimit) {
  // The design texts stand until the duty handler first runs.
  EXPECT_EQ(win().Label_pwm_ccpcon().Text(), "0b11");

  struct Step {
    const char* typed;
    const char* duty;  // D / 1024 x 100, to seven digits, six decimals
    const char* high;
    const char* low;
    const char* whole;
  };
  const Step steps[] = {
      {"1", "0.097656 %", "0x00", "0x01", "0x0001"},
      {"10", "0.976562 %", "0x02", "0x02", "0x000A"},  // 0.9765625: a tie, to even
      {"102", "9.960938 %", "0x19", "0x02", "0x0066"},
      {"1024", "99.902340 %", "0xFF", "0x03", "0x03FF"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.typed);
    ASSERT_TRUE(Duty().UserEdit(s.typed));
    EXPECT_EQ(win().Label_pwm_duty().Text(), s.duty);
    ExpectRegisters(s.high, s.low, s.whole);
  }
  EXPECT_EQ(Duty().Text(), "1023");
  EXPECT_EQ(app().p_pwm_duty, "1023");

  // Leading zeros stay in the entry and the setting; the value is 255.
  Duty().UserEdit("0255");
  EXPECT_EQ(Duty().Text(), "0255");
  EXPECT_EQ(app().p_pwm_duty, "0255");
  EXPECT_EQ(win().Label_pwm_duty().Text(), "24.902340 %");
  ExpectRegisters("0x3F", "0x03", "0x00FF");

  // An empty entry is stored empty and reads 0.
  Duty().UserEdit("");
  EXPECT_EQ(app().p_pwm_duty, "");
  EXPECT_EQ(win().Label_pwm_duty().Text(), "0.000000 %");
  ExpectRegisters("0x00", "0x00", "0x0000");

  // A wheel step writes the new value and runs the handler: 1022.
  Duty().SetText("1023");
  Duty().UserWheel(0, 0, 0, 120);
  EXPECT_EQ(app().p_pwm_duty, "1022");
  EXPECT_EQ(win().Label_pwm_duty().Text(), "99.804690 %");
  ExpectRegisters("0xFF", "0x02", "0x03FE");
}

TEST_F(Pwm10Page, PeriodAndDeadBandRecalculateThePanelOnly) {
  Duty().UserEdit("500");
  ExpectRegisters("0x7D", "0x00", "0x01F4");

  // PR 99: log2(400) = 8.6438562 bits; 500 / 400 = 125 %.
  Period().UserEdit("99");
  EXPECT_EQ(app().p_pwm_pr, "99");
  ExpectPanel("8.643856", "125.000000 %", "63.500000" + kMicro);
  // Above the limit: the register's largest value, stored as its text.
  Period().UserEdit("256");
  EXPECT_EQ(Period().Text(), "255");
  EXPECT_EQ(app().p_pwm_pr, "255");
  // 500 / 1024 x 100 = 48.828125 exactly: a tie at the seventh digit, to even.
  ExpectPanel("10.000000", "48.828120 %", "63.500000" + kMicro);

  // 4 / 8 MHz x 1 = 500 ns.
  DeadBand().UserEdit("1");
  EXPECT_EQ(app().p_pwm_deadband, "1");
  ExpectPanel("10.000000", "48.828120 %", "500.000000 ns");
  DeadBand().UserEdit("128");
  EXPECT_EQ(DeadBand().Text(), "127");
  EXPECT_EQ(app().p_pwm_deadband, "127");
  ExpectPanel("10.000000", "48.828120 %", "63.500000" + kMicro);

  // The register labels belong to the duty entry alone.
  ExpectRegisters("0x7D", "0x00", "0x01F4");
}

TEST_F(Pwm10Page, DeadTimeReadsTheOscillatorEntrysOwnNumber) {
  // 4 / 12 MHz x 127 = 42.333... us, through the quick button.
  win().BevelButton_c_12M().UserPush();
  ExpectPanel("10.000000", "99.902340 %", "42.333333" + kMicro);

  // Text the entry's mask does not admit, written from code: fosc keeps the
  // whole hertz (2), the panel the number as written: 4 / 2.5 x 127 = 203.2 s.
  win().TextField_c_fosc().SetText("2.5");
  EXPECT_EQ(win().fosc, 2u);
  EXPECT_EQ(win().Label_pwm_deadtime().Text(), "203.200000 s");
}

}  // namespace
}  // namespace orv::testing
