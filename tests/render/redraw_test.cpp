// Drawing only what changed: after every kind of change, the pixels of a target that kept the
// last frame and redrew the changed parts are those of a frame drawn whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_target.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/render/showcase_scene.h"
#include "tests/render/ui_fixture.h"

namespace {

// Counts the quads it is given, to see how much of a frame was drawn again.
class CountingTarget : public engine::MemoryTarget {
public:
    using MemoryTarget::MemoryTarget;
    // Counts first, then lets the base class paint, so the pixels stay comparable with those of a
    // plain MemoryTarget.
    void draw(const Quad& q) override {
        ++quads;
        MemoryTarget::draw(q);
    }
    // Adds up over draws until a test sets it back to 0.
    int quads = 0;
};

// A 9:16 screen: the canvas is 800 units wide and 800 x 640 / 360 = 1422.2 high, so the view
// placed at y = 1300 lies near its top.
constexpr int kW = 360, kH = 640;

// Holds a showcase scene with an added scroll list, and one drawer that keeps its target from draw
// to draw. Tests change the scene, run a frame, draw through that drawer and compare kept() with
// whole().
class RedrawTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Comes before the scene is built, since the canvas takes its size from the screen.
        engine::Screen::set(kW, kH);
        showcase::build();
        // A scroll view whose content is cut by its rect.
        engine::Object* canvas = engine::world().find("Canvas");
        engine::Object* view = box(canvas, "View", {600, 1300}, {300, 160});
        view->add_component<engine::Image>()->color = engine::Color::rgb(30, 30, 60);
        content_ = box(view, "Content", {150, 80}, {300, 400});
        // Row centres go from 360 down to 40 in steps of 80; at 60 high they leave gaps of 20. The
        // content is 400 high in a view of 160, so some rows are always cut or out of sight.
        for (int k = 0; k < 5; ++k)
            panel(content_, "Row" + std::to_string(k), {150, 360.0f - k * 80}, {260, 60})->color =
                engine::Color::rgb(200, 60 + 30 * k, 40);
        scroll_ = view->add_component<engine::ScrollView>();
        scroll_->content = content_;
        frames(1);
    }

    // The whole frame, drawn afresh on a target of its own.
    static std::vector<std::uint32_t> whole() {
        engine::MemoryTarget fresh(kW, kH);
        // A new drawer has no last frame to compare with, so it must draw everything; that makes
        // its pixels the reference.
        engine::SceneDrawer(fresh).draw();
        // Copies the pixels out, because fresh is gone once this returns.
        return {fresh.pixels(), fresh.pixels() + kW * kH};
    }
    std::vector<std::uint32_t> kept() const { return {target_.pixels(), target_.pixels() + kW * kH}; }

    engine::Object* object(const char* name) { return engine::world().find(name); }

    CountingTarget target_{kW, kH};
    // Must stay declared after target_, which it is built from: members are initialised in order
    // of declaration.
    engine::SceneDrawer drawer_{target_};
    engine::Object* content_ = nullptr;
    engine::ScrollView* scroll_ = nullptr;
};

TEST_F(RedrawTest, EveryKindOfChangeRedrawsToTheSamePixelsAsAWholeFrame) {
    struct Change {
        const char* name;
        std::function<void()> apply;
        bool partial;  // fewer quads drawn than the frame holds
    };
    engine::Object* card1 = object("Card1");  // found while active; kept for showing it again
    // The changes pile up: each starts from the scene the one before left behind, so their order
    // matters. Showing Card1 again, for one, needs the step that hid it.
    const std::vector<Change> changes = {
        {"a card moves a little", [&] { object("Card0")->transform.local_position.x += 0.07f; }, true},
        {"a card comes to the front", [&] { object("Card0")->transform.local_position.z = -5; }, true},
        {"a turned card turns further", [&] { object("Card2")->transform.local_rotation -= 7; }, true},
        {"a card is hidden", [&] { card1->set_active(false); }, true},
        {"it shows again", [&] { card1->set_active(true); }, true},
        {"a card is recoloured", [&] { card1->get_component<engine::SpriteRenderer>()->color = {1, 0.5f, 0.5f, 0.5f}; }, true},
        {"a text changes", [&] { object("Russian")->get_component<engine::Text>()->text = "0 : 01"; }, true},
        {"a button's caption grows", [&] { object("Caption")->get_component<engine::Text>()->font_size = 48; }, true},
        {"the list scrolls under its cut", [&] { scroll_->scroll_by(37); }, true},
        {"the list's view moves", [&] { object("View")->rect.anchored_position.y -= 23; }, true},
        {"two far places change at once",
         [&] {
             object("Ball")->transform.local_position.y -= 0.3f;
             object("Button")->rect.anchored_position.x += 9;
         },
         true},
        {"the background colour changes", [&] { engine::Camera::main()->background = engine::Color::rgb(90, 20, 20); }, false},
    };
    ASSERT_TRUE(drawer_.draw_if_changed()) << "the first frame is drawn";
    EXPECT_EQ(kept(), whole());
    EXPECT_FALSE(drawer_.draw_if_changed()) << "an unchanged frame is not drawn";
    // The size of the first, whole frame is the bound that every partial redraw below has to stay
    // under.
    const int all = static_cast<int>(drawer_.drawn_quads());
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.apply();
        frames(1);
        // Only the quads of the coming redraw should count; whole() draws to another target and
        // does not disturb the number.
        target_.quads = 0;
        ASSERT_TRUE(drawer_.draw_if_changed());
        EXPECT_EQ(kept(), whole());
        if (c.partial) EXPECT_LT(target_.quads, all);
        else EXPECT_GE(target_.quads, static_cast<int>(drawer_.drawn_quads()));
        EXPECT_FALSE(drawer_.draw_if_changed()) << "drawn once, then nothing until the next change";
    }
}

TEST_F(RedrawTest, AForgottenFrameIsDrawnWholeAgain) {
    ASSERT_TRUE(drawer_.draw_if_changed());
    // Without this call the next draw would return false, as nothing in the scene has changed.
    drawer_.forget_last_frame();
    target_.quads = 0;
    EXPECT_TRUE(drawer_.draw_if_changed()) << "a window that lost its pixels gets them all back";
    EXPECT_EQ(target_.quads, static_cast<int>(drawer_.drawn_quads()));
}

TEST_F(RedrawTest, WhatCannotShowIsLeftOut) {
    // Off the screen, transparent, and under a later opaque quad over everything.
    ASSERT_TRUE(drawer_.draw_if_changed());
    const std::size_t before = drawer_.drawn_quads();
    object("Ball")->transform.local_position.x = 40;  // far to the right
    object("Card1")->get_component<engine::SpriteRenderer>()->color.a = 0;
    frames(1);
    ASSERT_TRUE(drawer_.draw_if_changed());
    // Each of the two hidden sprites accounts for exactly one quad.
    EXPECT_EQ(drawer_.drawn_quads(), before - 2);

    engine::Object* cover = engine::world().create("Cover");
    // A lower z is nearer the camera, so -50 puts the cover in front even of a card brought
    // forward to -5.
    cover->transform.local_position = {0, 0, -50};
    auto* r = cover->add_component<engine::SpriteRenderer>();
    auto big = std::make_shared<engine::Sprite>();
    big->width = 20, big->height = 20;
    // 20 x 20 = 400 pixels. The cover has to be opaque all over, or the sprites beneath would
    // still show and could not be left out.
    big->pixels.assign(400, 0xFF336699u);
    big->pixels_per_unit = 1;  // 20 world units: far more than the view
    r->sprite = big;
    frames(1);
    ASSERT_TRUE(drawer_.draw_if_changed());
    // Includes the cover itself. As that adds one quad, the count falls below before - 2 only if
    // at least two sprites under it are dropped.
    const std::size_t ui = drawer_.drawn_quads();
    EXPECT_LT(ui, before - 2) << "the sprites under the cover are gone, the cover and the UI stay";
    EXPECT_EQ(kept(), whole());
}

}  // namespace
