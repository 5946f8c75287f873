#include "core/logo_launch.h"

#include "core/store_keys.h"
#include "core/stored_counter.h"
#include "engine/platform/application.h"
#include "engine/platform/random.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "localization/splash_texts.h"

void LogoLaunch::on_start() {
    SettleLanguage();
    ChooseAnHelpTextRandomly();
    start_routine(WaitToLaunchBoardScene());
}

bool LogoLaunch::StorableLanguageName(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

void LogoLaunch::SettleLanguage() {
    auto& p = engine::prefs();
    if (p.has(keys::kLanguage)) {
        language = p.get_string(keys::kLanguage);
        return;
    }
    language = engine::Application::instance().system_language();
    if (language == "Chinese") language = "ChineseSimplified";
    // A name without a table is stored as it is (the board turns it into English); one that is
    // not printable text is kept out of the store.
    if (StorableLanguageName(language)) p.set_string(keys::kLanguage, language);
}

void LogoLaunch::ChooseAnHelpTextRandomly() {
    const int counter = RaiseStoredCounter(keys::kTimeTheSentenceWasShowned, 0);
    const auto tips = SplashTips(language);
    const int r = engine::random().range(0, kSplashTipCount);  // drawn at every start
    const int index = counter < 3 ? 0 : r;
    if (launchHelpText) launchHelpText->text = std::string(tips[static_cast<std::size_t>(index)]);
}

engine::Routine LogoLaunch::WaitToLaunchBoardScene() {
    co_await engine::seconds(0.2);
    engine::world().load_scene("board");
}

void LogoLaunch::ChangeQuillmereText() {
    if (quillmereText) quillmereText->text = std::string(SplashTitle(language));
}
