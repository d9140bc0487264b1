// The MSSP clock table without the window: for an oscillator frequency, the
// MSSP clock and the time of one byte for each clock the module can take.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/list_cell.h"

namespace orv::mssp {

// Clock source, MSSP clock frequency, time of a byte.
inline constexpr std::size_t kColumns = 3;
using Row = std::array<ListCell, kColumns>;

// The titles, three fixed divisions of Fosc, the Timer2 output halved at
// eight ratios and every SSPxADD value, with the blank rows between them.
inline constexpr std::size_t kTableRows = 272;

// A clock row: the label centred, f under "###,###.000000" and the time of
// eight clock periods, (1 / f) * 8, both right-aligned.
Row ClockRow(std::string label, double frequency);

// The whole list for an oscillator frequency in hertz, in the order the rows
// are appended.
std::vector<Row> Table(std::uint32_t fosc);

}  // namespace orv::mssp
