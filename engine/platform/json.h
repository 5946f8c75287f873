#pragma once
// Lenient JSON over nlohmann's ordered_json (documents keep member order).
// None of these throw: stored documents and server replies are outside input,
// and a malformed one reads as the default instead of stopping the game.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// Malformed, truncated or absurdly deep text gives the fallback.
Json parse_json(std::string_view text, Json fallback = Json());

// A number (truncated toward zero, clamped to int) or numeric text ("12", " 7", "-3", "2.9"); else fallback.
int to_int(const Json& j, int fallback = 0);
// A boolean, a number (non-zero is true), or the text "true"/"false"/"True"/"False"/"1"/"0"; else fallback.
bool to_bool(const Json& j, bool fallback = false);
// A string as it is; a number or boolean as its JSON text; else fallback.
std::string to_text(const Json& j, std::string_view fallback = {});

// j[key] when j is an object holding key, else a null value.
const Json& member(const Json& j, std::string_view key);
// j[i] when j is an array longer than i, else a null value.
const Json& element(const Json& j, std::size_t i);

// Compact text with UTF-8 kept; invalid UTF-8 in strings is replaced, never thrown on.
std::string dump_json(const Json& j);

}  // namespace engine
