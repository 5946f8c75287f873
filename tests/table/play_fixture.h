#pragma once
// A board dealt from a chosen deck (the replay document), with helpers to name cards by
// rank and suit, to play them through the screen (by ref or by the model's move tokens),
// and to read the texts of a move.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "core/store_keys.h"
#include "engine/platform/json.h"
#include "klondike/move.h"

namespace play {

// Card value: suit 0 clubs, 1 diamonds, 2 spades, 3 hearts; rank 1 ace .. 13 king.
enum Suit { C = 0, D = 1, S = 2, H = 3 };
constexpr int V(int rank, Suit suit) { return suit * 13 + rank - 1; }

// The last (face-up) ref of each column.
constexpr int kColumnEnd[7] = {0, 2, 5, 9, 14, 20, 27};

// A deck with the given values at the given refs; every other ref takes the unused values
// in ascending order.
inline std::array<int, 52> DeckWith(const std::map<int, int>& placed) {
    std::array<int, 52> deck{};
    deck.fill(-1);
    std::vector<bool> used(52, false);
    for (const auto& [ref, value] : placed) {
        deck[ref] = value;
        used[value] = true;
    }
    int next = 0;
    for (int& v : deck) {
        if (v != -1) continue;
        while (used[next]) ++next;
        v = next;
        used[next] = true;
    }
    return deck;
}

}  // namespace play

class PlayTest : public BoardTest {
protected:
    struct Options {
        bool threeCards = false;
        bool oneTouch = true;
        bool congrats = true;
    };

    // A returning player's board, dealt from `deck`, with every flight landed.
    void Deal(const std::array<int, 52>& deck, Options options) {
        auto& p = engine::prefs();
        p.set_int(keys::kPlayerHasPlayedOnceVersion150, 166);
        if (!options.threeCards) p.set_int(keys::kOneCardWithdrawn, 1);
        if (!options.oneTouch) p.set_int(keys::kNoOneTouch, 1);
        if (!options.congrats) p.set_int(keys::kNoCongratsText, 1);
        engine::Json doc;
        doc["cardRefValueSign"] = deck;
        p.set_string(keys::kSavedCardRefValueSignJson, engine::dump_json(doc));
        LoadBoard();
        SettleFlights();
        ASSERT_EQ(hub().cardRefValueSign, deck);
    }
    void Deal(const std::array<int, 52>& deck) { Deal(deck, Options{}); }

    // The screen pixel of a drop point: 0..3 the foundations, 4..10 the columns (their last card).
    engine::Vec2 DropPointPixel(int point) { return play::DropPointPixel(hub(), point); }
    // Where a finger grabs a card: its middle, or the strip it shows above the card lying on it.
    engine::Vec2 GrabPixel(int ref) { return play::GrabPixel(hub(), ref); }
    // Presses at `from`, moves to `to` in `steps` frames, and lifts.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 5) { finger_.Drag(from, to, steps); }
    // Drags a card (with what lies on it) onto a drop point and lets the flights land.
    void DragTo(int ref, int point) { finger_.DragTo(hub(), ref, point); }
    void TapAndSettle(int ref) {
        TapCard(ref);
        SettleFlights();
    }
    void TapPileAndSettle() {
        TapPile();
        SettleFlights();
    }

    std::string Text(const engine::Text* t) const { return t ? t->text : std::string(); }
    std::string TutorialText() const { return Text(hub_->tutorialTextUI); }
    std::string MovesText() const { return Text(hub_->movesTextUI); }
    std::string ScoreText() const { return Text(hub_->scoreTextUI); }
    std::string DeltaText() const { return Text(hub_->scoreDeltaTextUI); }
    std::string MultiplierText() const { return Text(hub_->scoreMultiplierTextUI); }
    // Clears the tutorial text so that a test sees only what the next action writes.
    void ForgetTutorialText() {
        if (hub_->tutorialTextUI) hub_->tutorialTextUI->text.clear();
        hub_->tutorialIsShown = false;
    }

    std::vector<int> Foundation(int f) const { return play::Foundation(*hub_, f); }
    std::vector<int> Column(int c) const { return play::Column(*hub_, c); }
    int CardsOnFoundations() const { return play::CardsOnFoundations(*hub_); }
    std::vector<int> PileListRefs() const {
        std::vector<int> refs;
        for (const auto& d : hub_->currentPileDetails) refs.push_back(d.CurrentPileDetailsRef);
        return refs;
    }
    int TopDrawnCard() { return play::TopDrawnCard(hub()); }
    int RefMovedBy(const klondike::Move& m) { return play::RefMovedBy(hub(), m); }
    static bool ToFoundation(const klondike::Move& m) { return play::ToFoundation(m); }
    // Does on the screen what a move token says: "DRAW" taps the pile; any other token drags
    // its card (with what lies on it) onto its target. The flights land; the board's rules
    // decide. Fails only when the token is no move or names no card.
    ::testing::AssertionResult TryMove(const std::string& token) {
        const std::optional<klondike::Move> m = klondike::parse_move(token);
        if (!m) return ::testing::AssertionFailure() << "\"" << token << "\" is no move token";
        return TryMove(*m);
    }
    // The same for a move no token writes, such as a run onto a foundation.
    ::testing::AssertionResult TryMove(const klondike::Move& m) {
        if (!finger_.Play(hub(), m))
            return ::testing::AssertionFailure() << "no card to move for " << klondike::to_string(m);
        return ::testing::AssertionSuccess();
    }
    static int DropPoint(const klondike::Move& m) { return play::DropPoint(m); }
    // TryMove, and the board carried the move out.
    ::testing::AssertionResult PlayMove(const std::string& token) {
        const int stepsBefore = hub().cardMoveNumber;
        const std::optional<klondike::Move> m = klondike::parse_move(token);
        const int ref = m ? RefMovedBy(*m) : -1;
        if (::testing::AssertionResult tried = TryMove(token); !tried) return tried;
        if (m->kind == klondike::MoveKind::Draw) {
            if (hub().cardMoveNumber != stepsBefore + 1)
                return ::testing::AssertionFailure() << "the pile tap did nothing";
            return ::testing::AssertionSuccess();
        }
        const CardManagerScript& moved = card(ref);
        if (!play::Landed(hub(), *m, ref))
            return ::testing::AssertionFailure() << token << ": ref " << ref << " refused: " << TutorialText()
                                                 << " point " << moved.chosenDropPoint << " distance "
                                                 << moved.realDistance << " legal " << moved.moveIsPossible << " at "
                                                 << moved.currentCardWorldPosition.x << ","
                                                 << moved.currentCardWorldPosition.y;
        return ::testing::AssertionSuccess();
    }
};
