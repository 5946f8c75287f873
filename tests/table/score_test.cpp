// Score through the board: the points of each kind of move, the points taken back when a
// foundation card comes down, the delta texts, the multiplier run with its sounds and decay,
// and the congratulations.
#include "core/store_keys.h"
#include "engine/ui/image.h"
#include "play_fixture.h"

namespace {

using namespace play;

class ScoreTest : public PlayTest {
protected:
    // The stock holds the clubs from the ace up, in order: each draw can go straight up.
    std::array<int, 52> ClubsInTheStock(std::map<int, int> placed = {}) {
        for (int rank = 1; rank <= 13; ++rank) placed[28 + rank - 1] = V(rank, C);
        return DeckWith(placed);
    }
    // Draws the next club and taps it up.
    void NextClubUp(int ref) {
        TapPileAndSettle();
        TapAndSettle(ref);
        ASSERT_EQ(card(ref).cardHPGridX, 0) << ref;
    }
    bool Played(const std::string& clip) const {
        for (const auto& e : engine::recording_audio().log)
            if (e.clip == clip) return true;
        return false;
    }
    std::string CongratsText() const { return Text(hub_->congratsTextUI); }
};

TEST_F(ScoreTest, PointsOfEachKindOfMoveAndTheWithdrawal) {
    // Column ends: 0 ace of hearts, 2 seven of spades, 5 six of hearts (a face-down card above
    // it), 9 three of spades; stock 28 the two of hearts, 29 the five of clubs.
    Deal(DeckWith({{0, V(1, H)}, {2, V(7, S)}, {5, V(6, H)}, {9, V(3, S)}, {28, V(2, H)}, {29, V(5, C)}}));
    struct Step {
        const char* what;
        std::function<void()> act;
        int score;
        const char* delta;
        int moves;
    };
    const std::vector<Step> steps = {
        {"column to foundation", [&] { TapAndSettle(0); }, 10, "+ 10", 1},
        {"column to column, turning a card up", [&] { ASSERT_TRUE(TryMove("T2>T1")); }, 15, "+ 5", 2},
        {"a draw", [&] { TapPileAndSettle(); }, 15, "", 3},
        {"pile to foundation", [&] { TapAndSettle(28); }, 25, "+ 10", 4},
        {"another draw", [&] { TapPileAndSettle(); }, 25, "", 5},
        {"pile to column", [&] { TapAndSettle(29); }, 30, "+ 5", 6},
        {"foundation back to a column", [&] { ASSERT_TRUE(TryMove("F0>T3")); }, 20, "- 10", 7},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(hub().score, step.score);
        EXPECT_EQ(ScoreText(), std::to_string(step.score));
        EXPECT_EQ(DeltaText(), step.delta);
        EXPECT_EQ(hub().numberOfMoves, step.moves);
        EXPECT_EQ(MovesText(), std::to_string(step.moves));
    }
    EXPECT_EQ(Column(3).back(), 28);
    EXPECT_EQ(hub().numberOfOrdinaryCardsPutFromVPtoHP, 1);
    EXPECT_EQ(hub().numberOfOrdinaryCardsPutFromPiletoHP, 1);
    EXPECT_EQ(hub().numberOfOrdinaryCardsPutFromPileToVP, 1);
    EXPECT_EQ(hub().numberOfOrdinaryCardsPutFromHPToVP, 1);
    EXPECT_EQ(hub().numberOfOrdinaryCardsDiscovered, 1);
    EXPECT_EQ(hub().scoreToWithdrawnAsCardsHaveBeenDraggedFromHP, 10);
}

TEST_F(ScoreTest, AFoundationToFoundationMoveIsNoMove) {
    Deal(DeckWith({{0, V(1, H)}}));
    TapAndSettle(0);
    ASSERT_EQ(Foundation(0), (std::vector<int>{0}));
    DragTo(0, 2);
    EXPECT_EQ(Foundation(2), (std::vector<int>{0}));
    EXPECT_EQ(hub().numberOfMoves, 1);
    EXPECT_EQ(hub().score, 10);
}

TEST_F(ScoreTest, DeltaTexts) {
    Deal(DeckWith({}));
    const std::pair<int, const char*> cases[] = {{1, "+ 1"},       {9999, "+ 9999"}, {10000, "+ 10K"},
                                                 {12345, "+ 12K"}, {0, ""},          {-10, "- 10"}};
    for (const auto& [delta, text] : cases) {
        hub().scoreDelta = delta;
        hub().UpdateScoreDeltaTextUI(false, 0);
        EXPECT_EQ(DeltaText(), text) << delta;
    }
    // A card back from a foundation shows its own points, whatever the delta.
    hub().scoreDelta = 0;
    hub().UpdateScoreDeltaTextUI(true, 10);
    EXPECT_EQ(DeltaText(), "- 10");
}

TEST_F(ScoreTest, AFoundationRunRaisesTheMultiplierAndCongratulates) {
    Deal(ClubsInTheStock());
    const char* congrats[11] = {"", "", "", "", "", "", "Nice!", "Cool!", "Well Done!", "Winning Streak", "Machine Mode!"};
    for (int k = 0; k < 11; ++k) {
        const int ref = 28 + k;
        engine::recording_audio().clear();
        NextClubUp(ref);
        const int multiplier = std::min(k + 2, 10);
        SCOPED_TRACE(multiplier);
        EXPECT_EQ(hub().scoreMultiplier, multiplier);
        EXPECT_EQ(MultiplierText(), "x " + std::to_string(multiplier));
        EXPECT_TRUE(Played("multiplierSound" + std::to_string(multiplier - 2)));
        if (k + 2 >= 6 && k + 2 <= 10) {
            EXPECT_EQ(CongratsText(), congrats[k + 2]);
        }
        if (k + 2 == 6) {
            EXPECT_EQ(engine::prefs().get_int(keys::kTutorialOnScoreHasBeenShown, 0), 1);
            EXPECT_EQ(TutorialText(), "Put 2 cards in a row up here\nto increase your score multiplier");
        }
    }
    // "Machine Mode!" once per run: the twelfth card shows nothing new.
    hub().congratsTextUI->text.clear();
    NextClubUp(39);
    Frames(2);
    EXPECT_EQ(CongratsText(), "");
    // The score is never multiplied.
    EXPECT_EQ(hub().score, 12 * 10);
}

TEST_F(ScoreTest, TheMultiplierFallsBackFiveSecondsAfterTheLastFoundationMove) {
    Deal(ClubsInTheStock({{2, V(7, S)}, {5, V(6, H)}}));
    NextClubUp(28);
    NextClubUp(29);
    ASSERT_EQ(hub().scoreMultiplier, 3);
    // A column move in the run neither raises nor resets it.
    ASSERT_TRUE(TryMove("T2>T1"));
    EXPECT_EQ(hub().scoreMultiplier, 3);
    AdvanceSeconds(4.0);
    EXPECT_EQ(MultiplierText(), "x 3");
    // A new foundation move restarts the wait.
    NextClubUp(30);
    EXPECT_EQ(hub().scoreMultiplier, 4);
    AdvanceSeconds(4.0);
    EXPECT_EQ(MultiplierText(), "x 4");
    AdvanceSeconds(1.5);
    EXPECT_EQ(hub().scoreMultiplier, 1);
    EXPECT_EQ(MultiplierText(), "x 1");
}

TEST_F(ScoreTest, WithoutCongratulationsTheMultiplierStillWorks) {
    Deal(ClubsInTheStock(), {.congrats = false});
    for (int ref = 28; ref < 33; ++ref) NextClubUp(ref);
    EXPECT_EQ(hub().scoreMultiplier, 6);
    EXPECT_TRUE(Played("multiplierSound4"));
    EXPECT_EQ(CongratsText(), "");
    EXPECT_FALSE(engine::prefs().has(keys::kTutorialOnScoreHasBeenShown));
}

TEST_F(ScoreTest, WithoutSoundNoMultiplierClipPlays) {
    engine::prefs().set_int(keys::kNoSound, 1);
    Deal(ClubsInTheStock());
    engine::recording_audio().clear();
    for (int ref = 28; ref < 31; ++ref) NextClubUp(ref);
    EXPECT_EQ(hub().scoreMultiplier, 4);
    EXPECT_TRUE(engine::recording_audio().log.empty());
}

TEST_F(ScoreTest, TheScoreTutorialComesOncePerInstall) {
    Deal(ClubsInTheStock());
    engine::prefs().set_int(keys::kTutorialOnScoreHasBeenShown, 1);
    for (int ref = 28; ref < 33; ++ref) NextClubUp(ref);
    EXPECT_EQ(CongratsText(), "Nice!");
    EXPECT_NE(TutorialText(), "Put 2 cards in a row up here\nto increase your score multiplier");
}

TEST_F(ScoreTest, TheCongratulationFadesInAndOut) {
    Deal(ClubsInTheStock());
    for (int ref = 28; ref < 33; ++ref) NextClubUp(ref);
    ASSERT_EQ(CongratsText(), "Nice!");
    // 1.5 s in, 1.5 s out.
    float peak = 0;
    for (int i = 0; i < 3 * 60; ++i) {
        Frames(1);
        peak = std::max(peak, hub().congratsTextUI->color.a);
    }
    EXPECT_GT(peak, 0.95f);
    EXPECT_LT(hub().congratsTextUI->color.a, 0.05f);
}

// The white text lies on a dark plate, behind it and as wide as it plus a margin, which fades
// with it: it reads over white card faces as over the felt.
TEST_F(ScoreTest, TheCongratulationReadsOnItsPlate) {
    Deal(ClubsInTheStock());
    for (int ref = 28; ref < 33; ++ref) NextClubUp(ref);
    ASSERT_EQ(CongratsText(), "Nice!");
    AdvanceSeconds(1.5);
    const engine::Text& text = *hub().congratsTextUI;
    engine::Object* plate = text.object().parent();
    ASSERT_NE(plate, nullptr);
    const engine::Image* image = plate->get_component<engine::Image>();
    ASSERT_NE(image, nullptr) << "no plate behind the text";
    EXPECT_GT(image->color.a, 0.7f);
    const engine::Rect p = plate->rect.world_rect(), t = text.object().rect.world_rect();
    const float glyphs = text.preferred_width();
    EXPECT_LT(p.x, t.x + (t.w - glyphs) / 2 - 20);
    EXPECT_GT(p.x + p.w, t.x + (t.w + glyphs) / 2 + 20);
    AdvanceSeconds(1.6);
    EXPECT_LT(image->color.a, 0.05f);
}

}  // namespace
