#include "timers/timer0.h"

#include <cmath>

#include "common/hex_text.h"
#include "common/ratio_item.h"
#include "common/time_text.h"
#include "toolkit/text.h"

namespace orv::timer0 {

namespace {

// Columns 3 to 5 of a data row: frequency, its period and the bit time.
void WriteTimes(Row& row, double clock, double prescaler, double divisor) {
  const double frequency = clock / divisor;
  row[3] = Right(tk::Format(frequency, kListFrequencyMask));
  row[4] = Right(TimeText(1 / frequency));
  row[5] = Right(TimeText(prescaler / clock));
}

// The table: built once, in the order the rows are appended.
constexpr std::array<PlanLine, kTableRows> MakePlan() {
  std::array<PlanLine, kTableRows> plan{};
  std::size_t n = 0;
  auto put = [&](Line line, std::uint32_t prescaler = 0, std::uint8_t postscaler = 0, std::uint8_t bits = 0) {
    plan[n++] = PlanLine{line, prescaler, postscaler, bits};
  };

  // Legacy Timer0: one title over both widths, nine prescalers each.
  put(Line::OldTitle);
  put(Line::LegacyHeading);
  for (std::uint32_t prescaler = 1; prescaler <= 256; prescaler *= 2) put(Line::Legacy, prescaler, 0, 8);
  put(Line::Blank);
  put(Line::LegacyHeading);
  for (std::uint32_t prescaler = 1; prescaler <= 256; prescaler *= 2) put(Line::Legacy, prescaler, 0, 16);

  // Newer Timer0: a title for each width, a heading over each prescaler group.
  for (std::uint8_t bits : {std::uint8_t{8}, std::uint8_t{16}}) {
    put(Line::Blank);
    put(Line::Blank);
    put(Line::NewTitle);
    put(Line::NewHeading);
    std::uint32_t prescaler = 1;
    for (int group = 1; group <= 16; ++group, prescaler *= 2) {
      for (std::uint8_t postscaler = 1; postscaler <= 16; ++postscaler) put(Line::New, prescaler, postscaler, bits);
      if (group <= 15) {
        put(Line::Blank);
        put(Line::NewHeading);
      }
    }
  }
  if (n != kTableRows) throw "the Timer0 table has 602 rows";
  return plan;
}

constexpr std::array<PlanLine, kTableRows> kPlan = MakePlan();

}  // namespace

Row LegacyRow(double clock, std::uint16_t prescaler, std::uint8_t bits) {
  Row row;
  row[0] = Centred(tk::Str(std::uint64_t{bits}) + " bit");
  row[1] = Centred(RatioText(prescaler));
  // Column 2 belongs to the postscaler, which the legacy timer lacks.
  const double range = std::pow(2.0, static_cast<double>(bits));
  WriteTimes(row, clock, static_cast<double>(prescaler), range * static_cast<double>(prescaler));
  return row;
}

Row NewRow(double clock, std::uint32_t prescaler, std::uint8_t postscaler, std::uint8_t bits) {
  Row row;
  row[0] = Centred(tk::Str(std::uint64_t{bits}) + " bit");
  row[1] = Centred(RatioText(prescaler));
  row[2] = Centred(RatioText(postscaler));
  // Formed in doubles: 16 * 65536 * 32768 = 2^35 does not fit 32 bits.
  const double range = std::pow(2.0, static_cast<double>(bits));
  const double divisor = static_cast<double>(postscaler) * (range * static_cast<double>(prescaler));
  WriteTimes(row, clock, static_cast<double>(prescaler), divisor);
  return row;
}

std::span<const PlanLine> TablePlan() { return kPlan; }

Row FixedRow(Line line) {
  Row row;
  switch (line) {
    case Line::OldTitle:
    case Line::NewTitle:
      row[3] = ListCell{line == Line::OldTitle ? "Old Timer0:" : "New Timer0:", kCellAlignUnset, true};
      break;
    case Line::LegacyHeading:
    case Line::NewHeading:
      row[0] = Centred("Mode");
      row[1] = Centred("Prescaler");
      // The legacy heading leaves column 2 empty and at the list's alignment.
      if (line == Line::NewHeading) row[2] = Centred("Postscaler");
      row[3] = Centred("Int. frequency (Hz)");
      row[4] = Centred("Int. period");
      row[5] = Centred("Bit time");
      break;
    case Line::Blank:
    case Line::Legacy:
    case Line::New: break;
  }
  return row;
}

Row PlanRow(const PlanLine& line, double clock) {
  switch (line.line) {
    case Line::Legacy: return LegacyRow(clock, static_cast<std::uint16_t>(line.prescaler), line.bits);
    case Line::New: return NewRow(clock, line.prescaler, line.postscaler, line.bits);
    default: return FixedRow(line.line);
  }
}

double TimerModulus(std::int64_t mode_index) { return mode_index == 0 ? 256.0 : 65536.0; }

TimingTexts InterruptTiming(double clock, double prescaler, double postscaler, std::int64_t mode_index,
                            double preload) {
  const double count = TimerModulus(mode_index) - preload;
  return InterruptTimingTexts(((clock / prescaler) / postscaler) / count);
}

const EntryLimit& PreloadLimit(std::int64_t mode_index) {
  return mode_index == 0 ? limits::TextField_tmr0_preload_8bit : limits::TextField_tmr0_preload_16bit;
}

std::string PreloadHexText(double preload, std::int64_t mode_index) {
  // Two digits for the 8-bit register, four for the 16-bit one. A pop-up's
  // index is -1, 0 or 1; the bound only keeps a stray index harmless.
  const std::int64_t width = mode_index < 0 ? 0 : mode_index > 7 ? 16 : 2 * mode_index + 2;
  return HexText(preload, static_cast<std::size_t>(width));
}

}  // namespace orv::timer0
