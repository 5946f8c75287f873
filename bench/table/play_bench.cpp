// The cost of playing, headless: one tap on the draw pile (draw or recycle) and one tap
// move of a card through the whole drop routine (candidates tried in order, the move applied).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/store_keys.h"
#include "engine/input/input.h"
#include "engine/platform/json.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/platform/time.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "scenes/scenes.h"
#include "table/card_manager_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"
#include "table/pile_manager_script.h"

namespace {

// A dealt board (one card drawn, one-touch) whose column 0 holds the ace of clubs alone.
GameManagerScript& DealtBoard() {
    engine::world().clear();
    engine::input().reset();
    engine::Time::reset();
    engine::set_prefs(engine::PrefStore::open(":memory:"));
    engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 166);
    engine::prefs().set_int(keys::kOneCardWithdrawn, 1);
    engine::Json doc;
    std::vector<int> deck(52);
    for (int r = 0; r < 52; ++r) deck[r] = r;  // ref 0, alone in column 0, is the ace of clubs
    doc["cardRefValueSign"] = deck;
    engine::prefs().set_string(keys::kSavedCardRefValueSignJson, engine::dump_json(doc));
    CoreStaticData::ResetForTests();
    engine::Screen::set(1080, 1920);
    engine::random().seed(1);
    engine::world().load_scene_now("board");
    engine::Runtime::instance().run(240, engine::kFixedDelta);
    return *engine::world().find("GameManager")->get_component<GameManagerScript>();
}

// Undo keeps one entry per step for the whole game; a long benchmark starts it afresh.
void ForgetUndoSteps(GameManagerScript& hub) {
    if (hub.cardMoveNumber < 1000) return;
    hub.cancelCardDiscovered.clear();
    hub.cancelCardIsDraggedFromPile.clear();
    hub.savedRightHanded.clear();
    hub.gridValuesDetails.clear();
    hub.numberAndScoreDetails.clear();
    hub.pileSaveDetails.clear();
    hub.savedSelectedCardList.clear();
    hub.cardMoveNumber = 0;
}

void BM_PileTap(benchmark::State& state) {
    game::register_scenes(engine::world());
    GameManagerScript& hub = DealtBoard();
    for (auto _ : state) {
        hub.pileManagerScript->ToDoOnMouseDown(false);
        state.PauseTiming();
        ForgetUndoSteps(hub);
        state.ResumeTiming();
    }
    engine::world().clear();
}
BENCHMARK(BM_PileTap)->Unit(benchmark::kMicrosecond);

// The ace taps between foundations 0 and 1: each tap refuses its own foundation, then moves.
void BM_TapMoveThroughTheDropRoutine(benchmark::State& state) {
    game::register_scenes(engine::world());
    GameManagerScript& hub = DealtBoard();
    CardManagerScript* ace = hub.cardRefScripts[0];
    for (auto _ : state) {
        ace->ToDoOnMouseDown();
        ace->ToDoOnMouseUpOne();
        state.PauseTiming();
        for (int i = 0; i < 60 && hub.anAnimationIsRunning; ++i) engine::Runtime::instance().step(engine::kFixedDelta);
        engine::Runtime::instance().step(engine::kFixedDelta);
        ForgetUndoSteps(hub);
        state.ResumeTiming();
    }
    if (ace->cardHPGridX < 0) state.SkipWithError("the ace never reached a foundation");
    engine::world().clear();
}
BENCHMARK(BM_TapMoveThroughTheDropRoutine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
