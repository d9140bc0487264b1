// The DAC page through the whole window: the reference entries, their presets
// and the resolution keep their settings; "Calculate" fills the list from the
// controls as they stand. Expected texts are worked out by hand.
#include <string>
#include <vector>

#include "analog/dac.h"
#include "app_fixture.h"
#include "list_check.h"
#include "toolkit/controls.h"

namespace orv::testing {
namespace {

using DacInputs = AppFixture;

TEST_F(DacInputs, WheelStepOnVsourceMinusIsStored) {
  win().TextField_dac_vsn().UserWheel(0, 0, 0, -1);
  EXPECT_EQ(app().p_dac_vsn, "0.001");
}

// Each preset writes its caption's number into its own row's entry only.
TEST_F(DacInputs, PresetButtonsWriteTheirNumberIntoTheirRow) {
  struct Case {
    const char* button;
    bool upper;
    const char* text;
  };
  const Case cases[] = {
      {"BevelButton_dac_1p", true, "1.024"},  {"BevelButton_dac_2p", true, "2.048"},
      {"BevelButton_dac_3p", true, "2.500"},  {"BevelButton_dac_4p", true, "3.300"},
      {"BevelButton_dac_5p", true, "4.096"},  {"BevelButton_dac_6p", true, "5.000"},
      {"BevelButton_dac_1m", false, "1.024"}, {"BevelButton_dac_2m", false, "2.048"},
      {"BevelButton_dac_3m", false, "2.500"}, {"BevelButton_dac_4m", false, "3.300"},
      {"BevelButton_dac_5m", false, "4.096"}, {"BevelButton_dac_6m", false, "5.000"},
  };
  tk::TextField& vsp = win().TextField_dac_vsp();
  tk::TextField& vsn = win().TextField_dac_vsn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    vsp.SetText("0.100");
    vsn.SetText("0.200");
    tk::ControlAs<tk::BevelButton>(win(), c.button).UserPush();
    tk::TextField& written = c.upper ? vsp : vsn;
    tk::TextField& other = c.upper ? vsn : vsp;
    EXPECT_EQ(written.Text(), c.text);
    EXPECT_EQ(other.Text(), c.upper ? "0.200" : "0.100");
    EXPECT_EQ(app().p_dac_vsn, c.upper ? "0.200" : c.text);
    EXPECT_EQ(app().p_dac_vsp, c.upper ? c.text : "0.100");
  }
}

// The limit holds while the user types: the text turns into "5" as soon as
// it reads above 5, and what stays at or below it is kept as typed.
TEST_F(DacInputs, TypingAboveFiveVoltsGivesFive) {
  tk::TextField& vsp = win().TextField_dac_vsp();
  vsp.SetText("");
  for (const char* typed : {"5", "5.", "5.0", "5.00"}) {
    ASSERT_TRUE(vsp.UserEdit(typed));
    EXPECT_EQ(vsp.Text(), typed);
    EXPECT_EQ(app().p_dac_vsp, typed);
  }
  ASSERT_TRUE(vsp.UserEdit("5.001"));
  EXPECT_EQ(vsp.Text(), "5");
  EXPECT_EQ(app().p_dac_vsp, "5");

  tk::TextField& vsn = win().TextField_dac_vsn();
  vsn.SetText("");
  ASSERT_TRUE(vsn.UserEdit("7"));
  EXPECT_EQ(vsn.Text(), "5");
  EXPECT_EQ(app().p_dac_vsn, "5");
}

// There is no lower limit and no other check: whatever does not read above 5
// is stored as it stands, and neither entry looks at the other.
TEST_F(DacInputs, EverythingElseIsStoredAsItStands) {
  tk::TextField& vsp = win().TextField_dac_vsp();
  tk::TextField& vsn = win().TextField_dac_vsn();
  for (const char* text : {"-1.5", "abc", "", "4.9999"}) {
    SCOPED_TRACE(text);
    vsp.SetText(text);
    vsn.SetText(text);
    EXPECT_EQ(vsp.Text(), text);
    EXPECT_EQ(vsn.Text(), text);
    EXPECT_EQ(app().p_dac_vsp, text);
    EXPECT_EQ(app().p_dac_vsn, text);
  }
  win().BevelButton_dac_6m().UserPush();
  win().BevelButton_dac_1p().UserPush();
  EXPECT_EQ(app().p_dac_vsn, "5.000");
  EXPECT_EQ(app().p_dac_vsp, "1.024");
}

TEST_F(DacInputs, ResolutionIsStoredAsItsIndex) {
  tk::PopupMenu& resolution = win().PopupMenu_dac();
  resolution.UserChoose(14);  // "16" bits
  EXPECT_EQ(app().p_dac_res, "14");
  resolution.UserWheel(0, 0, 0, 1);  // already the last item
  EXPECT_EQ(resolution.ListIndex(), 14);
  resolution.UserWheel(0, 0, 0, -1);
  EXPECT_EQ(app().p_dac_res, "13");
}

// --- the list ------------------------------------------------------------------------

class DacList : public AppFixture {
 protected:
  tk::Listbox& Calculate() {
    win().BevelButton_c_calculate().UserPush();
    return win().Listbox_DAC();
  }
  std::vector<std::string> Texts() { return CellTexts(win().Listbox_DAC()); }
};

// 16 bits, falling references: the list holds the pure rows, line by line.
TEST_F(DacList, ListEqualsThePureRows) {
  win().PopupMenu_dac().UserChoose(14);
  win().TextField_dac_vsp().UserEdit("1.024");
  win().TextField_dac_vsn().SetText("3.3");
  tk::Listbox& list = Calculate();
  const std::vector<dac::Row> rows = dac::Table(16, 1.024, 3.3);
  ASSERT_EQ(rows.size(), 65537u);
  EXPECT_TRUE(ListIs(list, rows));
  EXPECT_EQ(list.Cell(65536, 0), "65535");
  EXPECT_EQ(list.Cell(65536, 2), "99.998474 %");
}

TEST_F(DacList, FollowsTheInputsOnlyAtCalculate) {
  tk::Listbox& list = win().Listbox_DAC();
  EXPECT_EQ(list.ListCount(), 0) << "no list before the first Calculate";

  // The design values: the worked example.
  Calculate();
  const std::vector<std::string> design = {
      "DACR",        "Output", "Percentage", "0",           "0.000000 V", "0.000000 %", "1",           "1.024000 V",
      "25.000000 %", "2",      "2.048000 V", "50.000000 %", "3",          "3.072000 V", "75.000000 %",
  };
  EXPECT_EQ(Texts(), design);
  EXPECT_EQ(list.CellAlignment(0, 1), tk::Listbox::kAlignCenter);
  EXPECT_EQ(list.CellAlignment(4, 0), tk::Listbox::kAlignCenter);
  EXPECT_EQ(list.CellAlignment(4, 1), tk::Listbox::kAlignRight);
  Calculate();
  EXPECT_EQ(Texts(), design) << "a second Calculate rebuilds, it does not add";

  // Changes on the page leave the list alone until the next Calculate.
  win().PopupMenu_dac().UserChoose(1);
  win().BevelButton_dac_2m().UserPush();
  win().TextField_dac_vsp().UserEdit("");
  EXPECT_EQ(Texts(), design);

  // 3 bits; the empty Vsource+ reads 0 V, below Vsource- 2.048 V: the output falls.
  Calculate();
  ASSERT_EQ(list.ListCount(), 9);
  EXPECT_EQ(list.Cell(1, 1), "2.048000 V");
  EXPECT_EQ(list.Cell(2, 1), "1.792000 V");  // 2.048 - 2.048 / 8
  EXPECT_EQ(list.Cell(8, 1), "0.256000 V");  // 2.048 / 8
  EXPECT_EQ(list.Cell(8, 2), "87.500000 %");
  EXPECT_EQ(list.ScrollPosition(), 0);
}

}  // namespace
}  // namespace orv::testing
