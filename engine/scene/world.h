#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

using SceneBuilder = std::function<void(World&)>;
// A template builds an object subtree under `parent` and returns its root.
using Template = std::function<Object*(World&, Object* parent)>;

RoutineScheduler& scheduler();

// Every object of the process: the loaded scene and the objects kept across loads.
class World {
public:
    static World& instance();

    Object* create(std::string name, Object* parent = nullptr);
    Object* create_ui(std::string name, Object* parent);  // an object placed by a rect transform
    // Builds the template; the new components' creation steps run once the subtree is complete.
    Object* instantiate(const Template& t, Object* parent = nullptr);
    // The object leaves the scene at the end of the frame; its routines stop now.
    void destroy(Object* o);
    // A root object that survives scene loads.
    void keep_across_loads(Object* root);

    Object* find(std::string_view name) const;      // active objects only
    Object* find_any(std::string_view name) const;  // inactive ones too
    Object* find_with_tag(std::string_view tag) const;
    std::vector<Object*> find_all_with_tag(std::string_view tag) const;
    template <class T>
    T* find_component(bool include_inactive = false) const {
        T* found = nullptr;
        visit_until([&](Object& o) {
            if (!include_inactive && !o.active_in_hierarchy()) return false;
            found = o.get_component<T>();
            return found != nullptr;
        });
        return found;
    }

    void register_scene(std::string name, SceneBuilder builder);
    bool has_scene(const std::string& name) const { return builders_.count(name) != 0; }
    void load_scene(std::string name);      // replaces the scene at the end of this frame
    void load_scene_now(const std::string& name);
    const std::string& scene_name() const { return scene_name_; }
    std::uint64_t scene_loads() const { return scene_loads_; }

    // Objects in scene order: the kept ones first, then the scene's, depth first.
    void visit(const std::function<void(Object&)>& fn) const;
    // The same, for the objects active in the hierarchy only (cheaper than testing each).
    void visit_active(const std::function<void(Object&)>& fn) const;
    bool visit_until(const std::function<bool(Object&)>& fn) const;
    const std::vector<std::unique_ptr<Object>>& scene_roots() const { return roots_; }
    const std::vector<std::unique_ptr<Object>>& kept_roots() const { return kept_; }

    // Frame phases, driven by the frame loop.
    void run_starts();
    void run_frames();
    void end_frame();

    // Removes every object, kept ones included, and every routine (tests, shut-down).
    void clear();

    // While a scope is open, creation steps wait until the outermost scope closes.
    class BuildScope {
    public:
        explicit BuildScope(World& w) : w_(w) { ++w_.build_depth_; }
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& w_;
    };

private:
    friend class Object;
    void component_added(Component* c);
    void run_create(Component* c);
    void object_activated(Object* o);
    void flush_creates();
    void free_destroyed(std::vector<std::unique_ptr<Object>>& list);
    void forget(Object& o);
    void replace_scene(const std::string& name);

    std::vector<std::unique_ptr<Object>> kept_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::map<std::string, SceneBuilder> builders_;
    std::string scene_name_;
    std::string pending_scene_;
    bool scene_pending_ = false;
    std::uint64_t scene_loads_ = 0;
    int build_depth_ = 0;
    std::vector<Component*> pending_create_;
    std::vector<Component*> pending_start_;
    bool any_destroyed_ = false;
};

inline World& world() { return World::instance(); }

}  // namespace engine
