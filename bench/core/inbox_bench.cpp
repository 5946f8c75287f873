// The inbox's costs against the length of its history: building the feed of bubbles (at the
// first opening or at the poll's end) and appending a message to the stored document.
#include <benchmark/benchmark.h>

#include <string>

#include "core/inbox/core_message_quillmere.h"
#include "core/inbox/inbox_document.h"
#include "core/store_keys.h"
#include "engine/platform/screen.h"
#include "engine/platform/time.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "scenes/scenes.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace {

// A history of `n` messages, studio and player by turns, of a chat's usual lengths.
std::string History(int n) {
    engine::Json doc = engine::Json::array();
    for (int i = 0; i < n; ++i) {
        if (i % 2)
            doc.push_back({{"from", "user"}, {"msg", "Thanks! Could you add more card backs? " + std::to_string(i)}, {"sent", "yes"}});
        else
            doc.push_back({{"from", "mivra"},
                           {"msg", "A tip: the undo button takes back any move, as often as you like. " + std::to_string(i)},
                           {"mid", i}});
    }
    return engine::dump_json(doc);
}

void Fresh(int messages) {
    engine::world().clear();
    engine::Time::reset();
    engine::set_prefs(engine::PrefStore::open(":memory:"));
    engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 166);
    engine::prefs().set_string(keys::kMsg, History(messages));
    CoreStaticData::ResetForTests();
    engine::Screen::set(1080, 1920);
}

// The feed built again from the stored history: the newest few hundred bubbles, measured text.
void BM_InboxFeed(benchmark::State& state) {
    game::register_scenes(engine::world());
    Fresh(static_cast<int>(state.range(0)));
    engine::world().load_scene_now("board");
    engine::Runtime::instance().step(engine::kFixedDelta);
    auto* hub = engine::world().find("GameManager")->get_component<GameManagerScript>();
    for (auto _ : state) {
        hub->coreMessageQuillmereScript->CreateMsgFeed(true);
        state.PauseTiming();
        engine::Runtime::instance().step(engine::kFixedDelta);  // the old bubbles leave
        state.ResumeTiming();
    }
    state.counters["bubbles"] = static_cast<double>(hub->coreMessageQuillmereScript->ListOfMsg->child_count());
    engine::world().clear();
}
BENCHMARK(BM_InboxFeed)->Arg(10)->Arg(300)->Arg(5000)->Unit(benchmark::kMillisecond);

// One player's message appended: the document read, parsed, grown and written whole.
void BM_InboxAppend(benchmark::State& state) {
    Fresh(static_cast<int>(state.range(0)));
    const std::string kept = engine::prefs().get_string(keys::kMsg);
    for (auto _ : state) {
        inbox::AppendPlayerMessage("How do I draw three cards?");
        state.PauseTiming();
        engine::prefs().set_string(keys::kMsg, kept);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InboxAppend)->Arg(10)->Arg(300)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
