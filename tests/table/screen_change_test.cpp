// A window resized during a game: the table is laid out again as if the game had been dealt on
// the new screen.
#include "board_fixture.h"

#include <array>

namespace {

class ScreenChangeTest : public BoardTest {
protected:
    struct Table {
        float cameraSize = 0, cameraY = 0;
        engine::Vec3 background;
        std::array<engine::Vec3, 52> cards;
        std::array<engine::Vec3, 4> foundations;
        std::array<engine::Vec3, 7> columns;
        engine::Vec3 pile;
    };
    Table Read() {
        const GameManagerScript& h = hub();
        Table t;
        t.cameraSize = h.mainCamera->orthographic_size;
        t.cameraY = h.mainCamera->object().transform.position().y;
        t.background = h.mapBackground->transform.local_scale;
        for (int r = 0; r < 52; ++r) t.cards[r] = h.cardRef[r]->transform.position();
        for (int i = 0; i < 4; ++i) t.foundations[i] = h.horizontalPlacementRef[i]->transform.position();
        for (int i = 0; i < 7; ++i) t.columns[i] = h.verticalPlacementRef[i]->transform.position();
        t.pile = h.pileRef->transform.position();
        return t;
    }
    // A returning player's deal, on a screen of w x h; from the second launch on, the deal flies.
    void Deal(int w, int h) {
        engine::Screen::set(w, h);
        engine::random().seed(kSeed);
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        engine::prefs().set_int("playerhasplayeddonce_version150", 166);
        engine::prefs().set_int("numberoftimetheappwaslaunched", 5);
        Reset();
        LoadBoard();
    }
    // The same deal, landed on a screen of w x h.
    Table DealtOn(int w, int h) {
        Deal(w, h);
        SettleFlights();
        return Read();
    }
    static void ExpectSame(const Table& a, const Table& b) {
        auto near = [](engine::Vec3 p, engine::Vec3 q) {
            return std::abs(p.x - q.x) < 1e-4f && std::abs(p.y - q.y) < 1e-4f && p.z == q.z;
        };
        EXPECT_NEAR(a.cameraSize, b.cameraSize, 1e-4);
        EXPECT_NEAR(a.cameraY, b.cameraY, 1e-4);
        EXPECT_NEAR(a.background.y, b.background.y, 1e-4);
        for (int r = 0; r < 52; ++r) EXPECT_TRUE(near(a.cards[r], b.cards[r])) << "card " << r;
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(near(a.foundations[i], b.foundations[i])) << "foundation " << i;
        for (int i = 0; i < 7; ++i) EXPECT_TRUE(near(a.columns[i], b.columns[i])) << "column " << i;
        EXPECT_TRUE(near(a.pile, b.pile));
    }
};

TEST_F(ScreenChangeTest, AResizedWindowLaysTheTableOutAsADealOnTheNewScreen) {
    // 9:16 to a taller 9:19.5 and back: the camera, the background and every card follow.
    const Table tall = DealtOn(1080, 2340);
    const Table phone = DealtOn(1080, 1920);
    ASSERT_GT(std::abs(tall.cameraSize - phone.cameraSize), 0.5f);
    engine::Screen::set(1080, 2340);
    Frames(1);
    ExpectSame(Read(), tall);
    engine::Screen::set(1080, 1920);
    Frames(1);
    ExpectSame(Read(), phone);
}

TEST_F(ScreenChangeTest, AResizeDuringTheDealWaitsForTheCardsToLand) {
    const Table tall = DealtOn(1080, 2340);
    Deal(1080, 1920);
    ASSERT_TRUE(hub().anAnimationIsRunning) << "the deal flies";
    const float before = hub().mainCamera->orthographic_size;
    engine::Screen::set(1080, 2340);
    Frames(1);
    EXPECT_EQ(hub().mainCamera->orthographic_size, before) << "no re-layout under flying cards";
    SettleFlights();
    ExpectSame(Read(), tall);
}

TEST_F(ScreenChangeTest, TheDeviceTypeStaysTheOneDealtWith) {
    // A phone window widened to a tablet's shape keeps its phone bars and buttons; the table
    // still spans exactly the new view.
    DealtOn(1080, 1920);
    ASSERT_FALSE(hub().deviceIsATablette);
    engine::Screen::set(1536, 2048);
    Frames(1);
    const GameManagerScript& h = hub();
    EXPECT_FALSE(h.deviceIsATablette);
    EXPECT_NEAR(h.mainCamera->orthographic_size, 8.52f / 0.75f / 2, 1e-4);
    EXPECT_NEAR(h.portionOfScreenWithoutTopAndBottomMenu, 1 - 160 / (800 / 0.75f), 1e-5);
}

}  // namespace
