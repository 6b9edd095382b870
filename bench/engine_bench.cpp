// Throughput of the engine, in bytes per second. The name reduction runs on realistic names at
// 1 KB, 100 KB and 10 MB beside the floor, a loop that does nothing but add up each byte's
// letter value, at the same sizes. Its goals: 500 MB/s or more at 10 MB, and a time per byte at
// 10 MB within 1.5 times that at 1 KB. The birthdate reduction should likewise cost the same per
// byte at every size. The VM's speed drifts: compare medians of repeated runs
// (--benchmark_repetitions) taken in the same run.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "orvane/birthdate.h"
#include "orvane/letter_table.h"
#include "orvane/name_reduction.h"

namespace {

// "FIRST MIDDLE LAST" names in capitals, one after another, cut to `bytes`; some have an
// apostrophe.
std::string Names(std::size_t bytes) {
    static const char* const first[] = {"JOHN", "MARY", "ELIZABETH", "OMAR", "YUKI", "PETER"};
    static const char* const middle[] = {"JACOB", "ANNE", "LOUISE", "TIMOTHY", "Q", "ROSE"};
    static const char* const last[] = {"SMITH", "O'NEIL", "VANDERBILT", "NG", "KOWALSKI"};
    std::string text;
    text.reserve(bytes + 32);
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += first[i % std::size(first)];
        text += ' ';
        text += middle[(i / 3) % std::size(middle)];
        text += ' ';
        text += last[(i / 7) % std::size(last)];
        text += ' ';
    }
    text.resize(bytes);
    return text;
}

std::string Digits(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 8);
    while (text.size() < bytes) {
        text += "12141984";
    }
    text.resize(bytes);
    return text;
}

orvane::LetterTable ChaldeanTable() {
    orvane::LetterTable table;
    table.FillLetters();
    table.UseChaldean();
    return table;
}

// Reduces `name` again and again under the Chaldean table.
void ReduceName(benchmark::State& state, const std::string& name) {
    const orvane::LetterTable table = ChaldeanTable();
    orvane::NameResults results;
    for (auto _ : state) {
        auto error = orvane::CalculateFirstLevelNumbersForName(name, table, results);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(results.finalDigit.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * name.size()));
}

void NameReduction(benchmark::State& state) {
    ReduceName(state, Names(static_cast<std::size_t>(state.range(0))));
}

// One name of three words per call, as orvane-cli and the window calculate them: what a call
// costs besides its bytes.
void ShortNameReduction(benchmark::State& state) {
    ReduceName(state, "ELIZABETH ANNE O'NEIL");
}

void BirthdateReduction(benchmark::State& state) {
    const std::string digits = Digits(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto result = orvane::ReduceBirthdate(digits);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// The floor: add up each byte's value from a 256-entry table, nothing else.
void FloorLetterSum(benchmark::State& state) {
    const std::string name = Names(static_cast<std::size_t>(state.range(0)));
    std::array<std::int32_t, 256> values{};
    for (char c = 'A'; c <= 'Z'; ++c) {
        values[static_cast<unsigned char>(c)] = orvane::LetterValue(orvane::Chaldean, c);
    }
    for (auto _ : state) {
        std::int32_t sum = 0;
        for (const char c : name) {
            sum += values[static_cast<unsigned char>(c)];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

constexpr std::int64_t KB = 1024;
constexpr std::int64_t MB = 1024 * KB;

}  // namespace

BENCHMARK(NameReduction)->Arg(1 * KB)->Arg(100 * KB)->Arg(10 * MB);
BENCHMARK(FloorLetterSum)->Arg(1 * KB)->Arg(100 * KB)->Arg(10 * MB);
BENCHMARK(ShortNameReduction);
BENCHMARK(BirthdateReduction)->Arg(1 * KB)->Arg(100 * KB)->Arg(10 * MB);

BENCHMARK_MAIN();
