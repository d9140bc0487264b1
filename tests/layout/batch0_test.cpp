// The first construction batch, batch 0: records, registration, wiring and anchors.
#include <gtest/gtest.h>

#include <map>

#include "app_fixture.h"
#include "toolkit/errors.h"
#include "window/layout/record.h"

namespace orv::testing {
namespace {

// The window built, but no open event run: what construction alone leaves.
class Built : public AppFixture {
 protected:
  // start_ is cleared in the constructor, so it already holds false when gtest later calls SetUp
  // and AppFixture::SetUp runs. Every test of this fixture therefore sees the window as
  // construction alone leaves it.
  Built() { start_ = false; }
  void SetUp() override {
    AppFixture::SetUp();
    EarlyStartup();
    // The front end is attached so that reports raised by later tests, such as the one
    // ABrokenWindowReachesTheReport expects, collect in front_.messages, where the tests can read
    // them.
    app().SetFrontEnd(&front_);
  }
};

TEST_F(Built, BatchZeroCreatesThirtyControlsInOrder) {
  WinApp& w = win();
  // The eleven "StaticLabel" entries are captions that differ only by member index, which
  // CaptionsByIndex checks. Here only name and kind are compared, by creation position.
  const char* names[30] = {"StaticLabel",          "TextField_c_fosc",
                           "Label_c_fosc",         "BevelButton_c_calculate",
                           "TabPanel_c",           "Listbox_tmr2",
                           "Listbox_tmr0",         "Listbox_tmr1",
                           "Listbox_pwm",          "Listbox_mssp",
                           "Listbox_uart",         "StaticLabel",
                           "TextField_pwm_pr",     "StaticLabel",
                           "TextField_pwm_duty",   "StaticLabel",
                           "Label_pwm_resolution", "StaticLabel",
                           "Label_pwm_duty",       "Label_pwm_deadtime",
                           "StaticLabel",          "TextField_pwm_deadband",
                           "StaticLabel",          "StaticLabel",
                           "StaticLabel",          "Label_pwm_ccprl",
                           "Label_pwm_ccpcon",     "StaticLabel",
                           "StaticLabel",          "TextField_dac_vsp"};
  // The window may already hold controls from later batches, so only a lower bound is asserted.
  // That bound keeps the indexing of the first thirty in range.
  ASSERT_GE(w.Controls().size(), 30u);
  std::map<tk::Kind, int> kinds;
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(w.Controls()[i]->name(), names[i]) << "#" << i;
    ++kinds[w.Controls()[i]->kind()];
  }
  // The tallies must add up to 30: 17 labels, 5 fields, 6 lists, one button and one tab panel. A
  // kind never seen reads as 0, because std::map value-initialises the int on lookup.
  EXPECT_EQ(kinds[tk::Kind::Label], 17);  // 11 captions and 6 value labels
  EXPECT_EQ(kinds[tk::Kind::TextField], 5);
  EXPECT_EQ(kinds[tk::Kind::Listbox], 6);
  EXPECT_EQ(kinds[tk::Kind::BevelButton], 1);
  EXPECT_EQ(kinds[tk::Kind::TabPanel], 1);
}

// Captions are found by member index, not by creation position; these eleven rows are batch 0's
// eleven StaticLabel entries. Page 0 marks a control outside the tab panel, as "Fosc:" is. Page p
// is the tab whose zero-based value is p - 1, so page 4 is "PWM-10" and page 11 is "DAC".
TEST_F(Built, CaptionsByIndex) {
  const struct {
    int index;
    const char* text;
    std::int64_t page;
  } captions[] = {{1, "Fosc:", 0},
                  {10, "Period register:", 4},
                  {11, "10 bit duty value:", 4},
                  {12, "High 8 bits:", 4},
                  {13, "Low 2 bits:", 4},
                  {14, "PWM resolution (bits):", 4},
                  {15, "Actual duty cycle ratio:", 4},
                  {16, "Dead-band value:", 4},
                  {17, "Dead-band time:", 4},
                  {30, "Vsource+ =", 11},
                  {31, "Vsource- =", 11}};
  for (const auto& c : captions) {
    tk::Label& label = win().StaticLabel(c.index);
    EXPECT_EQ(label.Text(), c.text);
    EXPECT_EQ(label.TabPanelIndex(), c.page);
    EXPECT_EQ(label.TextAlign(), 0);
    EXPECT_EQ(label.Index(), c.index);
  }
  EXPECT_FALSE(win().StaticLabel(1).Transparent());
  EXPECT_TRUE(win().StaticLabel(10).Transparent());
  // An index with no caption throws NilObjectException instead of yielding a null. This holds
  // whether the index is unused (5, 66), negative (-1) or past the last caption (74).
  for (std::int64_t missing : {5, 66, -1, 74}) {
    EXPECT_THROW(win().StaticLabel(missing), tk::NilObjectException) << missing;
  }
}

TEST_F(Built, RecordsReachTheirControls) {
  WinApp& w = win();
  // Bounds are {left, top, width, height}. A null parent means the field sits on the window
  // itself, not on the tab panel.
  EXPECT_EQ(w.TextField_c_fosc().Bounds(), (tk::Rect{60, 390, 90, 22}));
  EXPECT_EQ(w.TextField_c_fosc().Mask(), "#########");
  EXPECT_EQ(w.TextField_c_fosc().Parent(), nullptr);
  EXPECT_EQ(w.BevelButton_c_calculate().Caption(), "Calculate");
  EXPECT_EQ(w.TabPanel_c().Pages(), (std::vector<std::string>{"TMR0", "TMR1", "TMR2", "PWM-10", "PWM-16", "MSSP", "SPI",
                                                              "UART", "NCO", "ADC2", "DAC"}));
  EXPECT_EQ(w.TabPanel_c().Value(), 0);
  EXPECT_EQ(w.Listbox_tmr0().ColumnCount(), 6);
  // At a total width of 624 both lists add back up to 624: MSSP has three equal columns of 208,
  // and PWM has two of 100 with the remaining 424 split as 212 and 212.
  EXPECT_EQ(w.Listbox_mssp().ColumnPixelWidths(624), (std::vector<std::int64_t>{208, 208, 208}));
  EXPECT_EQ(w.Listbox_pwm().ColumnPixelWidths(624), (std::vector<std::int64_t>{100, 100, 212, 212}));
  EXPECT_EQ(w.TextField_dac_vsp().Mask(), "#.###");
  EXPECT_EQ(w.TextField_dac_vsp().Text(), "4.096");
  EXPECT_EQ(w.Label_pwm_deadtime().Text(), "63.500000 \u00B5s");
  EXPECT_EQ(w.Label_pwm_deadtime().TextAlign(), 2);
  EXPECT_EQ(w.Label_pwm_ccpcon().Text(), "0b11");  // no handler ran
}

TEST_F(Built, EighteenHandlersInTableOrderAndNoneRan) {
  WinApp& w = win();
  const std::vector<std::string> first18 = {"TextField_c_fosc_TextChange",       "TextField_c_fosc_MouseWheel",
                                            "BevelButton_c_calculate_Action",    "TabPanel_c_Change",
                                            "Listbox_tmr2_CellBackgroundPaint",  "Listbox_tmr0_CellBackgroundPaint",
                                            "Listbox_tmr1_CellBackgroundPaint",  "Listbox_pwm_CellBackgroundPaint",
                                            "Listbox_mssp_CellBackgroundPaint",  "Listbox_uart_CellBackgroundPaint",
                                            "TextField_pwm_pr_MouseWheel",       "TextField_pwm_pr_TextChange",
                                            "TextField_pwm_duty_MouseWheel",     "TextField_pwm_duty_TextChange",
                                            "TextField_pwm_deadband_MouseWheel", "TextField_pwm_deadband_TextChange",
                                            "TextField_dac_vsp_MouseWheel",      "TextField_dac_vsp_TextChange"};
  ASSERT_GE(w.BoundHandlers().size(), 18u);
  // Each control binds its handlers in an order of its own: the Fosc field binds TextChange before
  // MouseWheel, while the PWM and DAC fields bind MouseWheel first. That is why the comparison is
  // positional over all eighteen.
  EXPECT_EQ(std::vector<std::string>(w.BoundHandlers().begin(), w.BoundHandlers().begin() + 18), first18);
  // Every setting stays empty and fosc stays 0, because building the window runs none of the
  // handlers it binds.
  for (const std::string& s : app().SettingsInFileOrder()) EXPECT_EQ(s, "") << "construction writes no setting";
  EXPECT_EQ(w.fosc, 0u);
}

TEST_F(Built, OnlyTheSelectedPageIsShown) {
  WinApp& w = win();
  EXPECT_TRUE(w.Listbox_tmr0().IsShown());
  EXPECT_TRUE(w.TextField_c_fosc().IsShown());
  EXPECT_FALSE(w.Listbox_pwm().IsShown());
  EXPECT_FALSE(w.TextField_pwm_pr().IsShown());
  // At start the tab value is 0, which shows page 1 (TMR0) beside the page-0 controls. SetValue(3)
  // selects "PWM-10", whose controls carry page 4, and hides the TMR0 list. SetValue(10) then
  // selects "DAC", page 11, where TextField_dac_vsp and caption 31 live.
  w.TabPanel_c().SetValue(3);
  EXPECT_TRUE(w.TextField_pwm_pr().IsShown());
  EXPECT_FALSE(w.Listbox_tmr0().IsShown());
  EXPECT_FALSE(w.TextField_dac_vsp().IsShown());
  w.TabPanel_c().SetValue(10);
  EXPECT_TRUE(w.TextField_dac_vsp().IsShown());
  EXPECT_TRUE(w.StaticLabel(31).IsShown());
}

TEST_F(Built, AnchorsFollowAResize) {
  WinApp& w = win();
  // The design size is 700 x 463, so this call adds 50 to the width and 37 to the height. The
  // bottom-locked Fosc field moves down by 37, from top 390 to 427, and keeps its left edge and
  // size.
  w.UserResize(750, 500);  // 50 wider, 37 taller
  EXPECT_EQ(w.TextField_c_fosc().Bounds(), (tk::Rect{60, 427, 90, 22}));
  EXPECT_EQ(w.BevelButton_c_calculate().Bounds(), (tk::Rect{630, 460, 100, 22}));
  EXPECT_EQ(w.TabPanel_c().Bounds(), (tk::Rect{20, 14, 710, 402}));
  EXPECT_EQ(w.Listbox_tmr2().Bounds(), (tk::Rect{38, 115, 674, 285}));
  EXPECT_EQ(w.TextField_pwm_pr().Bounds(), (tk::Rect{145, 288, 60, 22}));
  EXPECT_EQ(w.Label_pwm_ccprl().Bounds(), (tk::Rect{632, 313, 45, 20}));
  // The size is clamped to the 700 x 463 minimum. Back at the design size, the Fosc field is again
  // at its design bounds.
  w.UserResize(100, 100);  // never below 700 x 463
  EXPECT_EQ(w.Width(), 700);
  EXPECT_EQ(w.TextField_c_fosc().Bounds(), (tk::Rect{60, 390, 90, 22}));
}

// A window whose construction meets a broken record in its second batch.
class BrokenWindow : public WinApp {
 public:
  // Construction runs batch 0, then a table whose second record sets Mask on a label, a key labels
  // lack. The throw leaves BuildAll mid-table, so Label_never is not built and CreateControls1 is
  // never reached.
  void CreateControls() override {
    CreateControls0();
    static constexpr layout::Record kBroken[] = {
        layout::Control(tk::Kind::Label, "Label_first").At(1, 2, 3, 4).Page(1),
        layout::Control(tk::Kind::Label, "Label_broken").Set("Mask", "###"),  // labels have no mask
        layout::Control(tk::Kind::Label, "Label_never"),
    };
    layout::BuildAll(*this, kBroken);
    CreateControls1();
  }
};

TEST_F(Built, AFailureStopsTheBatchAndKeepsWhatWasBuilt) {
  auto& w = app().AdoptWindow(std::make_unique<BrokenWindow>());
  EXPECT_THROW(w.Construct(), tk::KeyNotFoundException);
  // 32 is batch 0's 30 plus two: the broken label is created before its bad property is applied,
  // so it stays in the window. The 18 handlers are batch 0's alone.
  EXPECT_EQ(w.Controls().size(), 32u);  // batch 0, the first record and the broken one
  EXPECT_NE(w.ControlByName("Label_first"), nullptr);
  EXPECT_NE(w.ControlByName("Label_broken"), nullptr);
  EXPECT_EQ(w.ControlByName("Label_never"), nullptr);
  EXPECT_EQ(w.BoundHandlers().size(), 18u);
}

TEST_F(Built, ABrokenWindowReachesTheReport) {
  // Guard runs the lambda and turns the escaping KeyNotFoundException into exactly one front-end
  // message and an ended application, instead of letting it reach the test.
  app().Guard([this] {
    auto& w = app().AdoptWindow(std::make_unique<BrokenWindow>());
    w.Construct();
  });
  ASSERT_EQ(front_.messages.size(), 1u);
  // rfind with position 0 can match only at the start, so this is a prefix test on the report
  // text.
  EXPECT_EQ(front_.messages[0].rfind("Arghhhhh...\nKeyNotFoundException:  ", 0), 0u);
  EXPECT_TRUE(app().Ended());
}

// Walks all eight batch tables and checks each property key against its record's kind, the
// mismatch BrokenWindow plants on purpose. A wrong key in a real table therefore fails here rather
// than in the middle of construction.
TEST(Records, EveryKeyBelongsToItsKind) {
  for (auto batch : {layout::Batch0(), layout::Batch1(), layout::Batch2(), layout::Batch3(), layout::Batch4(),
                     layout::Batch5(), layout::Batch6(), layout::Batch7()}) {
    for (const layout::Record& r : batch) {
      for (const tk::Prop& p : r.Props()) {
        EXPECT_TRUE(tk::HasProperty(r.kind, p.key)) << r.name << "." << p.key;
      }
    }
  }
}

}  // namespace
}  // namespace orv::testing
