// Controls #60-#89: the NCO page's FDC period labels and first separator, the
// clock-source rows of the TMR0, TMR1 and TMR2 pages (captions, buttons, Other
// entries and their frequency echoes), the prescaler-set pop-ups of the TMR2
// and PWM-10 pages, and three more DAC preset buttons.
#include "window/layout/menus.h"
#include "window/layout/record.h"
#include "window/layout/shapes.h"

namespace orv::layout {
namespace {

using tk::Kind;

// A caption at the left of a row ("... clock source:", "Timer2 prescaler:").
constexpr Record RowCaption(std::int64_t index, std::int64_t page, std::int64_t top, std::int64_t width,
                            std::int64_t tab, std::string_view text) {
  return Worded(index, text).At(38, top, width, 20).Anchor(kLeft | kTop).Page(page).Tab(tab);
}

// The frequency echo of an Other entry: unit label, "=" caption, value label,
// and the entry itself, all showing 8 MHz at start.
constexpr Record EchoUnit(std::string_view name, std::int64_t page, std::int64_t tab) {
  return Control(Kind::Label, name)
      .At(622, 53, 35, 20)
      .Anchor(kLeft | kTop)
      .Page(page)
      .Tab(tab)
      .Set("Text", "MHz")
      .Set("TextAlign", 2);
}
constexpr Record EchoEquals(std::int64_t index, std::int64_t page, std::int64_t tab) {
  return Caption(index)
      .At(524, 53, 20, 20)
      .Anchor(kLeft | kTop)
      .Page(page)
      .Tab(tab)
      .Set("Text", "=")
      .Set("TextAlign", 1)
      .Set("Transparent", false);
}
constexpr Record EchoValue(std::string_view name, std::int64_t page, std::int64_t tab) {
  return Control(Kind::Label, name)
      .At(540, 53, 85, 20)
      .Anchor(kLeft | kTop)
      .Page(page)
      .Tab(tab)
      .Set("Text", "8.000000")
      .Set("TextAlign", 2);
}

constexpr Record PrescalerSet(std::string_view name, std::int64_t page, std::int64_t top, std::int64_t tab) {
  return Control(Kind::PopupMenu, name)
      .At(172, top, 220, 20)
      .Anchor(kLeft | kTop)
      .Page(page)
      .Tab(tab)
      .Set("InitialValue", kPrescalerSetItems)
      .Set("ListIndex", 0)
      .On(Ev::Change, Ev::MouseWheel, Ev::Open);
}

// clang-format off
constexpr Record kRecords[] = {
    // #60-#62 the NCO page's FDC period value and unit, and the line above the FDC rows
    Control(Kind::Label, "Label_NCOfdcp").At(266, 346, 85, 20).Anchor(kLeft | kTop).Page(9).Tab(67)
        .Set("Text", "n/a").Set("TextAlign", 2),
    Control(Kind::Label, "Label_NCOfdcpstuffix").At(348, 346, 35, 20).Anchor(kLeft | kTop).Page(9).Tab(68)
        .Set("Text", "").Set("TextAlign", 2),
    Control(Kind::Separator, "Separator1").At(34, 309, 630, 4).Anchor(kLeft | kTop | kRight).Page(9).Tab(69),

    // #63-#69 TMR0: Fosc/4 or Other
    RowCaption(0, 1, 53, 139, 2, "Timer0 clock source:"),
    ClockButton("RadioButton_tmr0_fosc4", 1, 172, 3, "Fosc/4", true),
    ClockButton("RadioButton_tmr0_other", 1, 355, 4, "Other:", false),
    EchoUnit("Label_tmr0_otherstuffix", 1, 5),
    EchoEquals(4, 1, 6),
    EchoValue("Label_tmr0_other", 1, 7),
    OtherEntry("TextField_tmr0_other", 1, 431, 8),

    // #70-#74 TMR1: caption and Other entry; its buttons come later
    RowCaption(2, 2, 53, 139, 1, "Timer1 clock source:"),
    EchoUnit("Label_tmr1_otherstuffix", 2, 4),
    EchoEquals(7, 2, 5),
    EchoValue("Label_tmr1_other", 2, 6),
    OtherEntry("TextField_tmr1_other", 2, 431, 7),

    // #75-#84 TMR2: Fosc, Other, the Other entry, Fosc/4 and the prescaler set
    RowCaption(6, 3, 53, 139, 1, "Timer2 clock source:"),
    ClockButton("RadioButton_tmr2_fosc", 3, 172, 2, "Fosc", true),
    ClockButton("RadioButton_tmr2_other", 3, 355, 3, "Other:", false),
    EchoUnit("Label_tmr2_otherstuffix", 3, 4),
    EchoEquals(3, 3, 5),
    EchoValue("Label_tmr2_other", 3, 6),
    OtherEntry("TextField_tmr2_other", 3, 431, 7),
    ClockButton("RadioButton_tmr2_fosc4", 3, 254, 8, "Fosc/4", false),
    RowCaption(8, 3, 82, 116, 9, "Timer2 prescaler:"),
    PrescalerSet("PopupMenu_tmr2", 3, 83, 10),

    // #85-#86 PWM-10: the prescaler set over which its table is built
    RowCaption(9, 4, 53, 116, 18, "Timer2 prescaler:"),
    PrescalerSet("PopupMenu_pwm", 4, 54, 19),

    // #87-#89 DAC presets 2.500 V (both rows) and 3.300 V (upper row)
    DacPreset("BevelButton_dac_3p", 383, 305, 15, "2.500 V"),
    DacPreset("BevelButton_dac_3m", 383, 337, 16, "2.500 V"),
    DacPreset("BevelButton_dac_4p", 455, 305, 17, "3.300 V"),
};
// clang-format on
static_assert(std::size(kRecords) == 30);

}  // namespace

std::span<const Record> Batch2() { return kRecords; }

}  // namespace orv::layout
