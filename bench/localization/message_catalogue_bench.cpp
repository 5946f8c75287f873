// The cost of one accessor call: the language lookup, the template walk and the one
// allocation of the returned text. English is the first column, Croatian the last,
// "Dutch" a name that matches none.
#include <benchmark/benchmark.h>

#include <string>

#include "localization/message_catalogue.h"

namespace {

MessageCatalogue In(const char* language) {
    MessageCatalogue c;
    c.language = language;
    return c;
}

const char* const kLanguages[] = {"English", "Croatian", "Dutch"};

void BM_ShortText(benchmark::State& state) {
    const MessageCatalogue c = In(kLanguages[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(c.OfHeart());
}
BENCHMARK(BM_ShortText)->DenseRange(0, 2);

void BM_LongText(benchmark::State& state) {
    const MessageCatalogue c = In(kLanguages[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(c.Tuto7());
}
BENCHMARK(BM_LongText)->DenseRange(0, 2);

void BM_TwoInts(benchmark::State& state) {
    const MessageCatalogue c = In(kLanguages[state.range(0)]);
    int n = 400;
    for (auto _ : state) benchmark::DoNotOptimize(c.ChestVideo(n, 2 * n));
}
BENCHMARK(BM_TwoInts)->DenseRange(0, 2);

void BM_CardName(benchmark::State& state) {
    const MessageCatalogue c = In(kLanguages[state.range(0)]);
    const std::string card = c.King() + c.OfSpade();
    for (auto _ : state) benchmark::DoNotOptimize(c.ClickOnThe(card));
}
BENCHMARK(BM_CardName)->DenseRange(0, 2);

}  // namespace
