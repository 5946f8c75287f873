// The window's drawing path on SDL's software renderer: the game's area of a wider output, the
// background colour around it, and frames that redraw only what changed.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_target.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "tests/render/showcase_scene.h"
#include "tests/render/ui_fixture.h"

namespace {

constexpr int kW = 300, kH = 480, kMargin = 40;

// An SDL software renderer on a surface of its own, `margin` pixels wider on either side.
struct Output {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::SdlTarget> target;
    explicit Output(int margin) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW + 2 * margin, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        target = engine::make_sdl_target(renderer);
        target->set_area(margin, 0, kW, kH);
    }
    ~Output() {
        target.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::uint32_t at(int x, int y) const {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] | 0xFF000000u;
    }
    // The game's area, row by row.
    std::vector<std::uint32_t> area(int margin) const {
        std::vector<std::uint32_t> px;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) px.push_back(at(margin + x, y));
        return px;
    }
};

// Pixels that differ by more than a rounding step in some channel.
int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int s = 0; s < 24; s += 8)
            if (std::abs(static_cast<int>((a[i] >> s) & 0xFF) - static_cast<int>((b[i] >> s) & 0xFF)) > 2) {
                ++n;
                break;
            }
    return n;
}

class SdlTargetTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        engine::Screen::set(kW, kH);
        showcase::build();
        frames(1);
    }
    void TearDown() override {
        UiTest::TearDown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    static std::vector<std::uint32_t> whole() {
        Output fresh(0);
        engine::SceneDrawer(*fresh.target).draw();
        return fresh.area(0);
    }
};

TEST_F(SdlTargetTest, TheGameFillsItsAreaAndTheBackgroundTheRest) {
    Output out(kMargin);
    engine::SceneDrawer drawer(*out.target);
    ASSERT_TRUE(drawer.draw_if_changed());
    const Uint32 bg = 0xFF000000u | 20u << 16 | 90u << 8 | 50u;  // the camera's background
    for (int y : {0, kH / 2, kH - 1}) {
        EXPECT_EQ(out.at(0, y), bg);
        EXPECT_EQ(out.at(kMargin - 1, y), bg);
        EXPECT_EQ(out.at(kMargin + kW, y), bg);
        EXPECT_EQ(out.at(kW + 2 * kMargin - 1, y), bg);
    }
    EXPECT_EQ(differing(out.area(kMargin), whole()), 0);
}

TEST_F(SdlTargetTest, PlainRectsOfEveryOpacityCoverWhatIsUnderThem) {
    // A pop-up's backdrop: black at 0.6 over the whole canvas, and an opaque bar on top of it.
    engine::Object* canvas = engine::world().find("Canvas");
    engine::Object* shade = box(canvas, "Shade", {400, engine::Screen::canvas_height() / 2}, {800, engine::Screen::canvas_height()});
    auto* shading = shade->add_component<engine::Image>();
    shading->color = {0, 0, 0, 0};
    panel(canvas, "Bar", {400, 40}, {800, 80})->color = engine::Color::rgb(200, 100, 0);
    frames(1);
    Output out(kMargin);
    engine::SceneDrawer drawer(*out.target);
    ASSERT_TRUE(drawer.draw_if_changed());
    // It fades in, one redrawn frame after another.
    for (int k = 1; k <= 6; ++k) {
        shading->color.a = 0.1f * k;
        frames(1);
        ASSERT_TRUE(drawer.draw_if_changed());
    }
    const std::uint32_t under = out.at(kMargin + 2, kH / 2);  // the camera's background, shaded
    EXPECT_NEAR(static_cast<int>((under >> 16) & 0xFF), 8, 2);
    EXPECT_NEAR(static_cast<int>((under >> 8) & 0xFF), 36, 2);
    EXPECT_NEAR(static_cast<int>(under & 0xFF), 20, 2);
    EXPECT_EQ(out.at(kMargin + kW / 2, kH - 2), 0xFFC86400u);
}

TEST_F(SdlTargetTest, FramesThatRedrawOnlyWhatChangedLookLikeWholeOnes) {
    Output out(kMargin);
    engine::SceneDrawer drawer(*out.target);
    ASSERT_TRUE(drawer.draw_if_changed());
    ASSERT_TRUE(out.target->keeps_pixels());
    engine::Object* card = engine::world().find("Card0");
    engine::Text* text = engine::world().find("Russian")->get_component<engine::Text>();
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        card->transform.local_position.x += 0.23f;
        card->transform.local_position.y -= 0.11f;
        text->text = "0 : 0" + std::to_string(step);
        frames(1);
        ASSERT_TRUE(drawer.draw_if_changed());
        EXPECT_EQ(differing(out.area(kMargin), whole()), 0);
    }
}

}  // namespace
