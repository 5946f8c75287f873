#include "localization/language_choice.h"

#include "core/store_keys.h"
#include "engine/storage/pref_store.h"
#include "localization/languages.h"

std::string ChooseBoardLanguage(engine::PrefStore& prefs, const std::function<std::string()>& device_language,
                                const std::function<void(const std::string&)>& apply_labels) {
    std::string language;
    if (prefs.has(keys::kLanguage)) {
        language = prefs.get_string(keys::kLanguage);
    } else {
        language = device_language();
        // The platform names Chinese without a script so; the game shows it simplified.
        if (language == "Chinese") language = "ChineseSimplified";
        prefs.set_string(keys::kLanguage, language);
    }
    if (LanguageIndex(language) != 0) {
        apply_labels(language);
        return language;
    }
    apply_labels("English");
    prefs.set_string(keys::kLanguage, "English");
    return "English";
}
