// The DAC page's reference entries, their presets and the resolution.
#include "app_fixture.h"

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

TEST_F(DacInputs, ResolutionIsStoredAsItsIndex) {
  tk::PopupMenu& resolution = win().PopupMenu_dac();
  resolution.UserChoose(14);  // "16" bits
  EXPECT_EQ(app().p_dac_res, "14");
  resolution.UserWheel(0, 0, 0, 1);  // already the last item
  EXPECT_EQ(resolution.ListIndex(), 14);
  resolution.UserWheel(0, 0, 0, -1);
  EXPECT_EQ(app().p_dac_res, "13");
}

}  // namespace
}  // namespace orv::testing
