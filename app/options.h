#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {
class PrefStore;
}

namespace app {

struct Options {
    bool headless = false;
    std::string script;
    int frames = -1;  // -1: run until quit (window) or until the script ends (headless)
    std::string screenshot;
    std::string prefs;
    std::optional<unsigned long long> seed;
    int width = 540, height = 960;  // a portrait phone, at half its pixel size
    bool size_given = false;
    std::string language;
    std::string settings;
    bool help = false;
};

// Parses the command line; on a bad flag returns nothing and sets `error`.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string* error);
const char* usage();

// --language: the name goes into the store as the player's choice before any scene loads, so the
// board starts in it (English for a name without a table) and so does every later start.
void store_start_language(const Options& o, engine::PrefStore& prefs);

// Frames a script's `wait SECONDS` runs at a frame delta of `dt`, at least 0 and at most INT_MAX.
int wait_frames(double seconds, double dt);

}  // namespace app
