// The TMR0 list: 602 rows built on every "Calculate". Measured on the path the
// program runs (the page's calculator on the started window), beside the pure
// rows into a list of a bare window and the rows alone.
#include <benchmark/benchmark.h>

#include "common/list_cell.h"
#include "headless_app.h"
#include "timers/timer0.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace {

void BM_Timer0Calculate(benchmark::State& state) {
  orv::bench::HeadlessApp app;
  orv::WinApp& w = app.win();
  for (auto _ : state) {
    w.Listbox_tmr0().DeleteAllRows();
    w.Calculate_Timer0();
    benchmark::DoNotOptimize(w.Listbox_tmr0().ListCount());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(orv::timer0::kTableRows));
}
BENCHMARK(BM_Timer0Calculate)->Unit(benchmark::kMicrosecond);

// "Calculate" pushed at the start-up settings: every list the program builds.
void BM_CalculatePushed(benchmark::State& state) {
  orv::bench::HeadlessApp app;
  orv::WinApp& w = app.win();
  for (auto _ : state) {
    w.BevelButton_c_calculate().UserPush();
    benchmark::DoNotOptimize(w.Listbox_tmr0().ListCount());
  }
}
BENCHMARK(BM_CalculatePushed)->Unit(benchmark::kMicrosecond);

void BM_Timer0Table(benchmark::State& state) {
  tk::Window window;
  tk::Listbox list(window);
  list.SetColumnCount(static_cast<std::int64_t>(orv::timer0::kColumns));
  const double clock = 2e6;  // Fosc 8 MHz through Fosc/4
  for (auto _ : state) {
    list.DeleteAllRows();
    for (const orv::timer0::PlanLine& line : orv::timer0::TablePlan()) {
      orv::AppendRow(list, orv::timer0::PlanRow(line, clock));
    }
    benchmark::DoNotOptimize(list.ListCount());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(orv::timer0::kTableRows));
}
BENCHMARK(BM_Timer0Table)->Unit(benchmark::kMicrosecond);

// The rows alone, without the list.
void BM_Timer0Rows(benchmark::State& state) {
  for (auto _ : state) {
    for (const orv::timer0::PlanLine& line : orv::timer0::TablePlan()) {
      benchmark::DoNotOptimize(orv::timer0::PlanRow(line, 2e6));
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(orv::timer0::kTableRows));
}
BENCHMARK(BM_Timer0Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
