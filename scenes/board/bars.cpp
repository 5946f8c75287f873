// The board's own canvas: the top bar (score, multiplier, moves, clock, the daily challenge's
// clock, the options button) and the bottom bar of buttons.
#include "core/art/core_art.h"
#include "core/ui_build.h"
#include "progression/records_art.h"
#include "engine/ui/canvas.h"
#include "scenes/board/board_scene.h"
#include "table/game_manager_script.h"

namespace game {

namespace {

const engine::Color kBar = engine::Color::rgb(8, 40, 24, 200);
const engine::Color kButton = engine::Color::rgb(24, 96, 60, 255);
const engine::Color kDim = engine::Color::rgb(200, 230, 210, 255);

// The bars' texts stay on one line; a longer translation of a heading or a caption shrinks.
const ui::TextStyle kHeading{.size = 28, .wrap = false, .shrink = true};
const ui::TextStyle kCounter{.size = 40, .weight = engine::FontStyle::Bold, .wrap = false};
const ui::TextStyle kCaption{.size = 26, .weight = engine::FontStyle::Bold, .wrap = false, .shrink = true};

// A round-cornered-looking button: a face, a caption under the icon area. Its top edge is 190
// units above the bottom of the screen, the height the advertisement flow gives it at every start.
engine::Object* BarButton(engine::World& w, engine::Object* bar, const char* name, float x, const char* caption,
                          int label) {
    engine::Object* b = ui::Rect(w, bar, name, {0.5f, 0}, {x, 190}, {120, 110});
    b->rect.pivot = {0.5f, 1};
    ui::FillButton(b, kButton, nullptr);
    ui::Label(w, b, "Caption", {0.5f, 0.5f}, {0, 0}, {120, 40}, caption, label, kCaption);
    return b;
}

}  // namespace

void build_board_bars(engine::World& world, GameManagerScript& hub) {
    records_art::generate();
    engine::Object* canvas = world.create_ui("BoardCanvas", nullptr);
    canvas->add_component<engine::Canvas>()->sort_order = 0;

    // Top bar.
    engine::Object* top = ui::Band(world, canvas, "TopBar", 1, kTopBarHeight);
    ui::Fill(top, kBar);

    // Each counter has room for its longest text (a seven-digit score, "x 10", five-digit moves,
    // "9 : 59"), so they never run into each other.
    engine::Object* scoreAndMoves = ui::Rect(world, top, "BlockScoreAndMoveBis", {0.5f, 1}, {-170, -70}, {440, 120});
    hub.blockScoreAndMoveBis = scoreAndMoves;
    ui::Label(world, scoreAndMoves, "ScoreLabel", {0.5f, 0.5f}, {-110, 25}, {200, 40}, "Score", 13, kHeading);
    hub.scoreTextUI =
        ui::Label(world, scoreAndMoves, "ScoreText", {0.5f, 0.5f}, {-110, -20}, {200, 50}, "0", ui::kNoLabel, kCounter);
    hub.scoreMultiplierTextUI =
        ui::Label(world, scoreAndMoves, "ScoreMultiplierText", {0.5f, 0.5f}, {28, -20}, {60, 40}, "x 1", ui::kNoLabel,
                  {.size = 26, .color = kDim, .align = engine::TextAlign::MiddleLeft, .wrap = false});
    hub.scoreDeltaTextUI = ui::Label(world, scoreAndMoves, "ScoreDeltaText", {0.5f, 0.5f}, {-110, -58}, {200, 30},
                                     "", ui::kNoLabel, {.size = 24, .wrap = false});
    ui::Label(world, scoreAndMoves, "MoveLabel", {0.5f, 0.5f}, {140, 25}, {140, 40}, "Move", 12, kHeading);
    hub.movesTextUI =
        ui::Label(world, scoreAndMoves, "MovesText", {0.5f, 0.5f}, {140, -20}, {140, 50}, "0", ui::kNoLabel, kCounter);

    engine::Object* time = ui::Rect(world, top, "BlockTimeBis", {0.5f, 1}, {180, -70}, {160, 120});
    hub.blockTimeBis = time;
    ui::Label(world, time, "TimeLabel", {0.5f, 0.5f}, {0, 25}, {160, 40}, "Time", 10, kHeading);
    hub.timeTextUI =
        ui::Label(world, time, "TimeText", {0.5f, 0.5f}, {0, -20}, {160, 50}, "0 : 00", ui::kNoLabel, kCounter);

    // The daily challenge's clock; the start-up hides it in an ordinary game.
    engine::Object* dc = ui::Rect(world, canvas, "DailyChallengeBlock", {0.5f, 1}, {0, -190}, {360, 60});
    ui::Fill(dc, kBar);
    hub.timeTextDC = ui::Label(world, dc, "TimeTextDC", {0.5f, 0.5f}, {0, 0}, {360, 60}, "5 : 00", ui::kNoLabel,
                               {.size = 36, .weight = engine::FontStyle::Bold, .wrap = false});
    hub.textDCBoard = dc;

    // The race points, under the top bar on the right (the inbox button is on the left).
    engine::Object* race = ui::Rect(world, canvas, "RaceScoreAtTheTop", {1, 1}, {-95, -190}, {170, 60});
    ui::Fill(race, kBar);
    ui::Picture(ui::Rect(world, race, "Cup", {0.5f, 0.5f}, {-52, 0}, {48, 48}), records_art::kCup);
    hub.raceScoreAtTheTop = ui::Label(world, race, "RaceScoreText", {0.5f, 0.5f}, {25, 0}, {110, 60}, "0",
                                      ui::kNoLabel, {.size = 32, .weight = engine::FontStyle::Bold, .wrap = false});

    // The options button.
    engine::Object* options = ui::Rect(world, top, "PauseBtn", {1, 1}, {-55, -70}, {90, 90});
    ui::FillButton(options, kButton, [&hub] { hub.ClickOnPauseButton(); });
    ui::Label(world, options, "Caption", {0.5f, 0.5f}, {0, 0}, {90, 90}, "II", ui::kNoLabel, kCounter);
    build_inbox_button(world, canvas, hub);

    // Congratulations over the middle of the table, on a dark plate that reads over white card
    // faces and the felt alike; the plate fades with the text and fits its width.
    core_art::generate();
    engine::Object* plate = ui::Rect(world, canvas, "CongratsPlate", {0.5f, 0.5f}, {0, 0}, {400, 96});
    ui::Picture(plate, core_art::kPlate)->color = {1, 1, 1, 0};
    hub.congratsTextUI = ui::Label(world, plate, "CongratsText", {0.5f, 0.5f}, {0, 0}, {700, 80}, "", ui::kNoLabel,
                                   {.size = 48, .weight = engine::FontStyle::Bold, .wrap = false});

    // Bottom bar: store, new game, hint, undo, race.
    engine::Object* bottom = ui::Band(world, canvas, "BottomBar", 0, kBottomBarHeight);
    ui::Fill(bottom, kBar);
    hub.bottomBar = bottom;
    hub.storeBtn = BarButton(world, bottom, "StoreBtn", -300, "Store", 4);
    hub.storeBtn->get_component<engine::Button>()->add_listener([&hub] { hub.ClickOnHeroStoreBtn(); });
    hub.newGameBtn = BarButton(world, bottom, "NewGameBtn", -150, "Start", 6);
    hub.helpBtn = BarButton(world, bottom, "HelpBtn", 0, "Hint", 7);
    hub.cancelBtn = BarButton(world, bottom, "CancelBtn", 150, "Cancel", 8);
    hub.newGameBtn->get_component<engine::Button>()->add_listener([&hub] { hub.ClickOnNewGameButton(); });
    hub.helpBtn->get_component<engine::Button>()->add_listener([&hub] { hub.ClickOnHelpButton(); });
    hub.cancelBtn->get_component<engine::Button>()->add_listener([&hub] { hub.ClickOnCancelBtn(); });
    hub.hintSound = engine::audio_clips().get("hintSound");
    hub.victorySound = engine::audio_clips().get("victorySound");
    hub.raceBtn = BarButton(world, bottom, "RaceBtn", 300, "Race", 3);
    hub.raceBtn->get_component<engine::Button>()->add_listener([&hub] { hub.ClickWorldRankingButton(); });
    build_coin_counter(world, canvas, hub);
}

}  // namespace game
