// Controls #0-#29: the oscillator entry and its value label, "Calculate", the
// tab panel, six result lists, the PWM-10 duty panel and the first DAC controls.
#include "window/layout/record.h"

namespace orv::layout {
namespace {

using tk::Kind;

// clang-format off
constexpr Record kRecords[] = {
    // #0-#4 below and around the tab panel
    Caption(1).At(20, 391, 39, 20).Anchor(kLeft | kBottom).Page(0).Tab(1)
        .Set("Text", "Fosc:").Set("TextAlign", 0).Set("Transparent", false),
    Control(Kind::TextField, "TextField_c_fosc").At(60, 390, 90, 22).Anchor(kLeft | kBottom).Page(0).Tab(2)
        .Set("Text", "8000000").Set("Mask", "#########").Set("AutoDeactivate", true).Without("InitialParent")
        .On(Ev::TextChange, Ev::MouseWheel),
    Control(Kind::Label, "Label_c_fosc").At(169, 391, 85, 20).Anchor(kLeft | kBottom).Page(0).Tab(3)
        .Set("Text", "8.000000").Set("TextAlign", 2),
    Control(Kind::BevelButton, "BevelButton_c_calculate").At(580, 423, 100, 22).Anchor(kRight | kBottom).Page(0)
        .Tab(4).Set("Caption", "Calculate").Set("AcceptFocus", false).On(Ev::Action),
    Control(Kind::TabPanel, "TabPanel_c").At(20, 14, 660, 365).Anchor(kLeft | kTop | kRight | kBottom).Page(0)
        .Tab(6).Set("TabDefinition", "TMR0\rTMR1\rTMR2\rPWM-10\rPWM-16\rMSSP\rSPI\rUART\rNCO\rADC2\rDAC")
        .Set("Value", 0).On(Ev::Change),

    // #5-#10 result lists
    Control(Kind::Listbox, "Listbox_tmr2").At(38, 115, 624, 248).Anchor(kLeft | kTop | kRight | kBottom)
        .Page(3).Tab(0).Set("ColumnCount", 5).Set("ColumnWidths", "100*,100*,100*,162*,162*")
        .On(Ev::CellBackgroundPaint),
    Control(Kind::Listbox, "Listbox_tmr0").At(38, 84, 624, 177).Anchor(kLeft | kTop | kRight | kBottom)
        .Page(1).Tab(0).Set("ColumnCount", 6).Set("ColumnWidths", "50*,85*,85*,130*,140*,140*")
        .On(Ev::CellBackgroundPaint),
    Control(Kind::Listbox, "Listbox_tmr1").At(38, 84, 624, 177).Anchor(kLeft | kTop | kRight | kBottom)
        .Page(2).Tab(0).Set("ColumnCount", 5).Set("ColumnWidths", "100*,100*,150*,150*,150*")
        .On(Ev::CellBackgroundPaint),
    Control(Kind::Listbox, "Listbox_pwm").At(38, 85, 624, 154).Anchor(kLeft | kTop | kRight | kBottom)
        .Page(4).Tab(0).Set("ColumnCount", 4).Set("ColumnWidths", "100*,100*,212*,212*")
        .On(Ev::CellBackgroundPaint),
    Control(Kind::Listbox, "Listbox_mssp").At(38, 54, 624, 309).Anchor(kLeft | kTop | kRight | kBottom)
        .Page(6).Tab(0).Set("ColumnCount", 3).Set("ColumnWidths", "")
        .On(Ev::CellBackgroundPaint),
    Control(Kind::Listbox, "Listbox_uart").At(38, 54, 624, 309).Anchor(kLeft | kTop | kRight | kBottom)
        .Page(8).Tab(0).Set("ColumnCount", 5).Set("ColumnWidths", "125*,125*,85*,110*,110*")
        .On(Ev::CellBackgroundPaint),

    // #11-#26 the PWM-10 duty panel
    Caption(10).At(38, 252, 99, 20).Anchor(kLeft | kBottom).Page(4).Tab(2)
        .Set("Text", "Period register:").Set("TextAlign", 0).Set("Transparent", true),
    Control(Kind::TextField, "TextField_pwm_pr").At(145, 251, 60, 22).Anchor(kLeft | kBottom).Page(4).Tab(3)
        .Set("Text", "255").Set("Mask", "###").Set("AutoDeactivate", false).On(Ev::MouseWheel, Ev::TextChange),
    Caption(11).At(338, 252, 111, 20).Anchor(kLeft | kBottom).Page(4).Tab(4)
        .Set("Text", "10 bit duty value:").Set("TextAlign", 0).Set("Transparent", true),
    Control(Kind::TextField, "TextField_pwm_duty").At(453, 251, 60, 22).Anchor(kLeft | kBottom).Page(4).Tab(5)
        .Set("Text", "1023").Set("Mask", "####").Set("AutoDeactivate", false).On(Ev::MouseWheel, Ev::TextChange),
    Caption(14).At(38, 277, 146, 20).Anchor(kLeft | kBottom).Page(4).Tab(6)
        .Set("Text", "PWM resolution (bits):").Set("TextAlign", 0).Set("Transparent", true),
    Control(Kind::Label, "Label_pwm_resolution").At(185, 277, 95, 20).Anchor(kLeft | kBottom).Page(4).Tab(7)
        .Set("Text", "10.000000").Set("TextAlign", 2),
    Caption(15).At(38, 302, 148, 20).Anchor(kLeft | kBottom).Page(4).Tab(8)
        .Set("Text", "Actual duty cycle ratio:").Set("TextAlign", 0).Set("Transparent", true),
    Control(Kind::Label, "Label_pwm_duty").At(185, 302, 95, 20).Anchor(kLeft | kBottom).Page(4).Tab(9)
        .Set("Text", "99.902340 %").Set("TextAlign", 2),
    Control(Kind::Label, "Label_pwm_deadtime").At(340, 347, 101, 20).Anchor(kLeft | kBottom).Page(4).Tab(10)
        .Set("Text", "63.500000 \u00B5s").Set("TextAlign", 2),
    Caption(17).At(230, 347, 115, 20).Anchor(kLeft | kBottom).Page(4).Tab(11)
        .Set("Text", "Dead-band time:").Set("TextAlign", 0).Set("Transparent", true),
    Control(Kind::TextField, "TextField_pwm_deadband").At(152, 346, 60, 22).Anchor(kLeft | kBottom).Page(4)
        .Tab(12).Set("Text", "127").Set("Mask", "###").Set("AutoDeactivate", false)
        .On(Ev::MouseWheel, Ev::TextChange),
    Caption(16).At(38, 347, 115, 20).Anchor(kLeft | kBottom).Page(4).Tab(13)
        .Set("Text", "Dead-band value:").Set("TextAlign", 0).Set("Transparent", true),
    Caption(12).At(525, 277, 115, 20).Anchor(kLeft | kBottom).Page(4).Tab(14)
        .Set("Text", "High 8 bits:").Set("TextAlign", 0).Set("Transparent", true),
    Caption(13).At(525, 302, 115, 20).Anchor(kLeft | kBottom).Page(4).Tab(15)
        .Set("Text", "Low 2 bits:").Set("TextAlign", 0).Set("Transparent", true),
    Control(Kind::Label, "Label_pwm_ccprl").At(632, 276, 45, 20).Anchor(kLeft | kBottom).Page(4).Tab(16)
        .Set("Text", "0xFF").Set("TextAlign", 0),
    Control(Kind::Label, "Label_pwm_ccpcon").At(632, 302, 45, 20).Anchor(kLeft | kBottom).Page(4).Tab(17)
        .Set("Text", "0b11").Set("TextAlign", 0),

    // #27-#29 the first DAC controls
    Caption(30).At(40, 305, 73, 20).Anchor(kLeft | kBottom).Page(11).Tab(0)
        .Set("Text", "Vsource+ =").Set("TextAlign", 0).Set("Transparent", true),
    Caption(31).At(40, 337, 73, 20).Anchor(kLeft | kBottom).Page(11).Tab(1)
        .Set("Text", "Vsource- =").Set("TextAlign", 0).Set("Transparent", true),
    Control(Kind::TextField, "TextField_dac_vsp").At(125, 304, 60, 22).Anchor(kLeft | kBottom).Page(11).Tab(2)
        .Set("Text", "4.096").Set("Mask", "#.###").Set("AutoDeactivate", false).On(Ev::MouseWheel, Ev::TextChange),
};
// clang-format on
static_assert(std::size(kRecords) == 30);

}  // namespace

// Returns a view of the constant array, which lives for the whole program, so the span never
// dangles. Position in the array, not the control's name, is what the #0-#29 numbering follows,
// and the static_assert pins the count at 30. Page numbers line up with the tab definition counted
// from 1: Listbox_mssp's Page(6) is the sixth tab, MSSP, and Page(11) is DAC. Controls placed
// around the panel carry Page(0). Tab numbers restart on each page, and the result lists are not
// stored in page order, since Listbox_tmr2 on Page(3) comes before Listbox_tmr0 on Page(1).
std::span<const Record> Batch0() { return kRecords; }

}  // namespace orv::layout
