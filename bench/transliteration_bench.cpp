// Names spelt in ASCII, in names per second, for names that all need ICU: Cyrillic, Greek and
// accented Latin. Warm: every word has been met before, so each one is looked up in the
// transliterator's cache. Cold: a new transliterator (its cache empty) for every batch of
// `range(0)` names; the time to make it is left out. With a batch of one, every word outside
// ASCII is asked of ICU, and ICU also prepares its rules for each script on that script's first
// word (tens of microseconds), as it does once in a program that keeps its transliterator. The
// goal: 100,000 names a second or more once the cache is warm. The VM's speed drifts: compare
// medians of repeated runs (--benchmark_repetitions) taken in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvane/transliteration.h"

namespace {

// "First Last" names, each script's first names with its own last names, the scripts in turn.
std::vector<std::string> Names(std::size_t count) {
    struct Script {
        std::vector<const char*> first;
        std::vector<const char*> last;
    };
    static const Script scripts[] = {
        {{"Иван", "Ольга", "Дмитрий", "Юлия", "Сергей", "Наталья"},
         {"Петров", "Смирнова", "Кузнецов", "Щукина", "Волков", "Соболева"}},
        {{"Αλέξανδρος", "Ελένη", "Γιώργος", "Μαρία", "Νίκος"},
         {"Παπαδόπουλος", "Νικολάου", "Γεωργίου", "Οικονόμου"}},
        {{"Zoë", "José", "François", "Søren", "Łukasz", "Märta", "Ærin"},
         {"Dvořák", "Müller", "Ñuñez", "Straße", "Øberg", "Wałęsa", "Çelik"}},
    };
    std::vector<std::string> names;
    for (std::size_t i = 0; names.size() < count; ++i) {
        const Script& script = scripts[i % std::size(scripts)];
        const std::size_t n = i / std::size(scripts);
        names.push_back(std::string(script.first[n % script.first.size()]) + " " +
                        script.last[(n / script.first.size()) % script.last.size()]);
    }
    return names;
}

constexpr std::size_t kNames = 1000;

orvane::Transliterator Made() {
    auto made = orvane::Transliterator::Make();
    if (!made) {
        std::fprintf(stderr, "%s\n", made.error().c_str());
        std::exit(1);
    }
    return std::move(made).value();
}

void WarmCache(benchmark::State& state) {
    const std::vector<std::string> names = Names(kNames);
    orvane::Transliterator transliterator = Made();
    for (const auto& name : names) {
        transliterator.ToLatin(name);
    }
    for (auto _ : state) {
        for (const auto& name : names) {
            std::string latin = transliterator.ToLatin(name);
            benchmark::DoNotOptimize(latin.data());
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * names.size()));
}

void ColdCache(benchmark::State& state) {
    const auto batch = static_cast<std::size_t>(state.range(0));
    const std::vector<std::string> names = Names(kNames);
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto transliterator = std::make_unique<orvane::Transliterator>(Made());
        state.ResumeTiming();
        for (std::size_t i = 0; i < batch; ++i) {
            std::string latin = transliterator->ToLatin(names[next]);
            benchmark::DoNotOptimize(latin.data());
            next = (next + 1) % names.size();
        }
        state.PauseTiming();
        transliterator.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * batch));
}

}  // namespace

BENCHMARK(WarmCache);
BENCHMARK(ColdCache)->Arg(1)->Arg(kNames);

BENCHMARK_MAIN();
