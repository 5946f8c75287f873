#pragma once
// Addresses and names that are settings rather than code. Every address is empty by
// default, so a plain build sends no request and opens no page until a settings file
// (--settings) names them.
#include <string>

namespace engine {

struct Settings {
    // Base of the studio's message server, e.g. "https://messages.example.org": scheme and host.
    std::string message_server;
    // Base of the studio's website; "/eula.php" and "/privacy.php" are added to it.
    std::string website;
    // The application's page in the store, opened by a four- or five-star rating.
    std::string store_page;
    // The application identifier: dot-separated parts of letters, digits and underscores, each
    // starting with a letter; the third (or the last of fewer) names the game to the message server.
    std::string application_id = "com.quillmere.klondike";
    // The advertising network's application id for iOS builds; carried, not used on this platform.
    std::string ios_admob_app_id;
    // What answers for the studio's advertising plugin: "desktop" (a stand-in that shows
    // placeholders), "scripted" (tests: only what the test sends) or "none" (no plugin at all).
    std::string plugin = "desktop";
};

Settings& settings();

// Reads a JSON object {"message_server": "...", "website": "...", "store_page": "...",
// "application_id": "...", "ios_admob_app_id": "...", "plugin": "..."}. Keys left out keep their
// values and unknown keys are ignored. Addresses must be http:// or https:// with a host; a trailing "/" is dropped.
// On any fault nothing changes, false is returned and *error (if given) says what and where.
bool load_settings(const std::string& path, std::string* error);

}  // namespace engine
