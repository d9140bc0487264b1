// ADC2 without the window: the rows of the ADC clock list, the clock taken
// from the page's Other entry, and the live acquisition, precharge and total
// times. Inputs in, texts out; the page's window members read the controls,
// call these and write the results.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/list_cell.h"

namespace orv::adc2 {

// --- the result list --------------------------------------------------------

// Divider setting, Tad, Fad.
inline constexpr std::size_t kColumns = 3;
using Row = std::array<ListCell, kColumns>;

// The divider settings 0 to 63 listed under the heading.
inline constexpr std::uint8_t kDividerSettings = 64;

// "ADCLK" | "Tad" | "Fad (Hz)", all centred.
Row HeadingRow();
// The row of divider setting n: Fad = clock / (2 (n + 1)) and Tad = 1 / Fad,
// the reciprocal of that Fad rather than the divisor over the clock.
Row DividerRow(double clock, std::uint8_t n);

// --- the clock ----------------------------------------------------------------

// The Other entry's clock in whole hertz: its leading number truncated toward
// zero to a signed 32-bit integer whose bits are read as unsigned ("-5" gives
// 4294967291, anything out of range 2147483648). 0 means the entry must be
// turned into "1" before the clock is used.
std::uint32_t OtherClock(std::string_view entry_text);

// --- the live times -----------------------------------------------------------

struct Times {
  std::string acquisition;  // ACQ periods of the clock
  std::string precharge;    // PRE periods
  std::string total;        // the sum of the two times, not of the counts
  bool caution = false;     // a precharge without any acquisition
};

// Counts are periods of the clock itself (not of Fad), taken with their
// fraction and sign. Nothing is tested: a zero clock gives infinite times, or
// "nan" for a count of 0.
Times AcquisitionTimes(double clock, double acquisition_count, double precharge_count);

}  // namespace orv::adc2
