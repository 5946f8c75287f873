#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

// An input script: one command a line, replayed frame by frame.
//   down X Y | move X Y | up | cancel | back | type TEXT | wait SECONDS | frames N | shot FILE.png | quit
// X and Y are screen pixels from the top-left corner; blank lines and lines starting with # are skipped.
struct ScriptCommand {
    enum class Kind { Down, Move, Up, Cancel, Back, Type, Wait, Frames, Shot, Quit };
    Kind kind;
    Vec2 position;
    double seconds = 0;
    int frames = 0;
    std::string text;  // Type: the text; Shot: the file
    int line = 0;
};

struct Script {
    std::vector<ScriptCommand> commands;
};

// Parses a whole script; on the first bad line returns nothing and sets `error` to a message naming the line.
std::optional<Script> parse_script(const std::string& source, std::string* error);
std::optional<Script> load_script(const std::string& path, std::string* error);

}  // namespace engine
