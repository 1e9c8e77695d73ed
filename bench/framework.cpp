// Start-up of the whole game as a player meets it: a fresh process on a fresh data folder, up to its first
// playing frame, against a trivial program that loads the same shared libraries. Then the short money text
// against GMP's own decimal conversion.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <gmp.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "bench/Ratio.hpp"
#include "framework/Utilities.hpp"
#include "tests/support/TempFolder.hpp"

extern char** environ;

namespace {

// Runs a program to its end with its output dropped; false when it could not run or failed.
bool Run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartupToFirstPlayingFrame(benchmark::State& state) {
    double game = 0.0;
    double libraries = 0.0;
    for (auto _ : state) {
        TempFolder data;
        bool ran = false;
        libraries += bench::WallTimeOf([&ran] { ran = Run({TRIVIAL_PROGRAM_PATH}); });
        const double seconds = bench::WallTimeOf([&] {
            ran = Run({HEARTLAPS_APP_PATH, "--headless", "--frames", "1", "--data", data.Path()}) && ran;
        });
        if (!ran) {
            state.SkipWithError("a program did not run to its end");
            return;
        }
        game += seconds;
        state.SetIterationTime(seconds);
    }
    const auto iterations = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["libraries ms"] = 1000.0 * libraries / iterations;
    state.counters["beyond libraries ms"] = 1000.0 * (game - libraries) / iterations;
}
BENCHMARK(BM_StartupToFirstPlayingFrame)->Apply(bench::WithMin)->UseManualTime()->Unit(benchmark::kMillisecond);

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
