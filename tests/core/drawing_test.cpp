// The options panel and the dialogue pop-up drawn over the board on a phone: each covers
// the table where it stands. The pictures go to the test's temporary folder.
#include <cstdlib>

#include "core/core_board.h"
#include "engine/backend/offscreen/offscreen_renderer.h"
#include "tests/core/shot_pixel.h"
#include "tests/table/board_fixture.h"

namespace {

class DrawingTest : public BoardTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        BoardTest::SetUp();
        LoadSettledBoardForReturningPlayer();
        renderer = engine::make_offscreen_renderer();
    }
    // Draws the frame, saves it and reads back the pixel at a canvas point.
    SDL_Color Shot(const std::string& name, engine::Vec2 canvasPoint) { return ShotPixel(*renderer, name, canvasPoint); }
    std::unique_ptr<engine::Renderer> renderer;
};

// The panels' picture has a gold rim: a point on it shows the panel is drawn, and where.
bool Golden(SDL_Color c) { return c.r > 180 && c.g > 140 && c.b < 150; }

TEST_F(DrawingTest, OptionsPanelOverTheBoard) {
    const float h = engine::Screen::canvas_height();
    const engine::Vec2 rimLeft{400 - 350 + 2, h / 2};
    EXPECT_FALSE(Golden(Shot("board.png", rimLeft)));
    hub().ClickOnPauseButton();
    AdvanceSeconds(1);
    EXPECT_TRUE(Golden(Shot("options_phone.png", rimLeft)));
}

TEST_F(DrawingTest, DialoguePopUpOverTheBoard) {
    const float h = engine::Screen::canvas_height();
    hub().ShowDialoguePopUp(engine::sprites().get("core_star"), true, "You found 20 coins.", "Congrats", false);
    AdvanceSeconds(1);
    EXPECT_TRUE(Golden(Shot("dialogue_phone.png", {400 - 310 + 2, h / 2})));
}

}  // namespace
