// Controls #210-#216, the last of the window: the quick buttons "16 M",
// "32 M", "64 M", the oscillator row's "=" and unit label, then "12 M" and
// "48 M". On screen the nine quick buttons run 1, 2, 4, 8, 12, 16, 32, 48,
// 64 MHz; their keyboard order follows creation.
#include "window/layout/record.h"
#include "window/layout/shapes.h"

namespace orv::layout {
namespace {

using tk::Kind;

// clang-format off
constexpr Record kRecords[] = {
    QuickButton("BevelButton_c_16M", 320, 13, "16 M"),
    QuickButton("BevelButton_c_32M", 380, 14, "32 M"),
    QuickButton("BevelButton_c_64M", 500, 15, "64 M"),
    Caption(32).At(153, 391, 20, 20).Anchor(kLeft | kBottom).Page(0).Tab(16)
        .Set("Text", "=").Set("TextAlign", 1).Set("Transparent", false),
    Control(Kind::Label, "Label_c_stuffix").At(251, 391, 35, 20).Anchor(kLeft | kBottom).Page(0).Tab(17)
        .Set("Text", "MHz").Set("TextAlign", 2),
    QuickButton("BevelButton_c_12M", 260, 18, "12 M"),
    QuickButton("BevelButton_c_48M", 440, 19, "48 M"),
};
// clang-format on
static_assert(std::size(kRecords) == 7);

}  // namespace

std::span<const Record> Batch7() { return kRecords; }

}  // namespace orv::layout
