// Draws the screens of coins and what they buy, in chosen states, into PNGs to be looked at:
//   coins_shots OUTDIR [WxH] [LANGUAGE]
// Each picture is a fresh board with a store prepared for it; nothing is written outside OUTDIR.
#include <string>

#include "core/store_keys.h"
#include "table/card_manager_script.h"
#include "tests/board_shots.h"

using shots::Click;
using shots::Frames;
using shots::Seconds;
using shots::VideoReady;
using shots::WellStocked;

int main(int argc, char** argv) {
    std::optional<shots::Shots> started = shots::Shots::Start(argc, argv, "coins_shots");
    if (!started) return 2;
    shots::Shots& s = *started;

    {  // The store on each tab, its gift counting down.
        GameManagerScript& hub = s.Load(WellStocked);
        hub.ClickOnHeroStoreBtn();
        Seconds(1);
        s.Shoot("store_decks");
        hub.storePanel->rect.anchored_position.y = 1100;
        Frames(1);
        s.Shoot("store_decks_scrolled");
        Click("TabBackgrounds");
        Frames(1);
        s.Shoot("store_backgrounds");
        Click("TabFaces");
        Frames(1);
        s.Shoot("store_faces");
        // Buying: the offer, then short of coins.
        hub.ClickOnUseDeckBtn(8);
        Seconds(1);
        s.Shoot("coins_popup_buy");
        hub.ClickOnCloseCoinsPopUp();
        Seconds(1);
        hub.ClickOnUseDeckBtn(10);
        Seconds(1);
        s.Shoot("coins_popup_not_enough");
        hub.ClickOnCloseCoinsPopUp();
        Seconds(1);
        hub.ClickOnUseDeckBtn(13);
        Seconds(1);
        s.Shoot("store_gate");
    }
    {  // The gift ready: the badge on the board, the gift button in the store, then collected.
        GameManagerScript& hub = s.Load([](engine::PrefStore& p) { p.set_int(keys::kGiftSecondLeft, 2); });
        Seconds(3);
        s.Shoot("gift_badge");
        hub.ClickOnHeroStoreBtn();
        Seconds(1);
        s.Shoot("store_gift_ready");
        hub.OpenGiftChestBox(0);
        Seconds(1);
        s.Shoot("gift_collected");
    }
    {  // A chest with the video offer, for a player past the first hour of play.
        GameManagerScript& hub =
            s.Load([](engine::PrefStore& p) { p.set_int(keys::kNumberOfSecondsSinceTheInstal, 4000); });
        VideoReady(hub);
        hub.OpenGiftChestBox(3);
        Seconds(1);
        s.Shoot("chest_popup_video");
    }
    {  // The start gift.
        GameManagerScript& hub = s.Load();
        hub.ShowStartPopUp();
        Seconds(1);
        s.Shoot("start_gift");
    }
    {  // The win screen's coin panel, with and without the video offer.
        for (int offer = 0; offer < 2; ++offer) {
            GameManagerScript& hub = s.Load([offer](engine::PrefStore& p) {
                p.set_int(keys::kNumberOfGamesWonSinceTheInstal, offer ? 6 : 3);  // this win makes 7 or 4
            });
            if (offer) VideoReady(hub);
            hub.start_routine(hub.DelayPlayerHasWon());
            Seconds(3);  // the stars and the score's count-up
            if (!offer) s.Shoot("win_score_panel");
            Click("ContinueBtn");
            Seconds(0.5);
            if (!offer) s.Shoot("win_coins_counting");
            Seconds(1);
            s.Shoot(offer ? "win_coins_offer" : "win_coins");
        }
    }
    {  // The lose screen, the magic hand's flights, and the table after it.
        GameManagerScript& hub = s.Load([](engine::PrefStore& p) { p.set_int(keys::kCoinsCount, 450); });
        hub.playerHasLost = true;
        hub.ShowLostPopUp();
        Seconds(1);
        s.Shoot("lose_screen");
        Click("MagicHandBtn");
        Seconds(0.7 + 0.2);
        s.Shoot("magic_hand_flying");
        Seconds(2);
        s.Shoot("magic_hand_after");
        // Lost again with no face-down card left: nothing to exchange, nothing charged.
        for (CardManagerScript* c : hub.cardRefScripts)
            if (c->cardVPGridX != -1) {
                c->cardVisible = true;
                c->ShowFace();
            }
        hub.playerHasLost = true;
        hub.start_routine(hub.ShowPopUp(hub.loseScreenBis, hub.loseScreenBlackBg, false, false, false, false));
        Seconds(1);
        Click("MagicHandBtn");
        Seconds(1);
        s.Shoot("magic_hand_nothing");
    }
    {  // A daily challenge's time out: only the ways out stay.
        GameManagerScript& hub = s.Load();
        hub.PlayerHasLostDueToTime();
        Seconds(1);
        s.Shoot("lose_time_out");
    }
    {  // A board dealt with a bought back, background and face set.
        for (int look = 0; look < 3; ++look) {
            s.Load([look](engine::PrefStore& p) {
                const int deck[3] = {7, 13, 21}, background[3] = {2, 4, 5}, face[3] = {3, 1, 5};
                p.set_int(keys::kCurrentDeckSelectedNumber, deck[look]);
                p.set_int(keys::kCurrentBackgroundSelectedNumber, background[look]);
                p.set_int(keys::kCurrentFaceSelectedNumber, face[look]);
            });
            s.Shoot("board_looks_" + std::to_string(look));
        }
    }
    engine::world().clear();
    return 0;
}
