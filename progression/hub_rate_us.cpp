// The rate-us prompt: the rule that opens it at a board start, the five stars, the store
// page for four or five of them, and the thank-you pop-up that ends every rating.
#include "core/core_board.h"
#include "core/store_keys.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/platform/time.h"
#include "engine/storage/pref_store.h"
#include "localization/language_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace {

// Both limits are in seconds and are compared with >, so exactly 1500 on the stored counter (25
// minutes) or exactly 300 in this run (5 minutes) is not enough.
constexpr int kPlaySecondsBeforeAPrompt = 1500;
constexpr double kRunSecondsBeforeAPrompt = 300;

// Launches 8, 16, ... 40, then every 60th; an absent counter reads 0.
bool LaunchAllowsAPrompt(bool counted, int launches) {
    // Launch 40 passes, 48 fails because it is above 40 and no multiple of 60, and 60 and 120
    // pass. The counted flag guards the first half only: a count of 0 passes through the second,
    // since 0 % 60 is 0.
    return (counted && launches % 8 == 0 && launches <= 40) || launches % 60 == 0;
}

}  // namespace

void GameManagerScript::ShowRateUsPopAtTheStart() {
    auto& p = engine::prefs();
    if (!CoreStaticData::ratePopupHasBeenShownThisSession) {
        // Either mark closes the prompt: the first one is turned into the second, which the next
        // test reads.
        if (p.has(keys::kShowRateUsPopUp)) p.set_int(keys::kRedirectedToPlayStoreToRate, 1);
        const bool open = !p.has(keys::kRedirectedToPlayStoreToRate) && p.has(keys::kPlayerJustWon) &&
                          p.has(keys::kNumberOfSecondsSinceTheInstal) &&
                          p.get_int(keys::kNumberOfSecondsSinceTheInstal) > kPlaySecondsBeforeAPrompt &&
                          LaunchAllowsAPrompt(p.has(keys::kNumberOfTimeTheAppWasLaunched),
                                              p.get_int(keys::kNumberOfTimeTheAppWasLaunched, 0)) &&
                          engine::Time::since_start() > kRunSecondsBeforeAPrompt;
        if (open) ClickOnRateUsMenuPauseBtn();
    }
    // Removed whether or not the prompt opened, and only after the test above has read it, so a
    // win counts for one board start.
    if (p.has(keys::kPlayerJustWon)) p.remove(keys::kPlayerJustWon);
}

void GameManagerScript::ClickOnRateUsMenuPauseBtn() {
    // Set here rather than at the board start, so opening the pop-up by its button also uses up
    // this session's prompt.
    CoreStaticData::ratePopupHasBeenShownThisSession = true;
    PlaySound(openSound, basicSoundVolume);
    // Read before the board is paused below, and only while the pop-up is closed; a second call
    // would otherwise record the pause made by the first.
    if (!(RateUsPopUp && RateUsPopUp->active_self())) gameWasPausedWhenRateUsPopUpOpenned = BoardIsPaused();
    if (coreBoardScript) coreBoardScript->gamePaused = true;
    start_routine(ShowPopUp(RateUsPopUp, RateUsPopUpBg, true, true, false, false));
}

void GameManagerScript::UpdateRating(int starClicked) {
    currentRating = starClicked;
    if (rateBtn) rateBtn->set_active(true);
    // With 3 clicked, stars 0 to 2 take sprite 0 and the others take sprite 1.
    for (std::size_t i = 0; i < rateUsStars.size(); ++i)
        if (rateUsStars[i]) rateUsStars[i]->sprite = starSprite[static_cast<int>(i) < starClicked ? 0 : 1];
}

void GameManagerScript::ClickOnRateUsBtn() {
    std::string notice;
    if (currentRating > 3) {
        // The address is a setting; without one (or one the platform refuses) the player is told.
        const std::string& page = engine::settings().store_page;
        // An empty address is never passed to open_url, because the || stops at the first true
        // operand.
        if ((page.empty() || !engine::Application::instance().open_url(page)) && lgScript)
            notice = lgScript->StorePageNotAvailable();
        // Written even when the page could not be opened, so the prompt stays away after a high
        // rating. A rating of 3 or less leaves no such mark.
        engine::prefs().set_int(keys::kRedirectedToPlayStoreToRate, 1);
    }
    // An empty notice is written too, clearing one left by an earlier rating.
    if (rateUsMiniPopUpNotice) rateUsMiniPopUpNotice->text = notice;
    // Closes without its own sound, as the thank-you pop-up plays the opening sound next.
    ClickOnCloseRateUsPopUp(false);
    PlaySound(openSound, basicSoundVolume);
    start_routine(ShowPopUp(rateUsMiniPopUp, rateUsMiniPopUpBg, true, true, false, false));
}

void GameManagerScript::ClickOnCloseRateUsPopUp(bool sound) {
    if (sound) PlaySound(closeSound, basicSoundVolume);
    // Over the options panel the board stays paused.
    if (coreBoardScript) coreBoardScript->gamePaused = gameWasPausedWhenRateUsPopUpOpenned;
    start_routine(HidePopUp(RateUsPopUp, RateUsPopUpBg, true));
}

void GameManagerScript::HideRateUsMiniPopUp() {
    PlaySound(closeSound, basicSoundVolume);
    if (coreBoardScript) coreBoardScript->gamePaused = gameWasPausedWhenRateUsPopUpOpenned;
    start_routine(HidePopUp(rateUsMiniPopUp, rateUsMiniPopUpBg, true));
}
