// The lose screen: its title and message, the same deal again, a new game, the magic hand,
// and the close that goes back to the board.
#include "engine/audio/audio.h"
#include "scenes/board/core_canvas.h"
#include "scenes/board/screen_parts.h"
#include "table/game_manager_script.h"

void build_lose_screen(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    using ui::Label;

    engine::Object* panel =
        screen_parts::MakePopUp(world, canvas, hub.loseScreenBis, "loseScreenBis", hub.loseScreenBlackBg,
                                "loseScreenBlackBg", {620, 640}, 245, "Game Over", 14);
    hub.loseScreenCloseBtn = screen_parts::CloseCross(world, panel, [&hub] { hub.ClickCloseButtonLoseScreen(true); });
    hub.loseScreenBisText =
        Label(world, panel, "LoseText", {0.5f, 0.5f}, {0, 95}, {540, 190}, "", ui::kNoLabel, screen_parts::kBody);

    hub.loseScreenTryAgainBtn = screen_parts::IconButton(world, panel, "TryAgainBtn", {-130, -70}, core_art::kRetry,
                                                         [&hub] { hub.ClickOnTryAgainButtonInLoseScreen(); });
    build_magic_hand_button(world, panel, hub, {130, -70});

    screen_parts::CaptionButton(world, panel, "NewGameBtn", {0.5f, 0.5f}, {0, -250}, "New Game", 15, nullptr, {340, 90},
                                [&hub] { hub.ClickOnTryAgainButton(false); });
    hub.loseSound = engine::audio_clips().get("loseSound");
}
