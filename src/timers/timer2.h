// Timer2 without the window: the rows of the TMR2 result list. The bit time of
// each prescaler of the chosen set, then, for each prescaler, the interrupt
// frequency and period of every postscaler and period-register setting (only
// the whole-hertz ones unless "All" is on). Inputs in, rows out; the page's
// window members read the controls, call these and append the rows.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "common/list_cell.h"
#include "common/prescaler_set.h"

namespace orv::timer2 {

// Prescaler, postscaler, period register, interrupt frequency, period. The
// bit-time block uses columns 2 (prescaler) and 3 (bit time) only.
inline constexpr std::size_t kColumns = 5;
using Row = std::array<ListCell, kColumns>;

// --- fixed rows ------------------------------------------------------------------

// "Prescaler" | "Bit time" in columns 2 and 3, centred.
Row BitTimeHeadingRow();
// The titles of the period block's five columns, all centred.
Row PeriodHeadingRow();
// No text and no alignment in any cell.
inline Row BlankRow() { return Row{}; }

// --- data rows -------------------------------------------------------------------

// The time of one count, prescaler / clock, under the shared time rule:
// "1:16" | "2.000000 µs" in columns 2 and 3.
Row BitTimeRow(double clock, std::uint8_t prescaler);

// ((clock / prescaler) / postscaler) / (period register + 1), divided in
// exactly this order: which settings count as whole hertz depends on it.
double InterruptFrequency(double clock, std::uint8_t prescaler, std::uint8_t postscaler, std::uint16_t period_register);
// A frequency equal to its nearest whole number; NaN never is.
bool IsWholeHertz(double frequency);

// One setting's row: the ratios and the period register, the frequency (with
// six decimals when "All" is on, as a whole number when it is off) and the
// period 1 / frequency under the time rule with grouped digits.
Row PeriodRow(double clock, std::uint8_t prescaler, std::uint8_t postscaler, std::uint16_t period_register, bool all);

// The rows of one prescaler, in list order: postscalers 1 to 16, each with the
// period registers 1 to 255, every setting when `all`, else the whole-hertz
// ones. A blank row and the period heading go before the first listed row of
// each postscaler but the first listed one, and before the group's first
// listed row when the prescaler is not 1. Nothing follows the last listed row;
// a group that lists nothing is empty.
std::vector<Row> PeriodGroup(double clock, std::uint8_t prescaler, bool all);

// --- the table -------------------------------------------------------------------

enum class Step : std::uint8_t {
  BitTimeHeading,
  BitTime,  // BitTimeRow of the prescaler
  Blank,
  PeriodHeading,
  PeriodGroup,  // PeriodGroup of the prescaler
};

struct PlanStep {
  Step step = Step::Blank;
  std::uint8_t prescaler = 0;  // BitTime and PeriodGroup only
};

// The table for a prescaler-set index: the bit-time heading, one bit-time row
// per prescaler, a blank row, the period heading, then the period groups; in
// the sets of three and four prescalers a blank row stands between two groups.
std::vector<PlanStep> TablePlan(std::int64_t set_index);

// Every row of the table, as the list shows it after "Calculate".
std::vector<Row> TableRows(double clock, std::int64_t set_index, bool all);

}  // namespace orv::timer2
