// The win screen: its title, the three stars, the score panel (achievement lines, score,
// race points, Continue) and the coin panel that Continue brings (new game, the race); and the
// button that skips the end of the automatic finish.
#include "core/core_board.h"
#include "scenes/board/core_canvas.h"
#include "scenes/board/screen_parts.h"
#include "table/game_manager_script.h"

using screen_parts::CaptionButton;

namespace {

constexpr int kWinLines = 3;
constexpr float kStarSide = 140;
// A star not earned stays faint; a played one gets its shiny star over it.
constexpr float kFaintStarAlpha = 0.3f;

const ui::TextStyle kLine{.size = 30, .color = screen_parts::kText};
const ui::TextStyle kHeading{.size = 28, .color = screen_parts::kGold, .wrap = false, .shrink = true};

}  // namespace

void build_win_screen(engine::World& world, engine::Object* canvas, GameManagerScript& hub, CoreBoard& board) {
    using ui::Label;
    using ui::Rect;

    // Shown during the automatic finish, under the win screen; its bottom edge 340 units above the
    // screen's, the height the advertisement flow gives it at every start.
    engine::Object* skip = Rect(world, canvas, "SkipFinalAnimationBtn", {0.5f, 0}, {0, 340}, {460, 84});
    skip->rect.pivot = {0.5f, 0};
    ui::PictureButton(skip, core_art::kButton, [&hub] { hub.ClickOnSkipFinalAnimation(); });
    Label(world, skip, "Caption", {0.5f, 0.5f}, {0, 0}, {440, 76}, "Skip Win Animation", 9, screen_parts::kCaption);
    skip->set_active(false);
    hub.skipFinalAnimationBtn = skip;

    engine::Object* panel = screen_parts::MakePopUp(
        world, canvas, hub.winScreenBis, "winScreenBis", hub.winScreenBlackBg, "winScreenBlackBg", {660, 800}, 335,
        "Victory", 26,
        {.size = 56, .color = screen_parts::kGold, .weight = engine::FontStyle::Bold, .wrap = false, .shrink = true});

    for (int i = 0; i < 3; ++i) {
        engine::Object* star = Rect(world, panel, "Star" + std::to_string(i), {0.5f, 0.5f}, {-170.0f + 170.0f * i, 220},
                                    {kStarSide, kStarSide});
        ui::Picture(star, core_art::kStar)->color.a = kFaintStarAlpha;
        board.winStars.push_back(star);
    }

    // The score panel.
    engine::Object* score = ui::Stretch(world, panel, "ScoreContainerWinScreen");
    hub.scoreContainerWinScreen = score;
    for (int i = 0; i < kWinLines; ++i)
        hub.winScreenText.push_back(Label(world, score, "WinLine" + std::to_string(i), {0.5f, 0.5f},
                                          {0, 110.0f - 48.0f * i}, {600, 48}, "", ui::kNoLabel, kLine));
    Label(world, score, "ScoreLabel", {0.5f, 0.5f}, {0, -45}, {400, 40}, "Your score", 17, kHeading);
    hub.winScoreText =
        Label(world, score, "WinScoreText", {0.5f, 0.5f}, {0, -97}, {400, 70}, "0", ui::kNoLabel,
              {.size = 60, .color = screen_parts::kText, .weight = engine::FontStyle::Bold, .wrap = false});
    Label(world, score, "RacePointsLabel", {0.5f, 0.5f}, {-70, -170}, {300, 44}, "Race points", 18,
          {.size = 28,
           .color = screen_parts::kGold,
           .align = engine::TextAlign::MiddleRight,
           .wrap = false,
           .shrink = true});
    hub.earnPointWinScreenText =
        Label(world, score, "EarnPointWinScreenText", {0.5f, 0.5f}, {160, -170}, {140, 44}, "+ 0", ui::kNoLabel,
              {.size = 32,
               .color = screen_parts::kText,
               .weight = engine::FontStyle::Bold,
               .align = engine::TextAlign::MiddleLeft,
               .wrap = false});
    CaptionButton(world, score, "ContinueBtn", {0.5f, 0.5f}, {0, -300}, "Continue", 19, nullptr, {340, 90},
                  [&hub] { hub.ClickOnContinue(); });

    // The coin panel, which Continue brings in place of the score panel.
    build_win_coins_panel(world, panel, hub);
}
