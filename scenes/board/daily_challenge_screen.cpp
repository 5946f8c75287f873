// The daily-challenge screen: the month's calendar, seven columns from Monday with the won
// days starred, the won days against the month on a bar, the three chests and the play button.
#include "progression/records_art.h"
#include "scenes/board/records_screens.h"
#include "scenes/board/screen_parts.h"
#include "table/game_manager_script.h"

namespace {

using namespace screen_parts;

constexpr int kCells = 37;  // six leading places and 31 days
constexpr float kCellStep = 86;
const ui::TextStyle kWeekday{.size = 26, .color = kGold, .weight = engine::FontStyle::Bold, .wrap = false,
                             .shrink = true};
const ui::TextStyle kDayNumber{.size = 26, .color = kDark, .weight = engine::FontStyle::Bold,
                               .align = engine::TextAlign::UpperCenter, .wrap = false};
const ui::TextStyle kCount{.size = 30, .color = kText, .weight = engine::FontStyle::Bold, .wrap = false};

float Column(int i) { return (static_cast<float>(i % 7) - 3) * kCellStep; }

}  // namespace

void build_daily_challenge_screen(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    records_art::generate();
    hub.DailyChallengeBg = Backdrop(world, canvas, "DailyChallengeBg");
    const auto close = [&hub] { hub.ClickOnCloseDailyChallengeButton(); };
    engine::Object* panel = TitledPanel(world, canvas, "DailyChallengePopUp", {700, 1000}, "Daily Challenge", 142,
                                        close, &hub.DailyChallengePopUp, &hub.timeTitleDC);

    // The week from Monday, then the month's places.
    static constexpr const char* kWeekdays[7] = {"M", "T", "W", "T", "F", "S", "S"};
    for (int d = 0; d < 7; ++d)
        ui::Label(world, panel, "Weekday" + std::to_string(d), {0.5f, 1}, {Column(d), -130}, {80, 40}, kWeekdays[d],
                  133 + d, kWeekday);
    for (int i = 0; i < kCells; ++i) {
        const float y = -190.0f - kCellStep * static_cast<float>(i / 7);
        engine::Object* cell = ui::Rect(world, panel, "DateButton" + std::to_string(i), {0.5f, 1}, {Column(i), y},
                                        {kCellStep - 6, kCellStep - 6});
        GameManagerScript::DateButtonDC b;
        b.cell = cell;
        b.image = ui::Picture(cell, records_art::kCell);
        b.text = ui::Label(world, cell, "Day", {0.5f, 0.5f}, {0, 6}, {76, 70}, "", ui::kNoLabel, kDayNumber);
        b.star = ui::Picture(ui::Rect(world, cell, "Star", {0.5f, 0}, {0, 20}, {34, 34}), core_art::kStar);
        cell->set_active(false);
        hub.dateButtonDC.push_back(b);
    }
    hub.starSprite = {engine::sprites().get(core_art::kStar), engine::sprites().get(records_art::kStarUnlit)};

    // The won days against the month.
    hub.textChestDC[1] = ui::Label(world, panel, "WonDays", {0.5f, 1}, {0, -705}, {400, 44}, "0 / 31", ui::kNoLabel,
                                   kCount);
    engine::Object* track = ui::Rect(world, panel, "WonDaysTrack", {0.5f, 1}, {0, -742}, {580, 24});
    ui::Fill(track, engine::Color::rgb(10, 40, 26));
    engine::Object* bar = ui::Rect(world, track, "percentageBarWonDays", {0, 0.5f}, {0, 0}, {580, 24});
    bar->rect.pivot = {0, 0.5f};
    ui::Fill(bar, kGold);
    bar->set_active(false);
    hub.percentageBarWonDays = bar;
    hub.percentageBarWonDaysRT = &bar->rect;

    // The chests, at 10 and 20 won days and at every day of the month.
    hub.chestOpenSprite = engine::sprites().get(records_art::kChestOpen);
    static constexpr const char* kChestNeeds[2] = {"10", "20"};
    for (int c = 0; c < 3; ++c) {
        const float x = -210.0f + 210.0f * static_cast<float>(c);
        engine::Object* chest = ui::Rect(world, panel, "Chest" + std::to_string(c), {0.5f, 1}, {x, -808}, {96, 84});
        hub.chestsDC[static_cast<std::size_t>(c)] = ui::Picture(chest, records_art::kChestClosed);
        engine::Text* needs = ui::Label(world, panel, "ChestNeeds" + std::to_string(c), {0.5f, 1}, {x + 78, -823},
                                        {70, 40}, c < 2 ? kChestNeeds[c] : "31", ui::kNoLabel, kCount);
        if (c == 2) hub.textChestDC[0] = needs;
        const int chestNumber = c + 1;
        engine::Object* open =
            CaptionButton(world, panel, "ChestOpenBtn" + std::to_string(c), {0.5f, 1}, {x, -880}, "Open", 130 + c,
                          nullptr, {150, 54}, [&hub, chestNumber] { hub.OpenGiftChestBox(chestNumber); });
        open->set_active(false);
        hub.chestOpenBtns[static_cast<std::size_t>(c)] = open;
    }

    CaptionButton(world, panel, "PlayBtn", {0.5f, 0}, {0, 45}, "Play", 140, nullptr, {300, 80},
                  [&hub] { hub.ClickOnPlayDC(); });
    hub.RegisterPopUp(hub.DailyChallengePopUp, hub.DailyChallengeBg, close);
    hub.DailyChallengePopUp->set_active(false);
}
