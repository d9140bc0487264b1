// "Calculate" at the largest settings the window offers (Fosc 64 MHz, "All"
// on, the eight-prescaler sets on TMR2 and PWM-10, the 16-bit DAC), headless,
// beside its floor: as many values as the lists hold cells, formatted with
// std::to_chars to six decimals into one buffer allocated before the loop.
// Both run in the same loop, one after the other, so that a busy machine
// slows both alike; the ratio of their fastest runs is the figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <vector>

#include "headless_app.h"
#include "largest_settings.h"
#include "toolkit/controls.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_CalculateLargestOverFloor(benchmark::State& state) {
  orv::bench::HeadlessApp app;
  orv::WinApp& w = app.win();
  orv::bench::ChooseLargestSettings(w);
  w.BevelButton_c_calculate().UserPush();
  const orv::bench::ListTotals totals = orv::bench::CountLists(w);
  if (totals.rows < 100000) state.SkipWithError("the largest settings give fewer rows than expected");

  const std::vector<double> values = orv::bench::FloorValues(static_cast<std::size_t>(totals.cells));
  std::vector<char> buffer(values.size() * 32);

  double best_calculate = 1e9;
  double best_floor = 1e9;
  for (auto _ : state) {
    const Clock::time_point t0 = Clock::now();
    char* p = buffer.data();
    for (const double v : values) {
      p = std::to_chars(p, p + 32, v, std::chars_format::fixed, 6).ptr;
    }
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
    const Clock::time_point t1 = Clock::now();
    w.BevelButton_c_calculate().UserPush();
    benchmark::DoNotOptimize(w.Listbox_DAC().ListCount());
    const Clock::time_point t2 = Clock::now();
    best_floor = std::min(best_floor, Seconds(t1 - t0));
    best_calculate = std::min(best_calculate, Seconds(t2 - t1));
    state.SetIterationTime(Seconds(t2 - t1));
  }
  state.counters["rows"] = static_cast<double>(totals.rows);
  state.counters["cells"] = static_cast<double>(totals.cells);
  state.counters["calc_ms"] = best_calculate * 1e3;
  state.counters["floor_ms"] = best_floor * 1e3;
  state.counters["ratio"] = best_calculate / best_floor;
}
BENCHMARK(BM_CalculateLargestOverFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// "Calculate" alone, each push after the previous one, as a user repeats it.
void BM_CalculateLargest(benchmark::State& state) {
  orv::bench::HeadlessApp app;
  orv::WinApp& w = app.win();
  orv::bench::ChooseLargestSettings(w);
  for (auto _ : state) {
    w.BevelButton_c_calculate().UserPush();
    benchmark::DoNotOptimize(w.Listbox_DAC().ListCount());
  }
}
BENCHMARK(BM_CalculateLargest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
