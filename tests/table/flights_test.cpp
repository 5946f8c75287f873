// Card flights, shakes, the refusal wobble, column re-spacing and the sound call.
#include "board_fixture.h"
#include "core/store_keys.h"

namespace {

class FlightTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 166);
        LoadBoard();
        SettleFlights();
        engine::recording_audio().clear();
    }
    engine::Object* Card(int ref) { return hub().cardRef[ref]; }
    void Fly(int ref, engine::Vec3 to, bool serialised, bool shortFlight = false) {
        hub().start_routine(hub().MoveInput(Card(ref), to.x, to.y, to.z, hub().moveCurve, serialised, 1, shortFlight));
    }
};

TEST_F(FlightTest, SerialisedFlightsTakeTurnsAndLandExactly) {
    const engine::Vec3 a{1, 2, 0}, b{2, 3, 0}, c{4, 1, 0};
    Fly(40, a, true);
    Fly(41, b, true);
    Fly(42, c, false);
    // The first and the unserialised one fly at once, lifted in front of the table.
    EXPECT_LT(Card(40)->transform.position().z, -50);
    EXPECT_LT(Card(42)->transform.position().z, -50);
    const engine::Vec3 waiting = Card(41)->transform.position();
    AdvanceSeconds(0.1);
    EXPECT_EQ(Card(41)->transform.position(), waiting);
    AdvanceSeconds(0.15);
    EXPECT_EQ(Card(40)->transform.position(), a);
    EXPECT_EQ(Card(42)->transform.position(), c);
    EXPECT_NE(Card(41)->transform.position(), waiting);
    AdvanceSeconds(0.25);
    EXPECT_EQ(Card(41)->transform.position(), b);
    EXPECT_FALSE(hub().anAnimationIsRunning);
    EXPECT_FALSE(hub().cardisGoingDirectlyToHP);
}

TEST_F(FlightTest, FlightDurations) {
    struct Case {
        bool shortFlight;
        int framesBefore;  // still under way after these frames
    };
    for (const Case& c : {Case{true, 5}, Case{false, 11}}) {
        const engine::Vec3 to{5, -3, -2};
        Fly(30, to, false, c.shortFlight);
        Frames(c.framesBefore);
        EXPECT_TRUE(hub().moveInputAnimationIsRunninng) << c.shortFlight;
        Frames(2);
        EXPECT_FALSE(hub().moveInputAnimationIsRunninng) << c.shortFlight;
        EXPECT_EQ(Card(30)->transform.position(), to);
    }
}

TEST_F(FlightTest, TheWobbleIsRefusedWhileCardsFly) {
    Fly(30, {5, 5, 0}, false);
    hub().start_routine(hub().TiltInput(&Card(27)->transform));
    EXPECT_FALSE(hub().tiltInputAnimationIsRunninng);
    AdvanceSeconds(0.5);
    const engine::Vec3 start = Card(27)->transform.position();
    hub().start_routine(hub().TiltInput(&Card(27)->transform));
    EXPECT_TRUE(hub().tiltInputAnimationIsRunninng);
    Frames(5);
    EXPECT_NE(Card(27)->transform.position(), start);
    AdvanceSeconds(0.4);
    EXPECT_FALSE(hub().anAnimationIsRunning);
    EXPECT_EQ(Card(27)->transform.position(), start);
}

TEST_F(FlightTest, AShakeStopsWhenThePlayerTouchesTheCard) {
    engine::Transform& t = Card(27)->transform;
    hub().start_routine(hub().ShakeInput(&t));
    Frames(5);
    EXPECT_TRUE(card(27).cardIsShaking);
    EXPECT_NE(t.local_rotation, 0);
    hub().playerIsClickingOnAShakingCardorPile = true;
    Frames(1);
    EXPECT_FALSE(card(27).cardIsShaking);
    EXPECT_FALSE(hub().shakeInputAnimationIsRunning);
    EXPECT_EQ(t.local_rotation, 0);
    // No shake at all while a card flies.
    Fly(30, {5, 5, 0}, false);
    hub().start_routine(hub().ShakeInput(&t));
    EXPECT_FALSE(hub().shakeInputAnimationIsRunning);
}

TEST_F(FlightTest, ColumnsAreReSpacedOnceTheFlightsHaveLanded) {
    // Column 6 grown long: every card face up.
    for (int r = 21; r <= 27; ++r) card(r).cardVisible = true;
    Fly(30, {5, 5, 0}, false);
    hub().start_routine(hub().CalculateNewInterspaceAndReplaceCardAccordingToNewCardInterspaceInAVP());
    const float before = Card(27)->transform.position().y;
    Frames(3);
    EXPECT_EQ(Card(27)->transform.position().y, before);
    AdvanceSeconds(0.3);
    // No face-down card left: row r lies r face-up steps below the column's top.
    const float step = hub().adjustedCardInterspaceY[6];
    EXPECT_NEAR(Card(27)->transform.position().y, -hub().spaceBetweenVPandHP - 6 * step, 1e-4);
}

TEST_F(FlightTest, SoundsPlayOnlyWithTheSoundOption) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "probe";
    clip->samples.assign(100, 0);
    CoreStaticData::hasSound = false;
    hub().PlaySound(clip, 0.2f);
    EXPECT_TRUE(engine::recording_audio().log.empty());
    CoreStaticData::hasSound = true;
    hub().PlaySound(clip, 0.7f);
    ASSERT_EQ(engine::recording_audio().log.size(), 1u);
    EXPECT_EQ(engine::recording_audio().log[0].clip, "probe");
    EXPECT_FLOAT_EQ(engine::recording_audio().log[0].volume, 0.7f);
    hub().PlaySound(nullptr, 0.2f);  // a missing clip plays nothing
    EXPECT_EQ(engine::recording_audio().log.size(), 1u);
}

}  // namespace
