// Tweens at chosen frames with the fixed delta, UI sounds, and the particles.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/core_sound_manager.h"
#include "core/core_static_move.h"
#include "core/easing.h"
#include "core/particle_ui.h"
#include "engine/audio/audio.h"
#include "engine/platform/random.h"
#include "engine/ui/image.h"
#include "table/core_static_data.h"
#include "tests/engine/world_fixture.h"

namespace {

struct Host : engine::Component {};

class TweenTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        frames(1);  // from here on, the frame delta is the fixed one
        host = engine::world().create("Host")->add_component<Host>();
        canvas = engine::world().create_ui("Canvas", nullptr);
        target = engine::world().create_ui("Target", canvas);
        image = target->add_component<engine::Image>();
    }
    Host* host = nullptr;
    engine::Object* canvas = nullptr;
    engine::Object* target = nullptr;
    engine::Image* image = nullptr;
    static constexpr float dt = static_cast<float>(engine::kFixedDelta);
};

float linear(float x) { return x; }

TEST_F(TweenTest, PositionFollowsTheCurveAndEndsExactly) {
    target->rect.anchored_position = {800, 0};
    host->start_routine(CoreStaticMove::MoveObjectFromAToB(target, {0, 0}, linear, 0.4f));
    EXPECT_FLOAT_EQ(target->rect.anchored_position.x, 800);  // the curve at 0
    frames(6);  // step k runs at the end of frame k
    EXPECT_NEAR(target->rect.anchored_position.x, 800 - 800 * (6 * dt / 0.4f), 1e-3);
    frames(6);
    EXPECT_NEAR(target->rect.anchored_position.x, 400, 1e-3);
    frames(14);
    EXPECT_EQ(target->rect.anchored_position, (engine::Vec2{0, 0}));
}

TEST_F(TweenTest, BounceOvershootsButLandsOnTheTarget) {
    target->rect.anchored_position = {0, 0};
    host->start_routine(CoreStaticMove::MoveObjectFromAToB(target, {-800, 0}, core_easing::LeaveWithBounce(), 0.4f));
    float most_right = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        most_right = std::max(most_right, target->rect.anchored_position.x);
    }
    EXPECT_GT(most_right, 0);  // pulls back first
    EXPECT_EQ(target->rect.anchored_position, (engine::Vec2{-800, 0}));
}

TEST_F(TweenTest, ScaleLandsExactlyOnItsTarget) {
    target->rect.local_scale = {0, 0};
    host->start_routine(CoreStaticMove::ChangeObjectScale(target, 1, core_easing::MoveWithBounce(), 0.3f));
    frames(9);
    EXPECT_NEAR(target->rect.local_scale.x, core_easing::MoveWithBounce()(9 * dt / 0.3f), 1e-4);
    frames(12);
    EXPECT_EQ(target->rect.local_scale, (engine::Vec2{1, 1}));
}

TEST_F(TweenTest, OneLongFrameSetsTheTarget) {
    target->rect.anchored_position = {800, 0};
    host->start_routine(CoreStaticMove::MoveObjectFromAToB(target, {0, 0}, linear, 0.4f));
    host->start_routine(CoreStaticMove::ChangeObjectOpacity(target, true, 0.6f, 0.7f));
    engine::Runtime::instance().step(1.0);
    EXPECT_FLOAT_EQ(image->color.a, 0.6f);  // the second step reached it
    engine::Runtime::instance().step(1.0);
    EXPECT_EQ(target->rect.anchored_position, (engine::Vec2{0, 0}));
}

TEST_F(TweenTest, FadeInStartsAtZeroAndReachesItsAlpha) {
    image->color = {0.2f, 0.3f, 0.4f, 1};
    target->set_active(false);
    host->start_routine(CoreStaticMove::ChangeObjectOpacity(target, true, 0.6f, 0.7f));
    EXPECT_TRUE(target->active_self());
    EXPECT_NEAR(image->color.a, 0.6f * (dt / 0.7f), 1e-5);  // first step already taken
    frames(10);
    EXPECT_GT(image->color.a, 0.45f);  // quick at first
    frames(35);
    EXPECT_FLOAT_EQ(image->color.a, 0.6f);
    EXPECT_FLOAT_EQ(image->color.r, 0.2f);
    EXPECT_TRUE(target->active_self());
}

TEST_F(TweenTest, FadeOutHidesAtTheEnd) {
    image->color.a = 0.6f;
    host->start_routine(CoreStaticMove::ChangeObjectOpacity(target, false, 0, 0.7f));
    frames(40);
    EXPECT_TRUE(target->active_self());
    frames(5);
    EXPECT_EQ(image->color.a, 0);
    EXPECT_FALSE(target->active_self());
}

TEST_F(TweenTest, AnOlderFadeOutNeverHidesWhatANewerFadeShows) {
    image->color.a = 0.6f;
    host->start_routine(CoreStaticMove::ChangeObjectOpacity(target, false, 0, 0.7f));
    frames(20);
    host->start_routine(CoreStaticMove::ChangeObjectOpacity(target, true, 0.6f, 0.7f));
    frames(90);
    EXPECT_TRUE(target->active_self());
    EXPECT_FLOAT_EQ(image->color.a, 0.6f);
}

class SoundTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (const char* n : {"woosh", "poop", "pop"}) {
            auto c = std::make_shared<engine::AudioClip>();
            c->name = n;
            c->samples.assign(4410, 0);
            clips.push_back(c);
        }
        engine::Object* o = engine::world().create("Sounds");
        o->add_component<engine::AudioSource>();
        sm = o->add_component<CoreSoundManager>();
        sm->woosh = clips[0];
        sm->poop = clips[1];
        sm->pop = clips[2];
        frames(1);
        CoreStaticData::hasSound = true;
        engine::recording_audio().clear();
    }
    void TearDown() override {
        CoreStaticData::ResetForTests();
        WorldTest::TearDown();
    }
    std::vector<std::string> played() {
        std::vector<std::string> out;
        for (auto& p : engine::recording_audio().log) out.push_back(p.clip);
        return out;
    }
    std::vector<engine::AudioClipRef> clips;
    CoreSoundManager* sm = nullptr;
};

TEST_F(SoundTest, ExactNamesChooseTheClipOthersReplayTheLast) {
    EXPECT_EQ(CoreSoundManager::Instance(), sm);
    sm->PlaySound("open");
    sm->PlaySound("OPEN");
    sm->PlaySound("close");
    sm->PlaySound("");
    sm->PlaySound("start");
    EXPECT_EQ(played(), (std::vector<std::string>{"woosh", "woosh", "poop", "poop", "pop"}));
    for (auto& p : engine::recording_audio().log) EXPECT_FLOAT_EQ(p.volume, 0.2f);
}

TEST_F(SoundTest, SoundOffChangesNothing) {
    sm->PlaySound("open");
    CoreStaticData::hasSound = false;
    sm->PlaySound("close");
    EXPECT_EQ(sm->AS->clip, clips[0]);
    EXPECT_EQ(played(), (std::vector<std::string>{"woosh"}));
}

// Particles: a root, a dot and a core.
engine::Object* MakeParticle(engine::World& w, engine::Object* parent) {
    engine::Object* root = w.create_ui("Particle", parent);
    engine::Object* dot = w.create_ui("Dot", root);
    dot->rect.size_delta = {1, 1};
    dot->add_component<engine::Image>();
    w.create_ui("Core", dot);
    return root;
}

class ParticleTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::random().seed(7);
        frames(1);
        host = engine::world().create_ui("Star", nullptr);
        engine::world().create_ui("Aura", host);
        engine::Object* em = engine::world().create_ui("Emitter", host);
        ps = em->add_component<ParticleUI>();
        ps->particle = MakeParticle;
    }
    std::vector<engine::Object*> particles() {
        std::vector<engine::Object*> out;
        for (auto& c : host->children())
            if (c->name == "Particle" && !c->destroyed()) out.push_back(c.get());
        return out;
    }
    engine::Object* host = nullptr;
    ParticleUI* ps = nullptr;
};

TEST_F(ParticleTest, BurstBeforeTheStartStepGoesFirstAmongTheHostsChildren) {
    ps->StarsBurstEmitter(3, 30);
    ASSERT_EQ(particles().size(), 30u);
    EXPECT_EQ(host->child(0)->name, "Particle");
    EXPECT_EQ(host->child(30)->name, "Aura");
    engine::Image* img = particles()[0]->find_child("Dot")->get_component<engine::Image>();
    EXPECT_EQ(img->color, ps->golden);
    frames(60 * 3 + 2);
    EXPECT_TRUE(particles().empty());
    ps->StarsBurstEmitter(3, 0);
    frames(1);
    EXPECT_TRUE(particles().empty());
}

TEST_F(ParticleTest, TypeOneFliesStraightUpAndShrinksToNothing) {
    ps->StarsBurstEmitter(1, 5);
    frames(60);
    for (engine::Object* p : particles()) {
        EXPECT_FLOAT_EQ(p->rect.local_rotation, 90);
        engine::Object* dot = p->find_child("Dot");
        const float travelled = dot->rect.anchored_position.x;
        EXPECT_GE(travelled, 120 * 0.99f);
        EXPECT_LE(travelled, 150 * 1.02f);
        EXPECT_LE(std::abs(dot->rect.anchored_position.y), 50);
    }
    frames(60);
    for (engine::Object* p : particles()) EXPECT_NEAR(p->find_child("Dot")->rect.local_scale.x, 0, 1.0f);
    frames(3);
    EXPECT_TRUE(particles().empty());
}

TEST_F(ParticleTest, AnUnknownTypeIsAStillWhiteDotOfScaleZero) {
    ps->StarsBurstEmitter(9, 1);
    frames(30);
    ASSERT_EQ(particles().size(), 1u);
    engine::Object* dot = particles()[0]->find_child("Dot");
    EXPECT_EQ(dot->rect.local_scale.x, 0);
    EXPECT_EQ(dot->rect.anchored_position, (engine::Vec2{0, 0}));
    EXPECT_EQ(dot->get_component<engine::Image>()->color, ps->white);
    frames(95);
    EXPECT_TRUE(particles().empty());
}

TEST_F(ParticleTest, SlowdownStopsAParticleInOneLongFrame) {
    ps->StarsBurstEmitter(4, 1);
    engine::Object* dot = particles()[0]->find_child("Dot");
    engine::Runtime::instance().step(0.8);
    const float x = dot->rect.anchored_position.x;
    frames(5);
    EXPECT_FLOAT_EQ(dot->rect.anchored_position.x, x);
}

// A burst flies out over the whole circle: each dot lies where its particle's direction points,
// so the dots of one burst reach every quarter around the emitter.
TEST_F(ParticleTest, ABurstSpreadsOverTheFullCircle) {
    ps->StarsBurstEmitter(3, 30);
    frames(20);
    const engine::Rect e = ps->object().rect.world_rect();
    const engine::Vec2 from{e.x + e.w / 2, e.y + e.h / 2};
    std::set<int> quarters;
    for (engine::Object* p : particles()) {
        const engine::Rect d = p->find_child("Dot")->rect.world_rect();
        const engine::Vec2 at{d.x + d.w / 2 - from.x, d.y + d.h / 2 - from.y};
        const float turn = p->rect.local_rotation * 3.14159265f / 180;
        const float travelled = std::hypot(at.x, at.y);
        ASSERT_GT(travelled, 50);
        EXPECT_NEAR(at.x / travelled, std::cos(turn), 1e-3);
        EXPECT_NEAR(at.y / travelled, std::sin(turn), 1e-3);
        quarters.insert((at.x >= 0 ? 0 : 1) + (at.y >= 0 ? 0 : 2));
    }
    EXPECT_EQ(quarters.size(), 4u);
}

}  // namespace
