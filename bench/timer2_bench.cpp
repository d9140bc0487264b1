// The TMR2 list at its largest: the eight prescalers with "All" on, 32 905
// rows on every "Calculate". Measured on the path the program runs (the
// page's calculator on the started window), beside the rows alone.
#include <benchmark/benchmark.h>

#include "headless_app.h"
#include "timers/timer2.h"
#include "toolkit/controls.h"

namespace {

constexpr std::int64_t kLargestTable = 32905;

// The window set to the largest table: Fosc, prescaler set 2, "All" on.
void LargestTable(orv::WinApp& w) {
  w.PopupMenu_tmr2().UserChoose(2);
  if (!w.CheckBox_c_All().Value()) w.CheckBox_c_All().UserClick();
}

void BM_Timer2CalculateAll(benchmark::State& state) {
  orv::bench::HeadlessApp app;
  orv::WinApp& w = app.win();
  LargestTable(w);
  for (auto _ : state) {
    w.Listbox_tmr2().DeleteAllRows();
    w.Calculate_Timer2();
    benchmark::DoNotOptimize(w.Listbox_tmr2().ListCount());
  }
  if (w.Listbox_tmr2().ListCount() != kLargestTable) state.SkipWithError("unexpected row count");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kLargestTable);
}
BENCHMARK(BM_Timer2CalculateAll)->Unit(benchmark::kMillisecond);

// "Calculate" pushed with the largest TMR2 table: every list the program builds.
void BM_CalculatePushedTimer2All(benchmark::State& state) {
  orv::bench::HeadlessApp app;
  orv::WinApp& w = app.win();
  LargestTable(w);
  for (auto _ : state) {
    w.BevelButton_c_calculate().UserPush();
    benchmark::DoNotOptimize(w.Listbox_tmr2().ListCount());
  }
}
BENCHMARK(BM_CalculatePushedTimer2All)->Unit(benchmark::kMillisecond);

// The design inputs ("All" off): 395 rows, most candidates filtered out.
void BM_Timer2CalculateWholeHertz(benchmark::State& state) {
  orv::bench::HeadlessApp app;
  orv::WinApp& w = app.win();
  for (auto _ : state) {
    w.Listbox_tmr2().DeleteAllRows();
    w.Calculate_Timer2();
    benchmark::DoNotOptimize(w.Listbox_tmr2().ListCount());
  }
}
BENCHMARK(BM_Timer2CalculateWholeHertz)->Unit(benchmark::kMicrosecond);

// The rows alone, without the list.
void BM_Timer2Rows(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(orv::timer2::TableRows(8e6, 2, true));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kLargestTable);
}
BENCHMARK(BM_Timer2Rows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
