// The language picker: a pop-up of 23 language buttons whose boxes show the chosen one.
#include <string>

#include "core/store_keys.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/image.h"
#include "localization/language_script.h"
#include "localization/languages.h"
#include "table/game_manager_script.h"

static_assert(std::tuple_size_v<decltype(GameManagerScript::languageBox)> == kLanguageCount);

namespace {

// A box shows the choice by its alpha alone.
void SetBoxAlpha(engine::Image* box, float alpha) {
    if (box) box->color.a = alpha;
}

}  // namespace

void GameManagerScript::OpenLanguagePopUp() {
    // On top of the options panel or the inbox it is opened from, which stay open behind it.
    if (LanguagePopUpBg) LanguagePopUpBg->set_as_last_sibling();
    if (LanguagePopUp) LanguagePopUp->set_as_last_sibling();
    start_routine(ShowPopUp(LanguagePopUp, LanguagePopUpBg, true, true, false, false));
    PlaySound(openSound, basicSoundVolume);
    ColorizeLanguageBox();
}

void GameManagerScript::CloseLanguagePopUp() {
    PlaySound(closeSound, basicSoundVolume);
    start_routine(HidePopUp(LanguagePopUp, LanguagePopUpBg, true));
}

void GameManagerScript::ChangeLanguage(int btnClicked) {
    if (btnClicked < 0 || btnClicked >= kLanguageCount || !lgScript) return;
    const std::string_view name = LanguagePickerOrder[static_cast<std::size_t>(btnClicked)];
    if (lgScript->language == name) return;
    lgScript->language = std::string(name);
    engine::prefs().set_string(keys::kLanguage, lgScript->language);
    lgScript->SetAllTexts();
    for (int i = 0; i < kLanguageCount; ++i)
        SetBoxAlpha(languageBox[static_cast<std::size_t>(i)], i == btnClicked ? 0.5f : 0.2f);
}

void GameManagerScript::ColorizeLanguageBox() {
    if (!engine::prefs().has(keys::kLanguage)) return;
    const std::string stored = engine::prefs().get_string(keys::kLanguage);
    for (int i = 0; i < kLanguageCount; ++i)
        if (stored == LanguagePickerOrder[static_cast<std::size_t>(i)]) SetBoxAlpha(languageBox[static_cast<std::size_t>(i)], 0.5f);
}
