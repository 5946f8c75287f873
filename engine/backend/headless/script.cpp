#include "engine/backend/headless/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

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

}  // namespace

std::optional<Script> parse_script(const std::string& source, std::string* error) {
    Script script;
    std::istringstream in(source);
    std::string raw;
    int line_no = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "script line " + std::to_string(line_no) + ": " + why + " (\"" + trim(raw) + "\")";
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
            return fail("unknown command \"" + verb + "\"");
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

std::optional<Script> load_script(const std::string& path, std::string* error) {
    std::ifstream f(path);
    if (!f) {
        if (error) *error = "cannot read script file " + path;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return parse_script(ss.str(), error);
}

}  // namespace engine
