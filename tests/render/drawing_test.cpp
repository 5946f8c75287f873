// What the scene drawer puts in memory: order, colour, flips, rotation, the UI on top.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/offscreen/offscreen_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/draw_target.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/render/reference_target.h"
#include "tests/render/showcase_scene.h"
#include "tests/render/ui_fixture.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr std::uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kBlack = 0xFF000000u;

// A solid picture; `right` fills its right half when given.
engine::SpriteRef solid(int w, int h, std::uint32_t argb, std::uint32_t right = 0) {
    auto s = std::make_shared<engine::Sprite>();
    s->width = w;
    s->height = h;
    auto abgr = [](std::uint32_t c) { return (c & 0xFF00FF00u) | ((c >> 16) & 0xFF) | ((c & 0xFF) << 16); };
    s->pixels.resize(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s->pixels[static_cast<std::size_t>(y * w + x)] = abgr(right && x >= w / 2 ? right : argb);
    return s;
}

// A 200 x 200 screen; the camera shows 2 x 2 world units, so 100 pixels a unit, the origin in the middle.
class DrawTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Screen::set(200, 200);
        engine::Object* cam = engine::world().create("Camera");
        cam->transform.local_position = {0, 0, -10};
        auto* c = cam->add_component<engine::Camera>();
        c->orthographic_size = 1;
        c->background = {0, 0, 0, 1};
    }
    engine::SpriteRenderer* sprite(const engine::SpriteRef& s, engine::Vec3 at) {
        engine::Object* o = engine::world().create("Sprite");
        o->transform.local_position = at;
        auto* r = o->add_component<engine::SpriteRenderer>();
        r->sprite = s;
        return r;
    }
    std::uint32_t at(int x, int y) {
        if (!drawer) drawer = std::make_unique<engine::SceneDrawer>(target);
        drawer->draw();
        return target.pixel(x, y);
    }
    engine::MemoryTarget target{200, 200};
    std::unique_ptr<engine::SceneDrawer> drawer;
};

TEST_F(DrawTest, SmallerZDrawsInFrontAndEqualZKeepsSceneOrder) {
    auto* red = sprite(solid(20, 20, kRed), {0, 0, 0});
    auto* blue = sprite(solid(20, 20, kBlue), {0, 0, -1});
    EXPECT_EQ(at(100, 100), kBlue);
    red->object().transform.local_position.z = -2;
    EXPECT_EQ(at(100, 100), kRed);
    blue->object().transform.local_position.z = -2;
    EXPECT_EQ(at(100, 100), kBlue) << "same depth: the later object";
    // 20 pixels at 100 pixels a unit: 0.2 units around the origin.
    EXPECT_EQ(at(90, 90), kBlue);
    EXPECT_EQ(at(111, 111), kBlack);
}

TEST_F(DrawTest, ColourFlipScaleRotationAndVisibility) {
    auto* r = sprite(solid(20, 20, kRed, kGreen), {0, 0, 0});
    EXPECT_EQ(at(95, 100), kRed);
    EXPECT_EQ(at(105, 100), kGreen);
    r->flip_x = true;
    EXPECT_EQ(at(95, 100), kGreen);
    r->flip_x = false;
    r->object().transform.local_scale = {-1, 1, 1};  // a negative scale mirrors too
    EXPECT_EQ(at(95, 100), kGreen);
    r->object().transform.local_scale = {2, 1, 1};
    EXPECT_EQ(at(82, 100), kRed);
    EXPECT_EQ(at(118, 100), kGreen);

    r->object().transform.local_scale = {1, 1, 1};
    r->sprite = solid(40, 10, kRed);
    r->object().transform.local_rotation = 90;  // a wide bar turned upright
    EXPECT_EQ(at(100, 82), kRed);
    EXPECT_EQ(at(82, 100), kBlack);

    r->object().transform.local_rotation = 0;
    r->sprite = solid(20, 20, 0xFFFFFFFFu);
    r->color = {1, 0, 0, 0.5f};  // tint and half opacity over black
    const std::uint32_t p = at(100, 100);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 128, 2);
    EXPECT_EQ(p & 0xFFFF, 0u);

    r->enabled = false;
    EXPECT_EQ(at(100, 100), kBlack);
    r->enabled = true;
    r->object().set_active(false);
    EXPECT_EQ(at(100, 100), kBlack);
}

TEST_F(DrawTest, UiDrawsOverSpritesByCanvasOrderAndHierarchy) {
    sprite(solid(200, 200, kRed), {0, 0, 0});
    // 200 pixels for 800 units: 4 units a pixel; the canvas is 800 x 800.
    engine::Object* back = canvas(0);
    engine::Object* front = canvas(1);
    engine::Image* parent = panel(back, "Parent", {400, 400}, {400, 400});
    parent->color = Color::rgb(0, 0, 255);
    engine::Image* child = panel(&parent->object(), "Child", {100, 200}, {200, 400});  // the parent's left half
    child->color = Color::rgb(0, 255, 0);
    engine::Image* top = panel(front, "Top", {700, 700}, {200, 200});
    top->color = Color::rgb(255, 255, 255);
    panel(back, "Under", {700, 700}, {200, 200})->color = Color::rgb(0, 0, 255);

    EXPECT_EQ(at(190, 10), 0xFFFFFFFFu) << "the later canvas by sort order";
    EXPECT_EQ(at(80, 100), kGreen) << "child over parent";
    EXPECT_EQ(at(120, 100), kBlue);
    EXPECT_EQ(at(190, 190), kRed) << "the sprite where no UI is";

    // A horizontal fill keeps the left share; an aspect-kept picture is centred in its rect.
    parent->filled = true;
    parent->fill_amount = 0.75f;
    EXPECT_EQ(at(120, 100), kBlue);
    EXPECT_EQ(at(130, 100), kRed);
    parent->filled = false;
    child->sprite = solid(10, 40, kGreen);
    child->preserve_aspect = true;  // 200 x 400 units show it 100 x 400, in the middle: pixels 62.5..87.5
    child->color = {1, 1, 1, 1};
    EXPECT_EQ(at(55, 100), kBlue);
    EXPECT_EQ(at(70, 100), kGreen);
    EXPECT_EQ(at(95, 100), kBlue);

    child->object().set_active(false);
    EXPECT_EQ(at(70, 100), kBlue) << "inactive objects are not drawn";
}

TEST_F(DrawTest, ScrollViewClipsItsContentAndPressedButtonsDarken) {
    engine::Object* root = canvas();
    engine::Image* view = panel(root, "View", {400, 400}, {400, 200});  // pixels 50..150 x 75..125
    view->color = Color::rgb(0, 0, 255);
    view->object().add_component<engine::ScrollView>();
    panel(&view->object(), "Tall", {200, 100}, {200, 800})->color = Color::rgb(0, 255, 0);
    EXPECT_EQ(at(100, 100), kGreen);
    EXPECT_EQ(at(100, 60), kBlack) << "outside the view";

    engine::Image* face = panel(root, "Button", {100, 100}, {100, 100});
    face->color = Color::rgb(255, 255, 255);
    auto* b = face->object().add_component<engine::Button>();
    b->target_graphic = face;
    EXPECT_EQ(at(25, 175), 0xFFFFFFFFu);
    b->pressed = true;
    const std::uint32_t pressed = at(25, 175);
    EXPECT_LT(pressed & 0xFF, 0xF0u);
    EXPECT_GT(pressed & 0xFF, 0x80u);
}

TEST_F(DrawTest, TextSitsWhereItsAlignmentSaysAndTexturesAreShared) {
    engine::Object* root = canvas();
    auto* t = box(root, "Label", {400, 400}, {800, 400})->add_component<engine::Text>();
    t->text = "Hi";
    t->font_size = 80;  // 20 pixels
    // Ink's bounding box in the 200 x 200 frame.
    auto ink = [&] {
        at(0, 0);
        int x0 = 200, y0 = 200, x1 = -1, y1 = -1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if ((target.pixel(x, y) & 0xFF) > 0x80) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        return std::array<int, 4>{x0, y0, x1, y1};
    };
    t->alignment = engine::TextAlign::UpperLeft;
    auto box_ul = ink();
    EXPECT_LT(box_ul[0], 10);
    EXPECT_LT(box_ul[1], 60);  // the rect spans pixels 50..150 vertically
    t->alignment = engine::TextAlign::LowerRight;
    auto box_lr = ink();
    EXPECT_GT(box_lr[2], 190);
    EXPECT_GT(box_lr[3], 130);
    t->alignment = engine::TextAlign::MiddleCenter;
    auto box_mc = ink();
    EXPECT_NEAR((box_mc[0] + box_mc[2]) / 2.0, 100, 3);
    EXPECT_NEAR((box_mc[1] + box_mc[3]) / 2.0, 100, 6);
    // A line break at the end lifts centred words by half a line, unless the blank line hangs.
    t->text = "Hi\n";
    auto box_lifted = ink();
    EXPECT_LT((box_lifted[1] + box_lifted[3]) / 2.0, 100 - 6);
    t->hang_trailing_blanks = true;
    auto box_hung = ink();
    EXPECT_NEAR((box_hung[1] + box_hung[3]) / 2.0, 100, 6);
    t->hang_trailing_blanks = false;
    t->text = "Hi";

    // One texture per picture and per laid-out text, however many draw them.
    auto pic = solid(4, 4, kRed);
    for (int i = 0; i < 10; ++i) sprite(pic, {0, 0, 0});
    for (int i = 0; i < 10; ++i) {
        auto* copy = box(root, "Copy", {400, 400}, {800, 400})->add_component<engine::Text>();
        copy->text = "Hi";
        copy->font_size = 80;
    }
    at(0, 0);
    EXPECT_EQ(drawer->cached_sprites(), 1u);
    const std::size_t texts = drawer->cached_texts();
    // A clock that changes every frame does not pile up textures.
    for (int i = 0; i < 400; ++i) {
        t->text = std::to_string(i);
        at(0, 0);
    }
    EXPECT_LT(drawer->cached_texts(), texts + 200);
}

// A text that shrinks to fit but is still too wide at its smallest size is drawn smaller, inside
// its box, rather than over its neighbours.
TEST_F(DrawTest, ATextMeantToFitStaysInItsBoxAtItsSmallestSize) {
    engine::Object* root = canvas();
    auto* t = box(root, "Caption", {400, 400}, {400, 400})->add_component<engine::Text>();  // pixels 50..150
    t->text = "WWWWWWWWWW";
    t->font_size = t->min_font_size = 80;
    t->wrap = false;
    t->shrink_to_fit = true;
    at(0, 0);
    int x0 = 200, x1 = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if ((target.pixel(x, y) & 0xFF) > 0x80) x0 = std::min(x0, x), x1 = std::max(x1, x);
    ASSERT_GE(x1, 0) << "nothing drawn";
    EXPECT_GE(x0, 50);
    EXPECT_LE(x1, 150);
}

// Drawn at its own size, a picture shows every texel column and row once, wherever it lands.
TEST(MemoryTargetTest, UnscaledPicturesKeepEveryTexel) {
    struct Case {
        int w, h;
        float x, y;
    };
    for (const Case c : {Case{37, 63, 10.5f, 20.5f}, Case{27, 9, 3.25f, 7.75f}, Case{101, 40, 0, 0},
                         Case{64, 33, 50.5f, 0.5f}, Case{19, 19, 12.0f, 9.5f}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.x << "," << c.y);
        // Texel (i, j) holds i in red and j in green, so each pixel says where it sampled.
        std::vector<std::uint32_t> px(static_cast<std::size_t>(c.w * c.h));
        for (int j = 0; j < c.h; ++j)
            for (int i = 0; i < c.w; ++i)
                px[static_cast<std::size_t>(j * c.w + i)] = 0xFF000000u | static_cast<std::uint32_t>(i) << 16 |
                                                            static_cast<std::uint32_t>(j) << 8;
        engine::MemoryTarget t(200, 120);
        auto* tex = t.create_texture(px.data(), c.w, c.h);
        engine::DrawTarget::Quad q;
        q.texture = tex;
        q.opaque = true;
        q.src[2] = static_cast<float>(c.w), q.src[3] = static_cast<float>(c.h);
        q.dst[0] = c.x, q.dst[1] = c.y, q.dst[2] = static_cast<float>(c.w), q.dst[3] = static_cast<float>(c.h);
        for (const bool tinted : {false, true}) {
            q.color = tinted ? Color{1, 1, 1, 0.999f} : Color{};  // the blending path samples the same way
            t.clear({0, 0, 1, 1});
            t.draw(q);
            const int x0 = static_cast<int>(std::ceil(c.x - 0.5f)), y0 = static_cast<int>(std::ceil(c.y - 0.5f));
            for (int j = 0; j < c.h; ++j)
                for (int i = 0; i < c.w; ++i) {
                    const std::uint32_t p = t.pixel(x0 + i, y0 + j);
                    ASSERT_EQ((p >> 16) & 0xFF, static_cast<std::uint32_t>(i)) << "column " << i << " row " << j;
                    ASSERT_EQ((p >> 8) & 0xFF, static_cast<std::uint32_t>(j)) << "column " << i << " row " << j;
                }
        }
        t.destroy_texture(tex);
    }
}

// The queued, banded drawing gives the very pixels of drawing each quad in turn.
TEST_F(DrawTest, QueuedDrawingMatchesQuadByQuadDrawing) {
    engine::world().clear();
    engine::Screen::set(540, 960);
    engine::Button* button = showcase::build();
    // A background over the whole screen, a mirrored card, a tinted one, a clipped list and a see-through panel.
    auto back = std::make_shared<engine::Sprite>(*solid(54, 96, 0xFF1E6E3Cu));
    back->pixels_per_unit = 9.6f;
    engine::SpriteRenderer* background = sprite(back, {0, 0, 20});
    sprite(showcase::card(), {-1.5f, -1, -3})->flip_x = true;
    engine::SpriteRenderer* tinted = sprite(showcase::card(), {1.2f, -1.4f, -4});
    tinted->color = {0.9f, 0.5f, 0.3f, 0.7f};
    tinted->object().transform.local_scale = {1.7f, -0.6f, 1};
    engine::Object* root = canvas(2);
    engine::Image* view = panel(root, "View", {400, 900}, {500, 240});
    view->color = Color::rgb(10, 10, 60, 180);
    view->object().add_component<engine::ScrollView>();
    for (int i = 0; i < 6; ++i) {
        auto* t = box(&view->object(), "Row", {250, 40.0f + i * 70}, {480, 60})->add_component<engine::Text>();
        t->text = "Row " + std::to_string(i);
        t->font_size = 44;
        t->color = Color::rgb(250, 220, 120);
    }
    panel(root, "Veil", {300, 300}, {700, 260})->color = Color::rgb(255, 255, 255, 60);

    auto same_frame = [&](const char* what) {
        SCOPED_TRACE(what);
        frames();
        engine::MemoryTarget fast(540, 960);
        reference::Target slow(540, 960);
        engine::SceneDrawer(fast).draw();
        engine::SceneDrawer(slow).draw();
        int differing = 0;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x)
                if (fast.pixel(x, y) != slow.pixel(x, y) && ++differing <= 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << fast.pixel(x, y) << " vs "
                                  << slow.pixel(x, y);
        EXPECT_EQ(differing, 0);
    };
    same_frame("busy board");
    button->pressed = true;
    background->object().transform.local_position.x = 0.37f;  // no longer covers the screen: the clear shows
    same_frame("background moved");
    background->enabled = false;
    same_frame("no background");
}

// Reading pixels, or letting a texture go, first draws what is queued.
TEST(MemoryTargetTest, QueuedQuadsAreDrawnBeforeTheirTextureGoes) {
    engine::MemoryTarget t(300, 300);
    const std::vector<std::uint32_t> red(16, kRed);
    auto* tex = t.create_texture(red.data(), 4, 4);
    t.clear({0, 0, 1, 1});
    engine::DrawTarget::Quad q;
    q.texture = tex;
    q.opaque = true;
    q.src[2] = q.src[3] = 4;
    q.dst[0] = 10, q.dst[1] = 250, q.dst[2] = 40, q.dst[3] = 40;
    t.draw(q);
    t.destroy_texture(tex);
    EXPECT_EQ(t.pixel(20, 260), kRed);
    EXPECT_EQ(t.pixel(5, 260), kBlue);
    // A later clear covers all that came before it.
    t.clear({0, 1, 0, 1});
    EXPECT_EQ(t.pixel(20, 260), kGreen);
}

// The showcase: every script and a card, written as a PNG with no display.
TEST_F(DrawTest, ShowcaseScreenshotHasInkInEveryScriptsLine) {
    engine::world().clear();
    engine::Screen::set(540, 960);
    showcase::build();
    frames();
    engine::MemoryTarget big(540, 960);
    engine::SceneDrawer d(big);
    d.draw();
    const float unit = 540 / 800.0f;
    // The labels sit from 560 units below the top, 62 apart, 56 high.
    for (std::size_t i = 0; i < showcase::samples().size(); ++i) {
        const int top = static_cast<int>((560 + 62 * i - 28) * unit), bottom = static_cast<int>((560 + 62 * i + 28) * unit);
        int white = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 540; ++x) white += (big.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        EXPECT_GT(white, 150) << showcase::samples()[i].language;
    }

    auto r = engine::make_offscreen_renderer();
    std::string error;
    EXPECT_FALSE(r->save_png("/nonexistent/x.png", &error));
    EXPECT_EQ(error, "nothing drawn yet");
    r->draw();
    const auto file = std::filesystem::temp_directory_path() / ("showcase_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(r->save_png(file.string(), &error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    std::filesystem::remove(file);
    EXPECT_FALSE(r->save_png("/nonexistent/dir/x.png", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
