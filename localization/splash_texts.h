#pragma once
// The splash screen's texts: ten tips of the day and the game's title, per language. There are
// two sets of tips: the languages of the second set open with a tip about tapping a card and
// have no tip about the game mode, so their tip k is the first set's tip k - 1 from tip 1 on.
// A tip not yet translated answers with the English tip of the same meaning.
#include <array>
#include <string_view>

#include "localization/languages.h"

inline constexpr int kSplashTipCount = 10;

// The ten tips of `language` (exact name; English for any other value).
std::array<std::string_view, kSplashTipCount> SplashTips(std::string_view language);
// True for the languages of the second set.
bool UsesSecondTipSet(std::string_view language);
// The game's title in `language`: its own where it has one, else the English title.
std::string_view SplashTitle(std::string_view language);
