// Not a test: writes an input script with which the executable plays a new player's games, to be
// replayed with a fresh store and no plugin:
//   script_writer win|lose OUT.txt [WxH]
//   quillmere --headless --size WxH --script OUT.txt --prefs NEW.sqlite3 --settings NONE.json
// (NONE.json holding {"plugin": "none"}). It starts the game in-process exactly as the executable
// does, with the same default seed, and plays it through the board's hand; every press, move,
// release and wait becomes a line of the script and is run in-process as the executable will run
// that line, so both see the same frames, the same chance and the same deals.
//   win:  the rules closed, the first deal won by its stored solution, the win screen, Continue,
//         the coin panel, New Game and the next deal, each shot beside OUT.txt.
//   lose: the same win, then the second game played by the hint button until no move is left,
//         the lose screen, New Game and the next deal.
#include <array>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run.h"
#include "engine/backend/headless/script.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/scene/world.h"
#include "klondike/position.h"
#include "table/pile_manager_script.h"
#include "tests/table/board_hand.h"
#include "tests/table/stored_solutions.h"

namespace {

std::string Number(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// A finger whose every step is a script line, run here as the executable runs it.
class ScriptFinger final : public play::Finger {
public:
    void Down(engine::Vec2 p) override { Run("down " + Number(p.x) + " " + Number(p.y)); }
    void Move(engine::Vec2 p) override { Run("move " + Number(p.x) + " " + Number(p.y)); }
    void Up() override { Run("up"); }
    void Frames(int n) override {
        if (n > 0) Run("frames " + std::to_string(n));
    }
    void Wait(const std::string& seconds) { Run("wait " + seconds); }
    void Shot(const std::string& file) { Run("shot " + file); }

    std::string Text() const {
        std::string s;
        for (const std::string& line : lines_) s += line + "\n";
        return s;
    }

private:
    void Run(const std::string& line) {
        std::string error;
        const std::optional<engine::Script> s = engine::parse_script(line, &error);
        if (!s || s->commands.size() != 1) {
            std::fprintf(stderr, "script_writer: %s\n", error.c_str());
            std::exit(1);
        }
        app::run_command(s->commands[0], nullptr);
        // Frames in a row make one line.
        const engine::ScriptCommand& c = s->commands[0];
        if (c.kind == engine::ScriptCommand::Kind::Frames && framesAtEnd_ > 0) {
            framesAtEnd_ += c.frames;
            lines_.back() = "frames " + std::to_string(framesAtEnd_);
            return;
        }
        framesAtEnd_ = c.kind == engine::ScriptCommand::Kind::Frames ? c.frames : 0;
        lines_.push_back(line);
    }

    std::vector<std::string> lines_;
    int framesAtEnd_ = 0;
};

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "script_writer: %s\n", why.c_str());
    std::exit(1);
}

class Player {
public:
    Player(ScriptFinger& finger, std::string shotStem) : finger_(finger), shotStem_(std::move(shotStem)) {}

    GameManagerScript& hub() { return *hub_; }

    // Frames until the board of a scene load after the `loads`-th has run its start-up and dealt.
    void UntilNextBoard(std::uint64_t loads) {
        for (int i = 0; i < 600 && (engine::world().scene_loads() == loads || engine::world().scene_name() != "board");
             ++i)
            finger_.Frames(1);
        if (engine::world().scene_name() != "board") Fail("the board did not load");
        finger_.Frames(1);  // its start steps
        engine::Object* manager = engine::world().find("GameManager");
        if (!manager) Fail("the board has no hub");
        hub_ = manager->get_component<GameManagerScript>();
        finger_.SettleFlights(hub());
    }
    void Until(const char* what, const std::function<bool()>& done, int seconds = 20) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) finger_.Frames(1);
        if (!done()) Fail(std::string("waited in vain for ") + what);
    }
    void Press(const engine::Object* button, const char* what) {
        if (!button || !button->active_in_hierarchy()) Fail(std::string("no ") + what + " to press");
        finger_.Tap(play::UiPixel(button));
    }
    void Shot(const std::string& name) { finger_.Shot(shotStem_ + "-" + name + ".png"); }

    // The first start: the rules pop-up over the first deal, closed with Let's Play.
    void CloseTheFirstRules() {
        Until("the rules", [&] { return hub().tutorialBigBox->active_self() && hub().tutorialLetsPlayBtn->active_self(); });
        finger_.Wait("1");  // its slide
        Press(hub().tutorialLetsPlayBtn, "Let's Play");
        finger_.Wait("1");
    }

    // The dealt deal won by its stored solution, up to the automatic finish, which ends it.
    void WinByTheStoredSolution() {
        const std::map<int, std::string> solutions = SolutionsById(hub().tNW == 3);
        const auto found = solutions.find(hub().idWinableGame);
        if (found == solutions.end()) Fail("no stored solution for deal " + std::to_string(hub().idWinableGame));
        std::istringstream in(found->second);
        for (std::string token; in >> token && !hub().makeCardsGoDirectlyHasBeenActivated;) {
            const klondike::Move m = *klondike::parse_move(token);
            const int ref = play::RefMovedBy(hub(), m);
            const int steps = hub().cardMoveNumber;
            if (!finger_.Play(hub(), m)) Fail(token + ": no card to move");
            const bool done = m.kind == klondike::MoveKind::Draw ? hub().cardMoveNumber == steps + 1
                                                                   : play::Landed(hub(), m, ref);
            if (!done) Fail(token + ": the board refused the move");
        }
        Until("the cards home", [&] { return play::CardsOnFoundations(hub()) == 52; }, 30);
        std::printf("deal %d won\n", hub().idWinableGame);
    }

    // The win screen, Continue, the coins counted, and New Game.
    void FromTheWinScreenToTheNextGame() {
        Until("the win screen", [&] { return hub().playerHasWon && hub().winScreenBis->active_self(); });
        finger_.Wait("3");  // its slide and the score counting up
        Shot("win-screen");
        Press(hub().scoreContainerWinScreen->find_child("ContinueBtn"), "Continue");
        finger_.Wait("1.5");  // the coins counting up
        Shot("coins");
        const bool offer = hub().coinsContainerWinScreenVungleAvailable->active_self();
        NextDeal(offer ? hub().coinsContainerWinScreenVungleAvailable->find_child("NoBtn")
                       : hub().coinsContainerWinScreenVungleNotAvailable->find_child("NewGameBtn"));
    }

    // Plays by the hint button: the pile or the card it shows is tapped, until the game is lost.
    void LoseByTheHints() {
        std::map<std::string, int> seen;
        for (int i = 0; i < 2000 && !hub().playerHasLost; ++i) {
            if (hub().playerHasWon || hub().makeCardsGoDirectlyHasBeenActivated) Fail("the hints won the game");
            Press(hub().helpBtn, "the hint button");
            if (hub().playerHasLost) break;
            std::optional<int> shown;
            for (int ref = 0; ref < 52; ++ref)
                if (hub().cardRefScripts[ref]->cardIsShaking && (!shown || Lies(ref, *shown))) shown = ref;
            if (shown) finger_.Tap(play::GrabPixel(hub(), *shown));
            else if (hub().pileManagerScript->pileIsShaking) finger_.TapPile(hub());
            else Fail("the hint showed nothing");
            finger_.SettleFlights(hub());
            finger_.Wait("0.5");  // the shakes end before the next hint
            if (++seen[klondike::to_text(play::BoardModel(hub()))] > 3) Fail("the hints go round in circles");
        }
        if (!hub().playerHasLost) Fail("no loss after 2000 hints");
        Until("the lose screen", [&] { return hub().loseScreenBis->active_self(); });
        finger_.Wait("1.5");
        int faceDown = 0;
        for (const klondike::Column& c : play::BoardModel(hub()).columns) faceDown += c.hidden;
        std::printf("deal %d lost with %d face-down cards: \"%s\"\n", hub().idWinableGame, faceDown,
                    hub().loseScreenBisText->text.c_str());
        Shot("lose-screen");
        NextDeal(hub().loseScreenBis->find_child("Panel")->find_child("NewGameBtn"));
    }

private:
    // Card `a` lies under card `b` in one column (a run shakes whole; its first card is tapped).
    bool Lies(int a, int b) {
        const CardManagerScript& x = *hub().cardRefScripts[a];
        const CardManagerScript& y = *hub().cardRefScripts[b];
        return x.cardVPGridX >= 0 && x.cardVPGridX == y.cardVPGridX && x.cardVPGridY < y.cardVPGridY;
    }
    // New Game pressed, and the next deal shot once its flights have landed.
    void NextDeal(const engine::Object* newGame) {
        const std::uint64_t loads = engine::world().scene_loads();
        Press(newGame, "New Game");
        UntilNextBoard(loads);
        finger_.Wait("1");
        Shot("next-deal");
    }

    ScriptFinger& finger_;
    std::string shotStem_;
    GameManagerScript* hub_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if ((args.size() != 2 && args.size() != 3) || (args[0] != "win" && args[0] != "lose")) {
        std::fputs("usage: script_writer win|lose OUT.txt [WxH]\n", stderr);
        return 2;
    }
    // The size as the executable reads it, its default too.
    std::string error;
    std::vector<std::string> flags;
    if (args.size() == 3) flags = {"--size", args[2]};
    const std::optional<app::Options> parsed = app::parse_options(flags, &error);
    if (!parsed) Fail(error);
    app::Options o = *parsed;
    // A fresh store and no plugin, as the script is meant to be played.
    o.headless = true;
    o.prefs = ":memory:";
    engine::settings().plugin = "none";
    if (!app::start_game(o, &error)) Fail(error);
    engine::Application::instance().set_headless(true);

    const std::filesystem::path out = args[1];
    ScriptFinger finger;
    Player player(finger, (out.parent_path() / out.stem()).string());
    player.UntilNextBoard(engine::world().scene_loads());
    player.CloseTheFirstRules();
    player.WinByTheStoredSolution();
    player.FromTheWinScreenToTheNextGame();
    if (args[0] == "lose") player.LoseByTheHints();

    std::FILE* f = std::fopen(out.c_str(), "wb");
    if (!f) Fail("cannot write " + out.string());
    const std::string text = finger.Text();
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return 0;
}
