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

// The frame's rim is 12 units thick; titles start this far below the panel's top edge.
constexpr float kTitleInset = 26;
// The coins pop-up's two buttons side by side, each clear of the rim.
constexpr engine::Vec2 kCoinsButton{260, 80};

// A title under the panel's top rim, its first line at the top of its rect: labels that end in a
// line break then do not push it up into the rim.
engine::Text* TopLabel(engine::World& w, engine::Object* panel, const char* name, const char* text, int label,
                       ui::TextStyle style) {
    style.align = engine::TextAlign::UpperCenter;
    engine::Text* t = ui::Label(w, panel, name, {0.5f, 1}, {0, -kTitleInset}, {560, 100}, text, label, style);
    t->object().rect.pivot = {0.5f, 1};
    return t;
}

}  // namespace

void build_popups(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    using ui::Label;
    using ui::Rect;

    // Dialogue: title, picture, the text below the picture from its top down, the OK button;
    // each inside the rim.
    hub.DialoguePopUpBg = Backdrop(world, canvas, "DialoguePopUpBg");
    engine::Object* dialogue = ui::Stretch(world, canvas, "DialoguePopUp");
    hub.DialoguePopUp = dialogue;
    engine::Object* dPanel = Rect(world, dialogue, "Panel", {0.5f, 0.5f}, {0, 0}, {620, 560});
    ui::Picture(dPanel, core_art::kPopUp, true);
    hub.dialoguePopUpTopText = TopLabel(world, dPanel, "Title", "Pause\n", 146, kTitle);
    engine::Object* picture = Rect(world, dPanel, "Picture", {0.5f, 0.5f}, {0, 0}, {70, 70});
    ui::Picture(picture, "");
    picture->set_active(false);
    hub.dialogueBoxPopUpImage = picture;
    // Its top edge is the anchored position, so the text starts below the picture, however many lines.
    ui::TextStyle body = kBody;
    body.align = engine::TextAlign::UpperCenter;
    hub.dialoguePopUpText = Label(world, dPanel, "Text", {0.5f, 0.5f}, {0, -55}, {560, 110}, "-", 147, body);
    hub.dialoguePopUpText->object().rect.pivot = {0.5f, 1};
    engine::Object* ok = CaptionButton(world, dPanel, "OkBtn", {0.5f, 0.5f}, {0, -210}, "OK", 148);
    const auto closeDialogue = [&hub] { hub.HideDialoguePopUp(); };
    ok->get_component<engine::Button>()->add_listener(closeDialogue);
    hub.RegisterPopUp(dialogue, hub.DialoguePopUpBg, closeDialogue);
    dialogue->set_active(false);

    // Coins.
    hub.coinsPopUpBg = Backdrop(world, canvas, "coinsPopUpBg");
    engine::Object* coins = ui::Stretch(world, canvas, "coinsPopUp");
    hub.coinsPopUp = coins;
    engine::Object* cPanel = Rect(world, coins, "Panel", {0.5f, 0.5f}, {0, 0}, {620, 520});
    ui::Picture(cPanel, core_art::kPopUp, true);
    TopLabel(world, cPanel, "Title", "Store\n", 156, kTitle);
    // The picture's place is measured from a point below the title, so that the enlarged item
    // picture stays clear of it.
    engine::Object* pictureArea = Rect(world, cPanel, "PictureArea", {0.5f, 1}, {0, -24}, {0, 0});
    engine::Object* cPicture = Rect(world, pictureArea, "Picture", {0.5f, 0.5f}, {0, -155}, {90, 90});
    ui::Picture(cPicture, "");
    hub.coinsPopUpImage = cPicture;
    hub.coinsPopUpText = Label(world, cPanel, "Text", {0.5f, 0.5f}, {0, -40}, {560, 140},
                               "Not enough coins.\nPlay more to\nearn coins.", 160, kBody);
    // The buttons stand on a line 47 units above the panel's bottom edge, clear of the rim.
    hub.coinsPopUpButtonCancel =
        CaptionButton(world, cPanel, "CancelBtn", {0.5f, 0}, {0, 47}, "Cancel", 157, nullptr, kCoinsButton);
    hub.coinsPopUpButtonBuyStuff = CaptionButton(world, cPanel, "BuyStuffBtn", {0.5f, 0}, {154, 47},
                                                 "Buy deck\nfor 100     ", 159, &hub.coinsPopUpButtonBuyStuffText,
                                                 kCoinsButton);
    hub.coinsPopUpButtonBuyStuff->set_active(false);
    hub.coinsPopUpButtonBuyCoins = CaptionButton(world, cPanel, "BuyCoinsBtn", {0.5f, 0}, {154, 47}, "Coins\nStore",
                                                 158, &hub.coinsPopUpButtonBuyCoinsText, kCoinsButton);
    hub.coinsPopUpButtonBuyCoins->set_active(false);
    for (engine::Object* b : {hub.coinsPopUpButtonCancel, hub.coinsPopUpButtonBuyStuff, hub.coinsPopUpButtonBuyCoins})
        b->rect.pivot = {0.5f, 0};
    hub.coinsPopUpButtonBuyCoins->get_component<engine::Button>()->add_listener([&hub] { hub.GoToCoinsStore(); });
    const auto closeCoins = [&hub] { hub.ClickOnCloseCoinsPopUp(); };
    hub.coinsPopUpButtonCancel->get_component<engine::Button>()->add_listener(closeCoins);
    hub.RegisterPopUp(coins, hub.coinsPopUpBg, closeCoins);
    coins->set_active(false);
}

void build_tutorial_box(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    // In the felt band between the top bar and the foundation row, where no card lies, on phones
    // and tablets alike: right of the inbox button, below the daily challenge's clock, and left of
    // the race points and the coin counter under them (a tablet has no room below the counter).
    // The advertisement flow sets the box's height (290) at every start; it is measured from a
    // line 577 units below the top of the screen, so that it lands there. A long text is drawn
    // smaller rather than against the rim.
    engine::Object* place = ui::Rect(world, canvas, "TutorialBoxPlace", {0.5f, 1}, {-30, -577}, {488, 0});
    engine::Object* box = ui::Rect(world, place, "TutorialBox", {0.5f, 0.5f}, {0, 290}, {488, 114});
    ui::Picture(box, core_art::kTutorialBox, true);
    hub.tutorialBox = box;
    hub.tutorialTextUI = ui::Label(world, box, "TutorialText", {0.5f, 0.5f}, {-32, 0}, {384, 84}, "", ui::kNoLabel,
                                   {.size = 28, .color = kDark, .shrink = true});
    // Inside the box's corner, clear of its text.
    engine::Object* close = ui::Rect(world, box, "CloseBtn", {1, 1}, {-36, -36}, {56, 56});
    ui::PictureButton(close, core_art::kClose, [&hub] { hub.ClickOnCloseButtonTutorial(); });
    box->set_active(false);
}
