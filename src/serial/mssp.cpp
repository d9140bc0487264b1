#include "serial/mssp.h"

#include "common/time_text.h"
#include "toolkit/text.h"

namespace orv::mssp {

namespace {

struct FixedClock {
  const char* label;
  double factor;  // a power of two, so fosc * factor is exact
};

constexpr FixedClock kOscillatorClocks[] = {
    {"Fosc/4", 0.25},
    {"Fosc/16", 0.0625},
    {"Fosc/64", 0.015625},
};

// The Timer2 output halved: fosc / (8 * P) for the ratio 1:P.
constexpr FixedClock kTimer2Clocks[] = {
    {"Timer2 o/2, 1:1", 0.125},        {"Timer2 o/2, 1:2", 0.0625},         {"Timer2 o/2, 1:4", 0.03125},
    {"Timer2 o/2, 1:8", 0.015625},     {"Timer2 o/2, 1:16", 0.0078125},     {"Timer2 o/2, 1:32", 0.00390625},
    {"Timer2 o/2, 1:64", 0.001953125}, {"Timer2 o/2, 1:128", 0.0009765625},
};

}  // namespace

Row ClockRow(std::string label, double frequency) {
  // The reciprocal first, then eight periods: exactly 8 / f, which is not
  // always the same double as 32 * (n + 1) / fosc.
  const double byte_time = (1 / frequency) * 8;
  return Row{Centred(std::move(label)), Right(tk::Format(frequency, kListFrequencyMask)), Right(TimeText(byte_time))};
}

std::vector<Row> Table(std::uint32_t fosc) {
  const double clock = static_cast<double>(fosc);
  std::vector<Row> rows;
  rows.reserve(kTableRows);

  rows.push_back(Row{Centred("Clock source"), Centred("MSSP clock frequency (Hz)"), Centred("Time of a byte")});
  rows.push_back(Row{});
  for (const FixedClock& c : kOscillatorClocks) rows.push_back(ClockRow(c.label, clock * c.factor));
  rows.push_back(Row{});
  for (const FixedClock& c : kTimer2Clocks) rows.push_back(ClockRow(c.label, clock * c.factor));
  rows.push_back(Row{});
  // The register's heading stands alone in the first column.
  rows.push_back(Row{Centred("SSPxADD"), ListCell{}, ListCell{}});
  for (std::uint16_t n = 0; n < 256; ++n) {
    const std::uint32_t divisor = 4 * (std::uint32_t{n} + 1);
    rows.push_back(ClockRow(tk::Str(std::uint64_t{n}), clock / static_cast<double>(divisor)));
  }
  return rows;
}

}  // namespace orv::mssp
