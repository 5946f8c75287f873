#pragma once
// For the tools that draw screens of the real board into PNGs to be looked at:
//   TOOL OUTDIR [WxH] [LANGUAGE]
// Each picture is a fresh board with a store prepared for it; nothing is written outside OUTDIR.
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ad_manager.h"
#include "core/store_keys.h"
#include "engine/backend/offscreen/offscreen_renderer.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/platform/time.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "progression/store_owned.h"
#include "scenes/scenes.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace shots {

inline void Frames(int n) { engine::Runtime::instance().run(n, engine::kFixedDelta); }
inline void Seconds(double s) { Frames(static_cast<int>(s / engine::kFixedDelta + 0.5)); }

inline void Click(const char* name) {
    if (engine::Object* o = engine::world().find_any(name))
        if (auto* b = o->get_component<engine::Button>()) b->click();
}

// A rewarded video that is ready to play.
inline AdManager& VideoReady(GameManagerScript& hub) {
    auto* ads = engine::world().create("AdStandIn")->add_component<AdManager>();
    ads->rewardedLoaded = true;
    hub.adManagerScript = ads;
    return *ads;
}

// A player with 300 race points (tiers up to Silver open), 1000 coins, some items bought and
// Bronze's second deck, the fourth background and face set 2 in use.
inline void WellStocked(engine::PrefStore& p) {
    p.set_int(keys::kTotalEarnPoints, 300);
    p.set_int(keys::kCoinsCount, 1000);
    p.set_string(keys::kDeckAndBackgroundsAlreadyBoughtJson,
                 store::WriteOwnedItems({0, 1, 24, 30, 2, 5, 25, 26, 31, 32}));
    p.set_int(keys::kCurrentDeckSelectedNumber, 5);
    p.set_int(keys::kCurrentBackgroundSelectedNumber, 2);
    p.set_int(keys::kCurrentFaceSelectedNumber, 2);
}

class Shots {
public:
    // Reads the arguments and sets up a headless engine; nothing when they are wrong.
    static std::optional<Shots> Start(int argc, char** argv, const char* tool) {
        if (argc < 2) {
            std::fprintf(stderr, "usage: %s OUTDIR [WxH] [LANGUAGE]\n", tool);
            return std::nullopt;
        }
        int w = 1080, h = 1920;
        if (argc > 2 && std::sscanf(argv[2], "%dx%d", &w, &h) != 2) return std::nullopt;
        engine::Screen::set(w, h);
        engine::Application::instance().set_headless(true);
        engine::set_clock(std::make_unique<engine::FixedClock>());
        game::register_scenes(engine::world());
        return Shots(tool, argv[1], argc > 3 ? argv[3] : "");
    }

    const std::string& language() const { return language_; }

    // An empty world, store, clock and input, the language stored; `prepare` fills the store.
    void Fresh(const std::function<void(engine::PrefStore&)>& prepare = {}) {
        engine::world().clear();
        engine::Runtime::instance().clear_hooks();
        engine::install_ui_events();
        engine::input().reset();
        engine::Time::reset();
        CoreStaticData::ResetForTests();
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        engine::random().seed(20240101);
        if (!language_.empty()) engine::prefs().set_string(keys::kLanguage, language_);
        if (prepare) prepare(engine::prefs());
    }
    // A fresh board for a returning player, its deal landed; `prepare` fills the store before the deal.
    GameManagerScript& Load(const std::function<void(engine::PrefStore&)>& prepare = {}) {
        Fresh([&](engine::PrefStore& p) {
            p.set_int(keys::kPlayerHasPlayedOnceVersion150, 166);
            if (prepare) prepare(p);
        });
        engine::world().load_scene_now("board");
        GameManagerScript& hub = *engine::world().find("GameManager")->get_component<GameManagerScript>();
        Frames(1);
        Seconds(4);  // the deal lands
        return hub;
    }
    void Shoot(const std::string& name) {
        std::string error;
        renderer_->draw();
        const std::string file = dir_ + "/" + name + ".png";
        if (!renderer_->save_png(file, &error)) std::fprintf(stderr, "%s: %s: %s\n", tool_, file.c_str(), error.c_str());
    }

private:
    Shots(const char* tool, std::string dir, std::string language)
        : tool_(tool), dir_(std::move(dir)), language_(std::move(language)), renderer_(engine::make_offscreen_renderer()) {}

    const char* tool_;
    std::string dir_, language_;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace shots
