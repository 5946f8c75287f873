/*
 * Starts the game and plays script commands on it. start_game sets up process-wide services in a
 * fixed order and loads the first scene; run_command then feeds input to that running game and
 * steps the runtime, so start_game must have succeeded first. Pictures go through shoot, which
 * draws the present state without stepping it.
 */
#include "app/run.h"

#include <cstdio>

#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/event_system.h"
#include "scenes/scenes.h"

namespace app {

bool start_game(const Options& o, std::string* error) {
    // Comes first, so a settings file that fails to load leaves the store, the screen and the
    // scenes untouched.
    if (!o.settings.empty() && !engine::load_settings(o.settings, error)) return false;
    engine::set_prefs(engine::PrefStore::open(o.prefs.empty() ? engine::PrefStore::default_path() : o.prefs));
    if (o.seed) engine::random().seed(*o.seed);
    // Needs the store set above, and must precede load_scene_now so that the first scene already
    // finds the language.
    store_start_language(o, engine::prefs());
    engine::Screen::set(o.width, o.height);
    engine::Runtime::instance().add_early_hook([] { engine::Http::instance().poll(); });
    engine::install_ui_events();

    game::register_scenes(engine::world());
    engine::world().load_scene_now(game::first_scene());
    return true;
}

bool shoot(engine::Renderer& renderer, const std::string& file) {
    std::string error;
    renderer.draw();
    if (!renderer.save_png(file, &error)) {
        std::fprintf(stderr, "quillmere: cannot write %s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    return true;
}

// Each input command is followed by one frame, so a press and the release after it reach the game
// in separate steps. Shot and Quit run no frame; Quit just files the request, which the caller has
// to check before its next command.
bool run_command(const engine::ScriptCommand& c, engine::Renderer* renderer) {
    auto& runtime = engine::Runtime::instance();
    auto& in = engine::input();
    const double dt = engine::kFixedDelta;
    auto frame = [&] { runtime.step(dt); };
    using K = engine::ScriptCommand::Kind;
    switch (c.kind) {
        case K::Down: in.press(c.position); frame(); break;
        case K::Move: in.move(c.position); frame(); break;
        case K::Up: in.release(); frame(); break;
        case K::Cancel: in.cancel(); frame(); break;
        case K::Back: in.press_back(); frame(); break;
        case K::Type: in.type_text(c.text); frame(); break;
        case K::Wait: runtime.run(wait_frames(c.seconds, dt), dt); break;
        case K::Frames: runtime.run(c.frames, dt); break;
        case K::Shot: return !renderer || shoot(*renderer, c.text);
        case K::Quit: engine::Application::instance().quit(); break;
    }
    return true;
}

}  // namespace app
