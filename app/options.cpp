/*
 * Turns the command line into an Options value and holds two helpers for starting a game and
 * timing a script. parse_options walks the arguments once, left to right, and gives up at the
 * first bad one without returning partial options. Its numbers go through parse_number, which
 * accepts a text only as a whole. store_start_language writes into the store it is given, so that
 * store has to be open by then.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/store_keys.h"
#include "engine/storage/pref_store.h"

namespace app {

namespace {

// Comparing r.ptr with the end refuses trailing text: "12px" stops after 12 and fails, though
// `out` already holds 12. Empty text, a leading space or plus sign, and a value too large for T
// fail too.
template <class T>
bool parse_number(const std::string& s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Splits at the first 'x', so "1080x1920" gives 1080 and 1920, while "1x2x3" fails on the rest
// "2x3". Both sides must lie in 64 to 8192; w and h may have changed even when the result is
// false.
bool parse_size(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    return parse_number(s.substr(0, x), w) && parse_number(s.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 8192 &&
           h <= 8192;
}

}  // namespace

const char* usage() {
    return "usage: quillmere [options]\n"
           "  --size WxH          window or drawing size in pixels, scaled down to fit the screen\n"
           "                      (default: 540x960 headless, a window of that shape as large as fits)\n"
           "  --headless          no window\n"
           "  --script FILE       replay an input script, one command a line\n"
           "  --frames N          run N frames, then stop\n"
           "  --screenshot FILE   after the frames, write the screen as PNG\n"
           "  --prefs PATH        preference store file (default under $XDG_DATA_HOME/quillmere)\n"
           "  --seed N            seed of the random source\n"
           "  --language NAME     start in that language, kept for the next start, e.g. French\n"
           "  --settings FILE     server and web addresses (JSON)\n";
}

void store_start_language(const Options& o, engine::PrefStore& prefs) {
    if (!o.language.empty()) prefs.set_string(keys::kLanguage, o.language);
}

int wait_frames(double seconds, double dt) {
    // Written as negated comparisons so that a NaN also gives 0 frames.
    if (!(dt > 0) || !(seconds > 0)) return 0;
    // Part of a frame counts as a whole one: 0.5 s at a delta of 0.2 is 2.5, so 3 frames. The
    // small subtraction keeps rounding noise from adding one: 5.0000000001 still gives 5.
    const double frames = std::ceil(seconds / dt - 1e-9);
    // A huge wait would not fit an int: converting it would be undefined.
    if (!(frames < static_cast<double>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return frames > 0 ? static_cast<int>(frames) : 0;
}

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string* error) {
    Options o;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, even one starting with "--", and
        // advances i so that the loop does not read it again as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--script") {
            if (!value(o.script)) return fail("--script needs a file");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return fail("--screenshot needs a file");
        } else if (a == "--prefs") {
            // An empty path would mean the player's own store: a mistake, not a choice.
            if (!value(o.prefs) || o.prefs.empty()) return fail("--prefs needs a path");
        } else if (a == "--language") {
            if (!value(o.language)) return fail("--language needs a name");
        } else if (a == "--settings") {
            if (!value(o.settings)) return fail("--settings needs a file");
        } else if (a == "--frames") {
            // Refusing negative numbers keeps -1 free to mean that no count was given.
            if (!value(v) || !parse_number(v, o.frames) || o.frames < 0)
                return fail("--frames needs a whole number >= 0");
        } else if (a == "--seed") {
            unsigned long long s = 0;
            if (!value(v) || !parse_number(v, s)) return fail("--seed needs a whole number >= 0");
            o.seed = s;
        } else if (a == "--size") {
            if (!value(v) || !parse_size(v, o.width, o.height))
                return fail("--size needs WIDTHxHEIGHT in pixels, e.g. 1080x1920");
            o.size_given = true;
        } else {
            return fail("unknown option \"" + a + "\"");
        }
    }
    return o;
}

}  // namespace app
