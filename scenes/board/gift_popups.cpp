// The gift-and-chest pop-up (the coins found, and the offer to triple them with a video) and the
// start gift pop-up.
#include "scenes/board/coins_ui.h"
#include "scenes/board/core_canvas.h"
#include "table/game_manager_script.h"

namespace {

using coins_ui::kText;

// A pop-up's panel on the shared pop-up picture, over a full-screen object that slides.
engine::Object* PopUpPanel(engine::World& w, engine::Object* canvas, const char* name, engine::Vec2 size,
                           engine::Object** popUp) {
    *popUp = ui::Stretch(w, canvas, name);
    engine::Object* panel = ui::Rect(w, *popUp, "Panel", {0.5f, 0.5f}, {0, 0}, size);
    ui::Picture(panel, core_art::kPopUp, true);
    return panel;
}

}  // namespace

void build_gift_popups(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    store_art::generate();

    // Gift and chests.
    hub.giftChestPopUpBlackBg = screen_parts::Backdrop(world, canvas, "giftChestPopUpBlackBg");
    engine::Object* gift = PopUpPanel(world, canvas, "giftChestPopUp", {640, 640}, &hub.giftChestPopUp);
    ui::Label(world, gift, "Title", {0.5f, 1}, {0, -86}, {560, 110}, "Gift\n", 161, coins_ui::kTitle);
    ui::Picture(ui::Rect(world, gift, "Coins", {0.5f, 1}, {0, -160}, {150, 122}), store_art::kCoinHeap);
    hub.FreeRewardPopUpText = ui::Label(world, gift, "FreeRewardPopUpText", {0.5f, 0.5f}, {0, -20}, {580, 150},
                                        "You found 20 coins.\nWatch a video for\n40 additional coins ?", 165,
                                        coins_ui::kBody);
    engine::Object* no = screen_parts::CaptionButton(world, gift, "NoBtn", {0.5f, 0}, {-150, 120}, "No", 162, nullptr, {260, 84});
    no->get_component<engine::Button>()->add_listener([&hub] { hub.CloseGiftChestBox(false); });
    hub.freeRewardCoinText[0] =
        coins_ui::CoinAmount(world, gift, "Coins0", {0.5f, 0}, {-150, 52}, 140, "20", coins_ui::kAmount, 36);
    engine::Object* yes = screen_parts::CaptionButton(world, gift, "YesBtn", {0.5f, 0}, {150, 120}, "Yes\n", 163, nullptr, {260, 84});
    yes->get_component<engine::Button>()->add_listener([&hub] { hub.PlayRewardToOpenChest(); });
    ui::Label(world, yes, "Times3", {1, 0.5f}, {-46, 0}, {80, 72}, "x 3\n", 164, coins_ui::kTimes3);
    hub.freeRewardCoinText[1] =
        coins_ui::CoinAmount(world, gift, "Coins1", {0.5f, 0}, {150, 52}, 140, "60", coins_ui::kAmount, 36);
    hub.RegisterPopUp(hub.giftChestPopUp, hub.giftChestPopUpBlackBg, [&hub] { hub.CloseGiftChestBox(false); });
    hub.giftChestPopUp->set_active(false);

    // Start gift: hidden at once when collected, so it has no close of the back key.
    hub.StartPopUpBg = screen_parts::Backdrop(world, canvas, "StartPopUpBg");
    engine::Object* start = PopUpPanel(world, canvas, "StartPopUp", {560, 560}, &hub.StartPopUp);
    ui::Picture(ui::Rect(world, start, "Gift", {0.5f, 1}, {0, -130}, {180, 180}), store_art::kGift);
    hub.startPopUpText = ui::Label(world, start, "StartPopUpText", {0.5f, 0.5f}, {0, -30}, {500, 80}, "10 coins!", 170,
                                   {.size = 48, .color = coins_ui::kGold, .weight = engine::FontStyle::Bold});
    engine::Object* claim = screen_parts::CaptionButton(world, start, "ClaimBtn", {0.5f, 0}, {0, 84}, "Claim", 171, nullptr, {300, 90});
    claim->get_component<engine::Button>()->add_listener([&hub] { hub.HideStartPopUp(); });
    hub.StartPopUp->set_active(false);
}
