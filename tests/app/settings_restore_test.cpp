// Start-up with a settings file: every line goes back into its control, whose
// own handler stores it; damaged files never stop the program.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "settings_lines.h"

namespace orv::testing {
namespace {

class SettingsRestore : public AppFixture {
 protected:
  SettingsRestore() { start_ = false; }

  void WriteFile(const std::string& content) { std::ofstream(SettingsFile(), std::ios::binary) << content; }
  // Starts the program (again, after the last run's end) as main does.
  void Start() {
    DestroyAppInstance();
    front_.messages.clear();
    RunApplication(front_, nullptr);
  }
  void StartWith(const std::vector<std::string>& lines) {
    WriteFile(Joined(lines, "\n"));
    Start();
  }
  // Started and running, with nothing reported.
  void ExpectRunning() {
    EXPECT_FALSE(app().Ended());
    EXPECT_TRUE(front_.messages.empty()) << front_.messages.front();
  }
};

TEST_F(SettingsRestore, EveryLineComesBackIntoItsControlAndIsWrittenAgainUnchanged) {
  const std::vector<std::string> lines = ChangedLines();
  const std::string file = Joined(lines, "\n");
  WriteFile(file);
  Start();
  ExpectRunning();
  WinApp& w = win();

  EXPECT_EQ(w.Top(), 120);
  EXPECT_EQ(w.Left(), -40);
  EXPECT_EQ(w.Height(), 520);
  EXPECT_EQ(w.Width(), 810);
  EXPECT_EQ(w.TabPanel_c().Value(), 8);
  EXPECT_TRUE(w.CheckBox_c_All().Value());
  EXPECT_EQ(w.fosc, 4000000u);

  const struct {
    tk::TextField& (WinApp::*entry)();
    int line;
  } entries[] = {
      {&WinApp::TextField_c_fosc, 6},          {&WinApp::TextField_tmr0_other, 9},
      {&WinApp::TextField_tmr0_preload, 13},   {&WinApp::TextField_tmr1_other, 15},
      {&WinApp::TextField_tmr1_preload, 17},   {&WinApp::TextField_tmr2_other, 20},
      {&WinApp::TextField_pwm_pr, 22},         {&WinApp::TextField_pwm_duty, 23},
      {&WinApp::TextField_pwm_deadband, 24},   {&WinApp::TextField_pwm2_other, 26},
      {&WinApp::TextField_pwm2_prescaler, 27}, {&WinApp::TextField_pwm2_periodreg, 28},
      {&WinApp::TextField_pwm2_p1, 30},        {&WinApp::TextField_pwm2_p2, 31},
      {&WinApp::TextField_spi_other, 33},      {&WinApp::TextField_ncoir, 34},
      {&WinApp::TextField_nco_other, 37},      {&WinApp::TextField_adc2_other, 39},
      {&WinApp::TextField_adc2_acq, 40},       {&WinApp::TextField_adc2_pre, 41},
      {&WinApp::TextField_dac_vsp, 42},        {&WinApp::TextField_dac_vsn, 43},
  };
  for (const auto& e : entries) EXPECT_EQ((w.*e.entry)().Text(), lines[e.line - 1]) << "line " << e.line;

  const struct {
    tk::PopupMenu& (WinApp::*menu)();
    int line;
  } menus[] = {
      {&WinApp::PopupMenu_tmr0_mode, 10},
      {&WinApp::PopupMenu_tmr0_prescaler, 11},
      {&WinApp::PopupMenu_tmr0_postscaler, 12},
      {&WinApp::PopupMenu_tmr1_prescaler, 16},
      {&WinApp::PopupMenu_tmr2, 19},
      {&WinApp::PopupMenu_pwm, 21},
      {&WinApp::PopupMenu_pwm2_mode, 29},
      {&WinApp::PopupMenu_ncopw, 35},
      {&WinApp::PopupMenu_dac, 44},
  };
  for (const auto& m : menus)
    EXPECT_EQ(std::to_string((w.*m.menu)().ListIndex()), lines[m.line - 1]) << "line " << m.line;

  // Line 8 "1", 14 "1", 18 "2", and "1" on every two-button row.
  for (tk::RadioButton& (WinApp::*on)() :
       {&WinApp::RadioButton_tmr0_other, &WinApp::RadioButton_tmr1_fosc4, &WinApp::RadioButton_tmr2_other,
        &WinApp::RadioButton_pwm2_other, &WinApp::RadioButton_spi_other, &WinApp::RadioButton_nco_other,
        &WinApp::RadioButton_adc_other}) {
    EXPECT_TRUE((w.*on)().Value()) << (w.*on)().name();
  }
  for (tk::RadioButton& (WinApp::*off)() :
       {&WinApp::RadioButton_tmr0_fosc4, &WinApp::RadioButton_tmr1_fosc, &WinApp::RadioButton_tmr1_other,
        &WinApp::RadioButton_tmr2_fosc, &WinApp::RadioButton_tmr2_fosc4, &WinApp::RadioButton_pwm2_fosc,
        &WinApp::RadioButton_spi_fosc, &WinApp::RadioButton_nco_fosc, &WinApp::RadioButton_adc2_fosc}) {
    EXPECT_FALSE((w.*off)().Value()) << (w.*off)().name();
  }

  // The handlers stored every line, and the next exit writes the same file.
  EXPECT_EQ(app().SettingsInFileOrder(), lines);
  w.UserClose();
  EXPECT_EQ(ReadAll(SettingsFile()), file);
}

TEST_F(SettingsRestore, LivePagesShowTheRestoredOscillator) {
  // Fosc 4 MHz, TMR0 on Fosc/4 = 1 MHz, 16 bit, 1:4, 1:5, preload 15536:
  // 1e6 / 4 / 5 / (65536 - 15536) = 1 Hz exactly, a period of 1 s.
  // PWM-10 dead band 100 at 4 MHz: 4 / 4e6 * 100 = 100 us.
  // NCO increment 1048575 on Fosc: 4e6 * 1048575 / 1048575 = 4 MHz, pulse
  // width 1 / 4e6 = 250 ns. ADC2 on Fosc: 8000 / 4e6 = 2 ms each, 4 ms both.
  std::vector<std::string> lines = DesignLines();
  lines[5] = "4000000";
  lines[9] = "1";
  lines[10] = "2";
  lines[11] = "4";
  lines[12] = "15536";
  lines[23] = "100";
  lines[33] = "1048575";
  StartWith(lines);
  ExpectRunning();
  EXPECT_EQ(win().Label_tmr0_int_freq().Text(), "1.000000 Hz");
  EXPECT_EQ(win().Label_tmr0_int_period().Text(), "1.000000 s");
  EXPECT_EQ(win().Label_tmr0_preload_hex().Text(), "0x3CB0");
  EXPECT_EQ(win().Label_pwm_deadtime().Text(), "100.000000 \u00B5s");
  EXPECT_EQ(win().Label_NCOof().Text() + " " + win().Label_NCOofstuffix().Text(), "4.000000 MHz");
  EXPECT_EQ(win().Label_NCOpwt().Text() + " " + win().Label_NCOpwtstuffix().Text(), "250.000000 ns");
  EXPECT_EQ(win().Label_adc2_acq().Text(), "2.000000 ms");
  EXPECT_EQ(win().Label_adc2_sum().Text(), "4.000000 ms");

  // The same oscillator text as the design's still sets Fosc before the TMR0
  // lines: 8e6 / 4 / 2 / 256 = 3906.25 Hz, a period of 256 us; ADC2 8000 /
  // 8e6 = 1 ms.
  lines = DesignLines();
  lines[10] = "1";
  StartWith(lines);
  EXPECT_EQ(win().fosc, 8000000u);
  EXPECT_EQ(win().Label_tmr0_int_freq().Text(), "3 906.250000 Hz");
  EXPECT_EQ(win().Label_tmr0_int_period().Text(), "256.000000 \u00B5s");
  EXPECT_EQ(win().Label_adc2_acq().Text(), "1.000000 ms");
}

TEST_F(SettingsRestore, OnlyAWholeOneTicksABoxOrPicksOther) {
  const struct {
    const char* line;
    bool on;
  } cases[] = {{"1", true}, {"0", false}, {"", false}, {"01", false}, {" 1", false}, {"1 ", false}, {"2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("line \"") + c.line + "\"");
    std::vector<std::string> lines = DesignLines();
    for (int n : {7, 8, 25, 32, 36, 38}) lines[n - 1] = c.line;
    StartWith(lines);
    ExpectRunning();
    const std::string code = c.on ? "1" : "0";
    EXPECT_EQ(win().CheckBox_c_All().Value(), c.on);
    EXPECT_EQ(win().RadioButton_tmr0_other().Value(), c.on);
    EXPECT_EQ(win().RadioButton_tmr0_fosc4().Value(), !c.on);
    EXPECT_EQ(win().RadioButton_adc_other().Value(), c.on);
    EXPECT_EQ(win().RadioButton_adc2_fosc().Value(), !c.on);
    for (const std::string* setting : {&app().p_c_all, &app().p_tmr0_radio, &app().p_pwm2_radio, &app().p_spi_radio,
                                       &app().p_nco_radio, &app().p_adc2_radio}) {
      EXPECT_EQ(*setting, code);
    }
  }
}

TEST_F(SettingsRestore, ThreeButtonRowsPickOtherForAnythingButZeroOrOne) {
  const struct {
    const char* line;
    int chosen;
  } cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"", 2}, {"5", 2}, {"x", 2}, {"00", 2}, {"1.0", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("line \"") + c.line + "\"");
    std::vector<std::string> lines = DesignLines();
    lines[13] = c.line;
    lines[17] = c.line;
    StartWith(lines);
    ExpectRunning();
    const bool tmr1[] = {win().RadioButton_tmr1_fosc().Value(), win().RadioButton_tmr1_fosc4().Value(),
                         win().RadioButton_tmr1_other().Value()};
    const bool tmr2[] = {win().RadioButton_tmr2_fosc().Value(), win().RadioButton_tmr2_fosc4().Value(),
                         win().RadioButton_tmr2_other().Value()};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(tmr1[i], i == c.chosen) << "TMR1 button " << i;
      EXPECT_EQ(tmr2[i], i == c.chosen) << "TMR2 button " << i;
    }
    EXPECT_EQ(app().p_tmr1_radio, std::to_string(c.chosen));
    EXPECT_EQ(app().p_tmr2_radio, std::to_string(c.chosen));
  }
}

TEST_F(SettingsRestore, PagesAndItemsByTheLeadingNumberAndNoneThatIsNotThere) {
  // Lines 5 (11 pages), 29 (6 modes) and 44 (15 resolutions). An index that
  // is not there leaves its control as built and the lines after it apply.
  const struct {
    const char* line;
    std::int64_t tab, mode, resolution;
  } cases[] = {
      {"3.9", 3, 3, 3},
      {"4.5", 4, 4, 4},
      {"-0.5", 0, 0, 0},
      {"x", 0, 0, 0},
      {"5", 5, 5, 5},
      {"10", 10, 0, 10},
      {"11", 0, 0, 11},
      {"14", 0, 0, 14},
      {"15", 0, 0, 0},
      {"-1", 0, 0, 0},
      {"99999999999999999999", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("line \"") + c.line + "\"");
    std::vector<std::string> lines = DesignLines();
    lines[4] = c.line;
    lines[28] = c.line;
    lines[43] = c.line;
    lines[42] = "1.5";  // a line after them
    StartWith(lines);
    ExpectRunning();
    EXPECT_EQ(win().TabPanel_c().Value(), c.tab);
    EXPECT_EQ(win().PopupMenu_pwm2_mode().ListIndex(), c.mode);
    EXPECT_EQ(win().PopupMenu_dac().ListIndex(), c.resolution);
    EXPECT_EQ(app().p_c_tab, std::to_string(c.tab));
    EXPECT_EQ(app().p_pwm2_mode, std::to_string(c.mode));
    EXPECT_EQ(app().p_dac_res, std::to_string(c.resolution));
    EXPECT_EQ(app().p_dac_vsn, "1.5");
  }
}

TEST_F(SettingsRestore, HandlersCorrectWhatTheyWouldCorrectWhenTyped) {
  const struct {
    int line;
    const char* text;
    tk::TextField& (WinApp::*entry)();
    const char* shown;
    std::string App::*setting;
    std::uint32_t fosc;
  } cases[] = {
      {6, "0", &WinApp::TextField_c_fosc, "1", &App::p_c_fosc, 1},
      {6, "", &WinApp::TextField_c_fosc, "1", &App::p_c_fosc, 1},
      {6, "-5", &WinApp::TextField_c_fosc, "-5", &App::p_c_fosc, 4294967291u},
      {6, "3000000000", &WinApp::TextField_c_fosc, "3000000000", &App::p_c_fosc, 2147483648u},
      {22, "300", &WinApp::TextField_pwm_pr, "255", &App::p_pwm_pr, 8000000},
      {42, "7.5", &WinApp::TextField_dac_vsp, "5", &App::p_dac_vsp, 8000000},
      // A preload above 255 in 8-bit mode, the mode line restored before it.
      {13, "40000", &WinApp::TextField_tmr0_preload, "255", &App::p_tmr0_preload, 8000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("line ") + std::to_string(c.line) + " \"" + c.text + "\"");
    std::vector<std::string> lines = DesignLines();
    lines[c.line - 1] = c.text;
    StartWith(lines);
    ExpectRunning();
    EXPECT_EQ((win().*c.entry)().Text(), c.shown);
    EXPECT_EQ(app().*c.setting, c.shown);
    EXPECT_EQ(win().fosc, c.fosc);
  }
}

TEST_F(SettingsRestore, AnOverlongTextStaysAsReadAndEditable) {
  std::vector<std::string> lines = DesignLines();
  lines[8] = "12345678901";  // TMR0 Other, a nine-digit mask
  StartWith(lines);
  EXPECT_EQ(win().TextField_tmr0_other().Text(), "12345678901");
  EXPECT_EQ(app().p_tmr0_other, "12345678901");
  EXPECT_TRUE(win().TextField_tmr0_other().UserEdit("1234567890"));
  EXPECT_EQ(app().p_tmr0_other, "1234567890");
}

TEST_F(SettingsRestore, AShortFileLeavesTheLinesItLacksAtTheirDefaults) {
  std::vector<std::string> lines = DesignLines();
  lines[4] = "9";
  lines[5] = "4000000";
  lines[6] = "1";
  const std::vector<std::string> head(lines.begin(), lines.begin() + 7);
  const std::string with_end = Joined(head, "\n");
  for (const std::string& file : {with_end, with_end.substr(0, with_end.size() - 1)}) {
    SCOPED_TRACE(file.back() == '\n' ? "last line ended" : "last line not ended");
    WriteFile(file);
    Start();
    ExpectRunning();
    EXPECT_EQ(win().TabPanel_c().Value(), 9);
    EXPECT_EQ(win().fosc, 4000000u);
    EXPECT_TRUE(win().CheckBox_c_All().Value());
    // Not the empty texts and "Other:" buttons the missing lines would give.
    EXPECT_TRUE(win().RadioButton_tmr1_fosc().Value());
    EXPECT_EQ(win().TextField_tmr0_other().Text(), "8000000");
    EXPECT_EQ(win().TextField_dac_vsp().Text(), "4.096");
    EXPECT_EQ(app().SettingsInFileOrder(), lines);
  }
}

TEST_F(SettingsRestore, LineEndsOfEveryKindReadAlike) {
  std::vector<std::string> lines = ChangedLines();
  lines[8] = "";  // an empty line among them
  lines[19] = "";
  for (const char* end_of_line : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(end_of_line[0] == '\n' ? "LF" : end_of_line[1] == '\n' ? "CRLF" : "CR");
    WriteFile(Joined(lines, end_of_line));
    Start();
    ExpectRunning();
    EXPECT_EQ(app().SettingsInFileOrder(), lines);
    EXPECT_EQ(win().TextField_tmr0_other().Text(), "");
    EXPECT_EQ(win().TextField_dac_vsn().Text(), "1.024");
  }
}

TEST_F(SettingsRestore, NoFileToReadStartsWithTheDefaults) {
  const auto expect_defaults = [this] {
    ExpectRunning();
    std::vector<std::string> expected = DesignLines();
    expected[0] = std::to_string(win().Top());
    expected[1] = std::to_string(win().Left());
    EXPECT_EQ(app().SettingsInFileOrder(), expected);
    EXPECT_EQ(win().fosc, 8000000u);
  };
  {
    SCOPED_TRACE("a folder where the file should be");
    std::filesystem::create_directory(SettingsFile());
    Start();
    expect_defaults();
    std::filesystem::remove(SettingsFile());
  }
  {
    SCOPED_TRACE("no preferences folder");
    const std::optional<std::string> home =
        std::getenv("HOME") != nullptr ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("HOME");
    Start();
    if (home) ::setenv("HOME", home->c_str(), 1);
    expect_defaults();
  }
}

TEST_F(SettingsRestore, AWindowOnNoScreenMovesOntoThePrimaryOne) {
  front_.screens = {{0, 0, 1280, 800}, {1280, 0, 1920, 1080}};
  const struct {
    const char *top, *left;
    std::int64_t want_top, want_left;
  } cases[] = {
      {"-50", "-100", -50, -100},    // partly on the primary screen
      {"300", "2500", 300, 2500},    // on the second screen
      {"-462", "-699", -462, -699},  // one point still on the screen
      // Off every screen: centred on the primary one, (1280 - 700) / 2 and
      // (800 - 463) / 2 rounded down.
      {"5000", "5000", 168, 290},
      {"-463", "0", 168, 290},
      {"0", "3200", 168, 290},
      {"99999999999999999999", "0", 168, 290},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.top) + ", " + c.left);
    std::vector<std::string> lines = DesignLines();
    lines[0] = c.top;
    lines[1] = c.left;
    StartWith(lines);
    ExpectRunning();
    EXPECT_EQ(win().Top(), c.want_top);
    EXPECT_EQ(win().Left(), c.want_left);
    EXPECT_EQ(app().pwt, std::to_string(c.want_top));
    EXPECT_EQ(app().pwl, std::to_string(c.want_left));
  }
}

TEST_F(SettingsRestore, AWindowLargerThanTheScreenItLandsOnIsReducedToIt) {
  // The primary screen below a 30-point panel; a second one to its right,
  // 200 points lower.
  const std::vector<tk::Rect> two = {{0, 30, 1280, 770}, {1280, 200, 1920, 1000}};
  const std::vector<tk::Rect> small = {{0, 0, 640, 400}};
  const struct {
    const char* name;
    const std::vector<tk::Rect>& screens;
    const char *top, *left, *height, *width;
    std::int64_t want_top, want_left, want_height, want_width;
  } cases[] = {
      // Over both screens: the one that holds most of it, the second;
      // reduced along both, it moves to that screen's top left corner.
      {"32000 x 32000", two, "100", "200", "32000", "32000", 200, 1280, 1000, 1920},
      // 10 points on the primary, the rest on the second, which holds it.
      {"mostly on the second screen", two, "300", "1270", "900", "1800", 300, 1270, 900, 1800},
      {"32000 x 32000 on no screen", two, "5000", "5000", "32000", "32000", 30, 0, 770, 1280},
      // Only its right edge reached the primary: it moves along the width
      // only, and stays at its top.
      {"32000 wide", two, "100", "-31000", "463", "32000", 100, 0, 463, 1280},
      {"32000 wide, partly above the screen", two, "-200", "100", "463", "32000", -200, 0, 463, 1280},
      {"32000 high, partly left of the screen", two, "100", "-300", "32000", "700", 30, -300, 770, 700},
      // Moved into the second screen's area, 200 points from the top.
      {"32000 high on the second screen", two, "300", "2000", "32000", "700", 200, 2000, 1000, 700},
      // Its bottom edge alone reached the primary.
      {"32000 high from far above", two, "-31000", "200", "32000", "700", 30, 200, 770, 700},
      // Reduced in height, yet on no screen across: the middle of the
      // primary, (1280 - 700) / 2 = 290 from its left.
      {"32000 high on no screen", two, "100", "5000", "32000", "700", 30, 290, 770, 700},
      {"a size the screen holds", two, "100", "200", "770", "1280", 100, 200, 770, 1280},
      // The least size, 463 x 700, still holds: the area's top left corner.
      {"a screen below the least size", small, "100", "200", "32000", "32000", 0, 0, 463, 700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    front_.screens = c.screens;
    std::vector<std::string> lines = DesignLines();
    lines[0] = c.top;
    lines[1] = c.left;
    lines[2] = c.height;
    lines[3] = c.width;
    StartWith(lines);
    ExpectRunning();
    EXPECT_EQ(win().Top(), c.want_top);
    EXPECT_EQ(win().Left(), c.want_left);
    EXPECT_EQ(win().Height(), c.want_height);
    EXPECT_EQ(win().Width(), c.want_width);
    // The record agrees with the window, and the next exit writes it.
    lines[0] = std::to_string(c.want_top);
    lines[1] = std::to_string(c.want_left);
    lines[2] = std::to_string(c.want_height);
    lines[3] = std::to_string(c.want_width);
    win().UserClose();
    EXPECT_EQ(ReadAll(SettingsFile()), Joined(lines, "\n"));
  }
}

TEST_F(SettingsRestore, GeometryByTheLeadingNumberWithinTheWindowsLimits) {
  std::vector<std::string> lines = DesignLines();
  lines[0] = "100.9";
  lines[1] = "-1200";
  lines[2] = "300";  // below the window's least height
  lines[3] = "800";
  StartWith(lines);
  EXPECT_EQ(win().Top(), 100);
  EXPECT_EQ(win().Left(), -1200);
  EXPECT_EQ(win().Height(), 463);
  EXPECT_EQ(win().Width(), 800);
  EXPECT_EQ(app().pwt, "100");
  EXPECT_EQ(app().pwh, "463");
}

}  // namespace
}  // namespace orv::testing
