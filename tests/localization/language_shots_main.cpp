// Draws the screens with the most text, in one language, into PNGs to be looked at:
//   language_shots OUTDIR [WxH] [LANGUAGE]
// Each picture is a fresh board with a store prepared for it; nothing is written outside OUTDIR.
#include <algorithm>
#include <string>

#include "core/inbox/core_message_quillmere.h"
#include "core/inbox/inbox_document.h"
#include "core/logo_launch.h"
#include "engine/render/camera.h"
#include "klondike/card.h"
#include "localization/language_script.h"
#include "localization/splash_texts.h"
#include "table/card_manager_script.h"
#include "tests/board_shots.h"

using shots::Click;
using shots::Frames;
using shots::Seconds;

namespace {

engine::Vec2 CardPixel(const GameManagerScript& hub, int ref) {
    return engine::Camera::main()->world_to_screen(hub.cardRef[static_cast<std::size_t>(ref)]->transform.position());
}

void Drag(engine::Vec2 from, engine::Vec2 to) {
    engine::input().press(from);
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
        engine::input().move(engine::lerp(from, to, static_cast<float>(i) / 5));
        Frames(1);
    }
    engine::input().release();
    Frames(1);
}

// Drops a column's top card on another column's top where it does not fit, so the board
// explains the refusal; false when the deal has no such pair.
bool DropWhereItDoesNotFit(GameManagerScript& hub) {
    const CardGrid& grid = hub.cardsVPGrid;
    for (int from = 0; from < grid.columns(); ++from)
        for (int to = 0; to < grid.columns(); ++to) {
            const int a = grid.filled_rows(from) - 1, b = grid.filled_rows(to) - 1;
            if (from == to || a < 0 || b < 0) continue;
            if (klondike::fits_on(grid.value(from, a), grid.value(to, b))) continue;
            Drag(CardPixel(hub, grid.ref(from, a)), CardPixel(hub, grid.ref(to, b)));
            return true;
        }
    return false;
}

// The six pages of the open rules pop-up, one picture each.
void ShootPages(shots::Shots& s, GameManagerScript& hub, const std::string& name) {
    for (int page = 1; page <= 6; ++page) {
        s.Shoot(name + "_" + std::to_string(page));
        hub.ClickOnArrowRightTutorial();
        Frames(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<shots::Shots> started = shots::Shots::Start(argc, argv, "language_shots");
    if (!started) return 2;
    shots::Shots& s = *started;

    {  // The first start's pages, which wait for the deal.
        GameManagerScript& hub =
            s.Load([](engine::PrefStore& p) { p.remove(keys::kPlayerHasPlayedOnceVersion150); });
        Seconds(1);
        ShootPages(s, hub, "rules_first");
    }
    {  // The rules button's pages.
        GameManagerScript& hub = s.Load();
        hub.ClickOnTheRulesButton();
        Seconds(1);
        ShootPages(s, hub, "rules");
    }
    {  // The options panel, with its opening text and then an option's description.
        GameManagerScript& hub = s.Load();
        hub.ClickOnPauseButton();
        Seconds(1);
        s.Shoot("options");
        hub.DisplayCorrectTextExternalNotifications();
        Frames(1);
        s.Shoot("options_described");
    }
    {  // The race, and the gate of a tier the race points have not opened.
        GameManagerScript& hub = s.Load(shots::WellStocked);
        hub.ClickWorldRankingButton();
        Seconds(1);
        s.Shoot("race");
        hub.ClickOnCloseWorldRankingScreenButton();
        Seconds(1);
        hub.ClickOnHeroStoreBtn();
        Seconds(1);
        hub.ClickOnUseDeckBtn(13);
        Seconds(1);
        s.Shoot("race_gate");
    }
    {  // The inbox: the studio's messages, short and long, and the player's.
        GameManagerScript& hub = s.Load();
        const LanguageScript& lg = *hub.lgScript;
        for (const std::string& text : {lg.MsgHello(), lg.MsgHelp()}) inbox::AppendStudioMessage(text);
        inbox::AppendPlayerMessage("Hello! How do I draw three cards at a time?");
        inbox::AppendStudioMessage(lg.DirectMsgThreeCards());
        inbox::AppendPlayerMessage("Thanks :)");
        for (const std::string& text : {lg.MsgCongrats2(), lg.MsgPurchase()}) inbox::AppendStudioMessage(text);
        hub.coreMessageQuillmereScript->CreateMsgFeed(true);
        hub.ClickOnChatButton(0);
        Seconds(1);
        s.Shoot("inbox");
    }
    {  // The win screen: three achievement lines, then the coin panel with and without the video.
        for (int offer = 0; offer < 2; ++offer) {
            GameManagerScript& hub = s.Load([offer](engine::PrefStore& p) {
                p.set_int(keys::kNumberOfGamesWonSinceTheInstal, offer ? 6 : 3);  // this win makes 7 or 4
            });
            if (offer) shots::VideoReady(hub);
            hub.score = 6200;
            hub.numberOfMoves = 96;
            hub.start_routine(hub.DelayPlayerHasWon());
            Seconds(3);  // the stars and the score's count-up
            if (!offer) s.Shoot("win_score");
            Click("ContinueBtn");
            Seconds(1.5);
            s.Shoot(offer ? "win_coins_offer" : "win_coins");
        }
    }
    // The screens that one of the hub's methods opens on a fresh board.
    const struct {
        const char* name;
        void (GameManagerScript::*open)();
        void (*prepare)(engine::PrefStore&) = nullptr;
    } opened[] = {
        {"store", &GameManagerScript::ClickOnHeroStoreBtn, shots::WellStocked},
        {"statistics", &GameManagerScript::ClickOnMyStatsButton},
        {"daily_challenge", &GameManagerScript::ClickOnDailyChallengeButton},
        {"new_game", &GameManagerScript::ClickOnNewGameButton},
        {"lose", &GameManagerScript::ShowLostPopUp},
        {"lose_time_out", &GameManagerScript::PlayerHasLostDueToTime},
        {"rate_us", &GameManagerScript::ClickOnRateUsMenuPauseBtn},
        {"quit", &GameManagerScript::ClickOnQuitAndroidButton},
        {"language", &GameManagerScript::OpenLanguagePopUp},
        {"board_hint", &GameManagerScript::ClickOnHelpButton},  // the help box at the bottom
    };
    for (const auto& screen : opened) {
        GameManagerScript& hub = s.Load(screen.prepare);
        (hub.*screen.open)();
        Seconds(1);
        s.Shoot(screen.name);
    }
    {  // The help box explaining a refused drop.
        GameManagerScript& hub = s.Load();
        if (DropWhereItDoesNotFit(hub)) {
            Seconds(0.5);
            s.Shoot("board_refused");
        }
    }
    {  // The splash with the first start's tip, then with the tallest of the language's tips.
        s.Fresh();
        engine::world().load_scene_now("splash");
        Frames(1);
        s.Shoot("splash");
        engine::Text& tip = *engine::world().find("LogoLaunch")->get_component<LogoLaunch>()->launchHelpText;
        const auto tips = SplashTips(s.language());
        const auto height = [&tip](std::string_view text) {
            tip.text = std::string(text);
            return tip.preferred_height();
        };
        tip.text = std::string(*std::max_element(tips.begin(), tips.end(),
                                                 [&](auto a, auto b) { return height(a) < height(b); }));
        s.Shoot("splash_tallest_tip");
    }
    engine::world().clear();
    return 0;
}
