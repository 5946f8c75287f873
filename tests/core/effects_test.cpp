// The decorative effects' motions at chosen times, with straight-line curves so that each formula
// can be read off, and what each does with scene data that is short.
#include <gtest/gtest.h>

#include "core/effects/arrow_bounce.h"
#include "core/effects/sales_rock.h"
#include "core/effects/shake_gift.h"
#include "core/effects/shiny_star.h"
#include "core/effects/spin_rays.h"
#include "core/effects/spin_shine_wheel.h"
#include "core/effects/wiggle_daily_task.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/engine/world_fixture.h"

namespace {

const engine::AnimationCurveFn kLine = [](float x) { return x; };

class EffectsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas_ = engine::world().create_ui("Canvas", nullptr);
        canvas_->add_component<engine::Canvas>();
    }
    engine::Object* Element(engine::Vec2 at = {10, 20}, engine::Vec2 size = {100, 100}) {
        engine::Object* o = engine::world().create_ui("Element", canvas_);
        o->rect.anchored_position = at;
        o->rect.size_delta = size;
        return o;
    }
    // Runs frames until `seconds` of time have passed since the fixture started.
    static void Until(double seconds) {
        while (engine::Time::since_start() + 1e-9 < seconds) frames(1);
    }
    engine::Object* canvas_ = nullptr;
};

TEST_F(EffectsTest, ArrowBounceComesDownFromAboveItsRestPlaceThenJumpsBack) {
    engine::Object* arrow = Element({10, 20});
    arrow->add_component<ArrowBounce>()->ac = kLine;
    const struct {
        double at;
        float y;
    } table[] = {{1 / 60.0, 20 + 150 - 150 * (1 / 60.0f) / 1.2f}, {0.3, 20 + 112.5f}, {0.6, 20 + 75}, {1.1, 20 + 12.5f}};
    for (const auto& row : table) {
        Until(row.at);
        EXPECT_NEAR(arrow->rect.anchored_position.y, row.y, 0.05) << row.at;
        EXPECT_EQ(arrow->rect.anchored_position.x, 10);
    }
    Until(1.19);
    EXPECT_LT(arrow->rect.anchored_position.y, 22);
    Until(1.25);
    EXPECT_GT(arrow->rect.anchored_position.y, 160) << "back up after the period";

    engine::Object* other = Element({0, 0});
    auto* given = other->add_component<ArrowBounce>();
    given->ac = kLine;
    given->SetPosition(-50, 300);  // before its first frame: wins over its own place
    frames(1);
    EXPECT_EQ(given->initPos, (engine::Vec2{-50, 300}));
    EXPECT_EQ(other->rect.anchored_position.x, -50);
}

TEST_F(EffectsTest, SalesRockSwingsFromFiveToMinusFiveAndBack) {
    engine::Object* tag = Element();
    tag->add_component<SalesRock>()->ac = kLine;
    const struct {
        double at;
        float angle;
    } table[] = {{0.3, 4}, {1.5, 0}, {2.7, -4}, {3.6, -3}, {4.5, 0}, {5.7, 4}, {6.3, 5 - 10 * 0.3f / 3}};
    for (const auto& row : table) {
        Until(row.at);
        EXPECT_NEAR(tag->rect.local_rotation, row.angle, 0.05) << row.at;
    }
}

TEST_F(EffectsTest, ShakeGiftShakesAroundItsRestPlaceUntilStopped) {
    engine::Object* gift = Element({10, 20});
    auto* shake = gift->add_component<ShakeGift>();
    shake->ac_scale = kLine;
    frames(1);
    EXPECT_EQ(gift->rect.anchored_position, (engine::Vec2{10, 20})) << "still until the scene starts it";
    shake->start_routine(shake->Shake());
    EXPECT_TRUE(shake->isShaking);
    Until(0.05);
    // Its first step in the call, then two frames: t = 3/60 s, half the period.
    EXPECT_NEAR(gift->rect.anchored_position.x, 10 + 5 * 0.5f, 0.01);
    EXPECT_NEAR(gift->rect.anchored_position.y, 20 + 3 * 0.5f, 0.01);
    Until(0.5);
    const engine::Vec2 stopped = gift->rect.anchored_position;
    EXPECT_GE(stopped.x, 10);
    EXPECT_LE(stopped.x, 15);
    shake->isShaking = false;
    Until(1);
    EXPECT_EQ(gift->rect.anchored_position, stopped) << "left where it was";
}

TEST_F(EffectsTest, ShinyStarWaitsItsDelayThenSweepsEveryFourSeconds) {
    engine::Object* star = Element({0, 0}, {200, 200});
    engine::Object* band = engine::world().create_ui("Band", star);
    band->rect.anchored_position = {0, 500};
    star->add_component<ShinyStar>()->delay = 2;
    Until(1.99);
    EXPECT_EQ(band->rect.anchored_position.y, 500) << "no movement during the delay";
    Until(2.25);
    EXPECT_NEAR(band->rect.anchored_position.y, 130 - 400 * 0.25f, 400 / 60.0f + 0.1f);
    Until(3.5);
    const float passed = band->rect.anchored_position.y;
    EXPECT_LT(passed, -130);
    Until(5.9);
    EXPECT_EQ(band->rect.anchored_position.y, passed) << "it stands still until the next step";
    Until(6.2);
    EXPECT_GT(band->rect.anchored_position.y, 0) << "started again from the top";

    // Without a band there is nothing to move.
    engine::Object* bare = Element();
    bare->add_component<ShinyStar>()->delay = 0;
    frames(30);
    EXPECT_EQ(bare->rect.anchored_position, (engine::Vec2{10, 20}));
}

TEST_F(EffectsTest, SpinRaysTurnTenDegreesASecondWhileSpinning) {
    engine::Object* rays = Element();
    auto* spin = rays->add_component<SpinRays>();
    frames(1);
    spin->start_routine(spin->Spin());
    frames(179);
    EXPECT_NEAR(rays->rect.local_rotation, 30, 0.05);
    spin->isSpinning = false;
    frames(60);
    EXPECT_NEAR(rays->rect.local_rotation, 30, 0.05) << "the next frame finds it cleared and ends";
}

class ShineWheelTest : public EffectsTest {
protected:
    SpinShineWheel* Wheel(int colours) {
        wheel_ = Element({0, 0}, {100, 80});
        shine_ = engine::world().create_ui("Shine", wheel_);
        shine_->add_component<engine::Image>();
        auto* w = wheel_->add_component<SpinShineWheel>();
        w->rectShine = shine_;
        w->jump = w->squeeze = kLine;
        for (int k = 0; k < colours; ++k) w->colors.push_back({k / 10.0f, 0, 1, 1});
        return w;
    }
    engine::Color ShineColour() const { return shine_->get_component<engine::Image>()->color; }
    engine::Object* wheel_ = nullptr;
    engine::Object* shine_ = nullptr;
};

TEST_F(ShineWheelTest, TheShineStepsThroughTenSlotsAndTheWheelHops) {
    SpinShineWheel* w = Wheel(10);
    frames(1);
    EXPECT_EQ(w->colors[3], (engine::Color{(0.3f + 1) / 2, 0.5f, 1, 0.75f})) << "half-way to white, three-quarters opaque";
    while (w->i == 0) frames(1);
    EXPECT_EQ(w->i, 1) << "slot 1 comes first";
    EXPECT_FLOAT_EQ(shine_->rect.local_rotation, -36);
    EXPECT_EQ(ShineColour(), w->colors[1]);
    while (w->i != 9) frames(1);
    while (w->i == 9) frames(1);
    EXPECT_EQ(w->i, 0) << "after slot 9";
    EXPECT_FLOAT_EQ(shine_->rect.local_rotation, 0);
    EXPECT_EQ(ShineColour(), w->colors[0]);
    const double turn = engine::Time::since_start();
    EXPECT_NEAR(turn, 2, 10 / 60.0 + 0.01) << "a full turn in about two seconds";

    // The hop: with straight-line curves, half-way through its first second it is half squeezed.
    w->t2 = 0.5f - 1 / 60.0f;
    frames(1);
    EXPECT_NEAR(wheel_->rect.local_scale.y, 0.5f, 1e-4);
    EXPECT_NEAR(wheel_->rect.anchored_position.y, 40 * 0.5f - 0.5f * 80, 1e-3);
    w->t2 = 1.2f;
    const engine::Vec2 resting = wheel_->rect.anchored_position;
    frames(1);
    EXPECT_EQ(wheel_->rect.anchored_position, resting) << "the second half of the cycle rests";

    w->isActive = false;
    frames(1);
    EXPECT_FALSE(shine_->active_self());
    EXPECT_EQ(wheel_->rect.anchored_position, (engine::Vec2{0, 0}));
    EXPECT_EQ(wheel_->rect.local_scale, (engine::Vec2{1, 1}));
}

TEST_F(ShineWheelTest, FewerThanTenColoursLeaveTheWheelStill) {
    SpinShineWheel* w = Wheel(9);
    frames(120);
    EXPECT_EQ(w->i, 0);
    EXPECT_EQ(shine_->rect.local_rotation, 0);
    EXPECT_EQ(wheel_->rect.local_scale, (engine::Vec2{1, 1}));
    EXPECT_TRUE(shine_->active_self());
    SpinShineWheel* without = Wheel(10);
    without->rectShine = nullptr;
    frames(120);
    EXPECT_EQ(without->i, 0);
}

TEST_F(EffectsTest, WiggleDailyTaskRestsThenPulsesThenRocks) {
    engine::Object* task = Element();
    auto* wiggle = task->add_component<WiggleDailyTask>();
    wiggle->ac_scale = wiggle->ac_rot = kLine;
    Until(0.95);
    EXPECT_EQ(task->rect.local_scale, (engine::Vec2{1, 1}));
    EXPECT_EQ(task->rect.local_rotation, 0);
    Until(1.5);
    EXPECT_NEAR(task->rect.local_scale.x, 1.1f, 0.01);
    Until(3);
    EXPECT_NEAR(task->rect.local_rotation, 2.5f, 0.05);
    const engine::Vec2 scale = task->rect.local_scale;
    const float angle = task->rect.local_rotation;
    Until(4.9);  // the next cycle's first second
    const float heldAngle = task->rect.local_rotation;
    EXPECT_EQ(task->rect.local_scale, scale);
    Until(4.95);
    EXPECT_EQ(task->rect.local_rotation, heldAngle) << "holds still in the first second of a cycle";
    EXPECT_GT(heldAngle, angle);
}

}  // namespace
