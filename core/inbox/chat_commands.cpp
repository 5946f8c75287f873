#include "core/inbox/chat_commands.h"

#include <array>
#include <utility>

namespace chat {

namespace {

constexpr std::array<std::pair<std::string_view, Command>, 4> kCommands{{
    {"/vemo", Command::ResetConsent},
    {"/vemo_ka", Command::ResetConsentKeepCountry},
    {"/probe/", Command::OpenDebugScreen},
    {"/vokari/", Command::OpenLanguagePopUp},
}};

constexpr std::array<std::string_view, 10> kExitWords{"exit", "quit",    "end",  "get out", "close",
                                                      "quitter", "sortir", "sair", "salgo",   "salir"};
constexpr std::array<std::string_view, 6> kThreeCardWords{"3 card",  "three card", "3 carte",
                                                          "trois carte", "3 carta", "tres carta"};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Letters and digits of any script: every byte of a multi-byte character counts, so "fin" does
// not end inside "finé".
bool WordByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u >= 0x80;
}

bool MatchesAt(std::string_view text, std::size_t at, std::string_view keyword, std::size_t* end) {
    if (at + keyword.size() > text.size()) return false;
    for (std::size_t i = 0; i < keyword.size(); ++i)
        if (Lower(text[at + i]) != keyword[i]) return false;
    *end = at + keyword.size();
    return true;
}

template <std::size_t N>
bool ContainsAny(std::string_view text, const std::array<std::string_view, N>& words) {
    for (std::string_view w : words)
        if (ContainsKeyword(text, w)) return true;
    return false;
}

}  // namespace

Command CommandOf(std::string_view text) {
    for (const auto& [word, command] : kCommands)
        if (text == word) return command;
    return Command::None;
}

bool ContainsKeyword(std::string_view text, std::string_view keyword) {
    if (keyword.empty()) return false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at > 0 && WordByte(text[at - 1])) continue;
        std::size_t end = 0;
        if (!MatchesAt(text, at, keyword, &end)) continue;
        for (std::string_view plural : {std::string_view(), std::string_view("s"), std::string_view("es")}) {
            std::size_t stop = 0;
            if (!MatchesAt(text, end, plural, &stop)) continue;
            if (stop == text.size() || !WordByte(text[stop])) return true;
        }
    }
    return false;
}

Reply ReplyOf(std::string_view text) {
    if (ContainsAny(text, kExitWords)) return Reply::Exit;
    if (ContainsAny(text, kThreeCardWords)) return Reply::ThreeCards;
    return Reply::None;
}

}  // namespace chat
