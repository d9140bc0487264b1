// Controls #120-#149: the rest of the ADC2 page, the third separator of the
// PWM-10 page and the upper half of the PWM-16 page (clock-source row, clock
// prescaler with the PWM clock, period register with its hexadecimal label).
#include "window/layout/record.h"

namespace orv::layout {
namespace {

using tk::Kind;

// clang-format off
constexpr Record kRecords[] = {
    // #120-#123 the ADC2 clock-source row's Other entry and its frequency echo
    Control(Kind::Label, "Label_adc2_otherstuffix").At(622, 53, 35, 20).Anchor(kLeft | kTop).Page(10).Tab(4)
        .Set("Text", "MHz").Set("TextAlign", 2),
    Caption(40).At(524, 53, 20, 20).Anchor(kLeft | kTop).Page(10).Tab(5)
        .Set("Text", "=").Set("TextAlign", 1).Set("Transparent", false),
    Control(Kind::Label, "Label_adc2_other").At(540, 53, 85, 20).Anchor(kLeft | kTop).Page(10).Tab(6)
        .Set("Text", "8.000000").Set("TextAlign", 2),
    Control(Kind::TextField, "TextField_adc2_other").At(431, 52, 90, 22).Anchor(kLeft | kTop).Page(10).Tab(7)
        .Set("Text", "8000000").Set("Mask", "#########").Set("AutoDeactivate", true)
        .On(Ev::TextChange, Ev::MouseWheel),

    // #124-#134 the acquisition and precharge block below the ADC2 list
    Caption(41).At(38, 327, 110, 20).Anchor(kLeft | kBottom).Page(10).Tab(8)
        .Set("Text", "ADC acquisition:").Set("TextAlign", 0).Set("Transparent", true),
    Caption(42).At(38, 352, 110, 20).Anchor(kLeft | kBottom).Page(10).Tab(9)
        .Set("Text", "ADC precharge:").Set("TextAlign", 0).Set("Transparent", true),
    Control(Kind::TextField, "TextField_adc2_acq").At(152, 326, 60, 22).Anchor(kLeft | kBottom).Page(10).Tab(10)
        .Set("Text", "8000").Set("Mask", "####").Set("AutoDeactivate", false).On(Ev::MouseWheel, Ev::TextChange),
    Control(Kind::TextField, "TextField_adc2_pre").At(152, 351, 60, 22).Anchor(kLeft | kBottom).Page(10).Tab(11)
        .Set("Text", "8000").Set("Mask", "####").Set("AutoDeactivate", false).On(Ev::MouseWheel, Ev::TextChange),
    Control(Kind::Label, "Label_adc2_acq").At(243, 327, 110, 20).Anchor(kLeft | kBottom).Page(10).Tab(12)
        .Set("Text", "1.000000 ms").Set("TextAlign", 2),
    Control(Kind::Label, "Label_adc2_pre").At(243, 352, 110, 20).Anchor(kLeft | kBottom).Page(10).Tab(13)
        .Set("Text", "1.000000 ms").Set("TextAlign", 2),
    Caption(43).At(219, 327, 20, 20).Anchor(kLeft | kBottom).Page(10).Tab(14)
        .Set("Text", "=").Set("TextAlign", 1).Set("Transparent", false),
    Caption(44).At(219, 352, 20, 20).Anchor(kLeft | kBottom).Page(10).Tab(15)
        .Set("Text", "=").Set("TextAlign", 1).Set("Transparent", false),
    Caption(45).At(386, 338, 20, 20).Anchor(kLeft | kBottom).Page(10).Tab(16)
        .Set("Text", "\u2211").Set("TextAlign", 1).Set("Transparent", false),
    Control(Kind::Label, "Label_adc2_sum").At(402, 339, 110, 20).Anchor(kLeft | kBottom).Page(10).Tab(17)
        .Set("Text", "2.000000 ms").Set("TextAlign", 2),
    Control(Kind::Canvas, "Canvas_adc2").At(529, 339, 20, 20).Anchor(kLeft | kBottom).Page(10).Tab(18),

    // #135 the PWM-10 panel's rule above the dead-band row
    Control(Kind::Separator, "Separator3").At(34, 333, 630, 4).Anchor(kLeft | kRight | kBottom).Page(4).Tab(20),

    // #136-#142 the PWM-16 clock-source row
    Caption(46).At(38, 53, 139, 20).Anchor(kLeft | kTop).Page(5).Tab(0)
        .Set("Text", "PWM clock source:").Set("TextAlign", 0).Set("Transparent", true),
    Control(Kind::RadioButton, "RadioButton_pwm2_fosc").At(172, 54, 70, 20).Anchor(kLeft | kTop).Page(5).Tab(1)
        .Set("Caption", "Fosc").Set("Value", true).On(Ev::Action),
    Control(Kind::RadioButton, "RadioButton_pwm2_other").At(355, 54, 70, 20).Anchor(kLeft | kTop).Page(5).Tab(2)
        .Set("Caption", "Other:").Set("Value", false).On(Ev::Action),
    Control(Kind::Label, "Label_pwm2_otherstuffix").At(622, 53, 35, 20).Anchor(kLeft | kTop).Page(5).Tab(3)
        .Set("Text", "MHz").Set("TextAlign", 2),
    Caption(47).At(524, 53, 20, 20).Anchor(kLeft | kTop).Page(5).Tab(4)
        .Set("Text", "=").Set("TextAlign", 1).Set("Transparent", false),
    Control(Kind::Label, "Label_pwm2_other").At(540, 53, 85, 20).Anchor(kLeft | kTop).Page(5).Tab(5)
        .Set("Text", "8.000000").Set("TextAlign", 2),
    Control(Kind::TextField, "TextField_pwm2_other").At(431, 52, 90, 22).Anchor(kLeft | kTop).Page(5).Tab(6)
        .Set("Text", "8000000").Set("Mask", "#########").Set("AutoDeactivate", true)
        .On(Ev::TextChange, Ev::MouseWheel),

    // #143-#149 clock prescaler with the PWM clock, period register with its hexadecimal label
    Caption(48).At(38, 85, 139, 20).Anchor(kLeft | kTop).Page(5).Tab(7)
        .Set("Text", "PWM clock prescaler:").Set("TextAlign", 0).Set("Transparent", true),
    Control(Kind::TextField, "TextField_pwm2_prescaler").At(182, 84, 60, 22).Anchor(kLeft | kTop).Page(5).Tab(8)
        .Set("Text", "255").Set("Mask", "###").Set("AutoDeactivate", false).On(Ev::MouseWheel, Ev::TextChange),
    Caption(49).At(280, 85, 93, 20).Anchor(kLeft | kTop).Page(5).Tab(9)
        .Set("Text", "PWM clock:").Set("TextAlign", 0).Set("Transparent", true),
    Control(Kind::Label, "Label_pwm2_clock").At(355, 85, 122, 20).Anchor(kLeft | kTop).Page(5).Tab(10)
        .Set("Text", "31.250000 kHz").Set("TextAlign", 2),
    Caption(50).At(38, 141, 134, 20).Anchor(kLeft | kTop).Page(5).Tab(11)
        .Set("Text", "PWM period register:").Set("TextAlign", 0).Set("Transparent", true),
    Control(Kind::TextField, "TextField_pwm2_periodreg").At(182, 140, 83, 22).Anchor(kLeft | kTop).Page(5)
        .Tab(12).Set("Text", "65535").Set("Mask", "#####").Set("AutoDeactivate", false)
        .On(Ev::MouseWheel, Ev::TextChange),
    Control(Kind::Label, "Label_pwm2_periodreg_hex").At(270, 141, 72, 20).Anchor(kLeft | kTop).Page(5).Tab(13)
        .Set("Text", "0xFFFF").Set("TextAlign", 1),
};
// clang-format on
static_assert(std::size(kRecords) == 30);

}  // namespace

// Returns a view over kRecords, whose static storage keeps the span valid for the whole run. The
// static_assert holds the count at 30, so adding or dropping an entry stops the build until the
// count is changed. The start texts agree with one another. 8000 at the echoed 8.000000 MHz gives
// 1.000000 ms. The two 1 ms times add up to the 2.000000 ms sum. 65535 prints as 0xFFFF. The
// acquisition and precharge block is anchored kLeft | kBottom, while the rows above it use kLeft |
// kTop.
std::span<const Record> Batch4() { return kRecords; }

}  // namespace orv::layout
