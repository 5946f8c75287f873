#pragma once
// Application services: opening web pages, quitting, the device language,
// the application identifier and the screen.
#include <string>
#include <vector>

namespace engine {

struct ScreenInfo {
    int width = 1080, height = 1920;
    float dpi = 440;
};

class Application {
public:
    static Application& instance();

    // Opens an http:// or https:// address in the desktop's browser: xdg-open is spawned with the
    // address as its one argument (no shell) and not waited for. Anything else, or an address with
    // blanks or control characters, is refused and false returned. Headless, it only records.
    bool open_url(const std::string& url);
    // The last address open_url accepted.
    const std::string& last_opened_url() const { return last_url_; }

    void quit() { quit_ = true; }
    bool quit_requested() const { return quit_; }
    // Test fixtures only: forget a quit request and the last address.
    void reset() {
        quit_ = false;
        last_url_.clear();
    }

    // The device language as the platform's English name (see device_language), from the desktop's
    // preferred locales as SDL reports them, else from LC_ALL, LC_MESSAGES or LANG. An override
    // (--language) wins over the locale.
    std::string system_language() const;
    void set_language_override(const std::string& name) { language_override_ = name; }

    // "com.quillmere.klondike" unless the settings name another.
    std::string identifier() const;

    // The same values as engine::Screen.
    ScreenInfo screen() const;
    void set_screen(ScreenInfo info);

    void set_headless(bool on) { headless_ = on; }
    bool headless() const { return headless_; }

private:
    Application() = default;
    bool headless_ = false;
    bool quit_ = false;
    std::string last_url_;
    std::string language_override_;
};

// The platform's name for a POSIX locale name such as "pt_BR.UTF-8" or "zh-Hant": "English",
// "French", "ChineseSimplified", "ChineseTraditional", "Chinese" (no region or script),
// "SerboCroatian", ... and "Unknown" for a language without a name (Malay and Croatian among
// them). "C", "POSIX" and the empty name are "English".
std::string language_from_locale(const std::string& locale);

// The device language from the desktop's locale: the first of its preferred locales, most
// wanted first ("de_DE", "fr"), else the first of posix_values (LC_ALL, LC_MESSAGES, LANG in
// that order) that is set and not empty; "English" when there is none.
std::string device_language(const std::vector<std::string>& preferred_locales,
                            const std::vector<const char*>& posix_values);

}  // namespace engine
