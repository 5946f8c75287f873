// The statistics screen: one page per game type with its arrows and dots, the won and lost
// shares as bars, the records, the two erase buttons; and the question that confirms an erase.
#include "progression/records_art.h"
#include "scenes/board/records_screens.h"
#include "scenes/board/screen_parts.h"
#include "table/game_manager_script.h"

namespace {

using namespace screen_parts;

// Top-aligned in a rect one line high, so that a caption's trailing line break leaves it level
// with its value.
const ui::TextStyle kRowCaption{.size = 28, .color = kText, .align = engine::TextAlign::UpperLeft, .wrap = false,
                                .shrink = true};
const ui::TextStyle kRowValue{.size = 30, .color = kGold, .weight = engine::FontStyle::Bold,
                              .align = engine::TextAlign::MiddleRight, .wrap = false};

constexpr float kBarWidth = 600;

// A caption with its value on the right, at height y of the panel's top.
engine::Text* StatRow(engine::World& w, engine::Object* panel, const char* name, float y, const char* caption,
                      int label) {
    engine::Object* row = ui::Rect(w, panel, name, {0.5f, 1}, {0, y}, {kBarWidth, 56});
    ui::Label(w, row, "Caption", {0.5f, 0.5f}, {-75, 0}, {450, 36}, caption, label, kRowCaption);
    return ui::Label(w, row, "Value", {0.5f, 0.5f}, {225, 0}, {150, 56}, "0", ui::kNoLabel, kRowValue);
}

// A share: its caption and "count (share%)" over a bar that grows from the left of its track.
engine::Object* ShareBar(engine::World& w, engine::Object* panel, const char* name, float y, const char* caption,
                         int label, engine::Color color, engine::Text** valueOut) {
    *valueOut = StatRow(w, panel, name, y, caption, label);
    engine::Object* track = ui::Rect(w, panel, std::string(name) + "Track", {0.5f, 1}, {0, y - 46}, {kBarWidth, 26});
    ui::Fill(track, engine::Color::rgb(10, 40, 26));
    engine::Object* bar = ui::Rect(w, track, std::string(name) + "Bar", {0, 0.5f}, {0, 0}, {kBarWidth, 26});
    bar->rect.pivot = {0, 0.5f};
    ui::Fill(bar, color);
    return bar;
}

engine::Object* Arrow(engine::World& w, engine::Object* panel, const char* name, float x, float y, const char* sprite,
                      std::function<void()> onClick) {
    engine::Object* a = ui::Rect(w, panel, name, {0.5f, 1}, {x, y}, {64, 64});
    ui::PictureButton(a, sprite, std::move(onClick));
    return a;
}

}  // namespace

void build_statistics_screen(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    hub.statsScreenBlackBg = Backdrop(world, canvas, "statsScreenBlackBg");
    const auto close = [&hub] { hub.ClickOnCloseButtonStatsScreen(); };
    engine::Object* panel =
        TitledPanel(world, canvas, "statsScreen", {700, 1000}, "My Statistics", 81, close, &hub.statsScreen);

    // The page: its game type between the arrows, and a dot per page.
    hub.statsHeaderText = ui::Label(world, panel, "StatsHeaderText", {0.5f, 1}, {0, -135}, {480, 56}, "",
                                    ui::kNoLabel, {.size = 32, .color = kText, .weight = engine::FontStyle::Bold,
                                                   .wrap = false, .shrink = true});
    hub.arrowLeftStats = Arrow(world, panel, "ArrowLeftStats", -290, -135, records_art::kArrowLeft,
                               [&hub] { hub.ClickOnArrowLeftStats(); });
    hub.arrowRightStats = Arrow(world, panel, "ArrowRightStats", 290, -135, records_art::kArrowRight,
                                [&hub] { hub.ClickOnArrowRightStats(); });
    hub.arrowLeftStats->set_active(false);  // the first page opens with the board
    for (int i = 0; i < 4; ++i) {
        engine::Object* dot =
            ui::Rect(world, panel, "StatsPoint" + std::to_string(i), {0.5f, 1}, {-45.0f + 30 * i, -185}, {18, 18});
        engine::Image* img = ui::Picture(dot, records_art::kDot);
        if (i == 0) img->color = {0.6f, 0.6f, 0.6f, 1};
        hub.statsPoint.push_back(img);
    }

    hub.percentageBarWonGames = ShareBar(world, panel, "WonGames", -240, "Won Games", 71,
                                         engine::Color::rgb(72, 190, 110), &hub.statsWonGamesText);
    hub.percentageBarLostGames = ShareBar(world, panel, "LostGames", -350, "Lost Games", 72,
                                          engine::Color::rgb(210, 84, 70), &hub.statsLostGamesText);
    hub.percentageBarWonGamesRT = &hub.percentageBarWonGames->rect;
    hub.percentageBarLostGamesRT = &hub.percentageBarLostGames->rect;
    engine::Object* note = ui::Rect(world, panel, "HaveNotPlayedThisGameModeYet", {0.5f, 1}, {0, -315}, {kBarWidth, 200});
    ui::Fill(note, engine::Color::rgb(18, 70, 44, 235));
    ui::TextOn(note, "You Haven't Played\nThis Game Mode Yet.", 82,
               {.size = 34, .color = kText, .weight = engine::FontStyle::Bold, .shrink = true});
    hub.haveNotPlayedThisGameModeYet = note;
    note->set_active(false);

    hub.statsBestScoreText = StatRow(world, panel, "BestScore", -460, "Best Score", 73);
    hub.statsBestTimeText = StatRow(world, panel, "BestTime", -518, "Best Time\n", 74);
    hub.statsAverageTimeText = StatRow(world, panel, "AverageTime", -576, "Average Time", 75);
    hub.statsAverageNbMoveText = StatRow(world, panel, "AverageNbMove", -634, "Average Number of Moves", 76);
    hub.statsGamesWonSuccessivelyText =
        StatRow(world, panel, "GamesWonSuccessively", -692, "Games Won Successively", 77);
    hub.statsMinimumNbMoveText = StatRow(world, panel, "MinimumNbMove", -750, "Min. Number of Moves\n", 78);

    CaptionButton(world, panel, "ErasePageBtn", {0.5f, 0}, {-160, 85}, "Erase These\nBoard Stats", 80, nullptr,
                  {290, 100}, [&hub] { hub.ClickOnReinitiateStatsMenuPauseBtn(false); });
    CaptionButton(world, panel, "EraseAllBtn", {0.5f, 0}, {160, 85}, "Erase\nAll Stats", 79, nullptr, {290, 100},
                  [&hub] { hub.ClickOnReinitiateStatsMenuPauseBtn(true); });
    hub.RegisterPopUp(hub.statsScreen, hub.statsScreenBlackBg, close);
    hub.statsScreen->set_active(false);

    // The question before an erase.
    hub.ReinitiateStatsPopUpBg = Backdrop(world, canvas, "ReinitiateStatsPopUpBg");
    const auto no = [&hub] { hub.HideReinitiateStatsPopUp(); };
    engine::Object* question =
        TitledPanel(world, canvas, "ReinitiateStatsPopUp", {620, 520}, "Erase Stats\n", 97, no, &hub.ReinitiateStatsPopUp);
    hub.reinitiateStatsPopUpText =
        ui::Label(world, question, "Text", {0.5f, 0.5f}, {0, 30}, {540, 200}, "-", 98, kBody);
    CaptionButton(world, question, "NoBtn", {0.5f, 0}, {-140, 75}, "No\n", 99, nullptr, {240, 80}, no);
    CaptionButton(world, question, "YesBtn", {0.5f, 0}, {140, 75}, "Yes\n", 100, nullptr, {240, 80},
                  [&hub] { hub.ClickOnReintiateStatsBtn(); });
    hub.RegisterPopUp(hub.ReinitiateStatsPopUp, hub.ReinitiateStatsPopUpBg, no);
    hub.ReinitiateStatsPopUp->set_active(false);
}
