// Construction batches 1 to 3: the window's controls #30-#119 in their
// creation order, with the names, kinds, captions, places, pages and handlers
// the layout gives them, built without running a handler.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "toolkit/controls.h"

namespace orv::testing {
namespace {

// Controls without a member index report kNone; throughout this file it separates named controls
// from indexed captions.
constexpr std::int64_t kNone = tk::kNoIndex;

// Creation order: a caption by its member index, any other control by name.
struct Made {
  std::string_view name;
  std::int64_t index = kNone;
};
// C makes a caption entry: every caption shares the name "StaticLabel" and differs only in index.
// N makes a named entry whose index is kNone. So the table's first entry, C(29), stands for
// control #30.
constexpr Made C(std::int64_t index) { return {"StaticLabel", index}; }
constexpr Made N(std::string_view name) { return {name, kNone}; }

// clang-format off
const Made kCreationOrder[] = {
    // batch 1
    C(29), N("TextField_dac_vsn"), C(28), N("BevelButton_dac_1p"), N("BevelButton_dac_2p"),
    N("BevelButton_dac_5p"), N("BevelButton_dac_6p"), N("BevelButton_dac_1m"), N("BevelButton_dac_2m"),
    N("BevelButton_dac_5m"), N("BevelButton_dac_6m"), N("Listbox_DAC"), C(18), N("TextField_ncoir"), C(19),
    N("Label_ncou"), C(20), N("Label_ncoh"), C(21), N("Label_ncol"), C(22), N("Label_NCOof"), C(23),
    N("Label_NCOofstuffix"), N("Label_NCOot"), N("Label_NCOotstuffix"), C(24), N("Label_NCOfdc"),
    N("Label_NCOfdcstuffix"), C(25),
    // batch 2
    N("Label_NCOfdcp"), N("Label_NCOfdcpstuffix"), N("Separator1"), C(0), N("RadioButton_tmr0_fosc4"),
    N("RadioButton_tmr0_other"), N("Label_tmr0_otherstuffix"), C(4), N("Label_tmr0_other"),
    N("TextField_tmr0_other"), C(2), N("Label_tmr1_otherstuffix"), C(7), N("Label_tmr1_other"),
    N("TextField_tmr1_other"), C(6), N("RadioButton_tmr2_fosc"), N("RadioButton_tmr2_other"),
    N("Label_tmr2_otherstuffix"), C(3), N("Label_tmr2_other"), N("TextField_tmr2_other"),
    N("RadioButton_tmr2_fosc4"), C(8), N("PopupMenu_tmr2"), C(9), N("PopupMenu_pwm"), N("BevelButton_dac_3p"),
    N("BevelButton_dac_3m"), N("BevelButton_dac_4p"),
    // batch 3
    N("BevelButton_dac_4m"), C(33), N("PopupMenu_dac"), C(34), C(35), N("RadioButton_nco_fosc"),
    N("RadioButton_nco_other"), N("Label_nco_otherstuffix"), C(36), N("Label_nco_other"),
    N("TextField_nco_other"), N("PopupMenu_ncopw"), N("Canvas_nco"), C(26), C(27), N("Label_NCOpwt"),
    N("Label_NCOpwtstuffix"), N("Separator2"), C(37), N("RadioButton_spi_fosc"), N("RadioButton_spi_other"),
    N("Label_spi_otherstuffix"), C(38), N("Label_spi_other"), N("TextField_spi_other"), N("Listbox_spi"),
    N("Listbox_adc2"), C(39), N("RadioButton_adc2_fosc"), N("RadioButton_adc_other"),
};
// clang-format on
static_assert(std::size(kCreationOrder) == 90);

using Batches13 = AppFixture;

// Entry i of the table is control #30 + i. A caption must be a StaticLabelClass and be found again
// by name and index. Any other control must have a name starting with its kind's name, as
// "TextField_dac_vsn" starts with "TextField", and ControlByName must return this very object,
// which fails if two controls share a name.
TEST_F(Batches13, CreatesControls30To119InOrderUnderTheirNamesAndKinds) {
  const auto& controls = win().Controls();
  // Positions 30 through 119 must exist, so at least 120 controls are required; later batches may
  // add more.
  ASSERT_GE(controls.size(), 120u);
  for (std::size_t i = 0; i < std::size(kCreationOrder); ++i) {
    const tk::Control& c = *controls[30 + i];
    const Made& m = kCreationOrder[i];
    SCOPED_TRACE("control #" + std::to_string(30 + i) + " " + std::string(m.name));
    EXPECT_EQ(c.name(), m.name);
    EXPECT_EQ(c.Index(), m.index);
    if (m.index != kNone) {
      EXPECT_NE(dynamic_cast<const WinApp::StaticLabelClass*>(&c), nullptr);
      EXPECT_EQ(win().ControlByNameIndex("StaticLabel", m.index), &c);
    } else {
      // Every name begins with its kind's name, and finds exactly this control.
      EXPECT_TRUE(m.name.starts_with(tk::KindName(c.kind()))) << tk::KindName(c.kind());
      EXPECT_EQ(win().ControlByName(m.name), &c);
    }
  }
}

TEST_F(Batches13, CountsOfEachKind) {
  std::map<std::string, int> counts;
  const auto& controls = win().Controls();
  for (std::size_t i = 30; i < 120; ++i) {
    const tk::Control& c = *controls[i];
    // Indexed controls count as "caption" so they are not mixed into "Label", although their kind
    // is a label. The nine tallies add up to the 90 table entries: 27 + 23 + 7 + 12 + 11 + 4 + 3 +
    // 1 + 2.
    ++counts[c.Index() != kNone ? "caption" : std::string(tk::KindName(c.kind()))];
  }
  const std::map<std::string, int> expected = {
      {"caption", 27},  {"Label", 23},  {"TextField", 7}, {"BevelButton", 12}, {"RadioButton", 11},
      {"PopupMenu", 4}, {"Listbox", 3}, {"Canvas", 1},    {"Separator", 2},
  };
  EXPECT_EQ(counts, expected);
}

TEST_F(Batches13, CaptionsHaveTheirTextsAndEachIndexOnce) {
  struct Row {
    std::int64_t index;
    const char* text;
    std::int64_t page;
    std::int64_t align;
    bool transparent;
  };
  // Alignment 0 is left and 1 is centred: the "=" signs are centred and opaque, while worded
  // captions are left-aligned and transparent. Page numbers are the tab order shifted by one, so 9
  // is "NCO", 7 is "SPI" and 10 is "ADC2". Caption 9 sits on page 4, "PWM-10", and repeats the
  // text of caption 8 on page 3.
  const Row rows[] = {
      {29, "V", 11, 0, true},
      {28, "V", 11, 0, true},
      {18, "NCO increment register (0 - 1 048 575):", 9, 0, true},
      {19, "NCOxINCU:", 9, 0, true},
      {20, "NCOxINCH:", 9, 0, true},
      {21, "NCOxINCL:", 9, 0, true},
      {22, "Overflow frequency:", 9, 0, true},
      {23, "Overflow period:", 9, 0, true},
      {24, "Fixed duty cycle (FDC) frequency:", 9, 0, true},
      {25, "Fixed duty cycle (FDC) period:", 9, 0, true},
      {0, "Timer0 clock source:", 1, 0, true},
      {4, "=", 1, 1, false},
      {2, "Timer1 clock source:", 2, 0, true},
      {7, "=", 2, 1, false},
      {6, "Timer2 clock source:", 3, 0, true},
      {3, "=", 3, 1, false},
      {8, "Timer2 prescaler:", 3, 0, true},
      {9, "Timer2 prescaler:", 4, 0, true},
      {33, "DAC resolution:", 11, 0, true},
      {34, "bits", 11, 0, true},
      {35, "NCO clock source:", 9, 0, true},
      {36, "=", 9, 1, false},
      {26, "Pulse width select:", 9, 0, true},
      {27, "Pulse width time:", 9, 0, true},
      {37, "SPI clock source:", 7, 0, true},
      {38, "=", 7, 1, false},
      {39, "ADC clock source:", 10, 0, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("caption " + std::to_string(r.index));
    const tk::Label& label = win().StaticLabel(r.index);
    EXPECT_EQ(label.Text(), r.text);
    EXPECT_EQ(label.TabPanelIndex(), r.page);
    EXPECT_EQ(label.TextAlign(), r.align);
    EXPECT_EQ(label.Transparent(), r.transparent);
    // Every caption of these batches sits on a page other than 0, so each one's parent is the tab
    // panel.
    EXPECT_EQ(label.Parent(), &win().TabPanel_c());
  }
  // Across the whole window so far, no member index is used twice.
  std::vector<std::int64_t> indexes;
  for (const tk::Control* c : win().Controls()) {
    if (c->Index() != kNone) indexes.push_back(c->Index());
  }
  // Sorting puts equal indexes side by side, so adjacent_find returns end only if no index repeats
  // anywhere in the window, batch 0's captions included.
  std::sort(indexes.begin(), indexes.end());
  EXPECT_EQ(std::adjacent_find(indexes.begin(), indexes.end()), indexes.end());
}

// Places, anchors, pages and texts of representative controls: the odd rows
// (the NCO row four points left, the unit label created out of place, the
// lists of different heights) and one of each kind.
TEST_F(Batches13, RepresentativeControlsStandWhereTheLayoutPutsThem) {
  // Lock bits combine with |, so L | B is 9, a control held at the left and bottom edges. L | T |
  // R | B marks the lists, which stretch both ways.
  enum : std::uint8_t { L = 1, T = 2, R = 4, B = 8 };
  struct Row {
    const char* name;
    std::int64_t left, top, width, height;
    std::uint8_t locks;
    std::int64_t page, tab;
    // nullptr means the kind has no text at all. That differs from "" for Label_NCOfdcpstuffix,
    // whose text exists and is empty.
    const char* text;  // text or caption; nullptr for kinds without one
  };
  // The NCO row shows the four-point shift in numbers: Label_nco_otherstuffix is at 618 and
  // TextField_nco_other at 427, against the 622 and 431 that the other pages use.
  const Row rows[] = {
      {"TextField_dac_vsn", 125, 336, 60, 22, L | B, 11, 4, "0.000"},
      {"BevelButton_dac_1p", 239, 305, 60, 22, L | B, 11, 6, "1.024 V"},
      {"BevelButton_dac_6m", 599, 337, 60, 22, L | B, 11, 13, "5.000 V"},
      {"BevelButton_dac_3p", 383, 305, 60, 22, L | B, 11, 15, "2.500 V"},
      {"BevelButton_dac_4m", 455, 337, 60, 22, L | B, 11, 18, "3.300 V"},
      {"Listbox_DAC", 38, 85, 624, 207, L | T | R | B, 11, 14, nullptr},
      {"PopupMenu_dac", 166, 54, 80, 20, L | T, 11, 20, nullptr},
      {"TextField_ncoir", 306, 92, 90, 22, L | T, 9, 40, "0"},
      {"Label_ncol", 114, 168, 54, 20, L | T, 9, 46, "0x00"},
      {"Label_NCOofstuffix", 268, 193, 35, 20, L | T, 9, 53, "Hz"},
      {"Label_NCOot", 186, 218, 85, 20, L | T, 9, 54, "n/a"},
      {"Label_NCOfdcp", 266, 346, 85, 20, L | T, 9, 67, "n/a"},
      {"Label_NCOfdcpstuffix", 348, 346, 35, 20, L | T, 9, 68, ""},
      {"Separator1", 34, 309, 630, 4, L | T | R, 9, 69, nullptr},
      {"RadioButton_nco_other", 351, 54, 70, 20, L | T, 9, 79, "Other:"},
      {"Label_nco_otherstuffix", 618, 53, 35, 20, L | T, 9, 80, "MHz"},
      {"TextField_nco_other", 427, 52, 90, 22, L | T, 9, 83, "8000000"},
      {"PopupMenu_ncopw", 159, 272, 80, 20, L | T, 9, 84, nullptr},
      {"Canvas_nco", 537, 272, 20, 20, L | T, 9, 85, nullptr},
      {"Label_NCOpwt", 403, 271, 85, 20, L | T, 9, 88, "125.000000"},
      {"Label_NCOpwtstuffix", 485, 271, 35, 20, L | T, 9, 89, "ns"},
      {"Separator2", 34, 252, 630, 4, L | T | R, 9, 90, nullptr},
      {"RadioButton_tmr0_fosc4", 172, 54, 70, 20, L | T, 1, 3, "Fosc/4"},
      {"Label_tmr0_other", 540, 53, 85, 20, L | T, 1, 7, "8.000000"},
      {"TextField_tmr0_other", 431, 52, 90, 22, L | T, 1, 8, "8000000"},
      {"Label_tmr1_otherstuffix", 622, 53, 35, 20, L | T, 2, 4, "MHz"},
      {"TextField_tmr1_other", 431, 52, 90, 22, L | T, 2, 7, "8000000"},
      {"RadioButton_tmr2_other", 355, 54, 70, 20, L | T, 3, 3, "Other:"},
      {"RadioButton_tmr2_fosc4", 254, 54, 70, 20, L | T, 3, 8, "Fosc/4"},
      {"PopupMenu_tmr2", 172, 83, 220, 20, L | T, 3, 10, nullptr},
      {"PopupMenu_pwm", 172, 54, 220, 20, L | T, 4, 19, nullptr},
      {"RadioButton_spi_fosc", 172, 54, 70, 20, L | T, 7, 1, "Fosc"},
      {"Label_spi_other", 540, 53, 85, 20, L | T, 7, 5, "8.000000"},
      {"TextField_spi_other", 431, 52, 90, 22, L | T, 7, 6, "8000000"},
      {"Listbox_spi", 38, 84, 624, 279, L | T | R | B, 7, 7, nullptr},
      {"Listbox_adc2", 38, 84, 624, 236, L | T | R | B, 10, 0, nullptr},
      {"RadioButton_adc_other", 355, 54, 70, 20, L | T, 10, 3, "Other:"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    tk::Control* c = win().ControlByName(r.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Bounds(), (tk::Rect{r.left, r.top, r.width, r.height}));
    EXPECT_EQ(c->LockLeft(), (r.locks & L) != 0);
    EXPECT_EQ(c->LockTop(), (r.locks & T) != 0);
    EXPECT_EQ(c->LockRight(), (r.locks & R) != 0);
    EXPECT_EQ(c->LockBottom(), (r.locks & B) != 0);
    EXPECT_EQ(c->TabPanelIndex(), r.page);
    EXPECT_EQ(c->TabIndex(), r.tab);
    EXPECT_EQ(c->Parent(), &win().TabPanel_c());
    std::string text;
    // Only labels, fields, bevel buttons and radio buttons carry a text. For any other kind the
    // row must hold nullptr, and continue skips the text comparison. A row giving nullptr for a
    // kind that has text stops at the ASSERT below.
    switch (c->kind()) {
      case tk::Kind::Label: text = static_cast<tk::Label*>(c)->Text(); break;
      case tk::Kind::TextField: text = static_cast<tk::TextField*>(c)->Text(); break;
      case tk::Kind::BevelButton: text = static_cast<tk::BevelButton*>(c)->Caption(); break;
      case tk::Kind::RadioButton: text = static_cast<tk::RadioButton*>(c)->Caption(); break;
      default: EXPECT_EQ(r.text, nullptr); continue;
    }
    ASSERT_NE(r.text, nullptr);
    EXPECT_EQ(text, r.text);
  }
}

TEST_F(Batches13, EntriesListsAndPopupsCarryTheirMasksColumnsAndItems) {
  EXPECT_EQ(win().TextField_dac_vsn().Mask(), "#.###");
  EXPECT_EQ(win().TextField_ncoir().Mask(), "#######");
  for (tk::TextField* f : {&win().TextField_tmr0_other(), &win().TextField_tmr1_other(), &win().TextField_tmr2_other(),
                           &win().TextField_nco_other(), &win().TextField_spi_other()}) {
    EXPECT_EQ(f->Mask(), "#########") << f->name();
  }
  EXPECT_EQ(win().Listbox_DAC().ColumnCount(), 3);
  // Only the DAC list has star-sized column widths; the SPI and ADC2 lists leave ColumnWidths
  // empty.
  EXPECT_EQ(win().Listbox_DAC().ColumnWidths(), "100*,150*,150*");
  for (tk::Listbox* list : {&win().Listbox_DAC(), &win().Listbox_spi(), &win().Listbox_adc2()}) {
    EXPECT_EQ(list->ColumnCount(), 3) << list->name();
    EXPECT_EQ(list->ListCount(), 0) << list->name();
    EXPECT_TRUE(list->ScrollBarVertical()) << list->name();
    EXPECT_FALSE(list->TabStop()) << list->name();
  }
  EXPECT_EQ(win().Listbox_spi().ColumnWidths(), "");
  EXPECT_EQ(win().Listbox_adc2().ColumnWidths(), "");

  using Items = std::vector<std::string>;
  // Each popup entry is one string naming a whole set of ratios, so the TMR2 and PWM popups each
  // offer the same three choices.
  const Items sets = {"1, 4, 16", "1, 4, 16, 64", "1, 2, 4, 8, 16, 32, 64, 128"};
  EXPECT_EQ(win().PopupMenu_tmr2().Items(), sets);
  EXPECT_EQ(win().PopupMenu_pwm().Items(), sets);
  EXPECT_EQ(win().PopupMenu_dac().Items(),
            (Items{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"}));
  EXPECT_EQ(win().PopupMenu_ncopw().Items(), (Items{"1", "2", "4", "8", "16", "32", "64", "128"}));
  for (tk::PopupMenu* p :
       {&win().PopupMenu_tmr2(), &win().PopupMenu_pwm(), &win().PopupMenu_dac(), &win().PopupMenu_ncopw()}) {
    // Every popup of these batches starts on its first entry.
    EXPECT_EQ(p->ListIndex(), 0) << p->name();
  }
  EXPECT_EQ(win().Canvas_nco().Backdrop(), nullptr);
}

// Each page's clock-source buttons form one group of their own: exactly the
// first button is on at start, and a click turns off only its page's others.
TEST_F(Batches13, EveryPagesRadioButtonsExcludeEachOtherAndNoOtherPages) {
  // Only the eleven radio buttons among controls #30 to #119 take part. They form five
  // clock-source rows, and the five buttons on at start are one per row.
  std::vector<tk::RadioButton*> radios;
  const auto& controls = win().Controls();
  for (std::size_t i = 30; i < 120; ++i) {
    if (controls[i]->kind() == tk::Kind::RadioButton) radios.push_back(static_cast<tk::RadioButton*>(controls[i]));
  }
  ASSERT_EQ(radios.size(), 11u);
  std::vector<std::string> on;
  for (tk::RadioButton* r : radios) {
    if (r->Value()) on.push_back(r->name());
  }
  EXPECT_EQ(on, (std::vector<std::string>{"RadioButton_tmr0_fosc4", "RadioButton_tmr2_fosc", "RadioButton_nco_fosc",
                                          "RadioButton_spi_fosc", "RadioButton_adc2_fosc"}));

  // Clicks accumulate: each pass starts from the state the previous click left, so before is taken
  // again every pass. The clicked button must be on, the other buttons on its page off, and every
  // button on another page unchanged.
  for (tk::RadioButton* clicked : radios) {
    SCOPED_TRACE(clicked->name());
    std::map<tk::RadioButton*, bool> before;
    for (tk::RadioButton* r : radios) before[r] = r->Value();
    clicked->UserClick();
    for (tk::RadioButton* r : radios) {
      if (r == clicked) {
        EXPECT_TRUE(r->Value());
      } else if (r->TabPanelIndex() == clicked->TabPanelIndex()) {
        EXPECT_FALSE(r->Value()) << r->name();
      } else {
        EXPECT_EQ(r->Value(), before[r]) << r->name();
      }
    }
  }
}

TEST_F(Batches13, BindsEachControlsHandlersInItsOwnOrder) {
  const auto& bound = win().BoundHandlers();
  // 18 is batch 0's count, and the next 13 + 20 + 19 = 52 names belong to batches 1 to 3, so at
  // least 70 must be bound.
  ASSERT_GE(bound.size(), 18u + 13 + 20 + 19);
  const std::vector<std::string> batches13(bound.begin() + 18, bound.begin() + 18 + 13 + 20 + 19);
  // at gives a name's position in the 52-name slice, or 52 when the name is missing.
  const auto at = [&](std::string_view name) {
    return std::find(batches13.begin(), batches13.end(), name) - batches13.begin();
  };
  // Batch 1 binds 13 handlers, batch 2 the next 20, batch 3 the last 19.
  EXPECT_EQ(batches13.front(), "TextField_dac_vsn_MouseWheel");
  // From those counts, batch 1 fills slots 0 to 12, batch 2 fills 13 to 32 and batch 3 fills 33 to
  // 51.
  EXPECT_EQ(batches13[12], "TextField_ncoir_MouseWheel");
  EXPECT_EQ(batches13[13], "RadioButton_tmr0_fosc4_Action");
  EXPECT_EQ(batches13[32], "BevelButton_dac_4p_Action");
  EXPECT_EQ(batches13[33], "BevelButton_dac_4m_Action");
  EXPECT_EQ(batches13.back(), "RadioButton_adc_other_Action");

  // Each control's handlers are bound next to each other, but in an order of its own. The DAC
  // field binds MouseWheel first while the NCO and SPI fields bind TextChange first, and the two
  // popups differ in where Change falls.
  EXPECT_EQ(at("TextField_dac_vsn_MouseWheel") + 1, at("TextField_dac_vsn_TextChange"));
  EXPECT_EQ(at("TextField_ncoir_TextChange") + 1, at("TextField_ncoir_MouseWheel"));
  EXPECT_EQ(at("PopupMenu_tmr2_Change") + 1, at("PopupMenu_tmr2_MouseWheel"));
  EXPECT_EQ(at("PopupMenu_tmr2_MouseWheel") + 1, at("PopupMenu_tmr2_Open"));
  EXPECT_EQ(at("PopupMenu_ncopw_MouseWheel") + 1, at("PopupMenu_ncopw_Change"));
  EXPECT_EQ(at("PopupMenu_ncopw_Change") + 1, at("PopupMenu_ncopw_Open"));
  EXPECT_EQ(at("TextField_spi_other_TextChange") + 1, at("TextField_spi_other_MouseWheel"));
  EXPECT_EQ(at("Listbox_spi_CellBackgroundPaint") + 1, at("Listbox_adc2_CellBackgroundPaint"));
  // Labels, captions, the canvas and the separators get none.
  for (const std::string& h : batches13) {
    // Only controls that react are bound, so no handler name may start with a label, canvas or
    // separator prefix.
    EXPECT_FALSE(h.starts_with("Label") || h.starts_with("Canvas") || h.starts_with("Separator")) << h;
  }
}

// Built by a fresh application before its open event: the property lists ran
// no handler, so not one setting was written.
class Batches13Unstarted : public AppFixture {
 protected:
  // As in the other fixtures without an open event, start_ is false before SetUp runs.
  Batches13Unstarted() { start_ = false; }
};

TEST_F(Batches13Unstarted, ConstructionWritesNoSetting) {
  // NewAppInstance builds a fresh application; its window is then reached through
  // global::WinApp().
  NewAppInstance();
  WinApp& window = global::WinApp();
  ASSERT_GE(window.Controls().size(), 120u);
  for (const std::string& setting : app().SettingsInFileOrder()) EXPECT_EQ(setting, "");
  // Both labels still show the texts given in their layout records, since no handler replaced
  // them.
  EXPECT_EQ(window.Label_ncou().Text(), "0x00");
  EXPECT_EQ(window.Label_tmr2_other().Text(), "8.000000");
}

}  // namespace
}  // namespace orv::testing
