// The PWM-10 list at its largest prescaler set ("1, 2, 4, 8, 16, 32, 64, 128":
// 2063 rows), built on every "Calculate". Measured on the path the program
// runs (the page's calculator on the started window), beside the rows alone.
#include <benchmark/benchmark.h>

#include "headless_app.h"
#include "pwm/pwm10.h"
#include "toolkit/controls.h"

namespace {

constexpr std::int64_t kLargestSet = 2;

std::int64_t RowsOfLargestSet() {
  return static_cast<std::int64_t>(orv::pwm10::RowCount(orv::pwm10::TablePlan(kLargestSet)));
}

void BM_Pwm10Calculate(benchmark::State& state) {
  orv::bench::HeadlessApp app;
  orv::WinApp& w = app.win();
  w.PopupMenu_pwm().SetListIndex(kLargestSet);
  for (auto _ : state) {
    w.Listbox_pwm().DeleteAllRows();
    w.Calculate_PWM();
    benchmark::DoNotOptimize(w.Listbox_pwm().ListCount());
  }
  if (w.Listbox_pwm().ListCount() != RowsOfLargestSet()) state.SkipWithError("unexpected row count");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * RowsOfLargestSet());
}
BENCHMARK(BM_Pwm10Calculate)->Unit(benchmark::kMicrosecond);

// The period-register rows alone, without the list: 8 x 256.
void BM_Pwm10Rows(benchmark::State& state) {
  for (auto _ : state) {
    for (std::uint8_t prescaler : orv::PrescalerSet(kLargestSet)) {
      for (std::uint16_t pr = 0; pr < orv::pwm10::kGroupRows; ++pr) {
        benchmark::DoNotOptimize(orv::pwm10::PeriodRow(8000000, prescaler, pr));
      }
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 8 *
                          static_cast<std::int64_t>(orv::pwm10::kGroupRows));
}
BENCHMARK(BM_Pwm10Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
