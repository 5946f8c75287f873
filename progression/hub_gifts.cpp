// The free gift of the store with its 20-minute countdown and badge, the three chests of the
// daily challenge, the gift-and-chest pop-up with its video offer, and the start gift.
#include <algorithm>
#include <string>

#include "core/core_board.h"
#include "core/ad_manager.h"
#include "core/store_keys.h"
#include "engine/platform/random.h"
#include "engine/platform/time.h"
#include "engine/storage/pref_store.h"
#include "localization/language_script.h"
#include "progression/gift_amounts.h"
#include "table/game_manager_script.h"

void GameManagerScript::SetGiftSecondLeft() {
    auto& p = engine::prefs();
    if (!p.has(keys::kGiftSecondLeft)) {
        giftSecondLeft = gifts::kGiftSeconds;
        p.set_int(keys::kGiftSecondLeft, gifts::kGiftSeconds);
        return;
    }
    // Outside data: a countdown below zero or beyond the full one reads as its nearer end.
    giftSecondLeft = std::clamp(p.get_int(keys::kGiftSecondLeft), 0, gifts::kGiftSeconds);
}

void GameManagerScript::DecreaseGiftTime() {
    timeGift += static_cast<float>(engine::Time::delta());
    if (timeGift < 1) return;
    timeGift = 0;  // the part beyond the whole second is dropped
    if (giftSecondLeft > 0) {
        --giftSecondLeft;
        if (giftSecondLeft % 10 == 0) engine::prefs().set_int(keys::kGiftSecondLeft, giftSecondLeft);
    }
    if (HeroStoreScreen && HeroStoreScreen->active_self()) UpdateGiftTimeText();
    if (giftSecondLeft == 0 && notificationStore) notificationStore->set_active(true);
}

void GameManagerScript::UpdateGiftTimeText() {
    const bool ready = giftSecondLeft == 0;
    if (containerGiftBtn) containerGiftBtn->set_active(ready);
    if (containerTimerBtn) containerTimerBtn->set_active(!ready);
    if (!ready && giftText) giftText->text = gifts::CountdownText(giftSecondLeft);
}

void GameManagerScript::RestartGiftCountdown() {
    giftSecondLeft = gifts::kGiftSeconds;
    engine::prefs().set_int(keys::kGiftSecondLeft, giftSecondLeft);
}

void GameManagerScript::OpenGiftChestBox(int chestNumber) {
    if (chestNumber < 0 || chestNumber > 3) return;
    // One offer at a time, and the free gift only when it is ready.
    if (giftChestState.coinsAreWaiting || (chestNumber == 0 && giftSecondLeft > 0)) return;
    chestClicked = chestNumber;
    const int played = engine::prefs().get_int(keys::kNumberOfSecondsSinceTheInstal, 0);
    coinsFound = gifts::DrawFoundCoins(chestNumber, engine::random());
    if (chestNumber > 0) {
        const int k = chestNumber - 1;
        chestOpenedDC[k] = true;
        if (chestOpenBtns[k]) chestOpenBtns[k]->set_active(false);
        if (chestsDC[k]) chestsDC[k]->sprite = chestOpenSprite;
        SaveDaysWonDC();
    }
    if (freeRewardCoinText[0]) freeRewardCoinText[0]->text = std::to_string(coinsFound);
    if (freeRewardCoinText[1]) freeRewardCoinText[1]->text = std::to_string(3 * coinsFound);

    if (played > gifts::kVideoOfferAfterSeconds && RewardedVideoIsReady()) {
        if (FreeRewardPopUpText && lgScript)
            FreeRewardPopUpText->text = played <= gifts::kWatchTextUntilSeconds
                                            ? lgScript->ChestVideo(coinsFound, 2 * coinsFound)
                                            : lgScript->ChestNoVideo(coinsFound, 2 * coinsFound);
        PlaySound(openSound, basicSoundVolume);
        giftChestState.coinsAreWaiting = true;
        start_routine(ShowPopUp(giftChestPopUp, giftChestPopUpBlackBg, true, true, false, false));
        return;
    }
    if (chestNumber == 0) RestartGiftCountdown();
    UpdateGiftTimeText();
    CollectFoundCoinsPop(lgScript ? lgScript->FoundATotal(coinsFound) : std::string(), false);
}

void GameManagerScript::PlayRewardToOpenChest() {
    if (!giftChestState.coinsAreWaiting) return;  // the pop-up was left already
    if (chestClicked == 0) RestartGiftCountdown();
    UpdateGiftTimeText();
    CloseGiftChestBox(true);
    // The advertisement flow credits three times the coins when the video completes.
    if (adManagerScript) adManagerScript->PlayRewarded(this, true);
}

void GameManagerScript::CloseGiftChestBox(bool rewardIsGoingToBeWatched) {
    // Every way out (the buttons, the back key) ends here; the coins shown are credited once.
    if (!giftChestState.coinsAreWaiting) return;
    giftChestState.coinsAreWaiting = false;
    if (!rewardIsGoingToBeWatched) GetAddSaveCoinsAndUpdateTextCoinTop(coinsFound);
    if (chestClicked == 0) RestartGiftCountdown();
    UpdateGiftTimeText();
    start_routine(HidePopUp(giftChestPopUp, giftChestPopUpBlackBg, true));
    if (notificationStore) notificationStore->set_active(false);
}

void GameManagerScript::ShowStartPopUp() {
    cardAreBeingDealed = true;
    start_routine(ShowPopUp(StartPopUp, StartPopUpBg, true, true, false, true));
    coinsWonAtTheStart = gifts::DrawStartGiftCoins(engine::random());
    if (startPopUpText) startPopUpText->text = std::to_string(coinsWonAtTheStart) + (lgScript ? lgScript->Coin() : "");
}

void GameManagerScript::HideStartPopUp() {
    PlaySound(cashSound, basicSoundVolume);
    GetAddSaveCoinsAndUpdateTextCoinTop(coinsWonAtTheStart);
    coinsWonAtTheStart = 0;  // collected: nothing more to credit
    cardAreBeingDealed = false;
    if (coreBoardScript) coreBoardScript->gamePaused = false;
    if (StartPopUp) StartPopUp->set_active(false);
    if (StartPopUpBg) StartPopUpBg->set_active(false);
    if (adManagerScript) adManagerScript->ShowStartInterstitial();
}
