// The 10-bit PWM without the window: the rows of the PWM-10 period table and
// its layout for each prescaler set, the live panel's resolution, duty ratio
// and dead-band time, and the duty value split into its register parts.
// Inputs in, texts out; the page's window members read the controls, call
// these and write the results.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/list_cell.h"
#include "common/prescaler_set.h"

namespace orv::pwm10 {

// --- the period table ---------------------------------------------------------

// Prescaler, period register, PWM frequency, PWM period.
inline constexpr std::size_t kColumns = 4;
using Row = std::array<ListCell, kColumns>;

// Every prescaler gets every period-register value, 0 to 255.
inline constexpr std::size_t kGroupRows = 256;

// The column titles, all four centred.
Row Heading();
// One period-register row: frequency ((fosc x 0.25) / prescaler) / (PR + 1)
// with six decimals and grouped thousands, its period with its time unit.
Row PeriodRow(std::uint32_t fosc, std::uint8_t prescaler, std::uint16_t period_register);

// What each line of the table is: a heading, a blank row, or the 256 rows of
// one prescaler.
enum class Line : std::uint8_t { Heading, Blank, Group };

struct PlanLine {
  Line line = Line::Blank;
  std::uint8_t prescaler = 0;  // Group lines only
};

// The table for a prescaler-set index: a heading, then the groups of the
// set, each after the first behind a blank row and a heading of its own.
// Any other index gives the heading alone.
std::vector<PlanLine> TablePlan(std::int64_t set_index);
// The number of list rows a plan appends (a group counts 256).
std::size_t RowCount(std::span<const PlanLine> plan);

// --- the live panel -------------------------------------------------------------

// log2(4 (PR + 1)) under "#.000000", rounded to seven significant digits first.
std::string ResolutionText(double period_register);
// duty / (4 (PR + 1)) x 100 under "#.000000" and " %", rounded to seven
// significant digits first; not limited to 100 %.
std::string DutyText(double duty, double period_register);
// 1 / Fosc x 4 x dead band, from " s" down to " ns", under "#.000000".
std::string DeadTimeText(double fosc, double deadband);

// The duty value in the CCPR high byte, the CCPxCON low bits and whole.
struct DutyRegisterTexts {
  std::string high;   // "0x" and two digits: duty >> 2
  std::string low;    // "0x0" and the digit of duty AND 3
  std::string whole;  // "0x" and at least four digits
};
DutyRegisterTexts DutyRegisters(double duty);

}  // namespace orv::pwm10
