// The race screen: the player's race points and tier with the way to the next tier, what a
// win of each game type earns, the period and scope selectors, the player's line with the
// name entry, and the ranking list.
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "progression/race_rules.h"
#include "progression/records_art.h"
#include "scenes/board/records_screens.h"
#include "scenes/board/screen_parts.h"
#include "table/game_manager_script.h"

namespace {

using namespace screen_parts;

const engine::Color kTrack = engine::Color::rgb(10, 40, 26);
const ui::TextStyle kGameType{.size = 28, .color = kText, .align = engine::TextAlign::MiddleLeft, .wrap = false,
                              .shrink = true};
const ui::TextStyle kPoints{.size = 28, .color = kGold, .weight = engine::FontStyle::Bold,
                            .align = engine::TextAlign::MiddleRight, .wrap = false};
const ui::TextStyle kSelector{.size = 30, .color = kText, .weight = engine::FontStyle::Bold, .wrap = false,
                              .shrink = true};

// "<   caption   >" at height y of the panel's top; returns the caption.
engine::Text* Selector(engine::World& w, engine::Object* panel, const char* name, float y, const char* caption,
                       int label, std::function<void()> left, std::function<void()> right) {
    engine::Object* row = ui::Rect(w, panel, name, {0.5f, 1}, {0, y}, {600, 64});
    ui::Fill(row, kTrack);
    ui::PictureButton(ui::Rect(w, row, "ArrowLeft", {0.5f, 0.5f}, {-260, 0}, {60, 60}), records_art::kArrowLeft,
                      std::move(left));
    ui::PictureButton(ui::Rect(w, row, "ArrowRight", {0.5f, 0.5f}, {260, 0}, {60, 60}), records_art::kArrowRight,
                      std::move(right));
    return ui::Label(w, row, "Text", {0.5f, 0.5f}, {0, 0}, {420, 60}, caption, label, kSelector);
}

// One row of the ranking list: rank, score, picture and name, in the order the list reads them.
engine::Object* PlayerRow(engine::World& w, engine::Object* parent) {
    engine::Object* row = ui::Rect(w, parent, "PlayerContainer", {0.5f, 0.5f}, {0, 0}, {580, 58});
    ui::Fill(ui::Stretch(w, row, "Background"), kTrack);
    ui::Label(w, row, "Rank", {0.5f, 0.5f}, {-250, 0}, {70, 50}, "", ui::kNoLabel, kSelector);
    ui::Label(w, row, "Score", {0.5f, 0.5f}, {220, 0}, {120, 50}, "", ui::kNoLabel, kPoints);
    ui::Picture(ui::Rect(w, row, "Frame", {0.5f, 0.5f}, {-190, 0}, {50, 50}), records_art::kDot);
    ui::Picture(ui::Rect(w, row, "Picture", {0.5f, 0.5f}, {-190, 0}, {40, 40}), records_art::kCup);
    ui::Label(w, row, "Name", {0.5f, 0.5f}, {0, 0}, {300, 50}, "", ui::kNoLabel, kGameType);
    return row;
}

}  // namespace

void build_race_screen(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    hub.worldRankingBlackBg = Backdrop(world, canvas, "worldRankingBlackBg");
    const auto close = [&hub] { hub.ClickOnCloseWorldRankingScreenButton(); };
    engine::Object* panel = TitledPanel(world, canvas, "worldRankingScreen", {700, 1000}, "Race", 83, close,
                                        &hub.worldRankingScreen);

    // The total and the tier it names, with the way to the next tier.
    ui::Picture(ui::Rect(world, panel, "Cup", {0.5f, 1}, {-250, -150}, {76, 76}), records_art::kCup);
    hub.gameTypeRaceScreenText[6] = ui::Label(world, panel, "Caption", {0.5f, 1}, {-40, -150}, {320, 56}, "",
                                              ui::kNoLabel, {.size = 30, .color = kText, .wrap = false, .shrink = true});
    hub.gameTypeRaceScreenText[4] =
        ui::Label(world, panel, "Total", {0.5f, 1}, {210, -150}, {200, 64}, "0", ui::kNoLabel,
                  {.size = 48, .color = kGold, .weight = engine::FontStyle::Bold, .wrap = false});
    hub.gameTypeRaceScreenText[5] =
        ui::Label(world, panel, "Tier", {0.5f, 1}, {0, -222}, {600, 56}, "", ui::kNoLabel,
                  {.size = 36, .color = kText, .weight = engine::FontStyle::Bold, .wrap = false, .shrink = true});
    engine::Object* track = ui::Rect(world, panel, "TierTrack", {0.5f, 1}, {0, -275}, {560, 22});
    ui::Fill(track, kTrack);
    engine::Object* bar = ui::Rect(world, track, "TierBar", {0, 0.5f}, {0, 0}, {560, 22});
    bar->rect.pivot = {0, 0.5f};
    ui::Fill(bar, kGold);
    hub.raceState.tierProgressBar = bar;
    hub.raceState.tierProgressFullWidth = 560;
    hub.raceState.tierProgressText = ui::Label(world, panel, "TierProgressText", {0.5f, 1}, {0, -315}, {560, 40}, "",
                                               ui::kNoLabel, {.size = 24, .color = kText, .wrap = false});

    // What a win of each game type earns.
    for (int t = 0; t < 4; ++t) {
        const float y = -375.0f - 50.0f * static_cast<float>(t);
        engine::Object* row = ui::Rect(world, panel, "GameType" + std::to_string(t), {0.5f, 1}, {0, y}, {600, 46});
        hub.gameTypeRaceScreenText[static_cast<std::size_t>(t)] =
            ui::Label(world, row, "Name", {0.5f, 0.5f}, {-80, 0}, {440, 46}, "", ui::kNoLabel, kGameType);
        ui::Label(world, row, "Points", {0.5f, 0.5f}, {230, 0}, {140, 46}, "+ " + std::to_string(race::EarnPointsOf(t)),
                  ui::kNoLabel, kPoints);
    }

    // The period and the scope.
    hub.raceTimeText = Selector(world, panel, "RaceTime", -590, "This Week", 87,
                                [&hub] { hub.ClickOnArrowLeftRaceTime(); }, [&hub] { hub.ClickOnArrowRightRaceTime(); });
    hub.raceGlobalLocalText =
        Selector(world, panel, "RaceGlobalLocal", -665, "Global", 86, [&hub] { hub.ClickOnArrowLeftRaceGlobalLocal(); },
                 [&hub] { hub.ClickOnArrowRightRaceGlobalLocal(); });

    // The player's line; a tap on the name lets the player type another.
    engine::Object* scores = ui::Rect(world, panel, "worldRankingScoreScreen", {0.5f, 1}, {0, -745}, {600, 70});
    hub.worldRankingScoreScreen = scores;
    ui::Fill(scores, engine::Color::rgb(24, 96, 60));
    ui::Label(world, scores, "CurrentRanking", {0.5f, 0.5f}, {-215, 0}, {170, 64}, "Current Ranking", 89,
              {.size = 22, .color = kText, .shrink = true});
    hub.mainPlayerRankText = ui::Label(world, scores, "MainPlayerRank", {0.5f, 0.5f}, {-105, 0}, {50, 64}, "-",
                                       ui::kNoLabel, kSelector);
    engine::Object* nameBtn = ui::Rect(world, scores, "MainPlayerName", {0.5f, 0.5f}, {55, 0}, {260, 64});
    hub.mainPlayerName = ui::TextOn(nameBtn, "Main User", 88, kSelector);
    hub.mainPlayerName->raycast_target = true;
    hub.totalEarnPointsText = ui::Label(world, scores, "TotalEarnPoints", {0.5f, 0.5f}, {240, 0}, {110, 64}, "0",
                                        ui::kNoLabel, kPoints);

    engine::Object* entry = ui::Rect(world, panel, "EnterYourNameScreen", {0.5f, 1}, {0, -745}, {600, 70});
    hub.EnterYourNameScreen = entry;
    ui::Fill(entry, engine::Color::rgb(24, 96, 60));
    engine::Object* field = ui::Rect(world, entry, "PlayerNameInput", {0.5f, 0.5f}, {-40, 0}, {480, 56});
    ui::Fill(field, engine::Color::rgb(250, 246, 232), true);
    auto* input = field->add_component<engine::InputField>();
    input->text_component = ui::Label(world, field, "Text", {0.5f, 0.5f}, {0, 0}, {460, 56}, "", ui::kNoLabel,
                                      {.size = 30, .color = kDark, .align = engine::TextAlign::MiddleLeft,
                                       .wrap = false});
    input->character_limit = 20;
    hub.playerNameInput = input;
    ui::PictureButton(ui::Rect(world, entry, "OkBtn", {0.5f, 0.5f}, {255, 0}, {60, 60}), records_art::kArrowRight,
                      [&hub] { hub.CloseEnterYourNameScreen(); });
    entry->set_active(false);
    ui::ButtonOn(nameBtn, hub.mainPlayerName, [&hub] {
        hub.worldRankingScoreScreen->set_active(false);
        hub.EnterYourNameScreen->set_active(true);
        if (hub.worldRankingScrollRect) hub.worldRankingScrollRect->enabled = false;
        hub.playerNameInput->activate();
    });

    // The ranking: empty until there are other players to rank.
    engine::Object* view = ui::Rect(world, panel, "worldRankingScrollRect", {0.5f, 1}, {0, -850}, {600, 120});
    hub.worldRankingScrollRect = view->add_component<engine::ScrollView>();
    engine::Object* content = ui::Rect(world, view, "panelWorldRanking", {0.5f, 1}, {0, -60}, {600, 120});
    hub.worldRankingScrollRect->content = content;
    hub.panelWorldRanking = content;
    hub.parentContainerPlayerContainer = content;
    hub.playerContainer = PlayerRow;
    ui::Label(world, view, "NoRankingYet", {0.5f, 0.5f}, {0, 0}, {600, 120},
              "There is no ranking yet.\nWaiting for more players\nto create the ranking.\n", 93,
              {.size = 24, .color = kText, .shrink = true});

    hub.RegisterPopUp(hub.worldRankingScreen, hub.worldRankingBlackBg, close);
    hub.worldRankingScreen->set_active(false);
}
