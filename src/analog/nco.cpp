#include "analog/nco.h"

#include <cstdint>

#include "common/hex_text.h"
#include "common/time_text.h"
#include "toolkit/text.h"

namespace orv::nco {
namespace {

constexpr const char* kMask = "#.000000";
// The accumulator's full scale as this page has always divided by it.
constexpr double kFullScale = 1048575.0;

const Reading kNotApplicable{"n/a", ""};

}  // namespace

IncrementBytes IncrementRegisters(double increment) {
  const std::int64_t v = tk::TruncToInt64(increment);
  return IncrementBytes{
      HexText((v & 0xF0000) >> 16, 2),
      HexText((v & 0xFF00) >> 8, 2),
      HexText(v & 0xFF, 2),
  };
}

Reading TimeReading(double seconds) {
  const Scaled s = ScaleTimeFromSeconds(seconds);
  return Reading{tk::Format(s.value, kMask), s.unit + 1};  // the page's unit labels take no blank
}

Reading FrequencyReading(double hz) {
  const ScaledFrequency f = ScaleFrequency(hz);
  return Reading{tk::Format(f.value, kMask), f.unit};
}

Results Calculate(const Inputs& in) {
  // The product first, then the division: the printed digits follow this order.
  const double f = (in.clock * in.increment) / kFullScale;
  const bool stopped = in.increment == 0;
  const double pulse_time = in.pulse_width / in.fosc;
  // Both sides at Fosc, so the caution reads pulse width * increment >= 1048575
  // for any Fosc; an increment of 0 makes the threshold infinite (no caution),
  // and a NaN on either side shows none.
  const double threshold = 1 / ((in.fosc * in.increment) / kFullScale);
  return Results{
      stopped ? kNotApplicable : TimeReading(1 / f),
      FrequencyReading(f * 0.5),
      stopped ? kNotApplicable : TimeReading(2 / f),
      FrequencyReading(f),
      TimeReading(pulse_time),
      pulse_time >= threshold,
  };
}

}  // namespace orv::nco
