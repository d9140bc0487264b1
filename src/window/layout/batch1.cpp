// Controls #30-#59: the rest of the DAC reference rows (the Vsource- entry,
// the unit captions and eight of the twelve preset buttons), the DAC output
// list, and the NCO increment entry with its register bytes, overflow rows
// and fixed-duty-cycle frequency row.
#include "window/layout/record.h"
#include "window/layout/shapes.h"

namespace orv::layout {
namespace {

using tk::Kind;

// A fixed caption of the NCO page.
constexpr Record NcoCaption(std::int64_t index, std::int64_t left, std::int64_t top, std::int64_t width,
                            std::int64_t tab, std::string_view text) {
  return Worded(index, text).At(left, top, width, 20).Anchor(kLeft | kTop).Page(9).Tab(tab);
}

// A value or register label of the NCO page.
constexpr Record NcoLabel(std::string_view name, std::int64_t left, std::int64_t top, std::int64_t width,
                          std::int64_t tab, std::string_view text, std::int64_t align) {
  return Control(Kind::Label, name)
      .At(left, top, width, 20)
      .Anchor(kLeft | kTop)
      .Page(9)
      .Tab(tab)
      .Set("Text", text)
      .Set("TextAlign", align);
}

// clang-format off
constexpr Record kRecords[] = {
    // #30-#41 the DAC page: the Vsource- row, eight presets, the output list
    Caption(29).At(197, 305, 30, 20).Anchor(kLeft | kBottom).Page(11).Tab(3)
        .Set("Text", "V").Set("TextAlign", 0).Set("Transparent", true),
    Control(Kind::TextField, "TextField_dac_vsn").At(125, 336, 60, 22).Anchor(kLeft | kBottom).Page(11).Tab(4)
        .Set("Text", "0.000").Set("Mask", "#.###").Set("AutoDeactivate", false)
        .On(Ev::MouseWheel, Ev::TextChange),
    Caption(28).At(197, 337, 30, 20).Anchor(kLeft | kBottom).Page(11).Tab(5)
        .Set("Text", "V").Set("TextAlign", 0).Set("Transparent", true),
    DacPreset("BevelButton_dac_1p", 239, 305, 6, "1.024 V"),
    DacPreset("BevelButton_dac_2p", 311, 305, 7, "2.048 V"),
    DacPreset("BevelButton_dac_5p", 527, 305, 8, "4.096 V"),
    DacPreset("BevelButton_dac_6p", 599, 305, 9, "5.000 V"),
    DacPreset("BevelButton_dac_1m", 239, 337, 10, "1.024 V"),
    DacPreset("BevelButton_dac_2m", 311, 337, 11, "2.048 V"),
    DacPreset("BevelButton_dac_5m", 527, 337, 12, "4.096 V"),
    DacPreset("BevelButton_dac_6m", 599, 337, 13, "5.000 V"),
    Control(Kind::Listbox, "Listbox_DAC").At(38, 85, 624, 207).Anchor(kLeft | kTop | kRight | kBottom)
        .Page(11).Tab(14).Set("ColumnCount", 3).Set("ColumnWidths", "100*,150*,150*")
        .On(Ev::CellBackgroundPaint),

    // #42-#49 the NCO increment entry and its three register bytes
    NcoCaption(18, 34, 93, 262, 38, "NCO increment register (0 - 1 048 575):"),
    Control(Kind::TextField, "TextField_ncoir").At(306, 92, 90, 22).Anchor(kLeft | kTop).Page(9).Tab(40)
        .Set("Text", "0").Set("Mask", "#######").Set("AutoDeactivate", true)
        .On(Ev::TextChange, Ev::MouseWheel),
    NcoCaption(19, 34, 118, 79, 41, "NCOxINCU:"),
    NcoLabel("Label_ncou", 114, 118, 54, 42, "0x00", 0),
    NcoCaption(20, 34, 143, 79, 43, "NCOxINCH:"),
    NcoLabel("Label_ncoh", 114, 143, 54, 44, "0x00", 0),
    NcoCaption(21, 34, 168, 79, 45, "NCOxINCL:"),
    NcoLabel("Label_ncol", 114, 168, 54, 46, "0x00", 0),

    // #50-#59 the overflow rows and the fixed-duty-cycle rows; the overflow
    // frequency's unit is created after the caption of the row below it
    NcoCaption(22, 34, 193, 210, 49, "Overflow frequency:"),
    NcoLabel("Label_NCOof", 186, 193, 85, 50, "0.000000", 2),
    NcoCaption(23, 34, 218, 210, 51, "Overflow period:"),
    NcoLabel("Label_NCOofstuffix", 268, 193, 35, 53, "Hz", 2),
    NcoLabel("Label_NCOot", 186, 218, 85, 54, "n/a", 2),
    NcoLabel("Label_NCOotstuffix", 268, 218, 35, 55, "", 2),
    NcoCaption(24, 34, 321, 230, 63, "Fixed duty cycle (FDC) frequency:"),
    NcoLabel("Label_NCOfdc", 266, 321, 85, 64, "0.000000", 2),
    NcoLabel("Label_NCOfdcstuffix", 348, 321, 35, 65, "Hz", 2),
    NcoCaption(25, 34, 346, 230, 66, "Fixed duty cycle (FDC) period:"),
};
// clang-format on
static_assert(std::size(kRecords) == 30);

}  // namespace

std::span<const Record> Batch1() { return kRecords; }

}  // namespace orv::layout
