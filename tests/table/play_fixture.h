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
    engine::Vec2 DropPointPixel(int point) {
        if (point < 4) return ScreenOf(hub().horizontalPlacementRef[point]->transform.position());
        const int column = point - 4;
        const int top = hub().currentVPTopDetails[column].CurrentVPTopDetailsRef;
        if (top < 0) return ScreenOf(hub().verticalPlacementRef[column]->transform.position());
        return CardPixel(top);
    }
    // Where a finger grabs a card: its middle, or the strip it shows above the card lying on it.
    engine::Vec2 GrabPixel(int ref) {
        const CardManagerScript& c = card(ref);
        engine::Vec3 p = hub().cardRef[ref]->transform.position();
        if (c.cardVPGridX >= 0 && hub().cardsVPGrid.ref(c.cardVPGridX, c.cardVPGridY + 1) != -1)
            p.y += hub().cardHalfY - 0.1f;
        return ScreenOf(p);
    }
    // Presses at `from`, moves to `to` in `steps` frames, and lifts.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 5) {
        engine::input().press(from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine::input().move(engine::lerp(from, to, static_cast<float>(i) / steps));
            Frames(1);
        }
        engine::input().release();
        Frames(1);
    }
    // Drags a card (with what lies on it) onto a drop point and lets the flights land.
    void DragTo(int ref, int point) {
        const engine::Vec2 from = GrabPixel(ref);
        Drag(from, DropPointPixel(point) + (from - CardPixel(ref)));
        SettleFlights();
    }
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

    // Refs on foundation f, bottom to top.
    std::vector<int> Foundation(int f) const {
        std::vector<int> refs;
        for (int s = 0; s < hub_->cardsHPGrid.rows() && hub_->cardsHPGrid.ref(f, s) != -1; ++s)
            refs.push_back(hub_->cardsHPGrid.ref(f, s));
        return refs;
    }
    // Refs of column c, top to bottom.
    std::vector<int> Column(int c) const {
        std::vector<int> refs;
        for (int r = 0; r < hub_->cardsVPGrid.rows() && hub_->cardsVPGrid.ref(c, r) != -1; ++r)
            refs.push_back(hub_->cardsVPGrid.ref(c, r));
        return refs;
    }
    int CardsOnFoundations() const {
        int n = 0;
        for (int f = 0; f < 4; ++f) n += static_cast<int>(Foundation(f).size());
        return n;
    }
    std::vector<int> PileListRefs() const {
        std::vector<int> refs;
        for (const auto& d : hub_->currentPileDetails) refs.push_back(d.CurrentPileDetailsRef);
        return refs;
    }
    // The top card of the drawn fan: the highest ref among the drawn cards still in play.
    int TopDrawnCard() {
        for (int r = 51; r >= 28; --r)
            if (card(r).cardPileGridX == 1) return r;
        return -1;
    }

    // The card a move takes: the first of the run for "T2:3", the top drawn card for "W", the
    // top of a foundation for "F1"; -1 for a draw or when there is none.
    int RefMovedBy(const klondike::Move& m) {
        using klondike::MoveKind;
        switch (m.kind) {
        case MoveKind::Draw: return -1;
        case MoveKind::WasteToColumn:
        case MoveKind::WasteToFoundation: return TopDrawnCard();
        case MoveKind::FoundationToColumn: {
            const std::vector<int> f = Foundation(m.from);
            return f.empty() ? -1 : f.back();
        }
        case MoveKind::ColumnToColumn:
        case MoveKind::ColumnToFoundation: {
            const std::vector<int> c = Column(m.from);
            return c.size() >= m.count ? c[c.size() - m.count] : -1;
        }
        }
        return -1;
    }
    static bool ToFoundation(const klondike::Move& m) {
        return m.kind == klondike::MoveKind::ColumnToFoundation || m.kind == klondike::MoveKind::WasteToFoundation;
    }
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
        if (m.kind == klondike::MoveKind::Draw) {
            TapPileAndSettle();
            return ::testing::AssertionSuccess();
        }
        const int ref = RefMovedBy(m);
        if (ref < 0) return ::testing::AssertionFailure() << "no card to move for " << klondike::to_string(m);
        DragTo(ref, DropPoint(m));
        return ::testing::AssertionSuccess();
    }
    // The drop point of a move's target.
    static int DropPoint(const klondike::Move& m) { return ToFoundation(m) ? m.to : 4 + m.to; }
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
        // A move that turns up the last face-down card may start the automatic finish, which
        // sends this card on too.
        const CardManagerScript& moved = card(ref);
        const bool landed = hub().makeCardsGoDirectlyHasBeenActivated ||
                            (ToFoundation(*m) ? moved.cardHPGridX == m->to : moved.cardVPGridX == m->to);
        if (!landed)
            return ::testing::AssertionFailure() << token << ": ref " << ref << " refused: " << TutorialText()
                                                 << " point " << moved.chosenDropPoint << " distance "
                                                 << moved.realDistance << " legal " << moved.moveIsPossible << " at "
                                                 << moved.currentCardWorldPosition.x << ","
                                                 << moved.currentCardWorldPosition.y;
        return ::testing::AssertionSuccess();
    }
};
