// Construction batches 4 to 7 (controls #120-#216): what stands in the window
// afterwards, in which order, with which values and handlers.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "toolkit/text.h"

namespace orv::testing {
namespace {

using tk::Kind;

// Controls #120-#216 are the last 97 the window creates.
constexpr std::size_t kOurs = 97;

// Takes the last 97 controls rather than a fixed offset, so it relies on batch 7 being the last to
// create controls. With fewer than 97 it returns empty, and the callers' size assertions then fail
// instead of forming an iterator before begin.
std::vector<tk::Control*> OurControls(WinApp& w) {
  const auto& all = w.Controls();
  if (all.size() < kOurs) return {};
  return {all.end() - kOurs, all.end()};
}

// One control of the creation order: its name, or "StaticLabel" with an index.
struct Made {
  const char* name;
  Kind kind;
  std::int64_t index = tk::kNoIndex;
};
// Cap makes a caption entry: kind Label and the shared name "StaticLabel", told apart only by
// index.
constexpr Made Cap(std::int64_t index) { return {"StaticLabel", Kind::Label, index}; }

// clang-format off
const Made kCreationOrder[] = {
    // batch 4
    {"Label_adc2_otherstuffix", Kind::Label}, Cap(40), {"Label_adc2_other", Kind::Label},
    {"TextField_adc2_other", Kind::TextField}, Cap(41), Cap(42), {"TextField_adc2_acq", Kind::TextField},
    {"TextField_adc2_pre", Kind::TextField}, {"Label_adc2_acq", Kind::Label}, {"Label_adc2_pre", Kind::Label},
    Cap(43), Cap(44), Cap(45), {"Label_adc2_sum", Kind::Label}, {"Canvas_adc2", Kind::Canvas},
    {"Separator3", Kind::Separator}, Cap(46), {"RadioButton_pwm2_fosc", Kind::RadioButton},
    {"RadioButton_pwm2_other", Kind::RadioButton}, {"Label_pwm2_otherstuffix", Kind::Label}, Cap(47),
    {"Label_pwm2_other", Kind::Label}, {"TextField_pwm2_other", Kind::TextField}, Cap(48),
    {"TextField_pwm2_prescaler", Kind::TextField}, Cap(49), {"Label_pwm2_clock", Kind::Label}, Cap(50),
    {"TextField_pwm2_periodreg", Kind::TextField}, {"Label_pwm2_periodreg_hex", Kind::Label},
    // batch 5
    {"Separator4", Kind::Separator}, Cap(51), Cap(52), {"Label_pwm2_frequency", Kind::Label},
    {"Label_pwm2_period", Kind::Label}, Cap(53), {"PopupMenu_pwm2_mode", Kind::PopupMenu}, Cap(54),
    {"TextField_pwm2_p1", Kind::TextField}, {"Label_pwm2_p1_hex", Kind::Label}, Cap(55),
    {"TextField_pwm2_p2", Kind::TextField}, {"Label_pwm2_p2_hex", Kind::Label}, Cap(56), Cap(57),
    {"Label_pwm2_sap1active", Kind::Label}, {"Label_pwm2_sap1passive", Kind::Label}, Cap(58),
    {"Label_pwm2_sap1duty", Kind::Label}, Cap(59), Cap(60), {"Label_pwm2_sap2active", Kind::Label}, Cap(61),
    {"Label_pwm2_sap2duty", Kind::Label}, {"Label_pwm2_sap2passive", Kind::Label}, Cap(62),
    {"Label_pwm2_bittime", Kind::Label}, {"Canvas_pwm2_p1", Kind::Canvas}, {"Canvas_pwm2_p2", Kind::Canvas}, Cap(63),
    // batch 6
    {"PopupMenu_tmr0_mode", Kind::PopupMenu}, Cap(64), {"PopupMenu_tmr0_prescaler", Kind::PopupMenu}, Cap(65),
    {"PopupMenu_tmr0_postscaler", Kind::PopupMenu}, Cap(67), {"PopupMenu_tmr1_prescaler", Kind::PopupMenu},
    Cap(68), {"TextField_tmr0_preload", Kind::TextField}, {"Label_tmr0_preload_hex", Kind::Label}, Cap(69),
    Cap(70), {"Label_tmr0_int_freq", Kind::Label}, {"Label_tmr0_int_period", Kind::Label},
    {"RadioButton_tmr1_fosc", Kind::RadioButton}, {"RadioButton_tmr1_other", Kind::RadioButton},
    {"RadioButton_tmr1_fosc4", Kind::RadioButton}, Cap(71), {"TextField_tmr1_preload", Kind::TextField},
    {"Label_tmr1_preload_hex", Kind::Label}, Cap(72), {"Label_tmr1_int_freq", Kind::Label},
    {"Label_tmr1_int_period", Kind::Label}, Cap(73), {"Label_pwm_duty_hex", Kind::Label},
    {"CheckBox_c_All", Kind::CheckBox}, {"BevelButton_c_1M", Kind::BevelButton},
    {"BevelButton_c_2M", Kind::BevelButton}, {"BevelButton_c_4M", Kind::BevelButton},
    {"BevelButton_c_8M", Kind::BevelButton},
    // batch 7
    {"BevelButton_c_16M", Kind::BevelButton}, {"BevelButton_c_32M", Kind::BevelButton},
    {"BevelButton_c_64M", Kind::BevelButton}, Cap(32), {"Label_c_stuffix", Kind::Label},
    {"BevelButton_c_12M", Kind::BevelButton}, {"BevelButton_c_48M", Kind::BevelButton},
};
// clang-format on
static_assert(std::size(kCreationOrder) == kOurs);

using Batches47 = AppFixture;

// Position i here is control #120 + i. Captions are found again by name and index and everything
// else by name alone; either lookup must return the very object at that position.
TEST_F(Batches47, ControlsStandInCreationOrderUnderTheirNamesAndKinds) {
  const auto ours = OurControls(win());
  ASSERT_EQ(ours.size(), kOurs);
  for (std::size_t i = 0; i < kOurs; ++i) {
    const Made& m = kCreationOrder[i];
    SCOPED_TRACE("#" + std::to_string(120 + i) + " " + m.name + " " + std::to_string(m.index));
    EXPECT_EQ(ours[i]->name(), m.name);
    EXPECT_EQ(ours[i]->kind(), m.kind);
    EXPECT_EQ(ours[i]->Index(), m.index);
    // The window finds each control again under its name (and index).
    const tk::Control* found =
        m.index == tk::kNoIndex ? win().ControlByName(m.name) : win().ControlByNameIndex(m.name, m.index);
    EXPECT_EQ(found, ours[i]);
  }
  // Caption 66 is never created, since the table jumps from 65 to 67. Lookup by name and index
  // gives nullptr for it, whereas StaticLabel(66) throws.
  EXPECT_EQ(win().ControlByNameIndex("StaticLabel", 66), nullptr);
}

// The slices follow the batch sizes: 0 to 30 is batch 4, 30 to 60 batch 5, 60 to 90 batch 6 and 90
// to 97 batch 7. Captions count under "StaticLabel" so they stay apart from the named labels of
// the same kind; batch 7, for example, is five bevel buttons, caption 32 and Label_c_stuffix.
TEST_F(Batches47, KindCountsPerBatch) {
  const auto ours = OurControls(win());
  ASSERT_EQ(ours.size(), kOurs);
  using Counts = std::map<std::string, int>;
  auto count = [&](std::size_t from, std::size_t to) {
    Counts c;
    for (std::size_t i = from; i < to; ++i) {
      const bool caption = ours[i]->Index() != tk::kNoIndex;
      ++c[caption ? "StaticLabel" : std::string(tk::KindName(ours[i]->kind()))];
    }
    return c;
  };
  EXPECT_EQ(
      count(0, 30),
      (Counts{
          {"Label", 9}, {"StaticLabel", 11}, {"TextField", 6}, {"RadioButton", 2}, {"Canvas", 1}, {"Separator", 1}}));
  EXPECT_EQ(
      count(30, 60),
      (Counts{
          {"Separator", 1}, {"StaticLabel", 13}, {"Label", 11}, {"PopupMenu", 1}, {"TextField", 2}, {"Canvas", 2}}));
  EXPECT_EQ(count(60, 90), (Counts{{"PopupMenu", 4},
                                   {"StaticLabel", 9},
                                   {"TextField", 2},
                                   {"Label", 7},
                                   {"RadioButton", 3},
                                   {"CheckBox", 1},
                                   {"BevelButton", 4}}));
  EXPECT_EQ(count(90, 97), (Counts{{"BevelButton", 5}, {"StaticLabel", 1}, {"Label", 1}}));
}

TEST_F(Batches47, CaptionTexts) {
  const std::map<std::int64_t, std::string> texts = {
      {40, "="},
      {41, "ADC acquisition:"},
      {42, "ADC precharge:"},
      {43, "="},
      {44, "="},
      {45, "\u2211"},
      {46, "PWM clock source:"},
      {47, "="},
      {48, "PWM clock prescaler:"},
      {49, "PWM clock:"},
      {50, "PWM period register:"},
      {51, "PWM frequency:"},
      {52, "PWM period:"},
      {53, "PWM mode:"},
      {54, "P1:"},
      {55, "P2:"},
      {56, "SaP1 active:"},
      {57, "SaP1 passive:"},
      {58, "SaP1 duty cycle ratio:"},
      {59, "SaP2 active:"},
      {60, "SaP2 passive:"},
      {61, "SaP2 duty cycle ratio:"},
      {62, "PWM bit time:"},
      {63, "Mode:"},
      {64, "Prescaler:"},
      {65, "Postscaler:"},
      {67, "Prescaler:"},
      {68, "Preload:"},
      {69, "Interrupt frequency:"},
      {70, "Interrupt period:"},
      {71, "Preload:"},
      {72, "Interrupt frequency:"},
      {73, "Interrupt period:"},
      {32, "="},
  };
  // std::map iterates in key order, so caption 32 is checked first although it is listed last.
  for (const auto& [index, text] : texts) {
    SCOPED_TRACE(index);
    tk::Label& caption = win().StaticLabel(index);
    EXPECT_EQ(caption.Text(), text);
    // The signs are centred on a background of their own; worded captions are
    // left-aligned and transparent.
    const bool sign = text == "=" || text == "\u2211";
    EXPECT_EQ(caption.TextAlign(), sign ? 1 : 0);
    EXPECT_EQ(caption.Transparent(), !sign);
    // Each index once in the whole window.
    const auto& all = win().Controls();
    const std::int64_t wanted = index;
    // The count runs over the whole window for each index, so reusing a caption index in any batch
    // gives a count above 1.
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(),
                      [wanted](const tk::Control* c) { return c->name() == "StaticLabel" && c->Index() == wanted; }),
        1);
  }
}

// Position, anchors, page and keyboard order of representative controls.
struct Placed {
  const char* name;
  std::int64_t index;
  tk::Rect rect;
  std::uint8_t anchors;  // L T R B as bits 1 2 4 8
  std::int64_t page;
  std::int64_t tab_index;
};
// Combined, L | T is 3, L | B is 9, R | B is 12, L | T | R is 7 and L | R | B is 13.
constexpr std::uint8_t L = 1, T = 2, R = 4, B = 8;

// clang-format off
const Placed kPlaced[] = {
    {"Label_adc2_otherstuffix", tk::kNoIndex, {622, 53, 35, 20}, L | T, 10, 4},
    {"StaticLabel", 45, {386, 338, 20, 20}, L | B, 10, 16},
    {"TextField_adc2_acq", tk::kNoIndex, {152, 326, 60, 22}, L | B, 10, 10},
    {"Label_adc2_sum", tk::kNoIndex, {402, 339, 110, 20}, L | B, 10, 17},
    {"Canvas_adc2", tk::kNoIndex, {529, 339, 20, 20}, L | B, 10, 18},
    {"Separator3", tk::kNoIndex, {34, 333, 630, 4}, L | R | B, 4, 20},
    {"RadioButton_pwm2_other", tk::kNoIndex, {355, 54, 70, 20}, L | T, 5, 2},
    {"Label_pwm2_clock", tk::kNoIndex, {355, 85, 122, 20}, L | T, 5, 10},
    {"Label_pwm2_periodreg_hex", tk::kNoIndex, {270, 141, 72, 20}, L | T, 5, 13},
    {"Separator4", tk::kNoIndex, {34, 122, 630, 4}, L | T | R, 5, 14},
    {"PopupMenu_pwm2_mode", tk::kNoIndex, {125, 173, 217, 20}, L | T, 5, 21},
    {"TextField_pwm2_p2", tk::kNoIndex, {127, 301, 83, 22}, L | T, 5, 26},
    {"StaticLabel", 59, {384, 302, 143, 20}, L | T, 5, 34},
    {"Label_pwm2_sap2duty", tk::kNoIndex, {539, 352, 121, 20}, L | T, 5, 38},
    {"Label_pwm2_sap2passive", tk::kNoIndex, {539, 327, 121, 20}, L | T, 5, 39},
    {"Canvas_pwm2_p2", tk::kNoIndex, {355, 327, 20, 20}, L | T, 5, 43},
    {"StaticLabel", 63, {38, 277, 56, 20}, L | B, 1, 9},
    {"PopupMenu_tmr0_postscaler", tk::kNoIndex, {141, 342, 100, 20}, L | B, 1, 14},
    {"PopupMenu_tmr1_prescaler", tk::kNoIndex, {141, 276, 100, 20}, L | B, 2, 13},
    {"Label_tmr0_int_freq", tk::kNoIndex, {456, 310, 169, 20}, L | B, 1, 20},
    {"RadioButton_tmr1_fosc4", tk::kNoIndex, {254, 54, 70, 20}, L | T, 2, 16},
    {"TextField_tmr1_preload", tk::kNoIndex, {370, 276, 90, 22}, L | B, 2, 18},
    {"StaticLabel", 73, {286, 343, 149, 20}, L | B, 2, 23},
    {"Label_pwm_duty_hex", tk::kNoIndex, {525, 252, 72, 20}, L | B, 4, 21},
    {"CheckBox_c_All", tk::kNoIndex, {604, 393, 44, 20}, R | B, 0, 8},
    {"BevelButton_c_8M", tk::kNoIndex, {200, 423, 50, 22}, L | B, 0, 12},
    {"BevelButton_c_64M", tk::kNoIndex, {500, 423, 50, 22}, L | B, 0, 15},
    {"StaticLabel", 32, {153, 391, 20, 20}, L | B, 0, 16},
    {"Label_c_stuffix", tk::kNoIndex, {251, 391, 35, 20}, L | B, 0, 17},
    {"BevelButton_c_12M", tk::kNoIndex, {260, 423, 50, 22}, L | B, 0, 18},
};
// clang-format on

tk::Control* Find(WinApp& w, const char* name, std::int64_t index) {
  // Captions share one name, so a row with an index needs ControlByNameIndex; rows with kNoIndex
  // use the plain name lookup.
  return index == tk::kNoIndex ? w.ControlByName(name) : w.ControlByNameIndex(name, index);
}

TEST_F(Batches47, RepresentativePlacement) {
  for (const Placed& p : kPlaced) {
    SCOPED_TRACE(std::string(p.name) + " " + std::to_string(p.index));
    tk::Control* c = Find(win(), p.name, p.index);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Bounds(), p.rect);
    EXPECT_EQ(c->LockLeft(), (p.anchors & L) != 0);
    EXPECT_EQ(c->LockTop(), (p.anchors & T) != 0);
    EXPECT_EQ(c->LockRight(), (p.anchors & R) != 0);
    EXPECT_EQ(c->LockBottom(), (p.anchors & B) != 0);
    EXPECT_EQ(c->TabPanelIndex(), p.page);
    EXPECT_EQ(c->TabIndex(), p.tab_index);
    // Page 0 controls, such as the Fosc row and the quick buttons, sit on the window itself with
    // no parent; controls of every other page are children of the tab panel.
    EXPECT_EQ(c->Parent(), p.page == 0 ? nullptr : &win().TabPanel_c());
  }
}

TEST_F(Batches47, AnchorsFollowTheWindowEdges) {
  // From the 700 x 463 design size this adds 100 each way, traced against the placement table.
  // Separator3, locked left, right and bottom, goes from {34, 333, 630, 4} to {34, 433, 730, 4}.
  // CheckBox_c_All, locked right and bottom, moves from 604, 393 to 704, 493. Label_c_stuffix
  // moves from top 391 to 491, while Label_pwm2_sap2duty, locked left and top, stays put.
  win().UserResize(800, 563);  // 100 wider and 100 taller
  // The ADC2 Other row stays; its time block follows the bottom edge.
  EXPECT_EQ(win().TextField_adc2_other().Bounds(), (tk::Rect{431, 52, 90, 22}));
  EXPECT_EQ(win().TextField_adc2_pre().Bounds(), (tk::Rect{152, 451, 60, 22}));
  // Separators stretch; the PWM-10 one follows the bottom edge, the PWM-16 one the top.
  EXPECT_EQ(win().Separator3().Bounds(), (tk::Rect{34, 433, 730, 4}));
  EXPECT_EQ(win().Separator4().Bounds(), (tk::Rect{34, 122, 730, 4}));
  EXPECT_EQ(win().Label_pwm2_sap2duty().Bounds(), (tk::Rect{539, 352, 121, 20}));
  EXPECT_EQ(win().Label_tmr1_int_period().Bounds(), (tk::Rect{456, 443, 169, 20}));
  EXPECT_EQ(win().RadioButton_tmr1_other().Bounds(), (tk::Rect{355, 54, 70, 20}));
  EXPECT_EQ(win().CheckBox_c_All().Bounds(), (tk::Rect{704, 493, 44, 20}));
  EXPECT_EQ(win().BevelButton_c_48M().Bounds(), (tk::Rect{440, 523, 50, 22}));
  EXPECT_EQ(win().Label_c_stuffix().Bounds(), (tk::Rect{251, 491, 35, 20}));
}

TEST_F(Batches47, EntriesLabelsAndChoicesShowTheirDesignValues) {
  struct Entry {
    tk::TextField& field;
    const char* text;
    const char* mask;
  };
  // Entry holds references into the window, so each check reads the live control.
  const Entry entries[] = {
      {win().TextField_adc2_other(), "8000000", "#########"}, {win().TextField_adc2_acq(), "8000", "####"},
      {win().TextField_adc2_pre(), "8000", "####"},           {win().TextField_pwm2_other(), "8000000", "#########"},
      {win().TextField_pwm2_prescaler(), "255", "###"},       {win().TextField_pwm2_periodreg(), "65535", "#####"},
      {win().TextField_pwm2_p1(), "65535", "#####"},          {win().TextField_pwm2_p2(), "65535", "#####"},
      {win().TextField_tmr0_preload(), "0", "#####"},         {win().TextField_tmr1_preload(), "0", "#####"},
  };
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.field.name());
    EXPECT_EQ(e.field.Text(), e.text);
    EXPECT_EQ(e.field.Mask(), e.mask);
  }

  struct Shown {
    tk::Label& label;
    const char* text;
    std::int64_t align;
  };
  // Hex readouts are centred (align 1), the other value labels use 2, and all of them are
  // transparent. These are stored texts, but pairs can be cross-checked by hand: 1 / 2.097152 s is
  // 0.476837 Hz, and 1 / 128 µs is 7 812.5 Hz, written with a space before the hundreds.
  const Shown labels[] = {
      {win().Label_adc2_otherstuffix(), "MHz", 2},
      {win().Label_adc2_other(), "8.000000", 2},
      {win().Label_adc2_acq(), "1.000000 ms", 2},
      {win().Label_adc2_sum(), "2.000000 ms", 2},
      {win().Label_pwm2_clock(), "31.250000 kHz", 2},
      {win().Label_pwm2_periodreg_hex(), "0xFFFF", 1},
      {win().Label_pwm2_frequency(), "0.476837 Hz", 2},
      {win().Label_pwm2_period(), "2.097152 s", 2},
      {win().Label_pwm2_p2_hex(), "0xFFFF", 1},
      {win().Label_pwm2_sap1active(), "2.097120 s", 2},
      {win().Label_pwm2_sap2passive(), "32.000000 \u00B5s", 2},
      {win().Label_pwm2_sap1duty(), "99.998474 %", 2},
      {win().Label_pwm2_bittime(), "32.000000 \u00B5s", 2},
      {win().Label_tmr0_preload_hex(), "0x00", 1},
      {win().Label_tmr0_int_freq(), "7 812.500000 Hz", 2},
      {win().Label_tmr0_int_period(), "128.000000 \u00B5s", 2},
      {win().Label_tmr1_preload_hex(), "0x0000", 1},
      {win().Label_tmr1_int_freq(), "122.070312 Hz", 2},
      {win().Label_tmr1_int_period(), "8.192000 ms", 2},
      {win().Label_pwm_duty_hex(), "0x03FF", 1},
      {win().Label_c_stuffix(), "MHz", 2},
  };
  for (const Shown& s : labels) {
    SCOPED_TRACE(s.label.name());
    EXPECT_EQ(s.label.Text(), s.text);
    EXPECT_EQ(s.label.TextAlign(), s.align);
    EXPECT_TRUE(s.label.Transparent());
  }

  using Items = std::vector<std::string>;
  EXPECT_EQ(win().PopupMenu_pwm2_mode().Items(),
            (Items{"Left/Right-aligned", "Center-aligned", "Variable-aligned", "Pulsed compare", "Toggled compare",
                   "Left/Right-aligned + Push-pull"}));
  EXPECT_EQ(win().PopupMenu_tmr0_mode().Items(), (Items{"8 bit", "16 bit"}));
  Items prescalers, postscalers;
  // At i = 3 the prescaler entry is "1:" + 8 = "1:8" and the postscaler entry is "1:4"; the lists
  // end at "1:32768" and "1:16".
  for (int i = 0; i < 16; ++i) {
    prescalers.push_back("1:" + std::to_string(1 << i));
    postscalers.push_back("1:" + std::to_string(i + 1));
  }
  EXPECT_EQ(win().PopupMenu_tmr0_prescaler().Items(), prescalers);
  EXPECT_EQ(win().PopupMenu_tmr0_postscaler().Items(), postscalers);
  EXPECT_EQ(win().PopupMenu_tmr1_prescaler().Items(), (Items{"1:1", "1:2", "1:4", "1:8"}));
  for (tk::PopupMenu* p :
       {&win().PopupMenu_pwm2_mode(), &win().PopupMenu_tmr0_mode(), &win().PopupMenu_tmr0_prescaler(),
        &win().PopupMenu_tmr0_postscaler(), &win().PopupMenu_tmr1_prescaler()}) {
    // Every popup of these batches starts on its first entry.
    EXPECT_EQ(p->ListIndex(), 0) << p->name();
  }

  // Exactly the first button of each clock-source row is on.
  EXPECT_TRUE(win().RadioButton_pwm2_fosc().Value());
  EXPECT_FALSE(win().RadioButton_pwm2_other().Value());
  EXPECT_TRUE(win().RadioButton_tmr1_fosc().Value());
  EXPECT_FALSE(win().RadioButton_tmr1_fosc4().Value());
  EXPECT_FALSE(win().RadioButton_tmr1_other().Value());
  EXPECT_EQ(win().RadioButton_tmr1_fosc4().Caption(), "Fosc/4");

  EXPECT_EQ(win().CheckBox_c_All().Caption(), "All");
  EXPECT_FALSE(win().CheckBox_c_All().Value());
  EXPECT_EQ(win().BevelButton_c_48M().Caption(), "48 M");
  EXPECT_FALSE(win().BevelButton_c_48M().AcceptFocus());
  EXPECT_EQ(win().Canvas_adc2().Backdrop(), nullptr);
  EXPECT_EQ(win().Canvas_pwm2_p1().Backdrop(), nullptr);
}

TEST_F(Batches47, HandlersAreBoundInTableOrder) {
  const std::vector<std::string> expected = {
      // batch 4
      "TextField_adc2_other_TextChange",
      "TextField_adc2_other_MouseWheel",
      "TextField_adc2_acq_MouseWheel",
      "TextField_adc2_acq_TextChange",
      "TextField_adc2_pre_MouseWheel",
      "TextField_adc2_pre_TextChange",
      "RadioButton_pwm2_fosc_Action",
      "RadioButton_pwm2_other_Action",
      "TextField_pwm2_other_TextChange",
      "TextField_pwm2_other_MouseWheel",
      "TextField_pwm2_prescaler_MouseWheel",
      "TextField_pwm2_prescaler_TextChange",
      "TextField_pwm2_periodreg_MouseWheel",
      "TextField_pwm2_periodreg_TextChange",
      // batch 5
      "PopupMenu_pwm2_mode_Change",
      "PopupMenu_pwm2_mode_MouseWheel",
      "PopupMenu_pwm2_mode_Open",
      "TextField_pwm2_p1_MouseWheel",
      "TextField_pwm2_p1_TextChange",
      "TextField_pwm2_p2_MouseWheel",
      "TextField_pwm2_p2_TextChange",
      // batch 6
      "PopupMenu_tmr0_mode_Change",
      "PopupMenu_tmr0_mode_MouseWheel",
      "PopupMenu_tmr0_mode_Open",
      "PopupMenu_tmr0_prescaler_Change",
      "PopupMenu_tmr0_prescaler_MouseWheel",
      "PopupMenu_tmr0_prescaler_Open",
      "PopupMenu_tmr0_postscaler_Change",
      "PopupMenu_tmr0_postscaler_MouseWheel",
      "PopupMenu_tmr0_postscaler_Open",
      "PopupMenu_tmr1_prescaler_Change",
      "PopupMenu_tmr1_prescaler_MouseWheel",
      "PopupMenu_tmr1_prescaler_Open",
      "TextField_tmr0_preload_TextChange",
      "TextField_tmr0_preload_MouseWheel",
      "RadioButton_tmr1_fosc_Action",
      "RadioButton_tmr1_other_Action",
      "RadioButton_tmr1_fosc4_Action",
      "TextField_tmr1_preload_TextChange",
      "TextField_tmr1_preload_MouseWheel",
      "CheckBox_c_All_Action",
      "BevelButton_c_1M_Action",
      "BevelButton_c_2M_Action",
      "BevelButton_c_4M_Action",
      "BevelButton_c_8M_Action",
      // batch 7
      "BevelButton_c_16M_Action",
      "BevelButton_c_32M_Action",
      "BevelButton_c_64M_Action",
      "BevelButton_c_12M_Action",
      "BevelButton_c_48M_Action",
  };
  // Guards the literal list itself: 14 handlers in batch 4, 7 in batch 5, 24 in batch 6 and 5 in
  // batch 7, so a name dropped while editing the list is caught.
  ASSERT_EQ(expected.size(), 14u + 7u + 24u + 5u);
  const auto& bound = win().BoundHandlers();
  ASSERT_GE(bound.size(), expected.size());
  // Compares the last 50 bound names, which works only because batches 4 to 7 bind last. Batch 7
  // binds in creation order, so 12M and 48M come after 64M. The cast gives the iterator arithmetic
  // a signed difference.
  EXPECT_EQ(std::vector<std::string>(bound.end() - static_cast<std::ptrdiff_t>(expected.size()), bound.end()),
            expected);
}

// Each push writes the button's frequency as a whole number of hertz into the Fosc entry, so 12M
// gives "12000000", 48M "48000000" and 64M "64000000".
TEST_F(Batches47, QuickButtonsOfTheLastBatchesSetTheOscillatorEntry) {
  // The oscillator entry's own handler reaches pages built by other batches;
  // here only the text the buttons write matters.
  const std::pair<tk::BevelButton*, const char*> buttons[] = {
      {&win().BevelButton_c_1M(), "1000000"},   {&win().BevelButton_c_2M(), "2000000"},
      {&win().BevelButton_c_4M(), "4000000"},   {&win().BevelButton_c_8M(), "8000000"},
      {&win().BevelButton_c_12M(), "12000000"}, {&win().BevelButton_c_16M(), "16000000"},
      {&win().BevelButton_c_32M(), "32000000"}, {&win().BevelButton_c_48M(), "48000000"},
      {&win().BevelButton_c_64M(), "64000000"},
  };
  for (const auto& [button, text] : buttons) {
    SCOPED_TRACE(button->name());
    // A NilObjectException from the push is caught so the text check still runs for every button.
    // The expectation requires the text to be in place even when the push ends by throwing.
    try {
      button->UserPush();
    } catch (const tk::NilObjectException&) {
      // a page of batches 1-3 not built in this window yet
    }
    EXPECT_EQ(win().TextField_c_fosc().Text(), text);
  }
}

// The window built without the open event, which sets the settings' defaults
// afterwards: whatever construction wrote would show here.
class BuiltWithoutOpening : public AppFixture {
 protected:
  // start_ is set before AppFixture::SetUp runs. NewAppInstance then builds a fresh application
  // whose window the test reaches through global::WinApp().
  void SetUp() override {
    start_ = false;
    AppFixture::SetUp();
    NewAppInstance();
  }
};

TEST_F(BuiltWithoutOpening, ConstructionRunsNoHandlerAndWritesNoSetting) {
  WinApp& w = global::WinApp();
  ASSERT_GE(w.Controls().size(), kOurs);
  for (const std::string& setting : app().SettingsInFileOrder()) EXPECT_EQ(setting, "");
  // The hex labels keep "0xFFFF" and "0x0000" from their records. Together with the empty
  // settings, this shows construction ran no handler.
  EXPECT_EQ(w.Label_pwm2_periodreg_hex().Text(), "0xFFFF");
  EXPECT_EQ(w.Label_tmr1_preload_hex().Text(), "0x0000");
}

}  // namespace
}  // namespace orv::testing
