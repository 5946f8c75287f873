// The pop-ups that slide over the board (dialogue, coins) with their backdrops, and the
// tutorial message box.
#include "core/art/core_art.h"
#include "core/core_static_move.h"
#include "core/ui_build.h"
#include "scenes/board/core_canvas.h"
#include "scenes/board/screen_parts.h"
#include "table/game_manager_script.h"

namespace {

using screen_parts::Backdrop;
using screen_parts::CaptionButton;
using screen_parts::kBody;
using screen_parts::kDark;
using screen_parts::kTitle;

}  // namespace

void build_popups(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    using ui::Label;
    using ui::Rect;

    // Dialogue.
    hub.DialoguePopUpBg = Backdrop(world, canvas, "DialoguePopUpBg");
    engine::Object* dialogue = ui::Stretch(world, canvas, "DialoguePopUp");
    hub.DialoguePopUp = dialogue;
    engine::Object* dPanel = Rect(world, dialogue, "Panel", {0.5f, 0.5f}, {0, 0}, {620, 520});
    ui::Picture(dPanel, core_art::kPopUp, true);
    hub.dialoguePopUpTopText = Label(world, dPanel, "Title", {0.5f, 0.5f}, {0, 200}, {560, 110}, "Pause\n", 146, kTitle);
    engine::Object* picture = Rect(world, dPanel, "Picture", {0.5f, 0.5f}, {0, 0}, {70, 70});
    ui::Picture(picture, "");
    picture->set_active(false);
    hub.dialogueBoxPopUpImage = picture;
    hub.dialoguePopUpText = Label(world, dPanel, "Text", {0.5f, 0.5f}, {0, -55}, {560, 170}, "-", 147, kBody);
    engine::Object* ok = CaptionButton(world, dPanel, "OkBtn", {0.5f, 0.5f}, {0, -195}, "OK", 148);
    const auto closeDialogue = [&hub] { hub.HideDialoguePopUp(); };
    ok->get_component<engine::Button>()->add_listener(closeDialogue);
    hub.RegisterPopUp(dialogue, hub.DialoguePopUpBg, closeDialogue);
    dialogue->set_active(false);

    // Coins.
    // Later: the coins and the store — they bind the buttons here, and the store's
    // ClickOnCloseCoinsPopUp becomes the cancel button's close and the one registered below.
    hub.coinsPopUpBg = Backdrop(world, canvas, "coinsPopUpBg");
    engine::Object* coins = ui::Stretch(world, canvas, "coinsPopUp");
    hub.coinsPopUp = coins;
    engine::Object* cPanel = Rect(world, coins, "Panel", {0.5f, 0.5f}, {0, 0}, {620, 520});
    ui::Picture(cPanel, core_art::kPopUp, true);
    Label(world, cPanel, "Title", {0.5f, 1}, {0, -50}, {560, 110}, "Store\n", 156, kTitle);
    engine::Object* cPicture = Rect(world, cPanel, "Picture", {0.5f, 1}, {0, -155}, {90, 90});
    ui::Picture(cPicture, "");
    hub.coinsPopUpImage = cPicture;
    hub.coinsPopUpText = Label(world, cPanel, "Text", {0.5f, 0.5f}, {0, -40}, {560, 140},
                               "Not enough coins.\nPlay more to\nearn coins.", 160, kBody);
    hub.coinsPopUpButtonCancel = CaptionButton(world, cPanel, "CancelBtn", {0.5f, 0}, {0, 47}, "Cancel", 157);
    hub.coinsPopUpButtonBuyStuff = CaptionButton(world, cPanel, "BuyStuffBtn", {0.5f, 0}, {154, 47},
                                                 "Buy deck\nfor 100     ", 159, &hub.coinsPopUpButtonBuyStuffText);
    hub.coinsPopUpButtonBuyStuff->set_active(false);
    hub.coinsPopUpButtonBuyCoins = CaptionButton(world, cPanel, "BuyCoinsBtn", {0.5f, 0}, {154, 47},
                                                 "Coins\nStore", 158, &hub.coinsPopUpButtonBuyCoinsText);
    hub.coinsPopUpButtonBuyCoins->set_active(false);
    hub.RegisterPopUp(coins, hub.coinsPopUpBg);
    coins->set_active(false);
}

void build_tutorial_box(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    // Above the bottom bar.
    engine::Object* box = ui::Rect(world, canvas, "TutorialBox", {0.5f, 0}, {0, 290}, {720, 150});
    ui::Picture(box, core_art::kTutorialBox, true);
    hub.tutorialBox = box;
    hub.tutorialTextUI = ui::Label(world, box, "TutorialText", {0.5f, 0.5f}, {-20, 0}, {620, 130}, "", ui::kNoLabel,
                                   {.size = 28, .color = kDark});
    engine::Object* close = ui::Rect(world, box, "CloseBtn", {1, 1}, {-18, -18}, {56, 56});
    ui::PictureButton(close, core_art::kClose, [&hub] { hub.ClickOnCloseButtonTutorial(); });
    box->set_active(false);
}
