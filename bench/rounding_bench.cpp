// Rounding runs on every read and calculated write of an amount field.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "calc/engine/money/amount.h"
#include "calc/engine/money/rounding.h"

namespace {

// Times the money-rounding functions one call per iteration. The benchmarks on amounts build the
// same 1024 inputs here before their loops start, so building them stays out of the timing. They
// then walk the inputs with a running index masked by 1023, which wraps without a division because
// 1024 is a power of two. DoNotOptimize keeps the unused results from being optimized away.
std::vector<long double> Values() {
  std::vector<long double> values;
  // The inputs climb in steps of 0.7919 from -400.0000 to 410.1137, so both signs and varied
  // fourth decimals occur.
  for (std::int64_t i = 0; i < 1024; ++i)
    values.push_back(static_cast<long double>(i * 7919 - 4000000) / 10000.0L);
  return values;
}

// Amounts as the fields hold them (exactly four decimals).
void BM_RoundCurrencyByType_Amount(benchmark::State& state) {
  // The mode is the Arg registered below, so each mode is reported as its own run.
  const auto mode = static_cast<calc::TRoundType>(state.range(0));
  const std::vector<long double> values = Values();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(calc::RoundCurrencyByType(mode, 0.01, values[i++ & 1023]));
  }
}
BENCHMARK(BM_RoundCurrencyByType_Amount)
    ->Arg(calc::rtNone)
    ->Arg(calc::rtNearest)
    ->Arg(calc::rtUp)
    ->Arg(calc::rtDown);

// Computed values (a rate applied to an amount), which take the
// floating-point route.
void BM_RoundCurrencyByType_Computed(benchmark::State& state) {
  const auto mode = static_cast<calc::TRoundType>(state.range(0));
  const std::vector<long double> values = Values();
  std::size_t i = 0;
  for (auto _ : state) {
    // With a step of 1, the first input -400 becomes about -24 and the second, -399.2081, about
    // -23.95.
    benchmark::DoNotOptimize(calc::RoundCurrencyByType(mode, 1, values[i++ & 1023] * 0.18L / 3.0L));
  }
}
BENCHMARK(BM_RoundCurrencyByType_Computed)
    ->Arg(calc::rtNearest)
    ->Arg(calc::rtUp)
    ->Arg(calc::rtDown);

void BM_RoundDouble(benchmark::State& state) {
  const auto mode = static_cast<calc::TRoundType>(state.range(0));
  const std::vector<long double> values = Values();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        calc::RoundDouble(mode, 0.01, static_cast<double>(values[i++ & 1023])));
  }
}
BENCHMARK(BM_RoundDouble)->Arg(calc::rtNearest)->Arg(calc::rtUp)->Arg(calc::rtDown);

void BM_RoundToInteger(benchmark::State& state) {
  const std::vector<long double> values = Values();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        calc::RoundToInteger(calc::rtNearest, static_cast<double>(values[i++ & 1023])));
  }
}
BENCHMARK(BM_RoundToInteger);

void BM_WykladnikDziesietny(benchmark::State& state) {
  // The mask 3 below relies on there being exactly four steps.
  const double steps[] = {0.01, 1, 0.1, 100};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(calc::WykladnikDziesietny(255, steps[i++ & 3]));
}
BENCHMARK(BM_WykladnikDziesietny);

void BM_ExtendedToCurrency(benchmark::State& state) {
  const std::vector<long double> values = Values();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(calc::ExtendedToCurrency(values[i++ & 1023]));
}
BENCHMARK(BM_ExtendedToCurrency);

}  // namespace
