// What the end screens show of coins: the win screen's coin panel (the coins won counting up,
// then either the way on or the offer to triple them with a video) and the lose screen's
// magic-hand button.
#include "engine/audio/audio.h"
#include "scenes/board/coins_ui.h"
#include "scenes/board/core_canvas.h"
#include "table/game_manager_script.h"

void build_win_coins_panel(engine::World& world, engine::Object* winScreen, GameManagerScript& hub) {
    store_art::generate();
    engine::Object* panel = ui::Stretch(world, winScreen, "coinsContainerWinScreen");
    hub.coinsContainerWinScreen = panel;
    ui::Picture(ui::Rect(world, panel, "Coins", {0.5f, 0.5f}, {0, 75}, {160, 130}), store_art::kCoinHeap);
    hub.coinsTextWinScreen = ui::Label(world, panel, "coinsTextWinScreen", {0.5f, 0.5f}, {0, -30}, {560, 70},
                                       "+ 20 coins", 20, {.size = 56, .color = coins_ui::kGold,
                                                          .weight = engine::FontStyle::Bold, .wrap = false});

    engine::Object* plain = ui::Stretch(world, panel, "coinsContainerWinScreenVungleNotAvailable");
    hub.coinsContainerWinScreenVungleNotAvailable = plain;
    screen_parts::CaptionButton(world, plain, "NewGameBtn", {0.5f, 0.5f}, {-150, -300}, "New Game", 21, nullptr,
                                {280, 90}, [&hub] { hub.ClickOnTryAgainButton(false); });
    screen_parts::CaptionButton(world, plain, "CheckTheRaceBtn", {0.5f, 0.5f}, {150, -300}, "Check\nThe Race", 27,
                                nullptr, {280, 90}, [&hub] { hub.ClickOnCheckTheRace(); });

    engine::Object* offer = ui::Stretch(world, panel, "coinsContainerWinScreenVungleAvailable");
    hub.coinsContainerWinScreenVungleAvailable = offer;
    hub.coinsTextWinScreen2 = ui::Label(world, offer, "coinsTextWinScreen2", {0.5f, 0.5f}, {0, -125}, {560, 100},
                                        "Watch a video for\n40 additional coins ?", 22, coins_ui::kBody);
    engine::Object* no = screen_parts::CaptionButton(world, offer, "NoBtn", {0.5f, 0.5f}, {-145, -240}, "No", 23, nullptr, {250, 84});
    no->get_component<engine::Button>()->add_listener([&hub] { hub.ClickOnTryAgainButton(false); });
    hub.winTextNumberOfCoins[0] =
        coins_ui::CoinAmount(world, offer, "Coins0", {0.5f, 0.5f}, {-145, -315}, 150, "+ 20", coins_ui::kAmount, 36);
    engine::Object* yes =
        screen_parts::CaptionButton(world, offer, "YesBtn", {0.5f, 0.5f}, {145, -240}, "Yes\n   ", 24, nullptr, {250, 84});
    yes->get_component<engine::Button>()->add_listener([&hub] { hub.ClickOnTryAgainButtonToWatchAd(); });
    ui::Label(world, yes, "Times3", {1, 0.5f}, {-50, 0}, {88, 72}, "x 3      \n   ", 25, coins_ui::kTimes3);
    hub.winTextNumberOfCoins[1] =
        coins_ui::CoinAmount(world, offer, "Coins1", {0.5f, 0.5f}, {145, -315}, 150, "+ 60", coins_ui::kAmount, 36);
    offer->set_active(false);
    panel->set_active(false);
}

void build_magic_hand_button(engine::World& world, engine::Object* loseScreen, GameManagerScript& hub, engine::Vec2 at) {
    store_art::generate();
    hub.magicHandSound = engine::audio_clips().get("magicHandSound");
    hub.magicHandState.picture = engine::sprites().get(store_art::kMagicHand);
    engine::Object* button = screen_parts::IconButton(world, loseScreen, "MagicHandBtn", at, store_art::kMagicHand,
                                                      [&hub] { hub.ClickOnMagicHandButton(); });
    // The price of a reshuffle, under the button.
    coins_ui::CoinAmount(world, button, "Price", {0.5f, 0}, {0, -26}, 120, "200", coins_ui::kAmount, 34);
    hub.magicHandBtn = button;
}
