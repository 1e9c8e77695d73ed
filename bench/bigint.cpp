#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/BigInteger.hpp"

namespace {

// Late-game money: about as long as a figure the short-unit display still names.
const std::string MONEY_70 = "1234567890123456789012345678901234567890123456789012345678901234567890";

BigInteger Money() {
    return BigInteger::Parse(MONEY_70).value_or(BigInteger{});
}

void BigIntegerToString70(benchmark::State& state) {
    const BigInteger money = Money();
    for (auto _ : state) {
        benchmark::DoNotOptimize(money.ToString());
    }
}
BENCHMARK(BigIntegerToString70);

void BigIntegerParse70(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigInteger::Parse(MONEY_70));
    }
}
BENCHMARK(BigIntegerParse70);

void BigIntegerRoundTrip70(benchmark::State& state) {
    const BigInteger money = Money();
    for (auto _ : state) {
        const std::optional<BigInteger> back = BigInteger::Parse(money.ToString());
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BigIntegerRoundTrip70);

// One crossing's income: price times the girl's percentage, divided by 100, added to the money.
void BigIntegerCrossingIncome(benchmark::State& state) {
    BigInteger money = Money();
    const BigInteger price = BigInteger::Pow(4, 35);
    for (auto _ : state) {
        money += price * 230 / 100;
        benchmark::DoNotOptimize(money);
    }
}
BENCHMARK(BigIntegerCrossingIncome);

}  // namespace
