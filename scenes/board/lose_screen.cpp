// The lose screen: its title and message, the same deal again, a new game, the magic hand,
// and the close that goes back to the board.
#include "engine/audio/audio.h"
#include "scenes/board/core_canvas.h"
#include "scenes/board/screen_parts.h"
#include "table/game_manager_script.h"

namespace {

// A round gold button with an icon.
engine::Object* IconButton(engine::World& w, engine::Object* parent, const char* name, engine::Vec2 at,
                           const char* icon, std::function<void()> click) {
    engine::Object* o = ui::Rect(w, parent, name, {0.5f, 0.5f}, at, {120, 120});
    ui::PictureButton(o, core_art::kRoundButton, std::move(click));
    engine::Object* picture = ui::Rect(w, o, "Icon", {0.5f, 0.5f}, {0, 0}, {84, 84});
    ui::Picture(picture, icon);
    return o;
}

}  // namespace

void build_lose_screen(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    using ui::Label;

    engine::Object* panel =
        screen_parts::MakePopUp(world, canvas, hub.loseScreenBis, "loseScreenBis", hub.loseScreenBlackBg,
                                "loseScreenBlackBg", {620, 640}, 245, "Game Over", 14);
    hub.loseScreenCloseBtn = screen_parts::CloseCross(world, panel, [&hub] { hub.ClickCloseButtonLoseScreen(true); });
    hub.loseScreenBisText =
        Label(world, panel, "LoseText", {0.5f, 0.5f}, {0, 95}, {540, 190}, "", ui::kNoLabel, screen_parts::kBody);

    IconButton(world, panel, "TryAgainBtn", {-130, -70}, core_art::kRetry,
               [&hub] { hub.ClickOnTryAgainButtonInLoseScreen(); });
    build_magic_hand_button(world, panel, hub, {130, -70});

    screen_parts::CaptionButton(world, panel, "NewGameBtn", {0.5f, 0.5f}, {0, -250}, "New Game", 15, nullptr, {340, 90},
                                [&hub] { hub.ClickOnTryAgainButton(false); });
    hub.loseSound = engine::audio_clips().get("loseSound");
}
