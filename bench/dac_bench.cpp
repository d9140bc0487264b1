// The DAC list at 16 bits: 65,537 rows built on every "Calculate". Measured on
// the path the program runs (the page's builder on the started window, and the
// whole button), beside the yardstick: the same values formatted with
// std::to_chars into a buffer allocated once.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <vector>

#include "analog/dac.h"
#include "headless_app.h"
#include "toolkit/controls.h"

namespace {

constexpr std::int64_t kRows = 65537;  // the title and 65,536 codes

// The design references at the largest resolution.
void SetSixteenBits(orv::WinApp& w) {
  w.PopupMenu_dac().SetListIndex(14);  // "16"
  w.TextField_dac_vsp().SetText("4.096");
  w.TextField_dac_vsn().SetText("0.000");
}

// What CalculateValues does for the DAC list: empty it, build it.
void BM_DacCalculate16(benchmark::State& state) {
  orv::bench::HeadlessApp app;
  orv::WinApp& w = app.win();
  SetSixteenBits(w);
  for (auto _ : state) {
    w.Listbox_DAC().DeleteAllRows();
    w.Calculate_DAC();
    benchmark::DoNotOptimize(w.Listbox_DAC().ListCount());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DacCalculate16)->Unit(benchmark::kMillisecond);

// "Calculate" pushed: all nine lists, the DAC list at 16 bits.
void BM_CalculatePushedDac16(benchmark::State& state) {
  orv::bench::HeadlessApp app;
  orv::WinApp& w = app.win();
  SetSixteenBits(w);
  for (auto _ : state) {
    w.BevelButton_c_calculate().UserPush();
    benchmark::DoNotOptimize(w.Listbox_DAC().ListCount());
  }
}
BENCHMARK(BM_CalculatePushedDac16)->Unit(benchmark::kMillisecond);

// The row texts alone, without the list.
void BM_DacTexts16(benchmark::State& state) {
  for (auto _ : state) {
    orv::dac::CodeRowTexts texts(65536, 4.096, 0.0);
    for (std::uint32_t code = 0; code < 65536; ++code) {
      texts.Write(code);
      benchmark::DoNotOptimize(texts.Percentage().data());
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DacTexts16)->Unit(benchmark::kMillisecond);

// The yardstick: the code and both values with six decimals, by std::to_chars
// into one buffer allocated before the loop.
void BM_DacToCharsYardstick16(benchmark::State& state) {
  std::vector<char> buffer(65536 * 64);
  for (auto _ : state) {
    char* p = buffer.data();
    for (std::uint32_t code = 0; code < 65536; ++code) {
      const double r = static_cast<double>(code) / 65536.0;
      p = std::to_chars(p, p + 16, code).ptr;
      p = std::to_chars(p, p + 24, (4.096 - 0.0) * r + 0.0, std::chars_format::fixed, 6).ptr;
      p = std::to_chars(p, p + 24, r * 100, std::chars_format::fixed, 6).ptr;
    }
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DacToCharsYardstick16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
