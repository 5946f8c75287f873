// Table layout for phones and tablets, right- and left-handed, and the squeeze of long columns.
#include "board_fixture.h"
#include "core/store_keys.h"

namespace {

struct LayoutCase {
    const char* name;
    int width, height;
    bool leftHanded;
    bool tablet;
    // Worked out by hand from the layout rules with S = 1.
    float cameraSize, screenWidth, P, spaceBetweenVPandHP, cameraY;
    float foundation0X, pileX, topDrawnX;
};

// Phone: ratio 0.5625, camera 8.52 / 0.5625 / 2, bands 160 and 380 of 1422.22 logical units.
// Tablet: ratio 0.75, camera 8.52 / 0.75 / 2 = 5.68, bands 100 and 330 of 1066.67.
// Either: L = 0.6 - 4.26 + 3.03 = -0.63, column step 1.21, top drawn card 1.30 + 3.3 x 1.21 right-handed.
const LayoutCase kCases[] = {
    {"phone right", 1080, 1920, false, false, 7.573333f, 8.52f, 0.8875f, 2.058853f, -2.228049f, -0.63f, 6.63f, 5.293f},
    {"phone left", 1080, 1920, true, false, 7.573333f, 8.52f, 0.8875f, 2.058853f, -2.228049f, 3.0f, -0.63f, 1.30f},
    {"tablet right", 1536, 2048, false, true, 5.68f, 8.52f, 0.90625f, 1.995905f, -0.961668f, -0.63f, 6.63f, 5.293f},
    {"tablet left", 1536, 2048, true, true, 5.68f, 8.52f, 0.90625f, 1.995905f, -0.961668f, 3.0f, -0.63f, 1.30f},
};

class LayoutTest : public BoardTest {
protected:
    // A fresh store and board for the case's screen and hand.
    void LoadCase(const LayoutCase& c) {
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        if (c.leftHanded) engine::prefs().set_int(keys::kLeftHanded, 1);
        engine::Screen::set(c.width, c.height);
        ReloadBoard();
    }
};

TEST_F(LayoutTest, ValuesForPhonesAndTabletsInEitherHand) {
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        LoadCase(c);
        const GameManagerScript& h = hub();
        EXPECT_EQ(h.deviceIsATablette, c.tablet);
        EXPECT_FLOAT_EQ(h.cardHalfX, 0.6f);
        EXPECT_FLOAT_EQ(h.cardHalfY, 0.895f);
        EXPECT_NEAR(h.cameraSize, c.cameraSize, 1e-4);
        EXPECT_NEAR(h.mainCamera->orthographic_size, c.cameraSize, 1e-4);
        EXPECT_NEAR(h.screenWidth, c.screenWidth, 1e-4);
        EXPECT_NEAR(h.screenHeight, 2 * c.cameraSize, 1e-4);
        EXPECT_NEAR(h.cardInterspaceX, 1.21f, 1e-5);
        EXPECT_NEAR(h.spaceBetweenHPandScreenBorderLeft, -0.63f, 1e-4);
        EXPECT_NEAR(h.pileInterspaceX, 1.30f, 1e-4);
        EXPECT_NEAR(h.portionOfScreenWithoutTopAndBottomMenu, c.P, 1e-5);
        EXPECT_NEAR(h.spaceBetweenVPandHP, c.spaceBetweenVPandHP, 1e-4);
        EXPECT_NEAR(h.cardInterspace, 0.537f, 1e-5);
        EXPECT_NEAR(h.hiddenCardInterspace, 0.179f, 1e-5);
        EXPECT_NEAR(h.miniCardInterspaceX, 0.36f, 1e-5);
        const engine::Vec3 cam = h.mainCamera->object().transform.position();
        EXPECT_NEAR(cam.x, 3, 1e-5);
        EXPECT_NEAR(cam.y, c.cameraY, 1e-4);
        EXPECT_EQ(cam.z, -800);

        EXPECT_NEAR(h.horizontalPlacementRef[0]->transform.position().x, c.foundation0X, 1e-4);
        EXPECT_NEAR(h.horizontalPlacementRef[3]->transform.position().x, c.foundation0X + 3 * 1.21f, 1e-4);
        EXPECT_NEAR(h.pileRef->transform.position().x, c.pileX, 1e-4);
        EXPECT_EQ(h.pileRef->transform.position().z, -1);
        const float topDrawn = h.pileInterspaceX + h.leftHandedDeltaCards * h.cardInterspaceX;
        EXPECT_NEAR(topDrawn, c.topDrawnX, 1e-3);
        for (int i = 0; i < 7; ++i) {
            const engine::Vec3 p = h.verticalPlacementRef[i]->transform.position();
            EXPECT_NEAR(p.x, -0.63f + 1.21f * i, 1e-4);
            EXPECT_NEAR(p.y, -c.spaceBetweenVPandHP, 1e-4);
        }
        // Every card lies inside the view, left and right.
        const float half = h.screenWidth / 2;
        for (engine::Object* o : h.cardRef) {
            EXPECT_GE(o->transform.position().x - h.cardHalfX, cam.x - half - 1e-4);
            EXPECT_LE(o->transform.position().x + h.cardHalfX, cam.x + half + 1e-4);
        }
        // Tablets get 90 x 90 bottom buttons; phones move the two top blocks down by 25.
        if (c.tablet) EXPECT_EQ(h.helpBtn->rect.size_delta, (engine::Vec2{90, 90}));
        else EXPECT_NE(h.helpBtn->rect.size_delta, (engine::Vec2{90, 90}));
    }
}

TEST_F(LayoutTest, LeftHandedPlayMirrorsTheColumns) {
    engine::prefs().set_int(keys::kLeftHanded, 1);
    LoadBoard();
    // Column 0 (one card, ref 0) now lies at the right, column 6 (refs 21..27) at the left.
    EXPECT_EQ(card(0).cardVPGridX, 6);
    EXPECT_EQ(card(27).cardVPGridX, 0);
    EXPECT_EQ(card(6).cardVPGridX, 3);
    EXPECT_EQ(hub().cardsVPGrid.ref(6, 0), 0);
    EXPECT_EQ(hub().cardsVPGrid.ref(0, 6), 27);
    EXPECT_NEAR(hub().cardRef[0]->transform.position().x, -0.63f + 6 * 1.21f, 1e-4);

    // Switching back and forth restores every place.
    std::array<engine::Vec3, 52> before;
    for (int r = 0; r < 52; ++r) before[r] = hub().cardRef[r]->transform.position();
    CoreStaticData::isRightHanded = true;
    hub().ReplaceCardIfRightHandedOptionChange();
    EXPECT_EQ(card(0).cardVPGridX, 0);
    EXPECT_NEAR(hub().pileRef->transform.position().x, 6.63f, 1e-4);
    CoreStaticData::isRightHanded = false;
    hub().ReplaceCardIfRightHandedOptionChange();
    SettleFlights();
    for (int r = 0; r < 52; ++r) {
        EXPECT_NEAR(hub().cardRef[r]->transform.position().x, before[r].x, 1e-4) << r;
        EXPECT_NEAR(hub().cardRef[r]->transform.position().y, before[r].y, 1e-4) << r;
    }
}

TEST_F(LayoutTest, LongColumnsAreSqueezedByTheirNaturalLength) {
    struct Case {
        bool tablet;
        float length;  // of column 0's one face-up card, as a part of the room A
        float factor;
    };
    const Case cases[] = {
        {false, 0.6f, 1},     {false, 0.65f, 0.9f}, {false, 0.7f, 0.775f}, {false, 0.85f, 0.65f},
        {false, 0.95f, 0.525f}, {false, 1, 0.4f},   {false, 1.5f, 0.4f},   {true, 0.6f, 1},
        {true, 0.65f, 0.75f}, {true, 0.7f, 0.6f},   {true, 0.85f, 0.5f},   {true, 0.95f, 0.4f},
        {true, 1, 0.35f},
    };
    LoadBoard();
    GameManagerScript& h = hub();
    // A: the room between the first row of a column and the bottom bar.
    const float A = h.RoomForAColumn();
    ASSERT_GT(A, 0);
    for (int r = 0; r < 52; ++r) {
        card(r).cardVPGridX = r == 0 ? 0 : -1;
        card(r).cardVPGridY = r;
        card(r).cardVisible = true;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.tablet ? "tablet " : "phone ") << c.length);
        h.deviceIsATablette = c.tablet;
        h.cardInterspace = c.length * A;  // the column's length is exactly this step
        h.CalculateAdjustedCardInterspaceY();
        EXPECT_FLOAT_EQ(h.adjustedCardInterspaceY[0], c.factor * h.cardInterspace);
        EXPECT_FLOAT_EQ(h.adjustedCardInterspaceY[1], h.cardInterspace);  // an empty column keeps the full step
    }
    // Six face-down cards that take most of the room and thirteen face-up ones: beyond the
    // factors, the step shrinks until the column fills the room exactly.
    h.deviceIsATablette = false;
    h.cardInterspace = A / 10;
    h.hiddenCardInterspace = 0.15f * A;
    for (int r = 0; r < 52; ++r) {
        card(r).cardVPGridX = r < 19 ? 0 : -1;
        card(r).cardVisible = r >= 6;
    }
    h.CalculateAdjustedCardInterspaceY();
    EXPECT_NEAR(6 * h.hiddenCardInterspace + 12 * h.adjustedCardInterspaceY[0], A, 1e-4);
}

// The longest column a game can hold, a king-to-ace run on six face-down cards, ends above the
// bottom bar on a phone and a tablet, in either hand.
TEST_F(LayoutTest, TheLongestColumnEndsAboveTheBottomBar) {
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        LoadCase(c);
        SettleFlights();
        GameManagerScript& h = hub();
        // The dealt face-up card of column 6 leaves; thirteen pile cards follow its six face-down
        // cards, face up.
        const int column = card(27).cardVPGridX;
        card(27).cardVPGridX = card(27).cardVPGridY = -1;
        for (int k = 0; k < 13; ++k) {
            const int ref = 28 + k;
            h.cardsPileGrid.clear(0, ref - 28);
            CardManagerScript& moved = card(ref);
            moved.cardPileGridX = moved.cardPileGridZ = -1;
            moved.cardVPGridX = column;
            moved.cardVPGridY = 6 + k;
            moved.cardVisible = true;
            h.cardsVPGrid.set(column, 6 + k, moved.cardValue, ref);
        }
        h.CalculateAdjustedCardInterspaceY();
        h.ReplaceCardAccordingToNewCardInterspaceInAVP();
        const engine::Vec3 last = h.cardRef[40]->transform.position();
        const float bottomPixel = ScreenOf({last.x, last.y - h.cardHalfY, last.z}).y;
        const engine::Rect bar = h.bottomBar->rect.world_rect();
        const float barTopPixel =
            static_cast<float>(engine::Screen::height()) - (bar.y + bar.h) * engine::Screen::canvas_unit();
        EXPECT_LT(bottomPixel, barTopPixel);
        // Still squeezed no more than it must: the last card reaches past the middle of the room.
        const float topPixel = ScreenOf({0, -h.spaceBetweenVPandHP, 0}).y;
        EXPECT_GT(bottomPixel, topPixel + 0.5f * (barTopPixel - topPixel));
    }
}

}  // namespace
