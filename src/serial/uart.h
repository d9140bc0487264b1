// The UART baud-rate table without the window: one row for a desired baud
// rate in one baud-rate generator mode, and the layout of the whole list
// (section titles, mode blocks, blank and divider rows).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "common/list_cell.h"

namespace orv::uart {

// Desired rate, actual rate, error in per cent, register high byte, low byte.
inline constexpr std::size_t kColumns = 5;
using Row = std::array<ListCell, kColumns>;

// The standard rates every mode block lists, in this order.
inline constexpr std::array<std::int64_t, 15> kBaudRates = {300,  600,   1200,  1800,  2400,  3600,  4800,  7200,
                                                            9600, 14400, 19200, 28800, 38400, 57600, 115200};

// The row of one desired rate: the register value fosc / baud / divider - 1
// is used only when it lies within 0 to maxbrg before rounding, and its rate
// only when it is at most 2 % off; otherwise the row shows the desired rate
// alone. A maxbrg of 65535 splits the register into two bytes; any other
// value is an 8-bit register, shown as "0x00" and the low byte. Every row has
// the same alignments, filled or not.
Row RateRow(std::uint32_t fosc, std::int64_t baud, std::uint8_t divider, std::int64_t maxbrg);

// One baud-rate generator mode.
struct Mode {
  const char* texts[3];  // the mode row: "SYNC=0", "BRG16=1", "BRGH=1"; or "BRGS=1" alone
  bool eusart;           // the EUSART titles its registers "SPBRGH", "SPBRG"; the UART "UxBRGH", "UxBRGL"
  std::uint8_t divider;
  std::int64_t maxbrg;
};

// What each line of the list is.
enum class Line : std::uint8_t {
  Blank,
  EusartTitle,  // "EUSART:", bold
  UartTitle,    // "UART:", bold
  ModeRow,
  ColumnTitles,
  Rate,  // a RateRow
  Divider,
};

struct PlanLine {
  Line line = Line::Blank;
  const Mode* mode = nullptr;  // ModeRow, ColumnTitles and Rate lines
  std::int64_t baud = 0;       // Rate lines
};

// The list with "All" off (37 lines: EUSART BRG16=1 BRGH=1 and UART BRGS=1)
// or on (111 lines: all six modes and the divider between the sections).
inline constexpr std::size_t kRowsAllOff = 37;
inline constexpr std::size_t kRowsAllOn = 111;
std::vector<PlanLine> TablePlan(bool all);

// The row of a line that is not a Rate line.
Row FixedRow(const PlanLine& line);
// The row of any line of the plan.
Row PlanRow(const PlanLine& line, std::uint32_t fosc);

}  // namespace orv::uart
