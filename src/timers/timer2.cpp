/*
 * Builds the TMR2 list's rows from a clock, a prescaler-set index and the "All" flag. TablePlan
 * lays out the steps, a bit-time block then one period group per prescaler, and TableRows turns
 * each step into rows, expanding every group through PeriodGroup. PeriodGroup walks every
 * postscaler and period-register setting, filters them with InterruptFrequency and IsWholeHertz
 * unless "All" is on, and inserts heading pairs where the postscaler changes.
 */
#include "timers/timer2.h"

#include <string>

#include "common/ratio_item.h"
#include "common/round.h"
#include "common/time_text.h"
#include "toolkit/text.h"

namespace orv::timer2 {

namespace {

// The set of eight prescalers has no blank row of its own between its groups.
constexpr std::int64_t kSetWithoutGap = 2;

// Postscalers run 1 to 16 and period registers 1 to 255; a register of 0 is never listed.
constexpr std::uint8_t kLastPostscaler = 16;
constexpr std::uint16_t kLastPeriodRegister = 255;

// With "All" off only whole-hertz frequencies are listed, without decimals.
constexpr const char* kWholeFrequencyMask = "###,###,###,###";

}  // namespace

Row BitTimeHeadingRow() {
  // Columns 0, 1 and 4 stay default-constructed, so they show nothing.
  Row row;
  row[2] = Centred("Prescaler");
  row[3] = Centred("Bit time");
  return row;
}

Row PeriodHeadingRow() {
  return Row{Centred("Prescaler"), Centred("Postscaler"), Centred("Period reg."), Centred("Int. frequency (Hz)"),
             Centred("Int. period")};
}

Row BitTimeRow(double clock, std::uint8_t prescaler) {
  Row row;
  row[2] = Centred(RatioText(prescaler));
  row[3] = Right(TimeText(static_cast<double>(prescaler) / clock));
  return row;
}

double InterruptFrequency(double clock, std::uint8_t prescaler, std::uint8_t postscaler,
                          std::uint16_t period_register) {
  // E.g. clock 5000000, prescaler 4, postscaler 5, register 249: 1250000, then 250000, then / 250
  // = 1000 Hz, a whole-hertz setting.
  const double divisor = static_cast<double>(period_register) + 1;
  return ((clock / static_cast<double>(prescaler)) / static_cast<double>(postscaler)) / divisor;
}

bool IsWholeHertz(double frequency) { return frequency == Round(frequency); }

Row PeriodRow(double clock, std::uint8_t prescaler, std::uint8_t postscaler, std::uint16_t period_register, bool all) {
  const double frequency = InterruptFrequency(clock, prescaler, postscaler, period_register);
  return Row{Centred(RatioText(prescaler)), Centred(RatioText(postscaler)),
             Centred(tk::Str(std::uint64_t{period_register})),
             Right(tk::Format(frequency, all ? kListFrequencyMask : kWholeFrequencyMask)),
             Right(TimeText(1 / frequency, kListFrequencyMask))};
}

std::vector<Row> PeriodGroup(double clock, std::uint8_t prescaler, bool all) {
  std::vector<Row> rows;
  // What the last listed row had; a call starts as if it followed a row of
  // prescaler 1, postscaler 1, which the table's own heading stands above.
  std::uint8_t last_postscaler = 1;
  std::uint8_t last_prescaler = 1;
  auto heading_pair = [&rows] {
    rows.push_back(BlankRow());
    rows.push_back(PeriodHeadingRow());
  };
  for (std::uint8_t postscaler = 1; postscaler <= kLastPostscaler; ++postscaler) {
    for (std::uint16_t period_register = 1; period_register <= kLastPeriodRegister; ++period_register) {
      // Skipped settings leave the last values unchanged, so a heading pair goes only before the
      // next listed row.
      if (!all && !IsWholeHertz(InterruptFrequency(clock, prescaler, postscaler, period_register))) continue;
      // The two tests are independent: a first listed row of another
      // postscaler and another prescaler would get two pairs.
      if (postscaler != last_postscaler) heading_pair();
      // last_prescaler takes the group's own prescaler after the first listed row, so this fires
      // at most once; e.g. prescaler 4 whose first listed row has postscaler 3 gets two pairs.
      if (prescaler != last_prescaler) heading_pair();
      rows.push_back(PeriodRow(clock, prescaler, postscaler, period_register, all));
      last_postscaler = postscaler;
      last_prescaler = prescaler;
    }
  }
  return rows;
}

std::vector<PlanStep> TablePlan(std::int64_t set_index) {
  const std::span<const std::uint8_t> set = PrescalerSet(set_index);
  std::vector<PlanStep> plan;
  plan.push_back({Step::BitTimeHeading});
  for (std::uint8_t p : set) plan.push_back({Step::BitTime, p});
  plan.push_back({Step::Blank});
  plan.push_back({Step::PeriodHeading});
  for (std::size_t i = 0; i < set.size(); ++i) {
    // E.g. three prescalers at an index other than 2 give 1 + 3 + 1 + 1 + 3 + 2 blanks = 11 steps.
    if (i > 0 && set_index != kSetWithoutGap) plan.push_back({Step::Blank});
    plan.push_back({Step::PeriodGroup, set[i]});
  }
  return plan;
}

std::vector<Row> TableRows(double clock, std::int64_t set_index, bool all) {
  std::vector<Row> rows;
  for (const PlanStep& s : TablePlan(set_index)) {
    switch (s.step) {
      case Step::BitTimeHeading: rows.push_back(BitTimeHeadingRow()); break;
      case Step::BitTime: rows.push_back(BitTimeRow(clock, s.prescaler)); break;
      case Step::Blank: rows.push_back(BlankRow()); break;
      case Step::PeriodHeading: rows.push_back(PeriodHeadingRow()); break;
      case Step::PeriodGroup: {
        std::vector<Row> group = PeriodGroup(clock, s.prescaler, all);
        // The group's rows are moved, not copied, into the table in plan order.
        rows.insert(rows.end(), std::make_move_iterator(group.begin()), std::make_move_iterator(group.end()));
        break;
      }
    }
  }
  return rows;
}

}  // namespace orv::timer2
