#include "engine/platform/application.h"

#include <SDL2/SDL_locale.h>
#include <SDL2/SDL_stdinc.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include "engine/platform/screen.h"
#include "engine/platform/settings.h"

extern char** environ;

namespace engine {

namespace {

constexpr const char* kDefaultIdentifier = "com.quillmere.klondike";

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && lower(s.substr(0, prefix.size())) == prefix;
}

struct LanguageName {
    const char* code;
    const char* name;
};

// ISO 639-1 codes (and a few old ones) to the platform's names.
constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"no", "Norwegian"},
    {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"es", "Spanish"},       {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

std::string chinese(std::string_view rest) {
    // rest holds the subtags after "zh": a script ("Hans", "Hant") and/or a region ("CN", "TW").
    std::string tags = lower(rest);
    std::size_t start = 0;
    while (start <= tags.size()) {
        std::size_t end = tags.find_first_of("_-", start);
        if (end == std::string::npos) end = tags.size();
        const std::string tag = tags.substr(start, end - start);
        if (tag == "hans" || tag == "cn" || tag == "sg") return "ChineseSimplified";
        if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo") return "ChineseTraditional";
        start = end + 1;
    }
    return "Chinese";
}

// Waits for the browser launcher in the background so it leaves no zombie behind.
void reap(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

Application& Application::instance() {
    static Application app;
    return app;
}

bool Application::open_url(const std::string& url) {
    const bool web = starts_with_nocase(url, "http://") || starts_with_nocase(url, "https://");
    if (!web || url.size() <= url.find("://") + 3) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    last_url_ = url;
    if (headless_) return true;

    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        std::fprintf(stderr, "cannot open %s: xdg-open: %s\n", url.c_str(), std::strerror(rc));
        return false;
    }
    reap(pid);
    return true;
}

std::string language_from_locale(const std::string& locale) {
    std::string_view s = locale;
    s = s.substr(0, s.find_first_of(".@"));
    if (s.empty() || s == "C" || s == "POSIX") return "English";
    const std::size_t sep = s.find_first_of("_-");
    const std::string code = lower(s.substr(0, sep));
    if (code == "zh") return chinese(sep == std::string_view::npos ? std::string_view{} : s.substr(sep + 1));
    for (const auto& l : kLanguages)
        if (code == l.code) return l.name;
    // Malay and Croatian among them: the platform has no name for these.
    return "Unknown";
}

std::string device_language(const std::vector<std::string>& preferred_locales,
                            const std::vector<const char*>& posix_values) {
    if (!preferred_locales.empty()) return language_from_locale(preferred_locales.front());
    for (const char* v : posix_values)
        if (v && *v) return language_from_locale(v);
    return "English";
}

std::string Application::system_language() const {
    if (!language_override_.empty()) return language_override_;
    // SDL asks the desktop (on Linux its LANG and LANGUAGE); null when it knows nothing.
    std::vector<std::string> preferred;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* l = locales; l->language; ++l) {
            if (!*l->language) continue;
            preferred.push_back(l->country && *l->country ? std::string(l->language) + "_" + l->country
                                                          : std::string(l->language));
        }
        SDL_free(locales);
    }
    return device_language(preferred, {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")});
}

std::string Application::identifier() const {
    const std::string& id = settings().application_id;
    return id.empty() ? kDefaultIdentifier : id;
}

ScreenInfo Application::screen() const { return ScreenInfo{Screen::width(), Screen::height(), Screen::dpi()}; }

void Application::set_screen(ScreenInfo info) { Screen::set(info.width, info.height, info.dpi); }

}  // namespace engine
