#pragma once
// What the executable does to start the game and to replay a script, shared with the tools that
// drive the same game in-process and must see it start and step exactly as the executable does.
#include <string>

#include "app/options.h"
#include "engine/backend/headless/script.h"

namespace engine {
class Renderer;
}

namespace app {

// Sets up the engine's services for `o` (settings, store, seed, start language, screen, HTTP
// polling, UI events), registers the scenes and loads the first one. False, with *error, when
// the settings file cannot be read.
bool start_game(const Options& o, std::string* error);

// Plays one script command on the running game, at the fixed frame delta. A shot draws through
// `renderer` (skipped without one); false when it cannot be written.
bool run_command(const engine::ScriptCommand& c, engine::Renderer* renderer);

// Draws a frame and writes it as PNG; false, with a message on stderr, when that fails.
bool shoot(engine::Renderer& renderer, const std::string& file);

}  // namespace app
