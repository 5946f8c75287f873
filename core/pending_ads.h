#pragma once
// The advertisement flow as the end of a game calls it, before the flow is in: no video is
// ever available and nothing is shown.
class GameManagerScript;

class AdManager {
public:
    void ShowEndGameInterstitial();
    void PlayRewarded(GameManagerScript* gms, bool isForCHest);
    bool RewardedAvailable() const;
};
