// Controls #150-#179: the lower half of the PWM-16 page (separator, frequency,
// period and bit time, mode, compare values P1 and P2 with their hexadecimal
// labels, the two outputs' active and passive times and duty ratios, the two
// caution canvases) and the "Mode:" caption of the TMR0 page.
#include "window/layout/menus.h"
#include "window/layout/record.h"
#include "window/layout/shapes.h"

namespace orv::layout {
namespace {

using tk::Kind;

// clang-format off
constexpr Record kRecords[] = {
    Control(Kind::Separator, "Separator4").At(34, 122, 630, 4).Anchor(kLeft | kTop | kRight).Page(5).Tab(14),

    // #151-#154 frequency and period
    Worded(51, "PWM frequency:").At(418, 140, 109, 20).Anchor(kLeft | kTop).Page(5).Tab(15),
    Worded(52, "PWM period:").At(418, 165, 109, 20).Anchor(kLeft | kTop).Page(5).Tab(16),
    Control(Kind::Label, "Label_pwm2_frequency").At(539, 140, 121, 20).Anchor(kLeft | kTop).Page(5).Tab(18)
        .Set("Text", "0.476837 Hz").Set("TextAlign", 2),
    Control(Kind::Label, "Label_pwm2_period").At(540, 165, 121, 20).Anchor(kLeft | kTop).Page(5).Tab(19)
        .Set("Text", "2.097152 s").Set("TextAlign", 2),

    // #155-#162 mode, P1 and P2
    Worded(53, "PWM mode:").At(38, 174, 93, 20).Anchor(kLeft | kTop).Page(5).Tab(20),
    Control(Kind::PopupMenu, "PopupMenu_pwm2_mode").At(125, 173, 217, 20).Anchor(kLeft | kTop).Page(5).Tab(21)
        .Set("InitialValue", kPwm16ModeItems).Set("ListIndex", 0)
        .On(Ev::Change, Ev::MouseWheel, Ev::Open),
    Worded(54, "P1:").At(38, 220, 45, 20).Anchor(kLeft | kTop).Page(5).Tab(22),
    Control(Kind::TextField, "TextField_pwm2_p1").At(125, 219, 83, 22).Anchor(kLeft | kTop).Page(5).Tab(23)
        .Set("Text", "65535").Set("Mask", "#####").Set("AutoDeactivate", false).On(Ev::MouseWheel, Ev::TextChange),
    Control(Kind::Label, "Label_pwm2_p1_hex").At(213, 220, 72, 20).Anchor(kLeft | kTop).Page(5).Tab(24)
        .Set("Text", "0xFFFF").Set("TextAlign", 1),
    Worded(55, "P2:").At(40, 302, 45, 20).Anchor(kLeft | kTop).Page(5).Tab(25),
    Control(Kind::TextField, "TextField_pwm2_p2").At(127, 301, 83, 22).Anchor(kLeft | kTop).Page(5).Tab(26)
        .Set("Text", "65535").Set("Mask", "#####").Set("AutoDeactivate", false).On(Ev::MouseWheel, Ev::TextChange),
    Control(Kind::Label, "Label_pwm2_p2_hex").At(215, 302, 72, 20).Anchor(kLeft | kTop).Page(5).Tab(27)
        .Set("Text", "0xFFFF").Set("TextAlign", 1),

    // #163-#168 the SaP1 block
    Worded(56, "SaP1 active:").At(385, 220, 143, 20).Anchor(kLeft | kTop).Page(5).Tab(28),
    Worded(57, "SaP1 passive:").At(385, 245, 142, 20).Anchor(kLeft | kTop).Page(5).Tab(29),
    Control(Kind::Label, "Label_pwm2_sap1active").At(539, 220, 121, 20).Anchor(kLeft | kTop).Page(5).Tab(30)
        .Set("Text", "2.097120 s").Set("TextAlign", 2),
    Control(Kind::Label, "Label_pwm2_sap1passive").At(540, 245, 121, 20).Anchor(kLeft | kTop).Page(5).Tab(31)
        .Set("Text", "32.000000 \u00B5s").Set("TextAlign", 2),
    Worded(58, "SaP1 duty cycle ratio:").At(385, 270, 142, 20).Anchor(kLeft | kTop).Page(5).Tab(32),
    Control(Kind::Label, "Label_pwm2_sap1duty").At(540, 270, 121, 20).Anchor(kLeft | kTop).Page(5).Tab(33)
        .Set("Text", "99.998474 %").Set("TextAlign", 2),

    // #169-#174 the SaP2 block
    Worded(59, "SaP2 active:").At(384, 302, 143, 20).Anchor(kLeft | kTop).Page(5).Tab(34),
    Worded(60, "SaP2 passive:").At(384, 327, 142, 20).Anchor(kLeft | kTop).Page(5).Tab(35),
    Control(Kind::Label, "Label_pwm2_sap2active").At(538, 302, 121, 20).Anchor(kLeft | kTop).Page(5).Tab(36)
        .Set("Text", "2.097120 s").Set("TextAlign", 2),
    Worded(61, "SaP2 duty cycle ratio:").At(384, 352, 142, 20).Anchor(kLeft | kTop).Page(5).Tab(37),
    Control(Kind::Label, "Label_pwm2_sap2duty").At(539, 352, 121, 20).Anchor(kLeft | kTop).Page(5).Tab(38)
        .Set("Text", "99.998474 %").Set("TextAlign", 2),
    Control(Kind::Label, "Label_pwm2_sap2passive").At(539, 327, 121, 20).Anchor(kLeft | kTop).Page(5).Tab(39)
        .Set("Text", "32.000000 \u00B5s").Set("TextAlign", 2),

    // #175-#178 bit time and the caution canvases
    Worded(62, "PWM bit time:").At(418, 190, 109, 20).Anchor(kLeft | kTop).Page(5).Tab(40),
    Control(Kind::Label, "Label_pwm2_bittime").At(540, 190, 121, 20).Anchor(kLeft | kTop).Page(5).Tab(41)
        .Set("Text", "32.000000 \u00B5s").Set("TextAlign", 2),
    Control(Kind::Canvas, "Canvas_pwm2_p1").At(355, 245, 20, 20).Anchor(kLeft | kTop).Page(5).Tab(42),
    Control(Kind::Canvas, "Canvas_pwm2_p2").At(355, 327, 20, 20).Anchor(kLeft | kTop).Page(5).Tab(43),

    // #179 the TMR0 page's "Mode:" caption; its pop-up opens the next batch
    Worded(63, "Mode:").At(38, 277, 56, 20).Anchor(kLeft | kBottom).Page(1).Tab(9),
};
// clang-format on
static_assert(std::size(kRecords) == 30);

}  // namespace

// Returns a view over the 30 records, held in static storage so the span stays valid. The start
// texts form one consistent case. A 32.000000 µs bit time times 65536 gives the 2.097152 s period,
// whose inverse is 0.476837 Hz. With P1 = P2 = 65535 (0xFFFF), 65535 × 32 µs gives 2.097120 s
// active, the passive time is 32 µs, and 65535 / 65536 gives 99.998474 %. Array order and tab
// order differ: Label_pwm2_sap2passive (tab 39) follows Label_pwm2_sap2duty (tab 38), and tab 17
// is not used.
std::span<const Record> Batch5() { return kRecords; }

}  // namespace orv::layout
