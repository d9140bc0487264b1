// The number formatter: every result cell of every list goes through it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "toolkit/text.h"

namespace {

std::vector<double> Values() {
  std::vector<double> v;
  v.reserve(1'000'000);
  double x = 0.000123;
  for (int i = 0; i < 1'000'000; ++i) {
    v.push_back(x);
    x = x * 1.0000173 + 0.37;  // a spread of magnitudes from below 1 to millions
    if (x > 5e7) x = 0.000123 * (i % 97 + 1);
  }
  return v;
}

void BM_Format(benchmark::State& state, const char* mask) {
  const auto values = Values();
  std::size_t total = 0;
  for (auto _ : state) {
    for (double v : values) {
      std::string s = tk::Format(v, mask);
      total += s.size();
      benchmark::DoNotOptimize(s);
    }
  }
  benchmark::DoNotOptimize(total);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(values.size()));
}

BENCHMARK_CAPTURE(BM_Format, plain, "#.000000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Format, grouped, "###,###.000000")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
