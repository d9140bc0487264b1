/*
 * Turns the baud-rate list into rows: TablePlan lays out the lines in order, and PlanRow renders
 * each one, sending Rate lines to RateRow with their mode's divider and register limit and every
 * other line to FixedRow. Plan lines point into the static mode table and take no Fosc, so one
 * plan serves any oscillator frequency.
 */
#include "serial/uart.h"

#include <cmath>

#include "common/hex_text.h"
#include "common/round.h"
#include "toolkit/text.h"

namespace orv::uart {

namespace {

// The six modes in list order.
constexpr Mode kModes[] = {
    {{"SYNC=0", "BRG16=0", "BRGH=0"}, true, 64, 255},   {{"SYNC=0", "BRG16=0", "BRGH=1"}, true, 16, 255},
    {{"SYNC=0", "BRG16=1", "BRGH=0"}, true, 16, 65535}, {{"SYNC=0", "BRG16=1", "BRGH=1"}, true, 4, 65535},
    {{"BRGS=0", nullptr, nullptr}, false, 16, 65535},   {{"BRGS=1", nullptr, nullptr}, false, 4, 65535},
};
// Named by position, so reordering kModes changes which blocks TablePlan shows and with which
// divider and limit.
const Mode& kEusart8BitLow = kModes[0];
const Mode& kEusart8BitHigh = kModes[1];
const Mode& kEusart16BitLow = kModes[2];
const Mode& kEusart16BitHigh = kModes[3];
const Mode& kUartLow = kModes[4];
const Mode& kUartHigh = kModes[5];

constexpr const char* kDivider = "##########";

// Seventeen lines per block: mode row, column titles and the fifteen rates.
void PutBlock(std::vector<PlanLine>& plan, const Mode& mode) {
  plan.push_back(PlanLine{Line::ModeRow, &mode});
  plan.push_back(PlanLine{Line::ColumnTitles, &mode});
  for (std::int64_t baud : kBaudRates) plan.push_back(PlanLine{Line::Rate, &mode, baud});
}

}  // namespace

Row RateRow(std::uint32_t fosc, std::int64_t baud, std::uint8_t divider, std::int64_t maxbrg) {
  // A rejected rate keeps only its desired rate, with the same alignments.
  Row row{Right(tk::Str(baud)), Right(""), Right(""), Centred(""), Centred("")};

  const double clock = static_cast<double>(fosc);
  const double rate = static_cast<double>(baud);
  const double div = static_cast<double>(divider);
  // Example: fosc 16000000, 9600 baud and divider 16 give n = 103.17, within 0 to 255; rounded to
  // 103, the actual rate is 16000000 / (16 * 104) = 9615.38, an error of +0.16 %.
  double n = clock / rate / div - 1;
  // Tested before rounding: 255.3 is out of an 8-bit register's range even
  // though 255 would be close enough. NaN fails too.
  if (!(static_cast<double>(maxbrg) >= n && n >= 0)) return row;
  n = Round(n);

  const double actual = clock / (div * (1 + n));
  const double error = (actual - rate) / rate * 100;
  if (std::abs(error) > 2.0) return row;  // exactly 2 % is still accepted

  row[1].text = tk::Format(actual, "#.00");
  row[2].text = tk::Format(error, "+#.00");
  // An error that prints as zero reads "0", whatever sign the mask gave it.
  if (std::abs(tk::Val(row[2].text)) == 0) row[2].text = "0";

  // In the 8-bit modes of kModes n is at most 255, so the high byte always reads "0x00".
  if (maxbrg != 65535) {
    row[3].text = "0x00";
    row[4].text = HexText(n, 2);
  } else {
    // Example: fosc 16000000, 300 baud and divider 4 give n = 13332; 13332 / 256 floors to 52,
    // "0x34", and 13332 mod 256 = 20, "0x14".
    row[3].text = HexText(std::floor(n * 0.00390625), 2);
    row[4].text = HexText(std::int64_t{tk::TruncToInt32(n) % 256}, 2);
  }
  return row;
}

std::vector<PlanLine> TablePlan(bool all) {
  std::vector<PlanLine> plan;
  // With all off: EUSART title, a block of 17, blank, UART title and another block of 17, 37
  // lines.
  plan.reserve(all ? kRowsAllOn : kRowsAllOff);
  plan.push_back(PlanLine{Line::EusartTitle});
  if (all) {
    for (const Mode* mode : {&kEusart8BitLow, &kEusart8BitHigh, &kEusart16BitLow}) {
      PutBlock(plan, *mode);
      plan.push_back(PlanLine{Line::Blank});
    }
  }
  PutBlock(plan, kEusart16BitHigh);
  if (all) {
    plan.push_back(PlanLine{Line::Blank});
    plan.push_back(PlanLine{Line::Divider});
  }
  plan.push_back(PlanLine{Line::Blank});
  plan.push_back(PlanLine{Line::UartTitle});
  if (all) {
    PutBlock(plan, kUartLow);
    plan.push_back(PlanLine{Line::Blank});
  }
  PutBlock(plan, kUartHigh);
  return plan;
}

Row FixedRow(const PlanLine& line) {
  Row row;
  switch (line.line) {
    case Line::EusartTitle:
    case Line::UartTitle:
      row[0] = ListCell{line.line == Line::EusartTitle ? "EUSART:" : "UART:", kCellAlignUnset, true};
      break;
    case Line::ModeRow:
      // Only the mode's own texts are centred; the rest keep the list's alignment.
      for (std::size_t c = 0; c < 3 && line.mode->texts[c] != nullptr; ++c) row[c] = Centred(line.mode->texts[c]);
      break;
    case Line::ColumnTitles:
      row[0] = Right("Desired baud rate");
      row[1] = Right("Actual baud rate");
      row[2] = Right("% error");
      row[3] = Centred(line.mode->eusart ? "SPBRGH" : "UxBRGH");
      row[4] = Centred(line.mode->eusart ? "SPBRG" : "UxBRGL");
      break;
    case Line::Divider:
      for (ListCell& cell : row) cell = Centred(kDivider);
      break;
    case Line::Blank:
    // A Rate line here gives an empty row; PlanRow sends Rate lines to RateRow instead.
    case Line::Rate: break;
  }
  return row;
}

Row PlanRow(const PlanLine& line, std::uint32_t fosc) {
  if (line.line == Line::Rate) return RateRow(fosc, line.baud, line.mode->divider, line.mode->maxbrg);
  return FixedRow(line);
}

}  // namespace orv::uart
