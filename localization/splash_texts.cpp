#include "localization/splash_texts.h"

#include <algorithm>

namespace {

#include "splash_tips_data.inc"

constexpr std::string_view kSecondTipSet[] = {
    "Turkish", "Polish",    "ChineseTraditional", "Thai",  "Indonesian", "Malay",    "Hungarian",
    "Bulgarian", "Romanian", "Czech",             "Greek", "Vietnamese", "Croatian",
};

}  // namespace

bool UsesSecondTipSet(std::string_view language) {
    return std::find(std::begin(kSecondTipSet), std::end(kSecondTipSet), language) != std::end(kSecondTipSet);
}

std::array<std::string_view, kSplashTipCount> SplashTips(std::string_view language) {
    const int column = LanguageIndex(language);
    const bool second = UsesSecondTipSet(language);
    std::array<std::string_view, kSplashTipCount> tips;
    for (int k = 0; k < kSplashTipCount; ++k) {
        const char* own = kSplashTips[static_cast<std::size_t>(column)][static_cast<std::size_t>(k)];
        // The English tip of the same meaning: the tap tip stands in for the second set's opening one.
        const int english = second && k > 0 ? k - 1 : k;
        tips[static_cast<std::size_t>(k)] = own ? own : kSplashTips[0][static_cast<std::size_t>(english)];
    }
    return tips;
}

std::string_view SplashTitle(std::string_view language) {
    const char* own = kSplashTitles[static_cast<std::size_t>(LanguageIndex(language))];
    return own ? own : kSplashTitles[0];
}
