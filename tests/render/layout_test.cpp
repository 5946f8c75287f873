// Canvas size from the screen's shape and rect transform placement.
#include <gtest/gtest.h>

#include "tests/render/ui_fixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

void expect_rect(const Rect& r, const Rect& want) {
    EXPECT_NEAR(r.x, want.x, 1e-3);
    EXPECT_NEAR(r.y, want.y, 1e-3);
    EXPECT_NEAR(r.w, want.w, 1e-3);
    EXPECT_NEAR(r.h, want.h, 1e-3);
}

TEST_F(UiTest, CanvasIs800WideAndAsTallAsTheScreenRatio) {
    struct Case {
        int w, h;
        float height;
    };
    for (const Case c : {Case{1080, 1920, 1422.222f}, Case{540, 960, 1422.222f}, Case{1536, 2048, 1066.667f},
                         Case{1920, 1080, 450}, Case{800, 800, 800}}) {
        engine::Screen::set(c.w, c.h);
        EXPECT_NEAR(engine::Screen::canvas_height(), c.height, 1e-2) << c.w << "x" << c.h;
        EXPECT_NEAR(engine::Canvas::size().y, c.height, 1e-2);
        // A root canvas covers the screen even when it was built with a small rect.
        engine::Object* root = canvas();
        expect_rect(root->rect.world_rect(), {0, 0, 800, c.height});
        engine::Object* stretched = engine::world().create_ui("Full", root);
        stretched->rect.anchor_min = {0, 0};
        stretched->rect.anchor_max = {1, 1};
        stretched->rect.size_delta = {0, 0};
        expect_rect(stretched->rect.world_rect(), {0, 0, 800, c.height});
        engine::world().clear();
    }
}

TEST_F(UiTest, RectPlacementFollowsAnchorsPivotAndSize) {
    // A parent 400 x 200 with its bottom-left corner at (100, 300).
    engine::Object* root = canvas();
    engine::Object* parent = box(root, "Parent", {300, 400}, {400, 200});
    struct Case {
        const char* what;
        Vec2 anchor_min, anchor_max, pivot, position, size;
        Rect want;
    };
    const Case cases[] = {
        {"centre anchor, centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 375, 100, 50}},
        {"centre anchor, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, -30}, {100, 50}, {270, 345, 100, 50}},
        {"top-left anchor, top-left pivot", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {110, 440, 100, 50}},
        {"bottom-right anchor, bottom-right pivot", {1, 0}, {1, 0}, {1, 1}, {0, 0}, {80, 40}, {420, 260, 80, 40}},
        {"stretched, inset 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 310, 380, 180}},
        {"top band 50 high", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50}, {100, 450, 400, 50}},
        {"stretched across, pivot left", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {0, 0}, {0, 20}, {100, 390, 400, 20}},
    };
    for (const Case& c : cases) {
        engine::Object* o = engine::world().create_ui(c.what, parent);
        o->rect.anchor_min = c.anchor_min;
        o->rect.anchor_max = c.anchor_max;
        o->rect.pivot = c.pivot;
        o->rect.anchored_position = c.position;
        o->rect.size_delta = c.size;
        SCOPED_TRACE(c.what);
        expect_rect(o->rect.world_rect(), c.want);
        EXPECT_NEAR(o->rect.size().x, c.want.w, 1e-3);
        EXPECT_NEAR(o->rect.size().y, c.want.h, 1e-3);
    }
}

TEST_F(UiTest, ScaleShrinksAboutThePivotAndCarriesToChildren) {
    engine::Object* root = canvas();
    engine::Object* parent = box(root, "Parent", {400, 800}, {200, 100});
    parent->rect.local_scale = {0.5f, 0.5f};
    // Scaled about its centre: 100 x 50 around (400, 800).
    expect_rect(parent->rect.world_rect(), {350, 775, 100, 50});
    engine::Object* child = engine::world().create_ui("Child", parent);
    child->rect.anchor_min = child->rect.anchor_max = {1, 1};
    child->rect.pivot = {1, 1};
    child->rect.size_delta = {40, 20};
    // The child's top-right corner stays on the parent's; its size halves with the parent.
    expect_rect(child->rect.world_rect(), {430, 815, 20, 10});
    EXPECT_EQ(child->rect.world_scale(), (Vec2{0.5f, 0.5f}));
    // A pivot at the bottom-left corner keeps that corner in place.
    parent->rect.pivot = {0, 0};
    parent->rect.anchored_position = {300, 750};
    expect_rect(parent->rect.world_rect(), {300, 750, 100, 50});
}

// A turned parent turns where its children lie, as in any scene graph, and a child's own turn
// adds to its parent's.
TEST_F(UiTest, ParentRotationTurnsTheChildrensPlaces) {
    engine::Object* root = canvas();
    engine::Object* parent = box(root, "Parent", {400, 700}, {0, 0});
    engine::Object* child = box(parent, "Child", {100, 0}, {20, 20});
    struct Case {
        float parentTurn, childTurn;
        Vec2 centre;
        float drawnTurn;
    };
    for (const Case c : {Case{0, 0, {500, 700}, 0}, Case{90, 0, {400, 800}, 90}, Case{180, 0, {300, 700}, 180},
                         Case{-90, 30, {400, 600}, -60}}) {
        SCOPED_TRACE(c.parentTurn);
        parent->rect.local_rotation = c.parentTurn;
        child->rect.local_rotation = c.childTurn;
        const Rect r = child->rect.world_rect();
        EXPECT_NEAR(r.x + r.w / 2, c.centre.x, 1e-3);
        EXPECT_NEAR(r.y + r.h / 2, c.centre.y, 1e-3);
        EXPECT_NEAR(r.w, 20, 1e-3);
        EXPECT_FLOAT_EQ(child->rect.world_rotation(), c.drawnTurn);
    }
    // Scale and turn together: the offset is scaled, then turned.
    parent->rect.local_rotation = 90;
    parent->rect.local_scale = {0.5f, 0.5f};
    child->rect.local_rotation = 0;
    const Rect r = child->rect.world_rect();
    EXPECT_NEAR(r.x + r.w / 2, 400, 1e-3);
    EXPECT_NEAR(r.y + r.h / 2, 750, 1e-3);
    EXPECT_NEAR(r.w, 10, 1e-3);
}

}  // namespace
