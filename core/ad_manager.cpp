/*
 * Connects the plugin's advertisement messages to the board hub. Two chains start from those
 * messages: a loaded interstitial begins a routine that waits for a hub and then opens its start
 * pop-up, and a completed rewarded video pays through RewardedFinised. PlayRewarded notes in
 * rewardOnCompletion_ what the video earns, and the completed or closed message uses up that note,
 * so one video pays at most once. Requests go out through MivraManager and are skipped while it
 * has no instance.
 */
#include "core/ad_manager.h"

#include "core/mivra_manager.h"
#include "core/process_instance.h"
#include "core/store_keys.h"
#include "core/stored_counter.h"
#include "engine/platform/android_bridge.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "localization/language_script.h"
#include "table/game_manager_script.h"

void AdManager::on_create() {
    // A second copy leaves here, before it could count the launch again or take over the message
    // handlers.
    if (!BecomeProcessInstance(instance, *this)) return;
    CountNumberOfTimesTheApplicationWasLaunched();
    auto& messages = engine::plugin_messages();
    const std::string& name = object().name;
    messages.receive(this, name, "OnInterstitialLoaded", [this](const std::string& d) { OnInterstitialLoaded(d); });
    messages.receive(this, name, "OnRewardedLoaded", [this](const std::string& d) { OnRewardedLoaded(d); });
    messages.receive(this, name, "OnRewardedClosed", [this](const std::string& d) { OnRewardedClosed(d); });
    messages.receive(this, name, "OnRewardedCompleted", [this](const std::string& d) { OnRewardedCompleted(d); });
}

void AdManager::on_destroy() {
    // The handlers registered in on_create capture this, so they have to go before the component
    // does.
    engine::plugin_messages().forget(this);
    LeaveProcessInstance(instance, *this);
}

void AdManager::CountNumberOfTimesTheApplicationWasLaunched() {
    RaiseStoredCounter(keys::kNumberOfTimeTheAppWasLaunched, 1);
}

void AdManager::ChangeBtnPosition(GameManagerScript* gms) {
    gameManagerScript = gms;  // a start gift waiting for the board goes ahead
    if (!gms) return;
    const std::pair<engine::Object*, float> places[] = {
        {gms->helpBtn, 190},  {gms->cancelBtn, 190},   {gms->newGameBtn, 190},
        {gms->storeBtn, 190}, {gms->raceBtn, 190},     {gms->tutorialBox, 290},
        {gms->skipFinalAnimationBtn, 340},
    };
    for (const auto& [control, y] : places)
        if (control) control->rect.anchored_position.y = y;
}

void AdManager::OnInterstitialLoaded(const std::string&) {
    // No start gift in the first run after installation (or when that cannot be told).
    const MivraManager* bridge = MivraManager::instance;
    if (!bridge || bridge->firstOpenEver || startInterstitialShown) return;
    // Set before the routine starts, so another loaded message during the wait for a hub cannot
    // start a second gift.
    startInterstitialShown = true;
    start_routine(WaitSceneLoadedAndShowStartInter());
}

engine::Routine AdManager::WaitSceneLoadedAndShowStartInter() {
    // Tested at once, so a hub already registered gets the gift in this frame.
    while (!gameManagerScript) co_await engine::next_frame();
    startGiftHandedOver_ = true;
    gameManagerScript->ShowStartPopUp();
}

void AdManager::ShowStartInterstitial() {
    MivraManager* bridge = MivraManager::instance;
    if (bridge && !bridge->firstOpenEver) bridge->ShowInterstitial();
}

void AdManager::ShowEndGameInterstitial() {
    if (MivraManager* bridge = MivraManager::instance) bridge->ShowInterstitial();
}

void AdManager::PlayRewarded(GameManagerScript* gms, bool isForCHest) {
    gameManagerScript = gms;
    if (MivraManager* bridge = MivraManager::instance) bridge->ShowRewarded();
    rewardedLoaded = false;
    rewardedPlaying = true;
    // An optional that holds false still counts as set, so a win screen video passes the test in
    // OnRewardedCompleted; only an empty one means that nothing is owed.
    rewardOnCompletion_ = isForCHest;
}

void AdManager::RewardedStarted() {
    rewardedLoaded = false;
    rewardedPlaying = true;
}

void AdManager::OnRewardedLoaded(const std::string&) { rewardedLoaded = true; }

void AdManager::OnRewardedClosed(const std::string&) {
    // Closed before it completed: nothing is earned. After completion the reward is already given.
    rewardedPlaying = false;
    rewardOnCompletion_.reset();
}

void AdManager::OnRewardedCompleted(const std::string&) {
    rewardedPlaying = false;
    if (!rewardOnCompletion_) return;  // no video of ours was playing
    const bool chest = *rewardOnCompletion_;
    // Emptied before the grant, so a repeated completed message finds nothing to pay.
    rewardOnCompletion_.reset();
    RewardedFinised(chest);
}

void AdManager::RewardedFinised(bool chestRewarded) {
    GameManagerScript* hub = gameManagerScript.get();
    if (!hub) return;  // its board is gone
    ++rewardsGranted_;
    if (chestRewarded) {
        // The tripled total only feeds the text: 20 coins found are announced as 60. Without
        // lgScript the text is empty and the hub is still called.
        const int total = hub->coinsFound * 3;
        hub->CollectFoundCoinsPop(hub->lgScript ? hub->lgScript->FoundATotal(total) : std::string(), true);
    } else {
        hub->CreditWinVideoCoins();
    }
}
