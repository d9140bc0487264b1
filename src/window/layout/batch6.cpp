// Controls #180-#209: the TMR0 mode, prescaler, postscaler and preload panel,
// the TMR1 prescaler, clock-source buttons and preload panel, the PWM-10 duty
// value's hexadecimal label, the "All" box and the first four quick buttons.
#include "window/layout/menus.h"
#include "window/layout/record.h"
#include "window/layout/shapes.h"

namespace orv::layout {
namespace {

using tk::Kind;

// clang-format off
constexpr Record kRecords[] = {
    // #180-#186 the TMR0 pop-ups with their captions, the TMR1 prescaler between them
    Control(Kind::PopupMenu, "PopupMenu_tmr0_mode").At(141, 276, 100, 20).Anchor(kLeft | kBottom).Page(1).Tab(10)
        .Set("InitialValue", kTmr0ModeItems).Set("ListIndex", 0).On(Ev::Change, Ev::MouseWheel, Ev::Open),
    Worded(64, "Prescaler:").At(38, 310, 83, 20).Anchor(kLeft | kBottom).Page(1).Tab(11),
    Control(Kind::PopupMenu, "PopupMenu_tmr0_prescaler").At(141, 309, 100, 20).Anchor(kLeft | kBottom).Page(1)
        .Tab(12)
        .Set("InitialValue", kTmr0PrescalerItems).Set("ListIndex", 0)
        .On(Ev::Change, Ev::MouseWheel, Ev::Open),
    Worded(65, "Postscaler:").At(38, 343, 87, 20).Anchor(kLeft | kBottom).Page(1).Tab(13),
    Control(Kind::PopupMenu, "PopupMenu_tmr0_postscaler").At(141, 342, 100, 20).Anchor(kLeft | kBottom).Page(1)
        .Tab(14)
        .Set("InitialValue", kTmr0PostscalerItems).Set("ListIndex", 0)
        .On(Ev::Change, Ev::MouseWheel, Ev::Open),
    Worded(67, "Prescaler:").At(38, 277, 83, 20).Anchor(kLeft | kBottom).Page(2).Tab(12),
    Control(Kind::PopupMenu, "PopupMenu_tmr1_prescaler").At(141, 276, 100, 20).Anchor(kLeft | kBottom).Page(2)
        .Tab(13).Set("InitialValue", kTmr1PrescalerItems).Set("ListIndex", 0)
        .On(Ev::Change, Ev::MouseWheel, Ev::Open),

    // #187-#193 the TMR0 preload and interrupt panel
    Worded(68, "Preload:").At(286, 277, 87, 20).Anchor(kLeft | kBottom).Page(1).Tab(15),
    Control(Kind::TextField, "TextField_tmr0_preload").At(370, 276, 90, 22).Anchor(kLeft | kBottom).Page(1).Tab(16)
        .Set("Text", "0").Set("Mask", "#####").Set("AutoDeactivate", true).On(Ev::TextChange, Ev::MouseWheel),
    Control(Kind::Label, "Label_tmr0_preload_hex").At(465, 277, 72, 20).Anchor(kLeft | kBottom).Page(1).Tab(17)
        .Set("Text", "0x00").Set("TextAlign", 1),
    Worded(69, "Interrupt frequency:").At(286, 310, 149, 20).Anchor(kLeft | kBottom).Page(1).Tab(18),
    Worded(70, "Interrupt period:").At(286, 343, 149, 20).Anchor(kLeft | kBottom).Page(1).Tab(19),
    Control(Kind::Label, "Label_tmr0_int_freq").At(456, 310, 169, 20).Anchor(kLeft | kBottom).Page(1).Tab(20)
        .Set("Text", "7 812.500000 Hz").Set("TextAlign", 2),
    Control(Kind::Label, "Label_tmr0_int_period").At(456, 343, 169, 20).Anchor(kLeft | kBottom).Page(1).Tab(21)
        .Set("Text", "128.000000 \u00B5s").Set("TextAlign", 2),

    // #194-#203 the TMR1 clock-source buttons (created Fosc, Other, Fosc/4;
    // on screen Fosc, Fosc/4, Other) and the preload and interrupt panel
    Control(Kind::RadioButton, "RadioButton_tmr1_fosc").At(172, 54, 70, 20).Anchor(kLeft | kTop).Page(2).Tab(14)
        .Set("Caption", "Fosc").Set("Value", true).On(Ev::Action),
    Control(Kind::RadioButton, "RadioButton_tmr1_other").At(355, 54, 70, 20).Anchor(kLeft | kTop).Page(2).Tab(15)
        .Set("Caption", "Other:").Set("Value", false).On(Ev::Action),
    Control(Kind::RadioButton, "RadioButton_tmr1_fosc4").At(254, 54, 70, 20).Anchor(kLeft | kTop).Page(2).Tab(16)
        .Set("Caption", "Fosc/4").Set("Value", false).On(Ev::Action),
    Worded(71, "Preload:").At(286, 277, 87, 20).Anchor(kLeft | kBottom).Page(2).Tab(17),
    Control(Kind::TextField, "TextField_tmr1_preload").At(370, 276, 90, 22).Anchor(kLeft | kBottom).Page(2).Tab(18)
        .Set("Text", "0").Set("Mask", "#####").Set("AutoDeactivate", true).On(Ev::TextChange, Ev::MouseWheel),
    Control(Kind::Label, "Label_tmr1_preload_hex").At(465, 277, 72, 20).Anchor(kLeft | kBottom).Page(2).Tab(19)
        .Set("Text", "0x0000").Set("TextAlign", 1),
    Worded(72, "Interrupt frequency:").At(286, 310, 149, 20).Anchor(kLeft | kBottom).Page(2).Tab(20),
    Control(Kind::Label, "Label_tmr1_int_freq").At(456, 310, 169, 20).Anchor(kLeft | kBottom).Page(2).Tab(21)
        .Set("Text", "122.070312 Hz").Set("TextAlign", 2),
    Control(Kind::Label, "Label_tmr1_int_period").At(456, 343, 169, 20).Anchor(kLeft | kBottom).Page(2).Tab(22)
        .Set("Text", "8.192000 ms").Set("TextAlign", 2),
    Worded(73, "Interrupt period:").At(286, 343, 149, 20).Anchor(kLeft | kBottom).Page(2).Tab(23),

    // #204 the PWM-10 duty value in hexadecimal
    Control(Kind::Label, "Label_pwm_duty_hex").At(525, 252, 72, 20).Anchor(kLeft | kBottom).Page(4).Tab(21)
        .Set("Text", "0x03FF").Set("TextAlign", 1),

    // #205-#209 below the tab panel: "All" and the first four quick buttons
    Control(Kind::CheckBox, "CheckBox_c_All").At(604, 393, 44, 20).Anchor(kRight | kBottom).Page(0).Tab(8)
        .Set("Caption", "All").Set("Value", false).Set("State", 0).On(Ev::Action),
    QuickButton("BevelButton_c_1M", 20, 9, "1 M"),
    QuickButton("BevelButton_c_2M", 80, 10, "2 M"),
    QuickButton("BevelButton_c_4M", 140, 11, "4 M"),
    QuickButton("BevelButton_c_8M", 200, 12, "8 M"),
};
// clang-format on
static_assert(std::size(kRecords) == 30);

}  // namespace

// Returns a view over the 30 records, held in static storage so the span stays valid. The start
// texts pair up. 128.000000 µs is the period of 7 812.500000 Hz, and 8.192000 ms is the period of
// 122.070312 Hz (1 / 0.008192 = 122.0703125, shown to six places). The TMR1 buttons take tabs 14,
// 15 and 16 in creation order, while their left edges are 172, 355 and 254. The TMR0 preload hex
// label starts with two digits (0x00) and the TMR1 one with four (0x0000). 0x03FF is 1023.
std::span<const Record> Batch6() { return kRecords; }

}  // namespace orv::layout
