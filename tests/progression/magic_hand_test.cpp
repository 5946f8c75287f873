// The magic hand of the lose screen: its price, the exchange of the hidden values (the same
// values, in the game's shuffle), the flights, the closing pile tap, and undo after it.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "klondike/card.h"
#include "progression/store_owned.h"
#include "tests/progression/coins_fixture.h"

namespace {

// Tests start from a dealt board with the lose screen open. HiddenRefs, ValuesOf and
// ExpectCardsAndGridsAgree compare the cards before and after the exchange, and LetTheMagicHandEnd
// carries the whole sequence through to the closing pile tap.
class MagicHandTest : public CoinsTest {
protected:
    // Coins and any extra keys go into the store before the deal, because the board reads its
    // settings at start; a face set stored later would miss this board.
    void DealWithCoins(int coins, const std::function<void(engine::PrefStore&)>& more = {}) {
        Prefs().set_int(keys::kCoinsCount, coins);
        if (more) more(Prefs());
        Deal(play::DeckWith({}));
        ShowLoseScreen();
    }
    void ShowLoseScreen() {
        // The loss is set by hand instead of being played out, so the tests depend only on the
        // flag and the open screen. The second that follows lets the screen finish sliding in.
        hub().playerHasLost = true;
        hub().start_routine(hub().ShowPopUp(hub().loseScreenBis, hub().loseScreenBlackBg, false, false, false, false));
        AdvanceSeconds(1);
    }
    // The refs the magic hand exchanges: the pile list, then the face-down column cards by ref.
    std::vector<int> HiddenRefs() {
        // The order matters: pile refs first, then column refs ascending. The shuffle test matches
        // this list with the shuffled values index by index, so another order would break it.
        std::vector<int> refs = PileListRefs();
        // A cardVPGridX of -1 marks a card that is not in the columns.
        for (int r = 0; r < 52; ++r)
            if (card(r).cardVPGridX != -1 && !card(r).cardVisible) refs.push_back(r);
        return refs;
    }
    std::map<int, int> ValuesOf(const std::vector<int>& refs) {
        std::map<int, int> v;
        for (int r : refs) v[r] = card(r).cardValue;
        return v;
    }
    // Lets the lose screen slide out, the flights fly and the closing tap land.
    void LetTheMagicHandEnd() {
        // The limit of 600 frames makes a hand that never finishes fail the later checks instead
        // of hanging the run.
        for (int i = 0; i < 600 && hub().magicHandState.running; ++i) Frames(1);
        SettleFlights();
    }
    // Every card's identity follows its value, and every grid holds what its cards are.
    void ExpectCardsAndGridsAgree() {
        // The exchange rewrites values held in several places: the card's own fields, the two
        // grids and the pile list. Taking cardValue as the reference, this finds a copy that was
        // left behind.
        for (int r = 0; r < 52; ++r) {
            const CardManagerScript& c = card(r);
            SCOPED_TRACE("ref " + std::to_string(r));
            // rank_of counts from 0 and cardRank from 1, hence the added one.
            EXPECT_EQ(c.cardRank, klondike::rank_of(c.cardValue) + 1);
            EXPECT_EQ(c.cardSuit, klondike::suit_of(c.cardValue));
            EXPECT_EQ(c.cardColor, klondike::is_red(c.cardValue) ? 1 : 2);
            EXPECT_EQ(c.visibleCard, hub().cardSignPlayed[c.cardValue]);
            // Grid coordinates of -1 mean the card is not in that grid, and must not be used to
            // index it.
            if (c.cardVPGridX != -1) {
                EXPECT_EQ(hub().cardsVPGrid.value(c.cardVPGridX, c.cardVPGridY), c.cardValue);
            }
            if (c.cardPileGridX != -1) {
                EXPECT_EQ(hub().cardsPileGrid.value(c.cardPileGridX, c.cardPileGridZ), c.cardValue);
            }
        }
        // Each pile entry stores a value beside its ref, so it has to be rewritten together with
        // the card.
        for (const auto& d : hub().currentPileDetails)
            EXPECT_EQ(d.CurrentPileDetailsValue, card(d.CurrentPileDetailsRef).cardValue);
    }
    int Balance() { return Prefs().get_int(keys::kCoinsCount); }
};

TEST_F(MagicHandTest, ABalanceOfTwoHundredIsNotEnoughAndTwoHundredAndOneIs) {
    // The hand costs 200, but the balance must be greater than that: 200 is refused, while 201 is
    // accepted and leaves 1.
    DealWithCoins(200);
    hub().ClickOnMagicHandButton();
    AdvanceSeconds(1);
    EXPECT_TRUE(Shown(hub().coinsPopUp));
    EXPECT_EQ(TextOf(hub().coinsPopUpText), Lg().NotEnough());
    EXPECT_FALSE(Shown(hub().coinsPopUpButtonBuyStuff));
    EXPECT_TRUE(Shown(hub().loseScreenBis)) << "the lose screen stays";
    EXPECT_EQ(Balance(), 200);
    EXPECT_TRUE(hub().playerHasLost);

    // Only the stored balance changes and the board is not started again, so the second press has
    // to be judged by the store.
    Prefs().set_int(keys::kCoinsCount, 201);
    hub().ClickOnCloseCoinsPopUp();
    AdvanceSeconds(1);
    hub().ClickOnMagicHandButton();
    // Checked with no frame in between: the charge and the withdrawal of the loss happen in the
    // press itself, before any animation.
    EXPECT_EQ(Balance(), 1);
    EXPECT_FALSE(hub().playerHasLost);
    LetTheMagicHandEnd();
    EXPECT_FALSE(Shown(hub().loseScreenBis));
    EXPECT_EQ(hub().numberOfMagicHandGiven, 1);
}

TEST_F(MagicHandTest, TheHiddenCardsExchangeTheirValuesAndNothingElseChanges) {
    DealWithCoins(500);
    const std::vector<int> hidden = HiddenRefs();
    // 24 cards are in the pile and 0 + 1 + ... + 6 = 21 lie face down in the columns. The 7
    // remaining cards are the face-up column ends, which must keep their values.
    ASSERT_EQ(hidden.size(), 24u + 21u);
    const std::map<int, int> before = ValuesOf(hidden);
    std::map<int, int> shown;
    for (int r = 0; r < 52; ++r)
        if (!before.count(r)) shown[r] = card(r).cardValue;
    // Taken before the hand runs, as the reference for the undo at the end.
    std::vector<engine::Vec3> places;
    for (int r = 0; r < 52; ++r) places.push_back(hub().cardRef[r]->transform.position());

    hub().ClickOnMagicHandButton();
    LetTheMagicHandEnd();
    const std::map<int, int> after = ValuesOf(hidden);
    std::vector<int> a, b;
    for (const auto& [r, v] : before) a.push_back(v);
    for (const auto& [r, v] : after) b.push_back(v);
    // Sorting removes who holds what, so equality means no value was lost or doubled; the
    // comparison of the maps then shows that the holders did change.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b) << "the same values among the same cards";
    EXPECT_NE(before, after);
    for (const auto& [r, v] : shown) EXPECT_EQ(card(r).cardValue, v) << "face-up ref " << r;
    ExpectCardsAndGridsAgree();
    EXPECT_EQ(hub().cardRefValueSign, play::DeckWith({})) << "the deal a replay deals stays the dealt one";

    // Undo takes back the closing pile tap only: the places come back, the exchanged values stay.
    ASSERT_EQ(hub().cardMoveNumber, 1);
    hub().ClickOnCancelBtn();
    SettleFlights();
    EXPECT_EQ(hub().cardMoveNumber, 0);
    EXPECT_EQ(ValuesOf(hidden), after);
    for (int r = 0; r < 52; ++r) {
        // Positions pass through animations, so they are compared with a small tolerance, and only
        // in x and y.
        const engine::Vec3 p = hub().cardRef[r]->transform.position();
        EXPECT_NEAR(p.x, places[r].x, 1e-4) << r;
        EXPECT_NEAR(p.y, places[r].y, 1e-4) << r;
    }
    ExpectCardsAndGridsAgree();
}

TEST_F(MagicHandTest, TheValuesFollowTheGamesShuffleOfPileThenFaceDownValues) {
    DealWithCoins(500);
    const std::vector<int> hidden = HiddenRefs();
    std::vector<int> pool;
    for (int r : hidden) pool.push_back(card(r).cardValue);
    constexpr std::uint64_t kSeed = 4242;
    // A second generator with the same seed predicts the result, which holds only if the hand
    // makes a single shuffle over the same list in the same order.
    engine::Random expected(kSeed);
    expected.shuffle(pool);
    // Seeded right before the press: any other draw between this and the exchange would shift the
    // sequence and change the result.
    engine::random().seed(kSeed);
    hub().ClickOnMagicHandButton();
    AdvanceSeconds(0.8);  // the lose screen's slide, then the exchange
    // The card at place i of the hidden list takes the shuffled value at place i. This is read
    // while the cards are still in flight, so the values change before they land.
    for (std::size_t i = 0; i < hidden.size(); ++i) EXPECT_EQ(card(hidden[i]).cardValue, pool[i]) << "ref " << hidden[i];
}

TEST_F(MagicHandTest, TheCardsFlyToTheOriginAndBackWithOneSoundEachThenThePileIsTapped) {
    DealWithCoins(500);
    const std::vector<int> hidden = HiddenRefs();
    const int stock = 51;  // still in the stock: it flies too
    const engine::Vec3 start = hub().cardRef[stock]->transform.position();
    // Sounds played by the deal and the lose screen are dropped, so the counts below belong to the
    // hand alone.
    engine::recording_audio().clear();
    hub().ClickOnMagicHandButton();
    // 0.7 s for the lose screen to slide out, then 0.3 s to the midpoint of the flights.
    AdvanceSeconds(0.7 + 0.3);
    EXPECT_TRUE(hub().shuffleInputAnimationIsRunninng);
    // The tolerance is a fifth of the starting distance plus 0.05, since a frame seldom falls
    // exactly on the midpoint.
    EXPECT_TRUE(hub().anAnimationIsRunning) << "touches wait for the flights";
    EXPECT_LT(std::abs(hub().cardRef[stock]->transform.position().x), std::abs(start.x) * 0.2f + 0.05f)
        << "at the origin half way";
    // The values are already exchanged by now, so a face shown here would give away a hidden card.
    for (int r : hidden) EXPECT_EQ(card(r).spriteRenderer->sprite, card(r).hiddenCard) << "backs while flying";
    LetTheMagicHandEnd();
    EXPECT_EQ(Played("magicHandSound"), static_cast<int>(hidden.size()));
    EXPECT_EQ(Played("pileSound"), 0) << "the closing tap is silent";
    EXPECT_EQ(hub().cardMoveNumber, 1) << "the tap is the one undo step";
    // -1 means that no card is drawn; the closing tap must have turned one over.
    const int drawn = TopDrawnCard();
    ASSERT_NE(drawn, -1);
    EXPECT_TRUE(card(drawn).cardVisible);
    EXPECT_EQ(card(drawn).spriteRenderer->sprite, card(drawn).visibleCard);
    // Refs 0 to 27 are the column cards, 1 + 2 + ... + 7 = 28. Those still face down must be back
    // on their card backs after the flights.
    for (int r = 0; r < 28; ++r)
        if (!card(r).cardVisible) {
            EXPECT_EQ(card(r).spriteRenderer->sprite, card(r).hiddenCard) << r;
        }
}

// Mended: with another face set chosen, the exchanged cards took the classic faces.
TEST_F(MagicHandTest, TheExchangedCardsTakeTheFacesOfTheSetInUse) {
    DealWithCoins(500, [](engine::PrefStore& p) { p.set_int(keys::kCurrentFaceSelectedNumber, 4); });
    hub().ClickOnMagicHandButton();
    LetTheMagicHandEnd();
    // Faces lie in one list, 52 to a set, so set 4 starts at 208 and a card of value 10 takes
    // sprite 218. All 52 cards are checked, so exchanged and untouched ones must agree on the set.
    for (CardManagerScript* c : hub().cardRefScripts)
        EXPECT_EQ(c->visibleCard, hub().faceSprite[static_cast<std::size_t>(4 * 52 + c->cardValue)]) << c->cardRef;
}

// Mended: the magic hand took 200 coins and did nothing when there was nothing to exchange.
TEST_F(MagicHandTest, NothingToExchangeChargesNothingAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<void(GameManagerScript&)> empty;
    };
    // One empty side is enough to refuse: the first case still has its 24 pile cards, the second
    // its 21 face-down ones.
    const Case cases[] = {
        {"NoFaceDownCard",
         [](GameManagerScript& h) {
             for (CardManagerScript* c : h.cardRefScripts)
                 if (c->cardVPGridX != -1) c->cardVisible = true;
         }},
        {"NoPileCard", [](GameManagerScript& h) { h.currentPileDetails.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old board goes before its store is replaced, so the next deal starts with neither
        // the previous board nor its balance.
        Reset();
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        DealWithCoins(500);
        c.empty(hub());
        hub().ClickOnMagicHandButton();
        AdvanceSeconds(1);
        EXPECT_EQ(Balance(), 500);
        EXPECT_TRUE(Shown(hub().loseScreenBis));
        EXPECT_TRUE(hub().playerHasLost);
        EXPECT_TRUE(Shown(hub().coinsPopUp));
        EXPECT_EQ(TextOf(hub().coinsPopUpText), Lg().NothingToReshuffle());
        EXPECT_FALSE(Shown(hub().coinsPopUpButtonBuyStuff));
        EXPECT_EQ(hub().numberOfMagicHandGiven, 0);
    }
}

TEST_F(MagicHandTest, ASecondPressWhileItRunsChargesNothing) {
    DealWithCoins(1000);
    hub().ClickOnMagicHandButton();
    // Five frames fall within the slide of the lose screen, so the second press arrives while the
    // first hand is still running.
    Frames(5);
    hub().ClickOnMagicHandButton();
    LetTheMagicHandEnd();
    // After the first charge 800 coins remain, enough for another hand, so it is the running state
    // that stops the second press and not the balance.
    EXPECT_EQ(Balance(), 800);
    EXPECT_EQ(hub().numberOfMagicHandGiven, 1);
    EXPECT_EQ(hub().cardMoveNumber, 1);
}

}  // namespace
