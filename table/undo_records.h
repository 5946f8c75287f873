#pragma once
// The records of one undo step, as the hub keeps them (one list per record kind,
// all indexed by step). Plain data, each with one constructor taking every field in order.
#include <array>
#include <utility>
#include <vector>

#include "table/card_grid.h"

// Where the moved card (the first of the moved cards) lay before the step; -1 where it was
// not in that grid. A pile tap records six -1.
class GridValuesDetails {
public:
    GridValuesDetails(int vpX, int vpY, int hpX, int hpZ, int pileX, int pileZ)
        : savedCardVPGridX(vpX), savedCardVPGridY(vpY), savedCardHPGridX(hpX), savedCardHPGridZ(hpZ),
          savedCardPileGridX(pileX), savedCardPileGridZ(pileZ) {}
    int savedCardVPGridX;
    int savedCardVPGridY;
    int savedCardHPGridX;
    int savedCardHPGridZ;
    int savedCardPileGridX;
    int savedCardPileGridZ;
};

// Counters and score before a card move; a pile tap records fifteen -1.
class NumberAndScoreDetails {
public:
    NumberAndScoreDetails(int ordinaryDiscovered, int magicDiscovered, int ordinaryPileToHP, int magicPileToHP,
                          int ordinaryVPtoHP, int magicVPtoHP, int ordinaryPileToVP, int magicPileToVP,
                          int ordinaryHPToVP, int magicHPToVP, int withdrawnFromHP, int points1, int points2, int score,
                          int scoreDelta)
        : savedNumberOfOrdinaryCardsDiscovered(ordinaryDiscovered),
          savedNumberOfMagicCardsDiscovered(magicDiscovered),
          savedNumberOfOrdinaryCardsPutFromPileToHP(ordinaryPileToHP),
          savedNumberOfMagicCardsPutFromPileToHP(magicPileToHP),
          savedNumberOfOrdinaryCardsPutFromVPtoHP(ordinaryVPtoHP),
          savedNumberOfMagicCardsPutFromVPtoHP(magicVPtoHP),
          savedNumberOfOrdinaryCardsPutFromPileToVP(ordinaryPileToVP),
          savedNumberOfMagicCardsPutFromPileToVP(magicPileToVP),
          savedNumberOfOrdinaryCardsPutFromHPToVP(ordinaryHPToVP),
          savedNumberOfMagicCardsPutFromHPToVP(magicHPToVP),
          savedScoreToWithdrawnAsCardsHaveBeenDraggedFromHP(withdrawnFromHP),
          savedPointsWonWithThatCard1(points1),
          savedPointsWonWithThatCard2(points2),
          savedScore(score),
          savedScoreDelta(scoreDelta) {}
    // The fifteen values in field order, as the hub's scratch array holds them.
    explicit NumberAndScoreDetails(const std::array<int, 15>& v)
        : NumberAndScoreDetails(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                                v[13], v[14]) {}
    int savedNumberOfOrdinaryCardsDiscovered;
    int savedNumberOfMagicCardsDiscovered;
    int savedNumberOfOrdinaryCardsPutFromPileToHP;
    int savedNumberOfMagicCardsPutFromPileToHP;
    int savedNumberOfOrdinaryCardsPutFromVPtoHP;
    int savedNumberOfMagicCardsPutFromVPtoHP;
    int savedNumberOfOrdinaryCardsPutFromPileToVP;
    int savedNumberOfMagicCardsPutFromPileToVP;
    int savedNumberOfOrdinaryCardsPutFromHPToVP;
    int savedNumberOfMagicCardsPutFromHPToVP;
    int savedScoreToWithdrawnAsCardsHaveBeenDraggedFromHP;
    int savedPointsWonWithThatCard1;
    int savedPointsWonWithThatCard2;
    int savedScore;
    int savedScoreDelta;
};

// The draw pile before the step. Pile dimension: the 24 cards the deal leaves in the pile.
class PileSaveDetails {
public:
    static constexpr int kPileCards = 24;
    // One row per pile card (ref 28 + row): clickable 1/0, cardPileGridX, cardPileGridZ, depth, fan place.
    using PileCardValues = std::vector<std::array<int, 5>>;

    PileSaveDetails(bool pileIsOut, bool visibleCardNextToThePile, int pileSprite, int numberOfTimeDeckWasDrawnFully,
                    int cardRefToWithdrawn, std::vector<int> currentPileDetailsRef, CardGrid pileGrid,
                    PileCardValues pileCards)
        : savedPileIsOut(pileIsOut),
          savedThereIsAVisibleCardNextToThePile(visibleCardNextToThePile),
          savedPileSprite(pileSprite),
          savedNumberOfTimeDeckWasDrawnFully(numberOfTimeDeckWasDrawnFully),
          savedCardRefToWithdrawn(cardRefToWithdrawn),
          savedCurrentPileDetailsRef(std::move(currentPileDetailsRef)),
          savedPileGridDetails(std::move(pileGrid)),
          valuesOfPileCards(std::move(pileCards)) {}
    bool savedPileIsOut;
    bool savedThereIsAVisibleCardNextToThePile;
    int savedPileSprite;  // 3 really out, 2 out, 1 not out, 0 another picture
    int savedNumberOfTimeDeckWasDrawnFully;
    int savedCardRefToWithdrawn;
    std::vector<int> savedCurrentPileDetailsRef;
    CardGrid savedPileGridDetails;  // both rows of cardsPileGrid, every slot
    PileCardValues valuesOfPileCards;
};

// The refs of the cards a step moved, the touched card first; [-1] marks a pile tap.
class SavedSelectedCardList {
public:
    explicit SavedSelectedCardList(std::vector<int> details) : savedSelectedCardListDetails(std::move(details)) {}
    std::vector<int> savedSelectedCardListDetails;
};
