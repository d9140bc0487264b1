// Controls #90-#119: the last DAC preset and the resolution row, the NCO
// page's clock-source row and pulse-width row, the whole SPI page, and the
// ADC2 page's result list and clock-source buttons.
#include "window/layout/menus.h"
#include "window/layout/record.h"
#include "window/layout/shapes.h"

namespace orv::layout {
namespace {

using tk::Kind;

// A caption that is not one of the "=" signs.
constexpr Record Text(std::int64_t index, std::int64_t page, std::int64_t left, std::int64_t top, std::int64_t width,
                      std::int64_t tab, std::string_view text) {
  return Worded(index, text).At(left, top, width, 20).Anchor(kLeft | kTop).Page(page).Tab(tab);
}

// A right-aligned value or unit label.
constexpr Record Value(std::string_view name, std::int64_t page, std::int64_t left, std::int64_t top,
                       std::int64_t width, std::int64_t tab, std::string_view text) {
  return Control(Kind::Label, name)
      .At(left, top, width, 20)
      .Anchor(kLeft | kTop)
      .Page(page)
      .Tab(tab)
      .Set("Text", text)
      .Set("TextAlign", 2);
}

constexpr Record Equals(std::int64_t index, std::int64_t page, std::int64_t left, std::int64_t tab) {
  return Caption(index)
      .At(left, 53, 20, 20)
      .Anchor(kLeft | kTop)
      .Page(page)
      .Tab(tab)
      .Set("Text", "=")
      .Set("TextAlign", 1)
      .Set("Transparent", false);
}

constexpr Record ResultList(std::string_view name, std::int64_t page, std::int64_t height, std::int64_t tab) {
  return Control(Kind::Listbox, name)
      .At(38, 84, 624, height)
      .Anchor(kLeft | kTop | kRight | kBottom)
      .Page(page)
      .Tab(tab)
      .Set("ColumnCount", 3)
      .Set("ColumnWidths", "")
      .On(Ev::CellBackgroundPaint);
}

// clang-format off
constexpr Record kRecords[] = {
    // #90-#93 DAC: the lower row's 3.300 V preset and the resolution row
    Control(Kind::BevelButton, "BevelButton_dac_4m").At(455, 337, 60, 22).Anchor(kLeft | kBottom).Page(11)
        .Tab(18).Set("Caption", "3.300 V").Set("AcceptFocus", true).On(Ev::Action),
    Text(33, 11, 38, 53, 116, 19, "DAC resolution:"),
    Control(Kind::PopupMenu, "PopupMenu_dac").At(166, 54, 80, 20).Anchor(kLeft | kTop).Page(11).Tab(20)
        .Set("InitialValue", kDacResolutionItems).Set("ListIndex", 0)
        .On(Ev::Change, Ev::MouseWheel, Ev::Open),
    Text(34, 11, 258, 53, 56, 21, "bits"),

    // #94-#100 NCO clock source, four points left of the other pages' rows
    Text(35, 9, 34, 53, 139, 77, "NCO clock source:"),
    ClockButton("RadioButton_nco_fosc", 9, 168, 78, "Fosc", true),
    ClockButton("RadioButton_nco_other", 9, 351, 79, "Other:", false),
    Value("Label_nco_otherstuffix", 9, 618, 53, 35, 80, "MHz"),
    Equals(36, 9, 520, 81),
    Value("Label_nco_other", 9, 536, 53, 85, 82, "8.000000"),
    OtherEntry("TextField_nco_other", 9, 427, 83),

    // #101-#107 NCO pulse width, its caution canvas and the line above the row
    Control(Kind::PopupMenu, "PopupMenu_ncopw").At(159, 272, 80, 20).Anchor(kLeft | kTop).Page(9).Tab(84)
        .Set("InitialValue", kNcoPulseWidthItems).Set("ListIndex", 0)
        .On(Ev::MouseWheel, Ev::Change, Ev::Open),
    Control(Kind::Canvas, "Canvas_nco").At(537, 272, 20, 20).Anchor(kLeft | kTop).Page(9).Tab(85),
    Text(26, 9, 34, 271, 124, 86, "Pulse width select:"),
    Text(27, 9, 272, 271, 130, 87, "Pulse width time:"),
    Value("Label_NCOpwt", 9, 403, 271, 85, 88, "125.000000"),
    Value("Label_NCOpwtstuffix", 9, 485, 271, 35, 89, "ns"),
    Control(Kind::Separator, "Separator2").At(34, 252, 630, 4).Anchor(kLeft | kTop | kRight).Page(9).Tab(90),

    // #108-#115 the SPI page
    Text(37, 7, 38, 53, 139, 0, "SPI clock source:"),
    ClockButton("RadioButton_spi_fosc", 7, 172, 1, "Fosc", true),
    ClockButton("RadioButton_spi_other", 7, 355, 2, "Other:", false),
    Value("Label_spi_otherstuffix", 7, 622, 53, 35, 3, "MHz"),
    Equals(38, 7, 524, 4),
    Value("Label_spi_other", 7, 540, 53, 85, 5, "8.000000"),
    OtherEntry("TextField_spi_other", 7, 431, 6),
    ResultList("Listbox_spi", 7, 279, 7),

    // #116-#119 ADC2: the result list and the clock-source buttons
    ResultList("Listbox_adc2", 10, 236, 0),
    Text(39, 10, 38, 53, 139, 1, "ADC clock source:"),
    ClockButton("RadioButton_adc2_fosc", 10, 172, 2, "Fosc", true),
    ClockButton("RadioButton_adc_other", 10, 355, 3, "Other:", false),
};
// clang-format on
static_assert(std::size(kRecords) == 30);

}  // namespace

std::span<const Record> Batch3() { return kRecords; }

}  // namespace orv::layout
