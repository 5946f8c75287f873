// Empty until the advertisement flow fills them.
#include "core/pending_ads.h"

void AdManager::ShowEndGameInterstitial() {}
void AdManager::PlayRewarded(GameManagerScript* /*gms*/, bool /*isForCHest*/) {}
bool AdManager::RewardedAvailable() const { return false; }
