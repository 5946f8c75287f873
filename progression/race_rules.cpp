#include "progression/race_rules.h"

#include <algorithm>

namespace race {

int EarnPointsOf(int gameType) {
    switch (gameType) {
        case 0: return 20;
        case 1: return 80;
        case 2: return 40;
        case 3: return 100;
        default: return 0;
    }
}

int TierNamedFor(int total, const Thresholds& thresholds) {
    int tier = 0;
    for (int k = 1; k < kTiers; ++k)
        if (total > thresholds[k]) tier = k;
    return tier;
}

int MilestoneAfter(std::optional<int> stored, int total, const Thresholds& thresholds) {
    if (stored && (*stored < 1 || *stored > kTiers)) stored.reset();
    int v = 0;
    if (stored) {
        v = *stored;
        if (v > 5) return v;
    } else {
        v = 1;
        for (int k = 1; k <= 4; ++k)
            if (total >= thresholds[k]) v = k + 1;
        if (total >= thresholds[5]) return 6;
    }
    if (total > thresholds[v]) ++v;
    return v;
}

TierProgress ProgressToNextTier(int total, const Thresholds& thresholds) {
    const int tier = TierNamedFor(total, thresholds);
    if (tier == kTiers - 1) return {};
    const int from = std::max(thresholds[tier], 0), to = thresholds[tier + 1];
    const int span = std::max(to - from, 0);
    return {std::clamp(total - from, 0, span), span};
}

}  // namespace race
