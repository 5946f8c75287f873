// Where the window opens and where the game lies in it, as pure arithmetic.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/backend/sdl/window_fit.h"

namespace engine {
void PrintTo(const PixelRect& r, std::ostream* os) { *os << r.w << "x" << r.h << " at " << r.x << "," << r.y; }
}  // namespace engine

namespace {

using engine::Borders;
using engine::PixelRect;

// Openbox's frame: a title bar of 20, edges of 1 and a bottom handle of 5.
constexpr Borders kFrame{20, 1, 5, 1};

struct FirstWindowCase {
    const char* name;
    int want_w, want_h;
    bool fill;
    PixelRect usable;
    Borders frame;
    PixelRect expected;
};

TEST(FirstWindow, FitsTheUsableScreenWithItsFrame) {
    const FirstWindowCase cases[] = {
        // The default shape as large as the screen allows, the frame included.
        {"default on 1366x768", 540, 960, true, {0, 0, 1366, 768}, kFrame, {474, 20, 417, 743}},
        {"default under a top panel", 540, 960, true, {0, 27, 1920, 1053}, kFrame, {671, 47, 578, 1028}},
        {"default grows on a tall screen", 540, 960, true, {0, 0, 2160, 3840}, kFrame, {7, 20, 2145, 3815}},
        // A requested size as it is when it fits, its shape scaled down when it does not.
        {"tablet on 1280x1024", 1536, 2048, false, {0, 0, 1280, 1024}, kFrame, {265, 20, 749, 999}},
        {"tablet on 3840x2160", 1536, 2048, false, {0, 0, 3840, 2160}, kFrame, {1152, 63, 1536, 2048}},
        {"landscape on 1366x768", 1280, 800, false, {0, 0, 1366, 768}, kFrame, {89, 20, 1188, 743}},
        {"small request stays small", 400, 600, false, {0, 0, 1920, 1080}, kFrame, {760, 247, 400, 600}},
        {"no frame known", 540, 960, true, {0, 0, 1366, 768}, {}, {467, 0, 432, 768}},
        {"second monitor", 540, 960, false, {1920, 0, 1280, 1024}, kFrame, {2290, 39, 540, 960}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelRect r = engine::first_window(c.want_w, c.want_h, c.fill, c.usable, c.frame);
        EXPECT_EQ(r, c.expected);
        // Never off the usable area, frame and all.
        EXPECT_GE(r.x - c.frame.left, c.usable.x);
        EXPECT_GE(r.y - c.frame.top, c.usable.y);
        EXPECT_LE(r.x + r.w + c.frame.right, c.usable.x + c.usable.w);
        EXPECT_LE(r.y + r.h + c.frame.bottom, c.usable.y + c.usable.h);
    }
}

TEST(FirstWindow, KeepsAtLeastOnePixelOnAScreenSmallerThanItsFrame) {
    const PixelRect r = engine::first_window(540, 960, true, {0, 0, 10, 10}, {20, 1, 5, 1});
    EXPECT_GE(r.w, 1);
    EXPECT_GE(r.h, 1);
}

struct AreaCase {
    const char* name;
    int w, h;
    PixelRect expected;
};

TEST(GameArea, IsTheLargestPortraitOfAShapeTheTableIsLaidOutFor) {
    const AreaCase cases[] = {
        {"phone window: all of it", 540, 960, {0, 0, 540, 960}},
        {"tablet shape: all of it", 768, 1024, {0, 0, 768, 1024}},
        {"tallest phone: all of it", 900, 2100, {0, 0, 900, 2100}},
        {"landscape: a tablet-shaped middle", 900, 600, {225, 0, 450, 600}},
        {"maximised on 1366x768", 1366, 743, {404, 0, 557, 743}},
        {"square: a tablet-shaped middle", 1000, 1000, {125, 0, 750, 1000}},
        {"narrower than a phone: a band across the middle", 400, 1200, {0, 133, 400, 933}},
        {"a single pixel", 1, 1, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::game_area(c.w, c.h), c.expected);
    }
}

TEST(GameArea, MapsTouchesIntoTheGameAndDragsAlongItsEdge) {
    const PixelRect area{225, 0, 450, 600};
    struct Case {
        const char* name;
        engine::Vec2 at;
        bool inside;
        engine::Vec2 game;    // where a press lands, when inside
        engine::Vec2 held;    // where a drag goes
    };
    const Case cases[] = {
        {"top-left corner", {225, 0}, true, {0, 0}, {0, 0}},
        {"middle", {450, 300}, true, {225, 300}, {225, 300}},
        {"last pixel", {674.5f, 599.5f}, true, {449.5f, 599.5f}, {449, 599}},
        {"left margin", {100, 300}, false, {}, {0, 300}},
        {"right margin", {675, 300}, false, {}, {449, 300}},
        {"below the window", {400, 700}, false, {}, {175, 599}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = engine::to_game(area, c.at);
        ASSERT_EQ(p.has_value(), c.inside);
        if (p) {
            EXPECT_FLOAT_EQ(p->x, c.game.x);
            EXPECT_FLOAT_EQ(p->y, c.game.y);
        }
        const engine::Vec2 held = engine::to_game_clamped(area, c.at);
        EXPECT_FLOAT_EQ(held.x, c.held.x);
        EXPECT_FLOAT_EQ(held.y, c.held.y);
    }
}

}  // namespace
