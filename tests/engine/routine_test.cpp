#include <string>
#include <vector>

#include "world_fixture.h"

namespace {

struct Host : engine::Component {
    std::vector<std::string>* log = nullptr;
    std::uint64_t resumed_on = 0;

    engine::Routine WaitSeconds(double s) {
        log->push_back("begin");
        co_await engine::seconds(s);
        resumed_on = engine::Time::frame();
        log->push_back("end");
    }
    engine::Routine Tagged(std::string tag, int steps) {
        for (int i = 0; i < steps; ++i) {
            log->push_back(tag + std::to_string(i));
            co_await engine::next_frame();
        }
    }
    engine::Routine Child() {
        log->push_back("child-a");
        co_await engine::next_frame();
        log->push_back("child-b");
    }
    engine::Routine Parent() {
        log->push_back("parent-a");
        co_await Child();
        log->push_back("parent-b");
    }
    engine::Routine EndOfFrame() {
        co_await engine::end_of_frame();
        log->push_back("eof" + std::to_string(engine::Time::frame()));
    }
    engine::Routine Until(const bool* flag) {
        co_await engine::until([flag] { return *flag; });
        log->push_back("until");
    }
};

class RoutineTest : public WorldTest {
protected:
    std::vector<std::string> log;
    Host* host() {
        auto* o = engine::world().create("host");
        auto* h = o->add_component<Host>();
        h->log = &log;
        return h;
    }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndASecondsWaitResumesOnTheRightFrame) {
    frames(1);  // frame 1
    Host* h = host();
    h->start_routine(h->WaitSeconds(0.4));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    frames(23);
    EXPECT_EQ(log.size(), 1u);
    frames(1);  // 24 frames of 1/60 s make 0.4 s
    EXPECT_EQ(log.back(), "end");
    EXPECT_EQ(h->resumed_on, 25u);
}

TEST_F(RoutineTest, WaitingRoutinesResumeInStartOrder) {
    Host* h = host();
    h->start_routine(h->Tagged("x", 3));
    h->start_routine(h->Tagged("y", 3));
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"x0", "y0", "x1", "y1", "x2", "y2"}));
}

TEST_F(RoutineTest, AwaitedChildRunsToItsEndFirst) {
    Host* h = host();
    auto handle = h->start_routine(h->Parent());
    EXPECT_EQ(log, (std::vector<std::string>{"parent-a", "child-a"}));
    EXPECT_TRUE(handle.running());
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent-a", "child-a", "child-b", "parent-b"}));
    EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, EndsWithOwnerDestructionDeactivationOrStop) {
    struct Case { const char* name; void (*end)(Host*, engine::RoutineHandle); };
    const Case cases[] = {
        {"destroy", [](Host* h, engine::RoutineHandle) { engine::world().destroy(&h->object()); }},
        {"deactivate", [](Host* h, engine::RoutineHandle) { h->object().set_active(false); }},
        {"stop", [](Host*, engine::RoutineHandle r) { r.stop(); }},
        {"scene", [](Host*, engine::RoutineHandle) { engine::world().load_scene_now("empty"); }},
    };
    engine::world().register_scene("empty", [](engine::World&) {});
    for (const Case& c : cases) {
        reset();
        log.clear();
        Host* h = host();
        auto r = h->start_routine(h->Tagged("t", 100));
        frames(1);
        c.end(h, r);
        frames(3);
        EXPECT_EQ(log.size(), 2u) << c.name;
        EXPECT_FALSE(r.running()) << c.name;
    }
}

TEST_F(RoutineTest, EndOfFrameAndConditionWaits) {
    Host* h = host();
    bool flag = false;
    frames(1);
    h->start_routine(h->EndOfFrame());
    h->start_routine(h->Until(&flag));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"eof2"}));
    frames(3);
    EXPECT_EQ(log.size(), 1u);
    flag = true;
    frames(1);
    EXPECT_EQ(log.back(), "until");
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    struct SelfDestruct : engine::Component {
        bool* after = nullptr;
        engine::Routine Run() {
            co_await engine::next_frame();
            engine::world().destroy(&object());
            *after = true;  // the frame lives on until this step ends
            co_await engine::next_frame();
            ADD_FAILURE() << "resumed after its owner was destroyed";
        }
    };
    auto* o = engine::world().create("o");
    bool after = false;
    auto* s = o->add_component<SelfDestruct>();
    s->after = &after;
    s->start_routine(s->Run());
    frames(1);  // the object is freed at the end of this frame
    EXPECT_TRUE(after);
    frames(2);
    EXPECT_EQ(engine::scheduler().count(), 0u);
}

TEST_F(RoutineTest, InactiveObjectStartsNoRoutine) {
    Host* h = host();
    h->object().set_active(false);
    auto r = h->start_routine(h->Tagged("z", 2));
    EXPECT_FALSE(r);
    EXPECT_TRUE(log.empty());
}

}  // namespace
