// Timer0 without the window: the rows of the TMR0 result list, the page's live
// interrupt frequency and period, and the preload's limit and hexadecimal
// echo. Inputs in, texts out; the page's window members read the controls,
// call these and write the results.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/entry_limits.h"
#include "common/list_cell.h"
#include "common/time_text.h"

namespace orv::timer0 {

// --- the result list --------------------------------------------------------

// Mode, prescaler, postscaler, frequency, period, bit time.
inline constexpr std::size_t kColumns = 6;
using Row = std::array<ListCell, kColumns>;

// A legacy Timer0 row (prescaler only; the postscaler column stays empty):
// frequency clock / (2^bits * prescaler), period 1 / frequency, bit time
// prescaler / clock.
Row LegacyRow(double clock, std::uint16_t prescaler, std::uint8_t bits);
// A newer Timer0 row: frequency clock / (postscaler * (2^bits * prescaler));
// the postscaler does not enter the bit time.
Row NewRow(double clock, std::uint32_t prescaler, std::uint8_t postscaler, std::uint8_t bits);

// What each line of the table is.
enum class Line : std::uint8_t {
  Blank,
  OldTitle,       // "Old Timer0:", bold, in column 3
  NewTitle,       // "New Timer0:", bold, in column 3
  LegacyHeading,  // column titles without "Postscaler"
  NewHeading,     // column titles with "Postscaler"
  Legacy,         // a LegacyRow
  New,            // a NewRow
};

struct PlanLine {
  Line line = Line::Blank;
  std::uint32_t prescaler = 0;  // data lines only
  std::uint8_t postscaler = 0;  // New lines only
  std::uint8_t bits = 0;        // data lines only
};

// The table's 602 lines in order: the legacy Timer0 (8 and 16 bit, prescalers
// 1 to 256) and the newer Timer0 (8 and 16 bit, prescalers 1 to 32768, each
// with postscalers 1 to 16), with their titles, headings and blank lines.
inline constexpr std::size_t kTableRows = 602;
std::span<const PlanLine> TablePlan();

// The row of a line that is not a data line (Blank, titles, headings).
Row FixedRow(Line line);
// The row of any line of the plan for a clock.
Row PlanRow(const PlanLine& line, double clock);

// --- the live interrupt timing ----------------------------------------------

// Counts in one turn of the timer: 256 for mode index 0 ("8 bit"), 65536 for
// any other index.
double TimerModulus(std::int64_t mode_index);

// Interrupt frequency ((clock / prescaler) / postscaler) / (modulus - preload)
// and its period ("7 812.500000 Hz", "128.000000 µs"). Nothing is tested: a
// zero clock gives "0.000000 Hz" and an infinite period in " Ms".
TimingTexts InterruptTiming(double clock, double prescaler, double postscaler, std::int64_t mode_index, double preload);

// --- the preload entry --------------------------------------------------------

// The preload's limits in the mode: up to 255 for index 0, 65535 for any
// other index.
const EntryLimit& PreloadLimit(std::int64_t mode_index);
// "0x" and the preload's upper-case hexadecimal digits (truncated toward
// zero), with leading zeros up to 2 * index + 2 digits: "0x07", "0x00FF".
std::string PreloadHexText(double preload, std::int64_t mode_index);

}  // namespace orv::timer0
