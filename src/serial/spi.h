// The SPI clock table without the window: for the page's clock, the SPI clock
// and the time of one byte for every value of SPIxBAUD.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/list_cell.h"

namespace orv::spi {

// SPIxBAUD, SPI clock frequency, time of a byte.
inline constexpr std::size_t kColumns = 3;
using Row = std::array<ListCell, kColumns>;

// The title row and one row for each SPIxBAUD value 0 to 255; no blank row.
inline constexpr std::size_t kTableRows = 257;

// The three column titles, centred.
Row TitleRow();
// The row of SPIxBAUD n: n centred, f = clock / (2 (n + 1)) under
// "###,###.000000" and the time of eight clock periods, both right-aligned.
Row BaudRow(std::uint32_t clock, std::uint16_t n);

// The whole list for a clock in hertz, in the order the rows are appended.
std::vector<Row> Table(std::uint32_t clock);

}  // namespace orv::spi
