#pragma once
// The race's fixed rules: the points of a win, the tier the race screen names and the
// milestone counter that follows the total through the tiers.
#include <array>
#include <optional>

namespace race {

inline constexpr int kTiers = 6;
// Tier k's threshold in race points; tier 0 has none (-1).
using Thresholds = std::array<int, kTiers>;

// Race points of a win: 20, 80, 40 or 100 for game types 0 to 3; 0 for any other value.
int EarnPointsOf(int gameType);

// The tier the race screen names: the last one whose threshold the total is above. The test
// is strict, so exactly 100 points still name tier 0 (the store unlocks at or above).
int TierNamedFor(int total, const Thresholds& thresholds);

// The milestone counter ("raceMsgSent", 1 to 6) after one board start, from its stored value
// (nullopt when absent). A new counter catches up with every tier reached at once; after
// that it moves up at most one tier per start, when the total is above the next threshold.
// A stored value outside 1 to 6 counts as absent.
int MilestoneAfter(std::optional<int> stored, int total, const Thresholds& thresholds);

// How far the total has come from the named tier towards the next one: the points gained
// since the named tier's threshold and the points that tier spans (both 0 past the last tier).
struct TierProgress {
    int gained = 0;
    int span = 0;
};
TierProgress ProgressToNextTier(int total, const Thresholds& thresholds);

}  // namespace race
