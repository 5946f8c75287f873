// What the game pays per preference read and write, and per inbox document.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/net/http.h"
#include "engine/platform/json.h"
#include "engine/storage/pref_store.h"

namespace {

// A store in a fresh file, as the game has it (WAL, every change committed).
struct FileStore {
    FileStore() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quillmere-bench-XXXXXX").string();
        dir = mkdtemp(tmpl.data()) ? tmpl : ".";
        store = engine::PrefStore::open(dir + "/prefs.sqlite3");
    }
    ~FileStore() {
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
    std::unique_ptr<engine::PrefStore> store;
};

std::string inbox(int messages) {
    engine::Json doc = engine::Json::array();
    for (int i = 0; i < messages; ++i)
        doc.push_back({{"from", i % 2 ? "mivra" : "user"}, {"msg", "Message number " + std::to_string(i) + ", ça va?"},
                       {"sent", "yes"}, {"mid", std::to_string(i)}});
    return engine::dump_json(doc);
}

void BM_PrefGetInt(benchmark::State& state) {
    FileStore f;
    f.store->set_int("coinsCount", 1200);
    for (auto _ : state) benchmark::DoNotOptimize(f.store->get_int("coinsCount"));
}
BENCHMARK(BM_PrefGetInt);

void BM_PrefHasMissing(benchmark::State& state) {
    FileStore f;
    for (auto _ : state) benchmark::DoNotOptimize(f.store->has("nosound"));
}
BENCHMARK(BM_PrefHasMissing);

void BM_PrefSetInt(benchmark::State& state) {
    FileStore f;
    int i = 0;
    for (auto _ : state) f.store->set_int("coinsCount", ++i);
}
BENCHMARK(BM_PrefSetInt);

void BM_PrefSetInboxDocument(benchmark::State& state) {
    FileStore f;
    const std::string doc = inbox(static_cast<int>(state.range(0)));
    for (auto _ : state) f.store->set_string("msg", doc);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_PrefSetInboxDocument)->Arg(10)->Arg(200);

void BM_ParseInboxDocument(benchmark::State& state) {
    const std::string doc = inbox(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::parse_json(doc));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_ParseInboxDocument)->Arg(10)->Arg(200);

void BM_EscapeQueryValue(benchmark::State& state) {
    const std::string text = "Hi, I'm stuck on deal 42: what should I do? Merci beaucoup, c'est génial!";
    for (auto _ : state) benchmark::DoNotOptimize(engine::escape_query_value(text));
}
BENCHMARK(BM_EscapeQueryValue);

void BM_HttpPollIdle(benchmark::State& state) {
    for (auto _ : state) engine::Http::instance().poll();
}
BENCHMARK(BM_HttpPollIdle);

}  // namespace
