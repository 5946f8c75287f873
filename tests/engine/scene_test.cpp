#include <string>
#include <vector>

#include "engine/scene/component_handle.h"
#include "world_fixture.h"

namespace {

std::vector<std::string> g_log;

// Logs each lifecycle step as "name:step".
struct Probe : engine::Component {
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void on_create() override { g_log.push_back(id + ":create"); }
    void on_start() override { g_log.push_back(id + ":start"); }
    void on_frame() override { g_log.push_back(id + ":frame"); }
    void on_destroy() override { g_log.push_back(id + ":destroy"); }
};

// Creates another probed object during its start step.
struct Spawner : Probe {
    using Probe::Probe;
    void on_start() override {
        Probe::on_start();
        engine::world().create("spawned")->add_component<Probe>("spawned");
    }
};

class SceneTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_log.clear();
    }
};

TEST_F(SceneTest, EveryCreationStepRunsBeforeAnyStartAndStartsBeforeFirstFrame) {
    engine::world().register_scene("s", [](engine::World& w) {
        w.create("a")->add_component<Probe>("a");
        w.create("b")->add_component<Spawner>("b");
        auto* c = w.create("c");
        c->add_component<Probe>("c");
    });
    engine::world().load_scene_now("s");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:create", "b:create", "c:create"}));
    g_log.clear();
    frames(1);
    // The object made during b's start step is created at once and starts in the same pass, before any frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:start", "b:start", "spawned:create", "c:start", "spawned:start",
                                               "a:frame", "b:frame", "c:frame", "spawned:frame"}));
}

TEST_F(SceneTest, SceneLoadHappensAtEndOfFrameAndKeptObjectsSurvive) {
    engine::world().register_scene("one", [](engine::World& w) {
        w.create("old")->add_component<Probe>("old");
        auto* keep = w.create("keeper");
        keep->add_component<Probe>("keeper");
        w.keep_across_loads(keep);
    });
    engine::world().register_scene("two", [](engine::World& w) { w.create("new")->add_component<Probe>("new"); });
    engine::world().load_scene_now("one");
    frames(1);
    g_log.clear();
    engine::world().load_scene("two");
    EXPECT_NE(engine::world().find("old"), nullptr);  // still there until the frame ends
    frames(1);
    EXPECT_EQ(engine::world().find("old"), nullptr);
    EXPECT_NE(engine::world().find("keeper"), nullptr);
    EXPECT_NE(engine::world().find("new"), nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"keeper:frame", "old:frame", "old:destroy", "new:create"}));
    EXPECT_EQ(engine::world().scene_name(), "two");
}

TEST_F(SceneTest, ASubtreeMovedUnderAKeptObjectSurvivesLoadsWhole) {
    engine::world().register_scene("next", [](engine::World&) {});
    auto* keeper = engine::world().create("keeper");
    engine::world().keep_across_loads(keeper);
    auto* branch = engine::world().create("branch");
    auto* leaf = engine::world().create("leaf", branch);
    branch->set_parent(keeper);
    leaf->set_parent(nullptr);  // a kept child that becomes a root stays kept
    engine::world().load_scene_now("next");
    EXPECT_NE(engine::world().find("branch"), nullptr);
    EXPECT_NE(engine::world().find("leaf"), nullptr);
}

TEST_F(SceneTest, InactiveObjectsWaitForActivationAndAreNotFoundByName) {
    auto* parent = engine::world().create("parent");
    parent->set_active(false);
    auto* child = engine::world().create("child", parent);
    child->tag = "card";
    child->add_component<Probe>("child");
    frames(2);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(engine::world().find("child"), nullptr);
    EXPECT_EQ(engine::world().find_any("child"), child);
    EXPECT_EQ(engine::world().find_with_tag("card"), nullptr);
    parent->set_active(true);
    frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"child:create", "child:start", "child:frame"}));
    EXPECT_EQ(engine::world().find_with_tag("card"), child);
}

TEST_F(SceneTest, TheActiveWalkSeesWhatIsActiveInTheHierarchyInSceneOrder) {
    // a (b (c) off (d)) e-off (f) g, with a destroyed leaf under g.
    auto& w = engine::world();
    auto* a = w.create("a");
    w.create("c", w.create("b", a));
    auto* off = w.create("off", a);
    w.create("d", off);
    off->set_active(false);
    auto* e = w.create("e");
    w.create("f", e);
    e->set_active(false);
    auto* g = w.create("g");
    w.destroy(w.create("gone", g));
    std::vector<std::string> all, active;
    w.visit([&](engine::Object& o) {
        if (o.active_in_hierarchy()) all.push_back(o.name);
    });
    w.visit_active([&](engine::Object& o) { active.push_back(o.name); });
    EXPECT_EQ(active, all);
    EXPECT_EQ(active, (std::vector<std::string>{"a", "b", "c", "g"}));
}

TEST_F(SceneTest, TemplateCreationStepsSeeTheFinishedSubtree) {
    struct NeedsChild : engine::Component {
        bool saw_child = false;
        void on_create() override { saw_child = object().find_child("inner") != nullptr; }
    };
    engine::Template t = [](engine::World& w, engine::Object* parent) {
        auto* root = w.create("outer", parent);
        root->add_component<NeedsChild>();
        w.create("inner", root);
        return root;
    };
    auto* made = engine::world().instantiate(t);
    EXPECT_TRUE(made->get_component<NeedsChild>()->saw_child);
}

TEST_F(SceneTest, DestroyedObjectStopsAtOnceAndLeavesAtFrameEnd) {
    auto* o = engine::world().create("victim");
    o->add_component<Probe>("victim");
    frames(1);
    g_log.clear();
    engine::world().destroy(o);
    EXPECT_EQ(engine::world().find("victim"), nullptr);
    frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"victim:destroy"}));
    EXPECT_TRUE(engine::world().scene_roots().empty());
}

TEST_F(SceneTest, ComponentHandleReadsNullOnceItsObjectIsDestroyedOrFreed) {
    auto* parent = engine::world().create("parent");
    auto* child = engine::world().create("child", parent);
    auto* probe = child->add_component<Probe>("child");
    const engine::ComponentHandle<Probe> handle(probe), copy = handle;
    const auto* other = engine::world().create("other")->add_component<Probe>("other");
    const engine::ComponentHandle<const Probe> kept(other);
    EXPECT_EQ(handle.get(), probe);
    EXPECT_FALSE(engine::ComponentHandle<Probe>());
    EXPECT_FALSE(engine::ComponentHandle<Probe>(nullptr));

    child->set_active(false);
    EXPECT_EQ(handle.get(), probe) << "an inactive object still exists";
    engine::world().destroy(parent);  // the child goes with it
    EXPECT_EQ(handle.get(), nullptr) << "destroyed, not yet freed";
    frames(1);  // freed at the end of the frame
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_EQ(kept.get(), other);
}

TEST_F(SceneTest, ChildrenKeepOrderAndTransformsCompose) {
    auto* root = engine::world().create("root");
    root->transform.local_position = {1, 2, 3};
    root->transform.local_scale = {2, 2, 1};
    auto* a = engine::world().create("a", root);
    auto* b = engine::world().create("b", root);
    a->transform.local_position = {1, 1, 1};
    EXPECT_EQ(a->transform.position(), (engine::Vec3{3, 4, 4}));
    b->set_sibling_index(0);
    EXPECT_EQ(root->child(0), b);
    a->set_parent(nullptr);
    EXPECT_EQ(root->child_count(), 1u);
    a->transform.set_position({5, 5, 5});
    a->set_parent(root);
    EXPECT_EQ(a->sibling_index(), 1u);
}

}  // namespace
