// Start-up of the whole game scene, and the short money text against GMP's own decimal conversion.
#include <benchmark/benchmark.h>

#include <gmp.h>

#include "scene/System.hpp"
#include "framework/Utilities.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

void BM_StartupToFirstPlayingFrame(benchmark::State& state) {
    for (auto _ : state) {
        GameHarness game;
        game.StepFrames(1);
        benchmark::DoNotOptimize(game.GetSystem().state());
    }
}
BENCHMARK(BM_StartupToFirstPlayingFrame)->Unit(benchmark::kMillisecond);

const char* SEVENTY_DIGITS = "1234567890123456789012345678901234567890123456789012345678901234567890";

void BM_ConvertUnit70Digits(benchmark::State& state) {
    const BigInteger value = BigInteger::Parse(SEVENTY_DIGITS).value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utilities::ConvertUnit(value));
    }
}
BENCHMARK(BM_ConvertUnit70Digits);

void BM_GmpDecimalText70Digits(benchmark::State& state) {
    mpz_t value;
    mpz_init_set_str(value, SEVENTY_DIGITS, 10);
    char buffer[128];
    for (auto _ : state) {
        benchmark::DoNotOptimize(mpz_get_str(buffer, 10, value));
    }
    mpz_clear(value);
}
BENCHMARK(BM_GmpDecimalText70Digits);

}  // namespace
