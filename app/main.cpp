// The quillmere executable: picks a backend, sets up the engine's services and runs the game.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/backend/headless/script.h"
#include "engine/backend/offscreen/offscreen_renderer.h"
#include "engine/backend/sdl/window.h"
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

namespace {

bool shoot(engine::Renderer& renderer, const std::string& file) {
    std::string error;
    renderer.draw();
    if (!renderer.save_png(file, &error)) {
        std::fprintf(stderr, "quillmere: cannot write %s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    return true;
}

int run_headless(const app::Options& o) {
    engine::Application::instance().set_headless(true);
    std::optional<engine::Script> script;
    if (!o.script.empty()) {
        std::string error;
        script = engine::load_script(o.script, &error);
        if (!script) {
            std::fprintf(stderr, "quillmere: %s\n", error.c_str());
            return 2;
        }
    }
    bool needs_renderer = !o.screenshot.empty();
    if (script)
        for (auto& c : script->commands) needs_renderer |= c.kind == engine::ScriptCommand::Kind::Shot;
    std::unique_ptr<engine::Renderer> renderer = needs_renderer ? engine::make_offscreen_renderer() : nullptr;

    auto& runtime = engine::Runtime::instance();
    const double dt = engine::kFixedDelta;
    auto frame = [&] { runtime.step(dt); };
    int status = 0;
    if (script) {
        auto& in = engine::input();
        using K = engine::ScriptCommand::Kind;
        for (const auto& c : script->commands) {
            if (engine::Application::instance().quit_requested()) break;
            switch (c.kind) {
                case K::Down: in.press(c.position); frame(); break;
                case K::Move: in.move(c.position); frame(); break;
                case K::Up: in.release(); frame(); break;
                case K::Cancel: in.cancel(); frame(); break;
                case K::Back: in.press_back(); frame(); break;
                case K::Type: in.type_text(c.text); frame(); break;
                case K::Wait: runtime.run(app::wait_frames(c.seconds, dt), dt); break;
                case K::Frames: runtime.run(c.frames, dt); break;
                case K::Shot:
                    if (!shoot(*renderer, c.text)) status = 1;
                    break;
                case K::Quit: engine::Application::instance().quit(); break;
            }
        }
    }
    const int frames = o.frames >= 0 ? o.frames : (script ? 0 : 1);
    for (int i = 0; i < frames && !engine::Application::instance().quit_requested(); ++i) frame();
    if (!o.screenshot.empty() && !shoot(*renderer, o.screenshot)) status = 1;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = app::parse_options(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!parsed) {
        std::fprintf(stderr, "quillmere: %s (--help lists the options)\n", error.c_str());
        return 2;
    }
    const app::Options& o = *parsed;
    if (o.help) {
        std::fputs(app::usage(), stdout);
        return 0;
    }
    if (!o.settings.empty() && !engine::load_settings(o.settings, &error)) {
        std::fprintf(stderr, "quillmere: %s\n", error.c_str());
        return 2;
    }
    engine::set_prefs(engine::PrefStore::open(o.prefs.empty() ? engine::PrefStore::default_path() : o.prefs));
    if (o.seed) engine::random().seed(*o.seed);
    app::store_start_language(o, engine::prefs());
    engine::Screen::set(o.width, o.height);
    engine::Runtime::instance().add_early_hook([] { engine::Http::instance().poll(); });
    engine::install_ui_events();

    game::register_scenes(engine::world());
    engine::world().load_scene_now(game::first_scene());

    const bool headless = o.headless || !o.script.empty() || !o.screenshot.empty();
    const int status = headless ? run_headless(o) : engine::run_window(o.width, o.height, o.frames, !o.size_given);
    engine::world().clear();
    engine::set_prefs(nullptr);  // closes the store, so the file is whole when the program ends
    return status;
}
