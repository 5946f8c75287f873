#include "engine/platform/settings.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/platform/json.h"

namespace engine {

namespace {

bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Empty, or http(s):// followed by a host.
bool valid_address(std::string& address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    if (address.empty()) return true;
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f) return false;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (address.compare(0, scheme.size(), scheme) == 0) return address.size() > scheme.size();
    }
    return false;
}

// Dot-separated parts, each a letter followed by letters, digits or underscores, as a package
// name has them. The game name goes from it into a request address, so nothing else may pass.
bool valid_identifier(std::string_view id) {
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto word = [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; };
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = std::min(id.find('.', start), id.size());
        const std::string_view part = id.substr(start, dot - start);
        if (part.empty() || !letter(part[0]) || !std::all_of(part.begin(), part.end(), word)) return false;
        if (dot == id.size()) return true;
        start = dot + 1;
    }
}

}  // namespace

Settings& settings() {
    static Settings s;
    return s;
}

bool load_settings(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(error, "cannot read the settings file " + path);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return fail(error, "cannot read the settings file " + path);

    Json doc;
    try {
        doc = Json::parse(text.str());
    } catch (const Json::exception& e) {
        // nlohmann's message names the line and column.
        return fail(error, "settings file " + path + " is not valid JSON: " + e.what());
    }
    if (!doc.is_object()) return fail(error, "settings file " + path + " must hold one JSON object");

    Settings next = settings();
    struct Field {
        const char* key;
        std::string Settings::*value;
        bool address;
    };
    const Field fields[] = {
        {"message_server", &Settings::message_server, true},
        {"website", &Settings::website, true},
        {"store_page", &Settings::store_page, true},
        {"application_id", &Settings::application_id, false},
        {"ios_admob_app_id", &Settings::ios_admob_app_id, false},
        {"plugin", &Settings::plugin, false},
    };
    for (const Field& f : fields) {
        const Json& v = member(doc, f.key);
        if (v.is_null()) continue;
        if (!v.is_string())
            return fail(error, "settings file " + path + ": \"" + f.key + "\" must be a text");
        std::string s = v.get<std::string>();
        if (f.address && !valid_address(s))
            return fail(error, "settings file " + path + ": \"" + f.key +
                                   "\" must be an http:// or https:// address, not \"" + v.get<std::string>() + "\"");
        next.*f.value = std::move(s);
    }
    if (!valid_identifier(next.application_id))
        return fail(error, "settings file " + path +
                               ": \"application_id\" must be parts of letters, digits and underscores separated "
                               "by dots, each starting with a letter");
    if (next.plugin != "desktop" && next.plugin != "scripted" && next.plugin != "none")
        return fail(error, "settings file " + path + ": \"plugin\" must be \"desktop\", \"scripted\" or \"none\"");
    settings() = std::move(next);
    return true;
}

}  // namespace engine
