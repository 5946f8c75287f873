#pragma once
// The board's choice of language when it starts: the stored choice, else the device's.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class PrefStore;
}

// Takes the stored "language", or else asks `device_language` for the device's language as
// the platform names it, makes "Chinese" "ChineseSimplified" and stores the result at once.
// A name without a table (exact, case-sensitive: "Dutch", "english", "Chinese" stored by the
// splash) becomes "English". `apply_labels` then runs once with the chosen language, and
// only after it a name without a table is replaced by "English" in the store.
// Returns the chosen language.
std::string ChooseBoardLanguage(engine::PrefStore& prefs, const std::function<std::string()>& device_language,
                                const std::function<void(const std::string&)>& apply_labels);
