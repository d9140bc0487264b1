#include "analog/adc2.h"

#include "common/time_text.h"
#include "toolkit/text.h"

namespace orv::adc2 {

Row HeadingRow() { return Row{Centred("ADCLK"), Centred("Tad"), Centred("Fad (Hz)")}; }

Row DividerRow(double clock, std::uint8_t n) {
  const std::int64_t divisor = 2 * (std::int64_t{n} + 1);
  const double fad = clock / static_cast<double>(divisor);
  return Row{Centred(tk::Str(std::uint64_t{n})), Right(TimeText(1 / fad)), Right(tk::Format(fad, kListFrequencyMask))};
}

std::uint32_t OtherClock(std::string_view entry_text) { return tk::TruncToUInt32Bits(tk::Val(entry_text)); }

Times AcquisitionTimes(double clock, double acquisition_count, double precharge_count) {
  const double period = 1.0 / clock;
  const double acquisition = acquisition_count * period;
  const double precharge = period * precharge_count;
  // The sum of the two products can fall just below the product of the
  // summed counts, and then reads in the smaller unit (1000.000000 µs).
  const double total = acquisition + precharge;
  return Times{TimeText(acquisition), TimeText(precharge), TimeText(total),
               precharge_count > 0 && acquisition_count == 0};
}

}  // namespace orv::adc2
