// The new-game screen: the cards-drawn and winnable-deals switches, the win-rate and points
// lines, the ways to the statistics and the daily challenge, and the two starts; then the
// notice that a changed option waits for the next game.
#include "core/core_pause_menu.h"
#include "engine/ui/slider.h"
#include "progression/records_art.h"
#include "scenes/board/records_screens.h"
#include "scenes/board/screen_parts.h"
#include "table/game_manager_script.h"

namespace {

using namespace screen_parts;

const ui::TextStyle kSwitchLeft{.size = 30, .color = kText, .weight = engine::FontStyle::Bold,
                                .align = engine::TextAlign::MiddleRight, .wrap = false, .shrink = true};
const ui::TextStyle kSwitchRight{.size = 30, .color = kText, .weight = engine::FontStyle::Bold,
                                 .align = engine::TextAlign::MiddleLeft, .wrap = false, .shrink = true};
const ui::TextStyle kLine{.size = 30, .color = kText, .wrap = false};

// "left caption  [switch]  right caption": the switch shows the option's picture and flips it.
engine::Image* OptionSwitch(engine::World& w, engine::Object* panel, const char* name, float y, const char* left,
                            int leftLabel, const char* right, int rightLabel, std::function<void()> flip) {
    engine::Object* row = ui::Rect(w, panel, name, {0.5f, 1}, {0, y}, {620, 70});
    ui::Label(w, row, "Left", {0.5f, 0.5f}, {-190, 0}, {220, 60}, left, leftLabel, kSwitchLeft);
    ui::Label(w, row, "Right", {0.5f, 0.5f}, {190, 0}, {220, 60}, right, rightLabel, kSwitchRight);
    engine::Object* sw = ui::Rect(w, row, "Switch", {0.5f, 0.5f}, {0, 0}, {110, 60});
    ui::PictureButton(sw, core_art::kSwitchOn, std::move(flip));
    return sw->get_component<engine::Image>();
}

}  // namespace

void build_new_game_screen(engine::World& world, engine::Object* canvas, GameManagerScript& hub, CorePauseMenu& menu) {
    hub.newGameScreenBlackBg = Backdrop(world, canvas, "newGameScreenBlackBg");
    const auto close = [&hub] { hub.ClickOnCloseButtonNewGameScreen(); };
    engine::Object* panel =
        TitledPanel(world, canvas, "newGameScreen", {700, 900}, "New Game", 65, close, &hub.newGameScreen);

    // The options the next deal takes; the race lines follow them.
    const auto refreshLines = [&hub] { hub.ShowTextWinRate(); };
    menu.cardsWithdrawnImg = OptionSwitch(world, panel, "CardsWithdrawnRow", -160, "1 Card", 58, "3 Cards", 59,
                                          [&menu, refreshLines] {
                                              menu.ToggleCardsWithdrawn();
                                              refreshLines();
                                          });
    menu.gameWinableImg = OptionSwitch(world, panel, "GameWinableRow", -250, "Random", 61, "All Winnable", 60,
                                       [&menu, refreshLines] {
                                           menu.ToggleGameWinable();
                                           refreshLines();
                                       });

    // The race lines: the win rate of winnable deals on its slider, then the points of a win.
    engine::Object* lines = ui::Rect(world, panel, "RaceLines", {0.5f, 1}, {0, -340}, {620, 0});
    engine::Object* winRate = ui::Rect(world, lines, "AverageWinRate", {0.5f, 0.5f}, {0, -20}, {620, 44});
    hub.averageWinRateTextContainer1 = winRate;
    hub.hardText = ui::Label(world, winRate, "HardText", {0.5f, 0.5f}, {-250, 0}, {80, 40}, "0%", ui::kNoLabel,
                             {.size = 24, .color = kText, .wrap = false});
    engine::Object* track = ui::Rect(world, winRate, "GameWinRateSlider", {0.5f, 0.5f}, {-30, 0}, {300, 16});
    ui::Fill(track, engine::Color::rgb(10, 40, 26), true);
    // A touch on the slider only switches random distribution off: the win rate itself is fixed.
    ui::ButtonOn(track, track->get_component<engine::Image>(), [&hub] { hub.ClickOnSlider(); });
    auto* slider = track->add_component<engine::Slider>();
    slider->min_value = 0;
    slider->max_value = 100;
    slider->whole_numbers = true;
    slider->interactable = false;
    engine::Object* fill = ui::Rect(world, track, "Fill", {0, 0}, {0, 0}, {0, 0});
    fill->rect.anchor_max = {0.8f, 1};
    ui::Fill(fill, kGold);
    engine::Object* handle = ui::Rect(world, track, "Handle", {0.8f, 0.5f}, {0, 0}, {40, 40});
    hub.toggleHandle = ui::Picture(handle, records_art::kDot);
    slider->fill_rect = fill;
    slider->handle_rect = handle;
    slider->set_value_without_notify(80);
    hub.gameWinRateSlider = slider;
    hub.easyText = ui::Label(world, winRate, "EasyText", {0.5f, 0.5f}, {170, 0}, {90, 40}, "100%", ui::kNoLabel,
                             {.size = 24, .color = kText, .wrap = false});
    hub.gameWinRateText = ui::Label(world, winRate, "GameWinRateText", {0.5f, 0.5f}, {265, 0}, {90, 44}, "80%",
                                    ui::kNoLabel, {.size = 32, .color = kGold, .weight = engine::FontStyle::Bold,
                                                   .wrap = false});

    engine::Object* points = ui::Rect(world, lines, "EarnPoints", {0.5f, 0.5f}, {0, -68}, {620, 44});
    hub.earnpointsContainer = points;
    ui::Picture(ui::Rect(world, points, "Cup", {0.5f, 0.5f}, {-40, 0}, {44, 44}), records_art::kCup);
    hub.earnPointsText = ui::Label(world, points, "EarnPointsText", {0.5f, 0.5f}, {30, 0}, {100, 44}, "20", ui::kNoLabel,
                                   kLine);

    // The ways on: the statistics and the daily challenge, then the two starts.
    CaptionButton(world, panel, "MyStatsBtn", {0.5f, 0}, {-160, 290}, "My Statistics", 62, nullptr, {300, 90},
                  [&hub] { hub.ClickOnMyStatsButton(); });
    CaptionButton(world, panel, "DailyChallengeBtn", {0.5f, 0}, {160, 290}, "Daily Challenge", 63, nullptr, {300, 90},
                  [&hub] { hub.ClickOnDailyChallengeButton(); });
    CaptionButton(world, panel, "RetryBtn", {0.5f, 0}, {-160, 110}, "Retry Current", 64, nullptr, {300, 90},
                  [&hub] { hub.ClickOnTryAgainButton(true); });
    CaptionButton(world, panel, "StartBtn", {0.5f, 0}, {160, 110}, "Start", 57, nullptr, {300, 90},
                  [&hub] { hub.ClickOnTryAgainButton(false); });
    hub.RegisterPopUp(hub.newGameScreen, hub.newGameScreenBlackBg, close);
    hub.newGameScreen->set_active(false);

    // The notice after the screen closes with a changed option.
    hub.changeEffectiveScreenBg = Backdrop(world, canvas, "changeEffectiveScreenBg");
    const auto hideNotice = [&hub] { hub.HideChangeEffectiveScreen(); };
    engine::Object* notice =
        TitledPanel(world, canvas, "changeEffectiveScreen", {620, 560}, "Change", 69, hideNotice,
                    &hub.changeEffectiveScreen);
    ui::Label(world, notice, "Text", {0.5f, 0.5f}, {0, 50}, {540, 200},
              "Change will be effective\nwhen you start\na new game.", 66, kBody);
    // Room for the captions' trailing breaks.
    CaptionButton(world, notice, "StartNewGameBtn", {0.5f, 0}, {-140, 85}, "Start New Game\n", 67, nullptr,
                  {270, 110}, [&hub] { hub.ClickOnTryAgainButton(false); });
    CaptionButton(world, notice, "FinishCurrentGameBtn", {0.5f, 0}, {140, 85}, "Finish Current Game\n", 68, nullptr,
                  {270, 110}, hideNotice);
    hub.RegisterPopUp(hub.changeEffectiveScreen, hub.changeEffectiveScreenBg, hideNotice);
    hub.changeEffectiveScreen->set_active(false);
}
