// The ADC2 page on the started headless window: its 65-row list as "Calculate"
// builds it, and the live times that every input change recomputes.
#include <benchmark/benchmark.h>

#include "headless_app.h"
#include "toolkit/controls.h"

namespace {

void BM_Adc2Calculate(benchmark::State& state) {
  orv::bench::HeadlessApp app;
  orv::WinApp& w = app.win();
  for (auto _ : state) {
    w.Listbox_adc2().DeleteAllRows();
    w.Calculate_ADC2();
    benchmark::DoNotOptimize(w.Listbox_adc2().ListCount());
  }
}
BENCHMARK(BM_Adc2Calculate)->Unit(benchmark::kMicrosecond);

// One typed count: the entry's handler, the store and the three time labels.
void BM_Adc2CountTyped(benchmark::State& state) {
  orv::bench::HeadlessApp app;
  orv::WinApp& w = app.win();
  for (auto _ : state) {
    w.TextField_adc2_acq().UserEdit("8191");
    benchmark::DoNotOptimize(w.Label_adc2_sum().Text().size());
  }
}
BENCHMARK(BM_Adc2CountTyped)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
