#include "core/core_pause_menu.h"

#include <string>
#include <string_view>

#include "core/core_music_manager.h"
#include "core/store_keys.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "localization/language_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace {

// The key's presence selects the non-default choice: flag on means no key.
void flip(bool& flag, std::string_view key) {
    auto& store = engine::prefs();
    if (flag) {
        store.set_int(key, 1);
        flag = false;
    } else {
        flag = true;
        if (store.has(key)) store.remove(key);
    }
}

void show(engine::Image* img, bool flag, const engine::SpriteRef& on, const engine::SpriteRef& off) {
    if (img) img->sprite = flag ? on : off;
}

}  // namespace

void CorePauseMenu::UpdateCoreStaticDataBools() {
    if (auto* gm = engine::world().find("GameManager")) gameManagerScript = gm->get_component<GameManagerScript>();
    const auto& p = engine::prefs();
    CoreStaticData::hasTutorial = !p.has(keys::kNoTutorial);
    CoreStaticData::hasOneTouch = !p.has(keys::kNoOneTouch);
    CoreStaticData::hasHint = !p.has(keys::kNoHint);
    CoreStaticData::hasChrono = !p.has(keys::kNoChrono);
    CoreStaticData::hasCongratsText = !p.has(keys::kNoCongratsText);
    CoreStaticData::hasNotifications = !p.has(keys::kNoNotifications);
    CoreStaticData::isRightHanded = !p.has(keys::kLeftHanded);
    CoreStaticData::ThreeCardsWithdrawn = !p.has(keys::kOneCardWithdrawn);
    CoreStaticData::thoughtFulMode = !p.has(keys::kThoughtfulModeOff);
    CoreStaticData::hasAnimation = !p.has(keys::kAnimationOff);
    CoreStaticData::gameDifficulty = !p.has(keys::kGameDifficulty);
    CoreStaticData::gameWinable = !p.has(keys::kGameWinable);
    CoreStaticData::hasSound = !p.has(keys::kNoSound);
    CoreStaticData::hasMusic = !p.has(keys::kNoMusic);
    CoreStaticData::hasExternalNotifications = !p.has(keys::kNoExternalNotifications);
}

void CorePauseMenu::on_start() {
    if (!timeBlock && gameManagerScript) timeBlock = gameManagerScript->blockTimeBis;
    DisplayChrono();
    DisplayMsgBtn();
}

void CorePauseMenu::DisplayChrono() {
    if (timeBlock) timeBlock->set_active(CoreStaticData::hasChrono);
}

void CorePauseMenu::DisplayMsgBtn() {
    if (gameManagerScript && gameManagerScript->msgBtn)
        gameManagerScript->msgBtn->set_active(CoreStaticData::hasNotifications);
}

namespace {

void describe(GameManagerScript* hub, const std::string& text) {
    if (hub) hub->DisplayCorrectOptionText(text);
}

std::string message(GameManagerScript* hub, std::string (MessageCatalogue::*accessor)() const) {
    if (!hub || !hub->lgScript) return {};
    return (hub->lgScript->*accessor)();
}

}  // namespace

void CorePauseMenu::ToggleSound() {
    flip(CoreStaticData::hasSound, keys::kNoSound);
    describe(gameManagerScript, message(gameManagerScript, &MessageCatalogue::TurnSound));
    SetSoundToggle();
}

void CorePauseMenu::ToggleMusic() {
    flip(CoreStaticData::hasMusic, keys::kNoMusic);
    describe(gameManagerScript, message(gameManagerScript, &MessageCatalogue::TurnMusic));
    SetMusicToggle();
    // At once: off stops the clip playing, on starts the next one.
    if (CoreMusicManager* music = CoreMusicManager::instance) {
        if (!CoreStaticData::hasMusic) {
            if (music->AS) music->AS->stop();
        } else {
            music->PlayMusic();
        }
    }
}

void CorePauseMenu::ToggleNotifications() {
    flip(CoreStaticData::hasNotifications, keys::kNoNotifications);
    describe(gameManagerScript, message(gameManagerScript, &MessageCatalogue::Inbox));
    SetNotificationsToggle();
    DisplayMsgBtn();
}

void CorePauseMenu::ToggleTutorial() {
    flip(CoreStaticData::hasTutorial, keys::kNoTutorial);
    describe(gameManagerScript, message(gameManagerScript, &MessageCatalogue::TurnHelp));
    if (!CoreStaticData::hasTutorial && gameManagerScript) gameManagerScript->ClickOnCloseButtonTutorial();
    SetTutorialToggle();
}

void CorePauseMenu::ToggleHint() {
    flip(CoreStaticData::hasHint, keys::kNoHint);
    describe(gameManagerScript, message(gameManagerScript, &MessageCatalogue::TurnHint));
    SetHintToggle();
}

void CorePauseMenu::ToggleChrono() {
    flip(CoreStaticData::hasChrono, keys::kNoChrono);
    describe(gameManagerScript, message(gameManagerScript, &MessageCatalogue::TurnTime));
    SetChronoToggle();
    DisplayChrono();
}

void CorePauseMenu::ToggleOneTouch() {
    flip(CoreStaticData::hasOneTouch, keys::kNoOneTouch);
    describe(gameManagerScript, message(gameManagerScript, &MessageCatalogue::TurnOneTouch));
    SetOneTouchToggle();
}

void CorePauseMenu::ToggleCongratsText() {
    flip(CoreStaticData::hasCongratsText, keys::kNoCongratsText);
    describe(gameManagerScript, message(gameManagerScript, &MessageCatalogue::TurnCongrats));
    SetCongratsTextToggle();
}

void CorePauseMenu::ToggleRightHanded() {
    flip(CoreStaticData::isRightHanded, keys::kLeftHanded);
    describe(gameManagerScript, message(gameManagerScript, &MessageCatalogue::RightHanded));
    SetRightHandedToggle();
    if (gameManagerScript) gameManagerScript->ReplaceCardIfRightHandedOptionChange();
}

namespace {

// The race points and win rate of the new-game screen follow the next four options.
void RefreshRaceLines(GameManagerScript* hub) {
    if (hub) hub->GetSliderValueToUpdateTextAndValuesOfEarnPointsAndWinRate();
}

}  // namespace

void CorePauseMenu::ToggleCardsWithdrawn() {
    flip(CoreStaticData::ThreeCardsWithdrawn, keys::kOneCardWithdrawn);
    describe(gameManagerScript, message(gameManagerScript, &MessageCatalogue::ChoseBetween));
    SetCardsWithdrawnToggle();
    RefreshRaceLines(gameManagerScript);
}

void CorePauseMenu::ToggleThoughtfulMode() {
    flip(CoreStaticData::thoughtFulMode, keys::kThoughtfulModeOff);
    describe(gameManagerScript, "Show or hide\nall column pile cards");
    SetThoughtFulModeToggle();
    RefreshRaceLines(gameManagerScript);
}

void CorePauseMenu::ToggleAnimation() {
    flip(CoreStaticData::hasAnimation, keys::kAnimationOff);
    describe(gameManagerScript, message(gameManagerScript, &MessageCatalogue::TurnWinAnimations));
    SetAnimationToggle();
}

void CorePauseMenu::ToggleGameDifficulty() {
    flip(CoreStaticData::gameDifficulty, keys::kGameDifficulty);
    describe(gameManagerScript, "Activate random\ncard distribution");
    SetGameDifficultyToggle();
    // The difficulty switch is dimmed while random distribution is on.
    if (CoreStaticData::gameDifficulty && gameManagerScript) gameManagerScript->ShowDifficultySlider(false);
    RefreshRaceLines(gameManagerScript);
    if (!CoreStaticData::gameDifficulty && gameManagerScript) gameManagerScript->ShowDifficultySlider(true);
}

void CorePauseMenu::ToggleGameWinable() {
    flip(CoreStaticData::gameWinable, keys::kGameWinable);
    describe(gameManagerScript, "Play only\nwinable games");
    SetGameWinableToggle();
    RefreshRaceLines(gameManagerScript);
}

void CorePauseMenu::ToggleExternalNotifications() {
    flip(CoreStaticData::hasExternalNotifications, keys::kNoExternalNotifications);
    describe(gameManagerScript, message(gameManagerScript, &MessageCatalogue::TurnExternalNotifications));
    SetExternalNotificationsToggle();
}

void CorePauseMenu::SetSoundToggle() { show(soundImg, CoreStaticData::hasSound, soundSprite, noSoundSprite); }
void CorePauseMenu::SetMusicToggle() { show(musicImg, CoreStaticData::hasMusic, musicSprite, noMusicSprite); }
void CorePauseMenu::SetTutorialToggle() {
    show(tutorialImg, CoreStaticData::hasTutorial, tutorialSprite, noTutorialSprite);
}
void CorePauseMenu::SetHintToggle() { show(hintImg, CoreStaticData::hasHint, hintSprite, noHintSprite); }
void CorePauseMenu::SetChronoToggle() { show(chronoImg, CoreStaticData::hasChrono, chronoSprite, noChronoSprite); }
void CorePauseMenu::SetOneTouchToggle() {
    show(oneTouchImg, CoreStaticData::hasOneTouch, oneTouchSprite, noOneTouchSprite);
}
void CorePauseMenu::SetCongratsTextToggle() {
    show(congratsTextImg, CoreStaticData::hasCongratsText, congratsTextSprite, noCongratsTextSprite);
}
void CorePauseMenu::SetNotificationsToggle() {
    show(notificationsImg, CoreStaticData::hasNotifications, notificationsSprite, noNotificationsSprite);
}
void CorePauseMenu::SetRightHandedToggle() {
    show(rightHandedImg, CoreStaticData::isRightHanded, rightHandedSprite, leftHandedSprite);
}
void CorePauseMenu::SetCardsWithdrawnToggle() {
    show(cardsWithdrawnImg, CoreStaticData::ThreeCardsWithdrawn, threeCardsWithdrawnSprite, oneCardsWithdrawnSprite);
}
void CorePauseMenu::SetThoughtFulModeToggle() {
    show(thoughtFulModeImg, CoreStaticData::thoughtFulMode, thoughtFulModeOnSprite, thoughtFulModeOffSprite);
}
void CorePauseMenu::SetAnimationToggle() {
    show(animationImg, CoreStaticData::hasAnimation, animationOnSprite, animationOffSprite);
}
void CorePauseMenu::SetGameDifficultyToggle() {
    show(gameDifficultyImg, CoreStaticData::gameDifficulty, gameDifficultyOnSprite, gameDifficultyOffSprite);
}
void CorePauseMenu::SetGameWinableToggle() {
    show(gameWinableImg, CoreStaticData::gameWinable, gameWinableOnSprite, gameWinableOffSprite);
}
void CorePauseMenu::SetExternalNotificationsToggle() {
    show(externalNotificationsImg, CoreStaticData::hasExternalNotifications, externalNotificationsOnSprite,
         externalNotificationsOffSprite);
}

void CorePauseMenu::BuildTargetPauseMenu() {
    if (targetBuilt) return;
    SetMusicToggle();
    SetSoundToggle();
    SetTutorialToggle();
    SetHintToggle();
    SetChronoToggle();
    SetOneTouchToggle();
    SetCongratsTextToggle();
    SetNotificationsToggle();
    SetRightHandedToggle();
    SetCardsWithdrawnToggle();
    SetThoughtFulModeToggle();
    SetAnimationToggle();
    SetGameDifficultyToggle();
    SetGameWinableToggle();
    SetExternalNotificationsToggle();
    targetBuilt = true;
}
