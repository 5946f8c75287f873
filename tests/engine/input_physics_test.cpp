#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "world_fixture.h"

namespace {

using engine::TouchPhase;

class InputTest : public WorldTest {};

TEST_F(InputTest, APressAndItsReleaseNeverShareAFrame) {
    auto& in = engine::input();
    in.press({10, 20});
    in.move({11, 21});
    in.release();
    in.begin_frame();
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.touch().phase, TouchPhase::Began);
    EXPECT_EQ(in.touch().position, (engine::Vec2{10, 20}));
    in.begin_frame();
    EXPECT_EQ(in.touch().phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch().position, (engine::Vec2{11, 21}));
    in.begin_frame();
    EXPECT_EQ(in.touch().phase, TouchPhase::Ended);
    in.begin_frame();
    EXPECT_EQ(in.touch_count(), 0);
}

TEST_F(InputTest, HeldTouchIsStationaryAndCancelEndsIt) {
    auto& in = engine::input();
    in.press({5, 5});
    in.begin_frame();
    in.begin_frame();
    EXPECT_EQ(in.touch().phase, TouchPhase::Stationary);
    in.move({6, 6});
    in.move({7, 9});
    in.begin_frame();
    EXPECT_EQ(in.touch().phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch().position, (engine::Vec2{7, 9}));
    in.cancel();
    in.begin_frame();
    EXPECT_EQ(in.touch().phase, TouchPhase::Cancelled);
    in.move({1, 1});  // a move with no finger down is ignored
    in.begin_frame();
    EXPECT_EQ(in.touch_count(), 0);
}

TEST_F(InputTest, BackKeyIsOneFrameEvent) {
    auto& in = engine::input();
    in.press_back();
    in.press_back();
    in.begin_frame();
    EXPECT_TRUE(in.back_pressed());
    in.begin_frame();
    EXPECT_TRUE(in.back_pressed());  // the second press gets its own frame
    in.begin_frame();
    EXPECT_FALSE(in.back_pressed());
}

class RaycastTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Screen::set(1000, 2000);
        auto* cam = engine::world().create("camera");
        cam->transform.local_position = {0, 0, -800};
        cam->add_component<engine::Camera>()->orthographic_size = 10;  // 20 units tall, 10 wide
    }
    engine::Object* box(const char* name, const char* tag, engine::Vec3 pos, engine::Vec3 size) {
        auto* o = engine::world().create(name);
        o->tag = tag;
        o->transform.local_position = pos;
        o->add_component<engine::BoxCollider>()->size = size;
        return o;
    }
};

TEST_F(RaycastTest, PicksTheNearestOfOverlappingColliders) {
    box("back", "vp", {0, 0, 0}, {2, 3, 0.1f});
    box("middle", "card", {0, 0, -5}, {2, 3, 0.1f});
    box("front", "card", {0.6f, 0, -10}, {1, 1, 0.1f});
    // Screen centre is world (0, 0): "front" spans x 0.1..1.1 and is missed there.
    auto hit = engine::raycast_from_screen({500, 1000}, 900);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "middle");
    // 50 px right of centre is x = 0.5: all three overlap there, the front one wins.
    hit = engine::raycast_from_screen({550, 1000}, 900);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "front");
    EXPECT_EQ(hit->tag, "card");
}

TEST_F(RaycastTest, RespectsLengthActiveFlagAndScreenFlip) {
    auto* far = box("far", "pile", {0, 5, 200}, {2, 2, 0.1f});
    EXPECT_FALSE(engine::raycast_from_screen({500, 500}, 900));  // 1000 units away
    EXPECT_TRUE(engine::raycast_from_screen({500, 500}, 1100));
    far->set_active(false);
    EXPECT_FALSE(engine::raycast_from_screen({500, 500}, 1100));
    box("top", "hp", {0, 5, 0}, {2, 2, 0.1f});
    EXPECT_TRUE(engine::raycast_from_screen({500, 500}, 900));    // y up in the world is up the screen
    EXPECT_FALSE(engine::raycast_from_screen({500, 1500}, 900));
}

}  // namespace
