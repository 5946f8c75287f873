// Until the advertisement feature lands, there is no video to play and no interstitial to show.
// Filled by the advertisement feature.
#include "core/pending_ad_manager.h"

void AdManager::ShowStartInterstitial() {}
void AdManager::PlayRewarded(GameManagerScript*, bool) {}
