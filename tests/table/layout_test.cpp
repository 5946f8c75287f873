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

class LayoutTest : public BoardTest {};

TEST_F(LayoutTest, ValuesForPhonesAndTabletsInEitherHand) {
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        if (c.leftHanded) engine::prefs().set_int(keys::kLeftHanded, 1);
        engine::Screen::set(c.width, c.height);
        ReloadBoard();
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
        int faceUp;  // face-up cards in column 0, with A = 10 and a step of 1
        float factor;
    };
    const Case cases[] = {
        {false, 6, 1},     {false, 7, 0.775f}, {false, 8, 0.65f}, {false, 9, 0.525f}, {false, 10, 0.4f},
        {true, 6, 1},      {true, 7, 0.6f},    {true, 8, 0.5f},   {true, 9, 0.4f},    {true, 12, 0.35f},
        {false, 5, 1},
    };
    LoadBoard();
    GameManagerScript& h = hub();
    h.portionOfScreenWithoutTopAndBottomMenu = 1;
    h.screenHeight = 10;
    h.cardInterspace = 1;
    h.hiddenCardInterspace = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.tablet ? "tablet " : "phone ") << c.faceUp);
        h.deviceIsATablette = c.tablet;
        for (int r = 0; r < 52; ++r) {
            card(r).cardVPGridX = r < c.faceUp ? 0 : -1;
            card(r).cardVPGridY = r;
            card(r).cardVisible = true;
        }
        h.CalculateAdjustedCardInterspaceY();
        EXPECT_FLOAT_EQ(h.adjustedCardInterspaceY[0], c.factor);
        EXPECT_FLOAT_EQ(h.adjustedCardInterspaceY[1], 1);  // an empty column keeps the full step
    }
}

}  // namespace
