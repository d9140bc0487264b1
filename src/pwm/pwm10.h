// The 10-bit PWM without the window: the live panel's resolution, duty ratio,
// dead-band time and the duty value split into its register parts.
#pragma once

#include <string>

namespace orv {

// log2(4 (PR + 1)) under "#.000000", rounded to seven significant digits first.
std::string PwmResolutionText(double period_register);
// duty / (4 (PR + 1)) x 100 under "#.000000" and " %", rounded to seven
// significant digits first; not limited to 100 %.
std::string PwmDutyText(double duty, double period_register);
// 1 / Fosc x 4 x dead band, from " s" down to " ns", under "#.000000".
std::string PwmDeadTimeText(double fosc, double deadband);

// The duty value in the CCPR high byte, the CCPxCON low bits and whole.
struct DutyRegisterTexts {
  std::string high;   // "0x" and two digits: duty >> 2
  std::string low;    // "0x0" and the digit of duty AND 3
  std::string whole;  // "0x" and at least four digits
};
DutyRegisterTexts DutyRegisters(double duty);

}  // namespace orv
