/*
 * Turns a Timer1 clock into the TMR1 list's rows and live timing texts: Table puts the heading
 * above one DataRow per prescaler of kPrescalers at one clock and source name, while
 * InterruptTiming works alone from a prescaler ratio and a preload.
 */
#include "timers/timer1.h"

#include "common/ratio_item.h"
#include "common/time_text.h"
#include "toolkit/text.h"

namespace orv::timer1 {

Source SourceOf(bool fosc_on, bool fosc4_on) {
  if (fosc_on) return Source::Fosc;
  if (fosc4_on) return Source::Fosc4;
  return Source::Other;
}

double FoscClock(Source source, std::uint32_t fosc) {
  const double hz = static_cast<double>(fosc);
  // Other also falls here and gets fosc unchanged; e.g. fosc 20000000 gives 5000000 for Fosc/4.
  return source == Source::Fosc4 ? hz * 0.25 : hz;
}

const char* SourceName(Source source) {
  switch (source) {
    case Source::Fosc: return "Fosc";
    case Source::Fosc4: return "Fosc/4";
    case Source::Other: break;
  }
  return "Other";
}

Row HeadingRow() {
  return Row{Centred("Clock"), Centred("Prescaler"), Centred("Int. frequency (Hz)"), Centred("Int. period"),
             Centred("Bit time")};
}

Row DataRow(double clock, std::uint8_t prescaler, std::string_view source) {
  // The 16-bit timer overflows every prescaler * 65536 clocks; the count is
  // exact in integers and enters the one division as a double.
  const std::uint32_t counts = std::uint32_t{prescaler} << 16;
  // E.g. clock 5000000 and prescaler 8: counts 524288, about 9.5367 Hz.
  const double frequency = clock / static_cast<double>(counts);
  return Row{Centred(std::string(source)), Centred(RatioText(prescaler)),
             Right(tk::Format(frequency, kListFrequencyMask)), Right(TimeText(1 / frequency)),
             Right(TimeText(static_cast<double>(prescaler) / clock))};
}

std::vector<Row> Table(double clock, std::string_view source) {
  std::vector<Row> rows{HeadingRow()};
  for (std::uint8_t prescaler : kPrescalers) rows.push_back(DataRow(clock, prescaler, source));
  return rows;
}

TimingTexts InterruptTiming(double clock, double prescaler, double preload) {
  // E.g. clock 8000000, prescaler 1, preload 0: 8000000 / 65536 = 122.0703 Hz, period 8.192 ms.
  return InterruptTimingTexts((clock / prescaler) / (65536.0 - preload));
}

}  // namespace orv::timer1
