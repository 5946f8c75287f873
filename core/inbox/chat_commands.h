#pragma once
// What the chat does with a text the player sent, besides storing and sending it: four hidden
// commands, recognised by the whole text, and two groups of keywords that the studio answers.
#include <string_view>

namespace chat {

enum class Command {
    None,
    ResetConsent,             // "/vemo": forget the consent and the country flag
    ResetConsentKeepCountry,  // "/vemo_ka": forget the consent, set the country flag
    OpenDebugScreen,          // "/probe/"
    OpenLanguagePopUp,        // "/vokari/"
};
// Exact and case-sensitive, without trimming.
Command CommandOf(std::string_view text);

enum class Reply { None, Exit, ThreeCards };
// The exit group first, then the three-card group. A keyword matches as whole words, in any
// case: "send" holds no "end", and "Exit" is "exit". Its last word may take a plural "s" or
// "es", so "3 cards" and "tres cartas" match "3 card" and "tres carta".
Reply ReplyOf(std::string_view text);

// Whether `keyword` occurs in `text` under the rule above.
bool ContainsKeyword(std::string_view text, std::string_view keyword);

}  // namespace chat
