#pragma once
// Chosen positions for the undo, hint and finish tests: a deck dealt through the replay
// document, and placements that put a card straight into a column or on a foundation
// (they write the grids and card fields as a move leaves them, without the move rules).
#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/store_keys.h"
#include "engine/platform/json.h"
#include "klondike/position.h"
#include "tests/table/board_fixture.h"

namespace rules_test {

// Card values: rank index v % 13 (0 ace .. 12 king), suit v / 13: clubs, diamonds, spades, hearts.
constexpr int V(int rank, int suit) { return suit * 13 + rank - 1; }
enum Suit { kClubs = 0, kDiamonds = 1, kSpades = 2, kHearts = 3 };

inline constexpr std::array<int, 7> kColumnEnds = {0, 2, 5, 9, 14, 20, 27};

using Deck = std::array<int, 52>;

// A deal with no useful move: black high cards end the columns, the aces and the red cards
// that would fit those ends lie face down, and nothing in the pile fits anywhere.
inline Deck NoMoveDeck() {
    const std::array<int, 7> ends = {V(13, kClubs), V(13, kSpades), V(12, kClubs), V(12, kSpades),
                                     V(11, kClubs), V(11, kSpades), V(10, kClubs)};
    std::vector<int> hidden = {V(1, kClubs),     V(1, kDiamonds),  V(1, kSpades),     V(1, kHearts),
                               V(12, kDiamonds), V(12, kHearts),   V(11, kDiamonds),  V(11, kHearts),
                               V(10, kDiamonds), V(10, kHearts),   V(9, kDiamonds),   V(9, kHearts)};
    std::vector<int> rest;
    for (int v = 0; v < 52; ++v)
        if (std::find(ends.begin(), ends.end(), v) == ends.end() &&
            std::find(hidden.begin(), hidden.end(), v) == hidden.end())
            rest.push_back(v);
    Deck d{};
    std::size_t next = 0;
    for (int ref = 0, e = 0; ref < 28; ++ref) {
        if (ref == kColumnEnds[static_cast<std::size_t>(e)]) {
            d[static_cast<std::size_t>(ref)] = ends[static_cast<std::size_t>(e++)];
        } else {
            if (hidden.size() < 21) hidden.push_back(rest[next++]);
            d[static_cast<std::size_t>(ref)] = hidden[static_cast<std::size_t>(ref - e)];
        }
    }
    for (int ref = 28; ref < 52; ++ref) d[static_cast<std::size_t>(ref)] = rest[next++];
    return d;
}

// Puts `value` at `ref`; the value that lay there takes the old place of `value`.
inline void Put(Deck& d, int ref, int value) {
    auto it = std::find(d.begin(), d.end(), value);
    std::iter_swap(it, d.begin() + ref);
}

}  // namespace rules_test

class RulesTest : public BoardTest {
protected:
    void Deal(const rules_test::Deck& deck, bool threeCards = false) {
        engine::Json doc;
        doc["cardRefValueSign"] = deck;
        engine::prefs().set_string(keys::kSavedCardRefValueSignJson, engine::dump_json(doc));
        if (threeCards) {
            // An install that has played before, with three cards drawn.
            engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 166);
            engine::prefs().remove(keys::kOneCardWithdrawn);
        } else {
            engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 166);
            engine::prefs().set_int(keys::kOneCardWithdrawn, 1);
        }
        LoadBoard();
        SettleFlights();
    }

    // Six cards left: K♣ (col 0), 10♣ face down under Q♥ (col 1), and in the pile two clubs
    // (`pileFirst` at ref 28, the other at ref 29) and K♥ (ref 30); everything else is home.
    // With one card drawn, a tap on Q♥ (ref 2) starts the automatic finish, which sends five home.
    void DealNearlyDone(bool threeCards, int pileFirst, int pileSecond) {
        using namespace rules_test;
        Deck d = NoMoveDeck();
        Put(d, 0, V(13, kClubs));
        Put(d, 1, V(10, kClubs));
        Put(d, 2, V(12, kHearts));
        Put(d, 28, pileFirst);
        Put(d, 29, pileSecond);
        Put(d, 30, V(13, kHearts));
        Deal(d, threeCards);
        const std::set<int> left = {V(13, kClubs), V(10, kClubs), V(12, kHearts), V(13, kHearts), pileFirst, pileSecond};
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13 && !left.count(V(rank, static_cast<Suit>(suit))); ++rank)
                ToFoundation(RefOfValue(V(rank, static_cast<Suit>(suit))), suit);
        hub().CheckIfAllCardsAreDiscoverd();
        ASSERT_TRUE(hub().thereAreStillHiddenCards);
    }
    int CardsHome() {
        int n = 0;
        for (int r = 0; r < 52; ++r) n += card(r).cardHPGridX != -1;
        return n;
    }

    // Deals a board that holds the position written as text (klondike/position.h): the pile's
    // cards take refs 28 on in drawing order, every other card the refs left; then the grids,
    // the cards' places and the pile's records are those of the position.
    void SetPosition(const std::string& text, bool threeCards = false) {
        klondike::Position p;
        std::string error;
        ASSERT_TRUE(klondike::parse_position(text, p, &error)) << error;
        rules_test::Deck d{};
        std::vector<bool> used(52, false);
        for (int k = 0; k < p.pileSize; ++k) {
            d[static_cast<std::size_t>(28 + k)] = p.pile[k];
            used[p.pile[k]] = true;
        }
        int next = 0;
        for (int ref = 0; ref < 52; ++ref) {
            if (ref >= 28 && ref < 28 + p.pileSize) continue;
            while (used[static_cast<std::size_t>(next)]) ++next;
            d[static_cast<std::size_t>(ref)] = next;
            used[static_cast<std::size_t>(next++)] = true;
        }
        Deal(d, threeCards);
        GameManagerScript& h = hub();
        h.cardsVPGrid.clear_all();
        h.cardsHPGrid.clear_all();
        h.cardsPileGrid.clear_all();
        h.currentPileDetails.clear();
        for (int ref = 0; ref < 52; ++ref) {
            CardManagerScript& c = card(ref);
            c.cardVPGridX = c.cardVPGridY = c.cardHPGridX = c.cardHPGridZ = c.cardPileGridX = c.cardPileGridZ = -1;
            c.cardPileGridPosition = 0;
        }
        auto place = [&](int value, bool faceUp) -> CardManagerScript& {
            CardManagerScript& c = card(RefOfValue(value));
            c.cardVisible = c.cardClickable = faceUp;
            if (faceUp) c.ShowFace();
            else c.ShowBack();
            return c;
        };
        for (int col = 0; col < 7; ++col)
            for (int row = 0; row < p.columns[col].size; ++row) {
                CardManagerScript& c = place(p.columns[col].cards[row], row >= p.columns[col].hidden);
                c.cardVPGridX = col;
                c.cardVPGridY = row;
                h.cardsVPGrid.set(col, row, c.cardValue, c.cardRef);
            }
        for (int f = 0; f < 4; ++f)
            for (int slot = 0; slot < p.foundationSize[f]; ++slot) {
                CardManagerScript& c = place(klondike::card_of(slot, p.foundationSuit[f]), true);
                c.cardHPGridX = f;
                c.cardHPGridZ = slot;
                h.cardsHPGrid.set(f, slot, c.cardValue, c.cardRef);
            }
        // The pile's records: the top drawn card first, then the stock, then the drawn cards beneath.
        for (int k = 0; k < p.pileSize; ++k) {
            const int ref = 28 + k;
            CardManagerScript& c = place(p.pile[k], true);
            const bool drawn = k < p.drawn;
            c.cardPileGridX = drawn ? 1 : 0;
            c.cardPileGridZ = k;
            c.cardPileGridPosition = drawn ? std::min(p.drawn - k, 3) : 0;
            c.cardClickable = !drawn || k == p.drawn - 1;
            h.cardsPileGrid.set(drawn ? 1 : 0, k, c.cardValue, ref);
        }
        if (p.drawn > 0) h.currentPileDetails.emplace_back(p.pile[p.drawn - 1], 28 + p.drawn - 1);
        for (int k = p.drawn; k < p.pileSize; ++k) h.currentPileDetails.emplace_back(p.pile[k], 28 + k);
        for (int k = 0; k + 1 < p.drawn; ++k) h.currentPileDetails.emplace_back(p.pile[k], 28 + k);
        h.thereIsAVisibleCardNextToThePile = p.drawn > 0;
        h.pileIsOut = p.drawn == p.pileSize;
        h.pileManagerScript->cardRefWithdrawn = 28 + p.drawn;
        for (int ref = 0; ref < 52; ++ref) h.cardRef[ref]->transform.set_position(h.PlaceOfCard(ref));
        h.CheckIfAllCardsAreDiscoverd();
        Refresh();
        ASSERT_EQ(BoardText(), klondike::to_text(p));
    }

    int RefOfValue(int value) {
        for (int r = 0; r < 52; ++r)
            if (card(r).cardValue == value) return r;
        return -1;
    }

    // Takes the card out of wherever it lies, turning up the card it uncovers in a column.
    void Lift(int ref) {
        GameManagerScript& h = hub();
        CardManagerScript& c = card(ref);
        if (c.cardVPGridX != -1) {
            h.cardsVPGrid.clear(c.cardVPGridX, c.cardVPGridY);
            const int under = h.cardsVPGrid.ref(c.cardVPGridX, c.cardVPGridY - 1);
            if (under != -1 && !card(under).cardVisible) {
                card(under).cardVisible = card(under).cardClickable = true;
                card(under).ShowFace();
            }
        }
        if (c.cardHPGridX != -1) h.cardsHPGrid.clear(c.cardHPGridX, c.cardHPGridZ);
        if (c.cardPileGridX != -1) h.cardsPileGrid.clear(c.cardPileGridX, c.cardPileGridZ);
        c.cardVPGridX = c.cardVPGridY = c.cardHPGridX = c.cardHPGridZ = c.cardPileGridX = c.cardPileGridZ = -1;
        std::erase_if(h.currentPileDetails, [ref](const CurrentPileDetails& d) { return d.CurrentPileDetailsRef == ref; });
    }
    void Refresh() {
        hub().UpdateCurrentHPTopDetails();
        hub().UpdateCurrentVPDetails();
        hub().UpdateCurrentVPTopDetails();
    }
    void ToFoundation(int ref, int f) {
        Lift(ref);
        GameManagerScript& h = hub();
        const int z = h.cardsHPGrid.filled_rows(f);
        h.cardsHPGrid.set(f, z, card(ref).cardValue, ref);
        card(ref).cardHPGridX = f;
        card(ref).cardHPGridZ = z;
        card(ref).cardVisible = card(ref).cardClickable = true;
        Refresh();
    }
    void ToColumn(int ref, int col) {
        Lift(ref);
        GameManagerScript& h = hub();
        const int r = h.cardsVPGrid.filled_rows(col);
        h.cardsVPGrid.set(col, r, card(ref).cardValue, ref);
        card(ref).cardVPGridX = col;
        card(ref).cardVPGridY = r;
        card(ref).cardVisible = card(ref).cardClickable = true;
        Refresh();
    }

    std::vector<int> ShakingCards() {
        std::vector<int> refs;
        for (int r = 0; r < 52; ++r)
            if (card(r).cardIsShaking) refs.push_back(r);
        return refs;
    }
    bool PileShakes() { return hub().pileManagerScript && hub().pileManagerScript->pileIsShaking; }
    std::string BoxText() { return hub().tutorialTextUI ? hub().tutorialTextUI->text : std::string(); }
    int SoundsNamed(const std::string& clip) {
        int n = 0;
        for (const engine::PlayedSound& s : engine::recording_audio().log)
            if (s.clip == clip) ++n;
        return n;
    }
};
