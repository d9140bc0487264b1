// The TMR0 list: 602 rows built on every "Calculate", from the pure rows into
// a list of a bare window, as the page does.
#include <benchmark/benchmark.h>

#include "timers/timer0.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"
#include "window/list_row.h"

namespace {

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
