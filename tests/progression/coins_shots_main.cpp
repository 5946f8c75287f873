// Draws the screens of coins and what they buy, in chosen states, into PNGs to be looked at:
//   coins_shots OUTDIR [WxH] [LANGUAGE]
// Each picture is a fresh board with a store prepared for it; nothing is written outside OUTDIR.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "core/ad_manager.h"
#include "core/store_keys.h"
#include "engine/backend/offscreen/offscreen_renderer.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/platform/time.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "progression/store_owned.h"
#include "scenes/scenes.h"
#include "table/card_manager_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace {

void Frames(int n) { engine::Runtime::instance().run(n, engine::kFixedDelta); }
void Seconds(double s) { Frames(static_cast<int>(s / engine::kFixedDelta + 0.5)); }

struct Shots {
    std::string dir;
    std::string language;
    std::unique_ptr<engine::Renderer> renderer;

    // A fresh board for a returning player; `prepare` fills the store before the deal.
    GameManagerScript& Load(const std::function<void(engine::PrefStore&)>& prepare = {}) {
        engine::world().clear();
        engine::Runtime::instance().clear_hooks();
        engine::install_ui_events();
        engine::input().reset();
        engine::Time::reset();
        CoreStaticData::ResetForTests();
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        engine::random().seed(20240101);
        auto& p = engine::prefs();
        p.set_int(keys::kPlayerHasPlayedOnceVersion150, 166);
        if (!language.empty()) p.set_string(keys::kLanguage, language);
        if (prepare) prepare(p);
        engine::world().load_scene_now("board");
        GameManagerScript& hub = *engine::world().find("GameManager")->get_component<GameManagerScript>();
        Frames(1);
        Seconds(4);  // the deal lands
        return hub;
    }
    void Shoot(const std::string& name) {
        std::string error;
        renderer->draw();
        const std::string file = dir + "/" + name + ".png";
        if (!renderer->save_png(file, &error)) std::fprintf(stderr, "coins_shots: %s: %s\n", file.c_str(), error.c_str());
    }
};

void Click(const char* name) {
    if (engine::Object* o = engine::world().find_any(name))
        if (auto* b = o->get_component<engine::Button>()) b->click();
}

// A player with 300 race points (tiers up to Silver open), 1000 coins, some items bought and
// Bronze's second deck, the fourth background and face set 2 in use.
void WellStocked(engine::PrefStore& p) {
    p.set_int(keys::kTotalEarnPoints, 300);
    p.set_int(keys::kCoinsCount, 1000);
    p.set_string(keys::kDeckAndBackgroundsAlreadyBoughtJson,
                 store::WriteOwnedItems({0, 1, 24, 30, 2, 5, 25, 26, 31, 32}));
    p.set_int(keys::kCurrentDeckSelectedNumber, 5);
    p.set_int(keys::kCurrentBackgroundSelectedNumber, 2);
    p.set_int(keys::kCurrentFaceSelectedNumber, 2);
}

AdManager& VideoReady(GameManagerScript& hub) {
    auto* ads = engine::world().create("AdStandIn")->add_component<AdManager>();
    ads->rewardedLoaded = true;
    hub.adManagerScript = ads;
    return *ads;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: coins_shots OUTDIR [WxH] [LANGUAGE]\n");
        return 2;
    }
    int w = 1080, h = 1920;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &w, &h) != 2) return 2;
    engine::Screen::set(w, h);
    engine::Application::instance().set_headless(true);
    engine::set_clock(std::make_unique<engine::FixedClock>());
    game::register_scenes(engine::world());
    Shots s{argv[1], argc > 3 ? argv[3] : "", engine::make_offscreen_renderer()};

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
