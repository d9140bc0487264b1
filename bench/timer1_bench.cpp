// The TMR1 page's two paths on the started headless window: the five-row list
// that "Calculate" builds, and the live interrupt timing that every input of
// the page and every oscillator change reruns.
#include <benchmark/benchmark.h>

#include "headless_app.h"
#include "toolkit/controls.h"

namespace {

void BM_Timer1Calculate(benchmark::State& state) {
  orv::bench::HeadlessApp app;
  orv::WinApp& w = app.win();
  for (auto _ : state) {
    w.Listbox_tmr1().DeleteAllRows();
    w.Calculate_Timer1();
    benchmark::DoNotOptimize(w.Listbox_tmr1().ListCount());
  }
}
BENCHMARK(BM_Timer1Calculate)->Unit(benchmark::kMicrosecond);

// A typed preload: clamp, setting, hexadecimal label and timing.
void BM_Timer1PreloadTyped(benchmark::State& state) {
  orv::bench::HeadlessApp app;
  orv::WinApp& w = app.win();
  bool odd = false;
  for (auto _ : state) {
    w.TextField_tmr1_preload().UserEdit((odd = !odd) ? "3036" : "65535");
    benchmark::DoNotOptimize(w.Label_tmr1_int_period().Text());
  }
}
BENCHMARK(BM_Timer1PreloadTyped)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
