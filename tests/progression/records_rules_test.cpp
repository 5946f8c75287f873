// The fixed rules behind the statistics, race and daily-challenge screens: shares and bars,
// "m : ss", stored counts, the race tiers and the milestone counter.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "engine/platform/json.h"
#include "engine/scene/world.h"
#include "progression/race_rules.h"
#include "progression/records_values.h"

namespace {

struct ShareCase {
    const char* name;
    // whole may be zero and part may be negative or larger than whole; the table expects a bounded
    // percentage for each of these.
    int part, whole, percent;
};
void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }

// Single precision, nearest integer, halves to the even one; never outside 0..100.
const ShareCase kShareCases[] = {
    {"OneOfEightIs12", 1, 8, 12},          // 12.5
    {"SevenOfEightIs88", 7, 8, 88},        // 87.5
    {"OneOfFortyIs2", 1, 40, 2},           // 2.5
    {"ThreeOfFortyIs8", 3, 40, 8},         // 7.5
    {"ThreeOf31Is10", 3, 31, 10},          // 9.68
    {"AllIs100", 30, 30, 100},
    {"NothingOfNothingIs0", 0, 0, 0},
    {"AnyOfNothingIs0", 5, 0, 0},
    {"MoreThanTheWholeIs100", 31, 30, 100},
    {"BelowZeroIs0", -3, 10, 0},
};

class Share : public testing::TestWithParam<ShareCase> {};

// The exact halves show the rounding rule: 12.5 goes down to 12 and 87.5 up to 88, both even.
// Rounding halves upward would give 13 and 3 for the first and third rows.
TEST_P(Share, IsAWholePercentage) {
    const ShareCase& c = GetParam();
    EXPECT_EQ(records::PercentOf(c.part, c.whole), c.percent);
}

INSTANTIATE_TEST_SUITE_P(Cases, Share, testing::ValuesIn(kShareCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Widths are the percentage of the full width: 3 % of 300 is 9, raised to the minimum of 40, and
// 50 % is 150. Zero is exempt from the minimum, so the bar is hidden with width 0. The height of
// 26 must not change.
TEST(PercentageBar, IsHiddenAtZeroAndAtLeast40Wide) {
    engine::World& w = engine::world();
    engine::Object* bar = w.create_ui("Bar", nullptr);
    bar->rect.size_delta = {300, 26};
    records::ShowPercentageBar(bar, 3, 300);  // 9 wide would not be seen
    EXPECT_TRUE(bar->active_self());
    EXPECT_FLOAT_EQ(bar->rect.size_delta.x, 40);
    records::ShowPercentageBar(bar, 50, 300);
    EXPECT_FLOAT_EQ(bar->rect.size_delta.x, 150);
    EXPECT_FLOAT_EQ(bar->rect.size_delta.y, 26);
    records::ShowPercentageBar(bar, 0, 300);
    EXPECT_FALSE(bar->active_self());
    EXPECT_FLOAT_EQ(bar->rect.size_delta.x, 0);
    // The world is shared by the whole test program, so the bar is removed before another test
    // runs.
    w.clear();
}

// 187 seconds are 3 minutes and 7 seconds, so only the 7 gets a leading zero. A negative time
// reads as zero.
TEST(MinutesSeconds, PadsTheSecondsOnly) {
    EXPECT_EQ(records::MinutesSecondsText(187), "3 : 07");
    EXPECT_EQ(records::MinutesSecondsText(59), "0 : 59");
    EXPECT_EQ(records::MinutesSecondsText(600), "10 : 00");
    EXPECT_EQ(records::MinutesSecondsText(0), "0 : 00");
    EXPECT_EQ(records::MinutesSecondsText(-5), "0 : 00");
}

TEST(StoredCount, ReadsOnlyCountsAndStopsAtTheLargestInt) {
    // The entries mix usable and unusable values: "4" is accepted as a number and 2.9 is cut to 2,
    // while text, an object and null count as 0.
    const engine::Json a = engine::parse_json(R"([3, "4", -2, "x", {}, null, 2.9])");
    EXPECT_EQ(records::StoredCount(a, 0), 3);
    EXPECT_EQ(records::StoredCount(a, 1), 4);
    EXPECT_EQ(records::StoredCount(a, 2), 0);  // a count below zero
    EXPECT_EQ(records::StoredCount(a, 3), 0);
    EXPECT_EQ(records::StoredCount(a, 4), 0);
    EXPECT_EQ(records::StoredCount(a, 5), 0);
    EXPECT_EQ(records::StoredCount(a, 6), 2);
    EXPECT_EQ(records::StoredCount(a, 7), 0);  // past the end
    EXPECT_EQ(records::StoredCount(engine::parse_json("{}"), 0), 0);
    const int most = std::numeric_limits<int>::max();
    EXPECT_EQ(records::AddCapped(most, 1), most);
    // Close to the limit but still below it, the sum is exact: -5 + 3 leaves 2 short of the
    // maximum.
    EXPECT_EQ(records::AddCapped(most - 5, 3), most - 2);
}

// The index is the tier. The first entry is -1 so that a total of 0 already lies above it and
// belongs to tier 0.
const race::Thresholds kTiers = {-1, 100, 250, 500, 800, 1200};

// Above is strict: 250 is still tier 1 and 251 is tier 2. A total of -40 lies above no threshold
// and falls back to tier 0.
TEST(RaceTier, IsTheLastThresholdTheTotalIsAbove) {
    const struct {
        int total, tier;
    } cases[] = {{0, 0}, {100, 0}, {101, 1}, {250, 1}, {251, 2}, {500, 2}, {799, 3}, {801, 4},
                 {1200, 4}, {1201, 5}, {-40, 0}};
    for (const auto& c : cases) EXPECT_EQ(race::TierNamedFor(c.total, kTiers), c.tier) << c.total << " points";
}

// 320 lies above 250, so 70 points are gained of the 250 that lead to 500. Tier 0 is measured from
// 0 and not from its entry of -1, which makes its span 100. Past the last tier the span is 0, so a
// caller must not divide by it.
TEST(RaceTier, ProgressRunsFromTheNamedTierToTheNext) {
    EXPECT_EQ(race::ProgressToNextTier(0, kTiers).span, 100);
    EXPECT_EQ(race::ProgressToNextTier(100, kTiers).gained, 100);  // still tier 0, the bar full
    const race::TierProgress p = race::ProgressToNextTier(320, kTiers);
    EXPECT_EQ(p.gained, 70);
    EXPECT_EQ(p.span, 250);
    EXPECT_EQ(race::ProgressToNextTier(5000, kTiers).span, 0);  // past the last tier
}

struct MilestoneCase {
    const char* name;
    std::optional<int> stored;
    int total, after;
};
void PrintTo(const MilestoneCase& c, std::ostream* os) { *os << c.name; }

// A new counter counts the thresholds reached, equality included: 100 gives 2 and 1200 gives 6. A
// stored counter moves at most one step, and only when the total is above the next threshold, so 4
// stays at 800 and moves at 801. Stored values outside 1 to 6 are treated as absent and counted
// anew.
const MilestoneCase kMilestoneCases[] = {
    {"NewCounterAtZero", std::nullopt, 0, 1},
    {"NewCounterCatchesUpTo300", std::nullopt, 300, 3},
    {"NewCounterAtExactly100", std::nullopt, 100, 2},
    {"NewCounterAt1200", std::nullopt, 1200, 6},
    {"ThreeMovesToFourAbove500", 3, 520, 4},
    {"FourStaysUpTo800", 4, 800, 4},
    {"FourMovesToFiveAbove800", 4, 801, 5},
    {"OneTierPerStartOnly", 1, 5000, 2},
    {"SixIsTheLast", 6, 5000, 6},
    {"ZeroCountsAsAbsent", 0, 300, 3},
    {"NegativeCountsAsAbsent", -7, 0, 1},
    {"SevenCountsAsAbsent", 7, 520, 4},
};

class Milestone : public testing::TestWithParam<MilestoneCase> {};

TEST_P(Milestone, FollowsTheTotalThroughTheTiers) {
    const MilestoneCase& c = GetParam();
    EXPECT_EQ(race::MilestoneAfter(c.stored, c.total, kTiers), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Milestone, testing::ValuesIn(kMilestoneCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
