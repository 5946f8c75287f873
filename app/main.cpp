// The quillmere executable: picks a backend, sets up the engine's services and runs the game.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run.h"
#include "engine/backend/headless/script.h"
#include "engine/backend/offscreen/offscreen_renderer.h"
#include "engine/backend/sdl/window.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"

namespace {

// The exit status is 2 when the script cannot be loaded, 1 when a command or the final screenshot
// failed, else 0. A failed command does not end the replay; a quit request does, and the frame
// loop below then runs nothing either.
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
    // A renderer is built just for pictures: a --screenshot, or at least one Shot in the script.
    // Other runs hand run_command a null pointer.
    bool needs_renderer = !o.screenshot.empty();
    if (script)
        for (auto& c : script->commands) needs_renderer |= c.kind == engine::ScriptCommand::Kind::Shot;
    std::unique_ptr<engine::Renderer> renderer = needs_renderer ? engine::make_offscreen_renderer() : nullptr;

    auto& runtime = engine::Runtime::instance();
    int status = 0;
    if (script) {
        for (const auto& c : script->commands) {
            if (engine::Application::instance().quit_requested()) break;
            if (!app::run_command(c, renderer.get())) status = 1;
        }
    }
    // An explicit --frames comes on top of the frames the script's commands ran. Without it a
    // script gets no extra frame, while a run without a script gets one, so a lone --screenshot
    // shows the game after one step.
    const int frames = o.frames >= 0 ? o.frames : (script ? 0 : 1);
    for (int i = 0; i < frames && !engine::Application::instance().quit_requested(); ++i)
        runtime.step(engine::kFixedDelta);
    // The dereference holds because a non-empty o.screenshot has set needs_renderer above.
    if (!o.screenshot.empty() && !app::shoot(*renderer, o.screenshot)) status = 1;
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
    if (!app::start_game(o, &error)) {
        std::fprintf(stderr, "quillmere: %s\n", error.c_str());
        return 2;
    }

    const bool headless = o.headless || !o.script.empty() || !o.screenshot.empty();
    const int status = headless ? run_headless(o) : engine::run_window(o.width, o.height, o.frames, !o.size_given);
    // Cleared while the store is still set, so code that runs during the clearing can still reach
    // it.
    engine::world().clear();
    engine::set_prefs(nullptr);  // closes the store, so the file is whole when the program ends
    return status;
}
