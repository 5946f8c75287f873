#pragma once
// The 23 languages of the game. SupportedLanguages is the column order of the message
// catalogue and of the label tables, so an index found here selects a column in both.
#include <array>
#include <string_view>

inline constexpr int kLanguageCount = 23;

inline constexpr std::array<std::string_view, kLanguageCount> SupportedLanguages = {
    "English",   "Spanish",    "Italian", "French",   "Japanese",          "German",
    "Korean",    "Russian",    "ChineseSimplified",   "ChineseTraditional", "Portuguese",
    "Turkish",   "Polish",     "Thai",    "Indonesian", "Malay",           "Hungarian",
    "Bulgarian", "Romanian",   "Czech",   "Greek",    "Vietnamese",        "Croatian",
};

// The column of a language name: exact, case-sensitive match, nothing trimmed. Every
// other value, the empty text included, is English (0).
constexpr int LanguageIndex(std::string_view name) {
    for (int i = 1; i < kLanguageCount; ++i) {
        if (SupportedLanguages[i] == name) return i;
    }
    return 0;
}

// The order of the language pop-up's buttons and boxes: the picker's alone, never a column.
inline constexpr std::array<std::string_view, kLanguageCount> LanguagePickerOrder = {
    "English",   "German",   "Spanish", "French", "Italian",           "Portuguese",
    "Korean",    "Japanese", "Russian", "ChineseSimplified",           "ChineseTraditional",
    "Turkish",   "Polish",   "Thai",    "Indonesian", "Malay",         "Hungarian",
    "Bulgarian", "Romanian", "Czech",   "Greek",  "Vietnamese",        "Croatian",
};

// Each language under its own name, in LanguagePickerOrder: the picker's captions, the same in
// every language, so that a player who cannot read the current one finds their own.
inline constexpr std::array<std::string_view, kLanguageCount> LanguageOwnNames = {
    "English",    "Deutsch",  "Español",  "Français",         "Italiano",      "Português",
    "한국어",     "日本語",   "Русский",  "简体中文",         "繁體中文",      "Türkçe",
    "Polski",     "ไทย",      "Bahasa Indonesia", "Bahasa Melayu", "Magyar",   "Български",
    "Română",     "Čeština",  "Ελληνικά", "Tiếng Việt",       "Hrvatski",
};
