// Random play through the screen: taps anywhere, taps and drags of cards, pile taps, the back
// key (also in the middle of a drag), the options (each switch, the hand included, taps while
// the panel slides out, double closes), undo and hints, in both draw modes and both hands, on
// a phone and a tablet. After every frame each of the 52 cards lies in exactly one place of
// the grids; once nothing moves, every card is drawn at its place and on the screen, the board
// is a valid position of the model, and a step the board returns to by undo holds the position
// it held before.
#include <algorithm>
#include <random>
#include <sstream>

#include "core/core_pause_menu.h"
#include "tests/table/play_fixture.h"

namespace {

struct RandomPlay {
    const char* name;
    std::uint32_t seed;
    bool threeCards;
    bool leftHanded;
    int width, height;
    int actions;
};

void PrintTo(const RandomPlay& r, std::ostream* os) { *os << r.name; }

const RandomPlay kRuns[] = {
    {"OneDrawnRightHandedPhone", 11, false, false, 1080, 1920, 3000},
    {"ThreeDrawnLeftHandedPhone", 23, true, true, 1080, 1920, 3000},
    {"OneDrawnLeftHandedTablet", 37, false, true, 1536, 2048, 3000},
    {"ThreeDrawnRightHandedTablet", 41, true, false, 1536, 2048, 3000},
};

class RandomPlayTest : public PlayTest, public ::testing::WithParamInterface<RandomPlay> {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Screen::set(GetParam().width, GetParam().height);
        rng_.seed(GetParam().seed);
    }

    void NewGame() {
        auto& p = engine::prefs();
        p.set_int(keys::kPlayerHasPlayedOnceVersion150, 166);
        p.set_int(keys::kNumberOfTimeTheAppWasLaunched, 2);  // flights out of the pile on a hand switch
        if (GetParam().threeCards) p.remove(keys::kOneCardWithdrawn);
        else p.set_int(keys::kOneCardWithdrawn, 1);
        if (GetParam().leftHanded) p.set_int(keys::kLeftHanded, 1);
        else p.remove(keys::kLeftHanded);
        engine::random().seed(rng_());
        ReloadBoard();
        steps_.clear();
        lowestStep_ = 0;
        Quiet();
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    engine::Vec2 AnyPixel() {
        return {Between(0, static_cast<float>(engine::Screen::width() - 1)),
                Between(0, static_cast<float>(engine::Screen::height() - 1))};
    }
    engine::Vec2 Near(engine::Vec2 p) { return p + engine::Vec2{Between(-20, 20), Between(-20, 20)}; }

    // One frame, then the checks that hold after every frame.
    void Step() {
        Frames(1);
        ++frames_;
        lowestStep_ = std::min(lowestStep_, hub().cardMoveNumber);
        ExpectEachCardInOnePlace();
    }
    void Steps(int n) {
        for (int i = 0; i < n && !HasFailure(); ++i) Step();
    }

    void ExpectEachCardInOnePlace() {
        const GameManagerScript& h = hub();
        std::array<int, 52> seen{};
        auto count = [&](const CardGrid& g, auto&& fieldsSay) {
            for (int x = 0; x < g.columns(); ++x)
                for (int y = 0; y < g.rows(); ++y) {
                    const int ref = g.ref(x, y);
                    if (ref == -1) continue;
                    ASSERT_TRUE(ref >= 0 && ref < 52) << "a grid holds ref " << ref;
                    ++seen[ref];
                    const CardManagerScript& c = *h.cardRefScripts[ref];
                    EXPECT_EQ(g.value(x, y), c.cardValue) << "ref " << ref;
                    EXPECT_TRUE(fieldsSay(c, x, y)) << "ref " << ref << " lies at " << x << "," << y
                                                    << " but its fields say otherwise";
                }
        };
        count(h.cardsVPGrid, [](const CardManagerScript& c, int x, int y) {
            return c.cardVPGridX == x && c.cardVPGridY == y && c.cardHPGridX == -1 && c.cardPileGridX == -1;
        });
        count(h.cardsHPGrid, [](const CardManagerScript& c, int x, int y) {
            return c.cardHPGridX == x && c.cardHPGridZ == y && c.cardVPGridX == -1 && c.cardPileGridX == -1;
        });
        count(h.cardsPileGrid, [](const CardManagerScript& c, int x, int y) {
            return c.cardPileGridX == x && c.cardPileGridZ == y && c.cardVPGridX == -1 && c.cardHPGridX == -1;
        });
        for (int ref = 0; ref < 52; ++ref) EXPECT_EQ(seen[ref], 1) << "ref " << ref << " after frame " << frames_;
    }

    bool Moving() {
        const GameManagerScript& h = hub();
        return h.anAnimationIsRunning || !h.runningAnimations.flights.empty() || !h.runningAnimations.wobbles.empty();
    }
    // Runs frames until nothing moves, then checks the cards' places and the position.
    void Quiet() {
        for (int i = 0; i < 60 * 20 && Moving(); ++i) Step();
        Steps(2);
        if (Moving() || hub().cardTouched) return;
        EXPECT_EQ(CardsAwayFromTheirPlaces(), std::vector<int>{}) << Trace();
        for (int ref = 0; ref < 52; ++ref) {
            const engine::Vec3 c = hub().cardRef[ref]->transform.position();
            for (const float dx : {-hub().cardHalfX, hub().cardHalfX})
                for (const float dy : {-hub().cardHalfY, hub().cardHalfY}) {
                    const engine::Vec2 px = ScreenOf({c.x + dx, c.y + dy, c.z});
                    EXPECT_TRUE(px.x >= -1 && px.x <= engine::Screen::width() + 1 && px.y >= -1 &&
                                px.y <= engine::Screen::height() + 1)
                        << "ref " << ref << " off the screen at " << px.x << "," << px.y << Trace();
                }
        }
        const klondike::Position model = BoardModel();
        std::string why;
        EXPECT_TRUE(klondike::is_valid(model, &why)) << why << "\n" << klondike::to_text(model) << Trace();
        // The board at an undo step is the board that step left, whatever happened above it
        // since. The column grid follows the screen: left-handed, its columns read from the right.
        const int k = hub().cardMoveNumber;
        klondike::Position sameHand = model;
        if (!CoreStaticData::isRightHanded) std::reverse(sameHand.columns.begin(), sameHand.columns.end());
        const std::string text = klondike::to_text(sameHand);
        // Steps above the lowest one seen since the last look may have been taken again since.
        steps_.resize(static_cast<std::size_t>(std::min(lowestStep_, k)) + 1);
        if (k == lowestStep_ && !steps_[k].empty()) {
            EXPECT_EQ(text, steps_[k]) << "step " << k << Trace();
        }
        steps_.resize(static_cast<std::size_t>(k) + 1);
        steps_[k] = text;
        lowestStep_ = k;
    }
    std::string Trace() const { return "\nactions: " + log_.str(); }

    int AnyCard() { return Pick(52); }
    void Press(engine::Vec2 p) {
        engine::input().press(p);
        Step();
    }
    void Release() {
        engine::input().release();
        Step();
    }
    void TapAt(engine::Vec2 p) {
        Press(p);
        Release();
    }
    void DragFromTo(engine::Vec2 from, engine::Vec2 to, bool backInTheMiddle) {
        Press(from);
        const int n = 2 + Pick(6);
        for (int i = 1; i <= n; ++i) {
            engine::input().move(engine::lerp(from, to, static_cast<float>(i) / n));
            Step();
            if (backInTheMiddle && i == n / 2) {
                engine::input().press_back();
                Step();
            }
        }
        Release();
    }
    engine::Object* Switch(int i) {
        std::vector<engine::Object*> switches;
        hub().coreBoardScript->pauseBody->visit([&](engine::Object& o) {
            if (o.name == "Switch") switches.push_back(&o);
        });
        return switches.empty() ? nullptr : switches[static_cast<std::size_t>(i) % switches.size()];
    }
    engine::Object* RightHandedSwitch() {
        engine::Object* row = hub().coreBoardScript->pauseBody->find_child("RightHandedRow");
        return row ? row->find_child("Switch") : nullptr;
    }
    // The options: open, flip switches (the hand most often), close, sometimes twice, and act on
    // the table while the panel slides out.
    void Options() {
        TapAt(UiPixel(engine::world().find("PauseBtn")));
        Steps(Pick(50));
        for (int n = Pick(3); n-- > 0;) {
            engine::Object* s = Pick(2) ? RightHandedSwitch() : Switch(Pick(20));
            if (s) TapAt(UiPixel(s));
        }
        engine::Object* close = hub().coreBoardScript->pauseBody->find_child("CloseBtn");
        TapAt(UiPixel(close));
        if (Pick(3) == 0) TapAt(UiPixel(close));
        Steps(Pick(20));
        if (Pick(2)) {
            // Within the slide-out: the hand's switch as it slides, or a card.
            if (engine::Object* s = RightHandedSwitch(); s && Pick(2)) TapAt(UiPixel(s));
            else TapAt(Near(CardPixel(AnyCard())));
        }
    }

    void OneAction() {
        const int kind = Pick(100);
        if (kind < 25) {
            log_ << "tap card; ";
            TapAt(Near(CardPixel(AnyCard())));
        } else if (kind < 45) {
            const int point = Pick(11);
            const engine::Vec2 to = Pick(4) ? DropPointPixel(point) : AnyPixel();
            const int ref = AnyCard();
            log_ << "drag card " << ref << " to " << point << "; ";
            DragFromTo(GrabPixel(ref), Near(to), Pick(12) == 0);
        } else if (kind < 60) {
            log_ << "pile; ";
            TapAt(Near(ScreenOf(hub().pileRef->transform.position())));
        } else if (kind < 68) {
            log_ << "tap anywhere; ";
            TapAt(AnyPixel());
        } else if (kind < 76) {
            log_ << "undo; ";
            TapAt(UiPixel(hub().cancelBtn));
        } else if (kind < 80) {
            log_ << "hint; ";
            TapAt(UiPixel(hub().helpBtn));
        } else if (kind < 86) {
            log_ << "back; ";
            engine::input().press_back();
            Step();
            Steps(Pick(40));
            engine::Object* close = hub().coreBoardScript->pauseBody->find_child("CloseBtn");
            TapAt(UiPixel(close));
        } else if (kind < 94) {
            log_ << "options; ";
            Options();
        } else {
            log_ << "wait; ";
            Steps(1 + Pick(90));
        }
    }

    std::mt19937 rng_;
    std::vector<std::string> steps_;  // the position at each undo step, as text; empty: not seen
    int lowestStep_ = 0;  // the lowest undo step since the last look at the position
    long frames_ = 0;
    std::ostringstream log_;
};

TEST_P(RandomPlayTest, EveryCardStaysInOnePlaceAndIsDrawnThere) {
    NewGame();
    for (int a = 0; a < GetParam().actions && !HasFailure(); ++a) {
        // A short tail of actions is enough to trace a failure.
        if (log_.tellp() > 600) log_.str("");
        OneAction();
        if (Pick(3) == 0) Quiet();
        if (hub().playerHasWon || hub().playerHasLost || a % 700 == 699) {
            log_ << "new game; ";
            NewGame();
        }
    }
    Quiet();
}

INSTANTIATE_TEST_SUITE_P(Runs, RandomPlayTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<RandomPlay>& info) { return std::string(info.param.name); });

}  // namespace
