/*
 * Builds the SPI list's rows: a title row, then one row per SPIxBAUD value n from 0 to 255 with
 * the clock divided by 2 (n + 1) and the time of eight periods.
 */
#include "serial/spi.h"

#include "common/time_text.h"
#include "toolkit/text.h"

namespace orv::spi {

Row TitleRow() { return Row{Centred("SPIxBAUD"), Centred("SPI clock frequency (Hz)"), Centred("Time of a byte")}; }

Row BaudRow(std::uint32_t clock, std::uint16_t n) {
  // Widened before adding: n = 255 gives a divisor of 512, so a 16000000 Hz clock gives 31 250 Hz
  // and 256 µs a byte.
  const std::uint32_t divisor = 2 * (std::uint32_t{n} + 1);
  const double frequency = static_cast<double>(clock) / static_cast<double>(divisor);
  // The reciprocal first, then eight periods (exactly 8 / f).
  const double byte_time = (1 / frequency) * 8;
  return Row{Centred(tk::Str(std::uint64_t{n})), Right(tk::Format(frequency, kListFrequencyMask)),
             Right(TimeText(byte_time))};
}

std::vector<Row> Table(std::uint32_t clock) {
  std::vector<Row> rows;
  rows.reserve(kTableRows);
  rows.push_back(TitleRow());
  for (std::uint16_t n = 0; n < 256; ++n) rows.push_back(BaudRow(clock, n));
  return rows;
}

}  // namespace orv::spi
