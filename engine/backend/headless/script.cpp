#include "engine/backend/headless/script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace engine {

namespace {

bool parse_float(const std::string& s, float& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

bool parse_int(const std::string& s, int& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The start of a line for an error message: a huge line is not printed whole.
std::string quoted_start(const std::string& line) {
    constexpr std::size_t kShown = 60;
    if (line.size() <= kShown) return line;
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;  // not inside a UTF-8 character
    return line.substr(0, cut) + "...";
}

}  // namespace

std::optional<Script> parse_script(const std::string& source, std::string* error) {
    Script script;
    // A byte-order mark some editors put at the start is no command.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(source.starts_with(kByteOrderMark) ? source.substr(kByteOrderMark.size()) : source);
    std::string raw;
    int line_no = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "script line " + std::to_string(line_no) + ": " + why + " (\"" + quoted_start(trim(raw)) + "\")";
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++line_no;
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        ScriptCommand c{};
        c.line = line_no;
        using K = ScriptCommand::Kind;
        if (verb == "down" || verb == "move") {
            c.kind = verb == "down" ? K::Down : K::Move;
            if (args.size() != 2 || !parse_float(args[0], c.position.x) || !parse_float(args[1], c.position.y))
                return fail("expected " + verb + " X Y with two numbers");
        } else if (verb == "up" || verb == "back" || verb == "quit" || verb == "cancel") {
            c.kind = verb == "up" ? K::Up : verb == "back" ? K::Back : verb == "cancel" ? K::Cancel : K::Quit;
            if (!args.empty()) return fail(verb + " takes no argument");
        } else if (verb == "type") {
            c.kind = K::Type;
            c.text = trim(line.substr(4));
            if (c.text.empty()) return fail("type needs a text");
        } else if (verb == "wait") {
            c.kind = K::Wait;
            float s = 0;
            if (args.size() != 1 || !parse_float(args[0], s) || s < 0) return fail("expected wait SECONDS (a number >= 0)");
            c.seconds = s;
        } else if (verb == "frames") {
            c.kind = K::Frames;
            if (args.size() != 1 || !parse_int(args[0], c.frames) || c.frames < 0)
                return fail("expected frames N (a whole number >= 0)");
        } else if (verb == "shot") {
            c.kind = K::Shot;
            if (args.size() != 1) return fail("expected shot FILE.png");
            c.text = args[0];
        } else {
            return fail("unknown command \"" + quoted_start(verb) + "\"");
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

std::optional<Script> load_script(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return fail("script " + path + " is a folder, not a file");
    std::ifstream f(path, std::ios::binary);
    if (!f) return fail("cannot read script file " + path);
    std::stringstream ss;
    ss << f.rdbuf();
    if (f.bad()) return fail("cannot read script file " + path);
    return parse_script(ss.str(), error);
}

}  // namespace engine
