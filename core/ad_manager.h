#pragma once
// The advertisement flow: when the game asks the plugin (through MivraManager) for an
// advertisement, what a rewarded video earns, the start gift of each run after the first, and
// the launch counter. One instance lives for the whole process, on a scene object that survives
// every load; a second copy removes itself.
#include <optional>
#include <string>

#include "core/scene_ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

class GameManagerScript;

class AdManager : public engine::Component {
public:
    void on_create() override;
    void on_destroy() override;

    // Calls from the game.
    // Every board start: registers the hub and places the board's bottom controls.
    void ChangeBtnPosition(GameManagerScript* gms);
    // The start gift was collected: an interstitial, unless this is the first run after installation.
    void ShowStartInterstitial();
    // A finished game is left: an interstitial, whether one shows being the plugin's affair.
    void ShowEndGameInterstitial();
    // A rewarded video for the win screen's coins (false) or a chest (true). The reward is granted
    // when the plugin reports the video completed; a video closed before that earns nothing.
    void PlayRewarded(GameManagerScript* gms, bool isForCHest);
    bool RewardedAvailable() const { return rewardedLoaded; }
    bool RewardedIsPlaying() const { return rewardedPlaying; }

    // The plugin's callbacks (their text is not used).
    void OnInterstitialLoaded(const std::string& data);
    void OnRewardedLoaded(const std::string& data);
    void OnRewardedClosed(const std::string& data);
    void OnRewardedCompleted(const std::string& data);
    // Not called by the game.
    void RewardedStarted();

    // The grant of a completed rewarded video.
    void RewardedFinised(bool chestRewarded);

    static inline AdManager* instance = nullptr;
    bool startInterstitialShown = false;          // the start gift was requested in this process
    SceneRef<GameManagerScript> gameManagerScript;  // the hub of the last board start; none once its scene is gone
    bool rewardedLoaded = false;                  // a rewarded video is ready and none has been played since
    bool rewardedPlaying = false;                 // started, and not yet reported closed or completed

    // What this process has handed to the board so far; nothing in the game depends on them.
    bool StartGiftHandedOver() const { return startGiftHandedOver_; }
    int RewardsGranted() const { return rewardsGranted_; }

private:
    void CountNumberOfTimesTheApplicationWasLaunched();
    engine::Routine WaitSceneLoadedAndShowStartInter();
    // What the video now playing earns when it completes: the chest (true) or the win screen (false).
    std::optional<bool> rewardOnCompletion_;
    bool startGiftHandedOver_ = false;
    int rewardsGranted_ = 0;
};
