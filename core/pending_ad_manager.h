#pragma once
// The advertisement flow as the coins, the gifts and the chests ask it, until the advertisement
// feature lands with the real one: no video is ever loaded, so no video offer shows.
#include "engine/scene/component.h"

class GameManagerScript;

class AdManager : public engine::Component {
public:
    // The start gift was collected: an interstitial, unless this is the first run after installation.
    void ShowStartInterstitial();
    // A rewarded video for the win screen's coins (false) or a chest (true); its reward is granted
    // when the video completes.
    void PlayRewarded(GameManagerScript* gms, bool isForCHest);
    bool RewardedAvailable() const { return rewardedLoaded; }

    bool rewardedLoaded = false;  // a rewarded video is ready and none has been played since
};
