// Timer1 without the window: the rows of the TMR1 result list, the clock the
// page's source buttons choose, and the page's live interrupt frequency and
// period. Inputs in, texts out; the page's window members read the controls,
// call these and write the results.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/list_cell.h"
#include "common/time_text.h"

namespace orv::timer1 {

// --- the clock ----------------------------------------------------------------

// The clock-source buttons, tested "Fosc" first, then "Fosc/4"; whatever is
// neither counts as Other, so the "Other:" button itself is never read.
enum class Source : std::uint8_t { Fosc, Fosc4, Other };
Source SourceOf(bool fosc_on, bool fosc4_on);

// The clock in hertz for a source derived from Fosc: fosc itself, or a
// quarter of it. Other's clock is the Other entry's leading number as it
// stands, which only the page reads.
double FoscClock(Source source, std::uint32_t fosc);

// Column 0 of the table's data rows: "Fosc", "Fosc/4" or "Other" (without
// the colon of the button's caption).
const char* SourceName(Source source);

// --- the result list ----------------------------------------------------------

// Clock, prescaler, interrupt frequency, interrupt period, bit time.
inline constexpr std::size_t kColumns = 5;
using Row = std::array<ListCell, kColumns>;

// The prescalers the table lists, one data row each, in this order.
inline constexpr std::array<std::uint8_t, 4> kPrescalers{1, 2, 4, 8};

// The column titles, every cell centred.
Row HeadingRow();

// One data row: the source's name and "1:prescaler" centred; the overflow
// frequency clock / (prescaler * 65536), its period 1 / frequency and the bit
// time prescaler / clock, right-aligned. Nothing is guarded: a zero clock
// gives a zero frequency and infinite times.
Row DataRow(double clock, std::uint8_t prescaler, std::string_view source);

// The whole table for one clock: the heading and a row for each prescaler.
std::vector<Row> Table(double clock, std::string_view source);

// --- the live interrupt timing ------------------------------------------------

// The overflow frequency when every turn starts from the preload:
// (clock / prescaler) / (65536 - preload), and its period ("122.070312 Hz",
// "8.192000 ms"). A zero clock gives
// "0.000000 Hz" and an infinite period in " Ms"; a prescaler of 0 (a pop-up
// with nothing selected) an infinite frequency.
TimingTexts InterruptTiming(double clock, double prescaler, double preload);

}  // namespace orv::timer1
