// The win stars: one pulse, one burst and one aura per star, half a second apart.
#include <gtest/gtest.h>

#include "core/core_board.h"
#include "core/easing.h"
#include "core/effects/shiny_star.h"
#include "core/particle_ui.h"
#include "engine/platform/random.h"
#include "engine/ui/image.h"
#include "tests/engine/world_fixture.h"

namespace {

engine::Object* MakeDot(engine::World& w, engine::Object* parent) {
    engine::Object* root = w.create_ui("Particle", parent);
    w.create_ui("Dot", root)->add_component<engine::Image>();
    return root;
}

class StarsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::random().seed(3);
        frames(1);
        engine::Object* canvas = engine::world().create_ui("CoreCanvas", nullptr);
        board = canvas->add_component<CoreBoard>();
        board->StarWinSmash = core_easing::StarWinSmash();
        board->bigShinyStar = [](engine::World& w, engine::Object* parent) {
            engine::Object* s = w.create_ui("BigShinyStar", parent);
            s->add_component<engine::Image>();
            s->add_component<ShinyStar>();
            return s;
        };
        board->emitterTemplate = [](engine::World& w, engine::Object* parent) {
            engine::Object* e = w.create_ui("Emitter", parent);
            e->add_component<ParticleUI>()->particle = MakeDot;
            return e;
        };
        for (int i = 0; i < 3; ++i) {
            engine::Object* star = engine::world().create_ui("Star" + std::to_string(i), canvas);
            star->add_component<engine::Image>();
            board->winStars.push_back(star);
        }
    }
    int Count(engine::Object* star, const std::string& name) {
        int n = 0;
        for (auto& c : star->children())
            if (c->name == name && !c->destroyed()) ++n;
        return n;
    }
    CoreBoard* board = nullptr;
};

TEST_F(StarsTest, NoStarEndsAtOnce) {
    auto h = board->start_routine(board->DisplayStars(0));
    EXPECT_FALSE(h.running());
    EXPECT_EQ(board->winStars[0]->child_count(), 0u);
}

TEST_F(StarsTest, MoreStarsThanTheScreenHoldsPlaysThoseItHolds) {
    auto h = board->start_routine(board->DisplayStars(5));
    frames(60 * 2);
    EXPECT_FALSE(h.running());
    for (engine::Object* star : board->winStars) EXPECT_EQ(Count(star, "Emitter"), 1);
}

TEST_F(StarsTest, StarsPlayInTurnWithOneBurstEach) {
    auto h = board->start_routine(board->DisplayStars(2));
    engine::Object* first = board->winStars[0];
    engine::Object* second = board->winStars[1];
    EXPECT_EQ(Count(first, "Star0"), 1);  // the aura copy
    EXPECT_EQ(Count(first, "BigShinyStar"), 1);
    EXPECT_EQ(Count(second, "BigShinyStar"), 0);
    frames(22);
    EXPECT_EQ(Count(first, "Emitter"), 0);
    frames(2);  // past 0.4 s
    EXPECT_EQ(Count(first, "Emitter"), 1);
    EXPECT_EQ(Count(first, "Particle"), 30);
    EXPECT_EQ(first->child(0)->name, "Particle");  // beneath the aura and the shiny star
    frames(6);  // past 0.5 s: the next star starts
    EXPECT_EQ(Count(second, "BigShinyStar"), 1);
    frames(60);
    EXPECT_FALSE(h.running());
    EXPECT_EQ(Count(first, "Emitter"), 1);
    EXPECT_EQ(Count(first, "Star0"), 0);  // the aura expanded and went
    engine::Object* shiny = first->find_child("BigShinyStar");
    EXPECT_NEAR(shiny->rect.size_delta.x, 200 - 60 * core_easing::StarWinSmash()(1), 2);
    EXPECT_FLOAT_EQ(shiny->get_component<engine::Image>()->color.a, 1);
}

TEST_F(StarsTest, EachShinyStarSweepsAFewTenthsOfASecondSoonerThanTheOneBefore) {
    board->start_routine(board->DisplayStars(3));
    frames(60 * 2);
    float delays[3];
    for (int i = 0; i < 3; ++i) delays[i] = board->winStars[i]->find_child("BigShinyStar")->get_component<ShinyStar>()->delay;
    EXPECT_FLOAT_EQ(delays[0], 2);
    EXPECT_FLOAT_EQ(delays[1], 1.7f);
    EXPECT_FLOAT_EQ(delays[2], 1.4f);
}

TEST_F(StarsTest, OneBurstPerStarEvenWithLongFrames) {
    board->start_routine(board->DisplayStars(1));
    engine::Runtime::instance().step(0.45);
    engine::Runtime::instance().step(0.45);
    engine::Runtime::instance().step(0.45);
    EXPECT_EQ(Count(board->winStars[0], "Emitter"), 1);
}

}  // namespace
