#include "engine/ui/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, EvaluatesHermiteBetweenKeysAndHoldsOutside) {
    const AnimationCurve linear = AnimationCurve::linear(0, 0, 2, 4);
    const AnimationCurve ease = AnimationCurve::ease_in_out(0, 0, 1, 1);
    // Overshoots past 1 and settles, as a bounce curve does.
    const AnimationCurve bounce{{0, 0, 0, 3}, {1, 1, 0, 0}};
    struct Case {
        const AnimationCurve* curve;
        float t, want;
    };
    const Case cases[] = {
        {&linear, 0, 0},       {&linear, 0.5f, 1},    {&linear, 1, 2},       {&linear, 2, 4},
        {&linear, -1, 0},      {&linear, 3, 4},  // held outside the keys
        {&ease, 0.5f, 0.5f},   {&ease, 0.25f, 0.15625f}, {&ease, 0.75f, 0.84375f}, {&ease, 1.5f, 1},
        // s = 0.5: h10 = 0.125 (times the out tangent 3), h01 = 0.5.
        {&bounce, 0.5f, 0.875f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->evaluate(c.t), c.want, 1e-5) << "t=" << c.t;
    // s = 0.8: h10 = 0.032 (times the out tangent 3), h01 = 0.896.
    EXPECT_NEAR(bounce(0.8f), 3 * 0.032f + 0.896f, 1e-5);
    EXPECT_GT(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}})(0.5f), 1.0f);
}

TEST(AnimationCurve, KeysStayInTimeOrderAndEdgeCasesHold) {
    AnimationCurve c;
    EXPECT_EQ(c.evaluate(0.3f), 0) << "no keys";
    c.add_key({1, 10, 0, 0});
    EXPECT_EQ(c.evaluate(-5), 10) << "one key";
    EXPECT_EQ(c.evaluate(5), 10);
    c.add_key({0, 0, 0, 0});
    c.add_key({0.5f, 5, 0, 0});
    c.add_key({0.5f, 6, 0, 0});  // replaces the key at the same time
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_EQ(c.keys()[0].time, 0);
    EXPECT_EQ(c.keys()[1].value, 6);
    EXPECT_EQ(c.evaluate(0.5f), 6);
    // An infinite tangent steps: the left key's value holds until the next key.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step{{0, 1, 0, inf}, {1, 2, inf, 0}};
    EXPECT_EQ(step.evaluate(0.99f), 1);
    EXPECT_EQ(step.evaluate(1), 2);
    EXPECT_EQ(AnimationCurve::constant(0, 1, 7).evaluate(0.4f), 7);
    EXPECT_EQ(AnimationCurve::linear(0, 0, 1, 1).evaluate(std::nanf("")), 0) << "NaN time reads as the start";
}

}  // namespace
