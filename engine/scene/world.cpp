/*
 * Owns the object trees and takes components through creation, start, per-frame steps and
 * destruction. A new component runs on_create at once or, inside a BuildScope, when the outermost
 * scope closes; it then waits in pending_start_ until run_starts finds it active and enabled.
 * destroy() only marks a subtree and stops its routines, while end_frame frees the memory before
 * it performs a pending scene load. The pending queues hold raw pointers, so components must be
 * taken out of them before they are freed.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <cstdio>

namespace engine {

World& World::instance() {
    static World w;
    return w;
}

Object* World::create(std::string name, Object* parent) {
    auto o = std::make_unique<Object>(*this, std::move(name));
    Object* raw = o.get();
    if (parent) {
        raw->parent_ = parent;
        // Inherited so that the subtree keeps the same persistence as its root.
        raw->persistent_ = parent->persistent_;
        parent->children_.push_back(std::move(o));
    } else {
        roots_.push_back(std::move(o));
    }
    return raw;
}

Object* World::create_ui(std::string name, Object* parent) {
    Object* o = create(std::move(name), parent);
    o->has_rect = true;
    return o;
}

Object* World::instantiate(const Template& t, Object* parent) {
    // The scope closes after the template has returned its root but before the caller receives it,
    // so creation steps have run by then unless an outer scope is open.
    BuildScope scope(*this);
    return t(*this, parent);
}

World::BuildScope::~BuildScope() {
    if (--w_.build_depth_ == 0) w_.flush_creates();
}

// A component added to an inactive object outside a scope is not queued; object_activated finds it
// later by its unset created_ flag.
void World::component_added(Component* c) {
    if (build_depth_ > 0) {
        pending_create_.push_back(c);
    } else if (c->object().active_in_hierarchy()) {
        run_create(c);
    }
}

void World::run_create(Component* c) {
    if (c->created_) return;
    // Set before on_create, because a creation step that instantiates a template can flush the
    // same queue again from its start; the flag makes that pass skip this component. It also
    // covers components queued twice.
    c->created_ = true;
    c->on_create();
    pending_start_.push_back(c);
}

void World::flush_creates() {
    // Creation steps may build more objects; those join the queue.
    for (std::size_t i = 0; i < pending_create_.size(); ++i) {
        Component* c = pending_create_[i];
        // Inactive ones are dropped from the queue, not lost: activation queues them again.
        if (!c->object().destroyed() && c->object().active_in_hierarchy()) run_create(c);
    }
    pending_create_.clear();
}

void World::object_activated(Object* o) {
    // Components that never ran their creation step (built inactive) run it now.
    BuildScope scope(*this);
    o->visit([&](Object& x) {
        // A descendant may be switched off itself, in which case its components go on waiting.
        if (!x.active_in_hierarchy()) return;
        for (auto& c : x.components_)
            if (!c->created_) pending_create_.push_back(c.get());
    });
}

void World::destroy(Object* o) {
    if (!o || o->destroyed_) return;
    // The whole subtree is marked now, so descendants read as destroyed before anything is freed.
    o->visit([](Object& x) {
        x.destroyed_ = true;
        for (auto& c : x.components_) scheduler().stop_owner(c.get());
    });
    any_destroyed_ = true;
}

void World::keep_across_loads(Object* root) {
    if (!root) return;
    while (root->parent_) root = root->parent_;
    if (root->persistent_) return;
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == root; });
    if (it == roots_.end()) return;
    // A child passed in keeps its entire tree, as the flag goes to everything under the root found
    // above.
    root->visit([](Object& x) { x.persistent_ = true; });
    kept_.push_back(std::move(*it));
    roots_.erase(it);
}

void World::visit(const std::function<void(Object&)>& fn) const {
    // Indexed because a callback may create roots, which can reallocate the list.
    for (std::size_t i = 0; i < kept_.size(); ++i) kept_[i]->visit(fn);
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->visit(fn);
}

void World::visit_active(const std::function<void(Object&)>& fn) const {
    for (std::size_t i = 0; i < kept_.size(); ++i) kept_[i]->visit_active(fn);
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->visit_active(fn);
}

namespace {
bool visit_until_in(Object& o, const std::function<bool(Object&)>& fn) {
    if (fn(o)) return true;
    for (std::size_t i = 0; i < o.child_count(); ++i)
        if (visit_until_in(*o.child(i), fn)) return true;
    return false;
}
}  // namespace

// Range loops hold iterators into the root lists, so the callback must not add or remove roots.
bool World::visit_until(const std::function<bool(Object&)>& fn) const {
    for (auto& r : kept_)
        if (visit_until_in(*r, fn)) return true;
    for (auto& r : roots_)
        if (visit_until_in(*r, fn)) return true;
    return false;
}

Object* World::find(std::string_view name) const {
    Object* found = nullptr;
    visit_until([&](Object& o) {
        if (o.name == name && o.active_in_hierarchy()) found = &o;
        return found != nullptr;
    });
    return found;
}

Object* World::find_any(std::string_view name) const {
    Object* found = nullptr;
    visit_until([&](Object& o) {
        // Destroyed objects remain in the tree until they are freed, so they have to be filtered
        // out here.
        if (o.name == name && !o.destroyed()) found = &o;
        return found != nullptr;
    });
    return found;
}

Object* World::find_with_tag(std::string_view tag) const {
    Object* found = nullptr;
    visit_until([&](Object& o) {
        if (o.tag == tag && o.active_in_hierarchy()) found = &o;
        return found != nullptr;
    });
    return found;
}

std::vector<Object*> World::find_all_with_tag(std::string_view tag) const {
    std::vector<Object*> out;
    visit([&](Object& o) {
        if (o.tag == tag && o.active_in_hierarchy()) out.push_back(&o);
    });
    return out;
}

void World::register_scene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

void World::load_scene(std::string name) {
    // A second request in the same frame overwrites the first; the last name wins.
    pending_scene_ = std::move(name);
    scene_pending_ = true;
}

void World::load_scene_now(const std::string& name) { replace_scene(name); }

void World::replace_scene(const std::string& name) {
    // The lookup comes first, so an unknown name leaves the current scene untouched.
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        std::fprintf(stderr, "quillmere: no scene named \"%s\"\n", name.c_str());
        return;
    }
    // Kept roots are not touched. The old scene is freed here, not at the end of the frame, so
    // pointers into it are dead once the builder runs.
    for (auto& r : roots_) destroy(r.get());
    free_destroyed(roots_);
    scene_name_ = name;
    ++scene_loads_;
    // Creation steps wait until the builder has finished, so they can find any object of the new
    // scene.
    BuildScope scope(*this);
    it->second(*this);
}

void World::run_starts() {
    // Start steps may create objects whose own start steps run in the same pass.
    for (int guard = 0; guard < 64 && !pending_start_.empty(); ++guard) {
        std::vector<Component*> batch;
        // Swapped out so that components queued by on_start go to a fresh list and do not disturb
        // this loop.
        batch.swap(pending_start_);
        std::vector<Component*> waiting;
        for (Component* c : batch) {
            if (c->object().destroyed()) continue;
            if (!c->is_active_and_enabled()) {
                waiting.push_back(c);
                continue;
            }
            c->started_ = true;
            c->on_start();
        }
        // Read before the waiting ones return; otherwise a single disabled component would use up
        // all 64 passes.
        const bool more = !pending_start_.empty();
        pending_start_.insert(pending_start_.begin(), waiting.begin(), waiting.end());
        if (!more) break;
    }
}

void World::run_frames() {
    // The list is a snapshot, so frame steps may add objects freely; their components begin after
    // a later run_starts.
    std::vector<Component*> list;
    list.reserve(256);
    visit_active([&](Object& o) {
        for (auto& c : o.components_)
            if (c->started_ && c->enabled) list.push_back(c.get());
    });
    for (Component* c : list) {
        // An earlier step of this frame may have destroyed or hidden it.
        if (c->is_active_and_enabled() && !c->object().destroyed()) c->on_frame();
    }
}

void World::forget(Object& o) {
    for (auto& c : o.components_) {
        std::erase(pending_start_, c.get());
        std::erase(pending_create_, c.get());
    }
}

void World::free_destroyed(std::vector<std::unique_ptr<Object>>& list) {
    // Whole destroyed subtrees first, then destroyed objects deeper inside living ones.
    std::vector<std::unique_ptr<Object>> doomed;
    for (auto it = list.begin(); it != list.end();) {
        if ((*it)->destroyed_) {
            doomed.push_back(std::move(*it));
            it = list.erase(it);
        } else {
            free_destroyed((*it)->children_);
            ++it;
        }
    }
    // Every on_destroy in the subtree runs before any of its memory goes, so handlers can still
    // reach neighbouring objects. The second walk comes afterwards to drop whatever the handlers
    // queued or started; the subtree is freed when doomed goes out of scope.
    for (auto& o : doomed) {
        o->visit([&](Object& x) {
            for (auto& c : x.components_) c->on_destroy();
        });
        o->visit([&](Object& x) {
            forget(x);
            for (auto& c : x.components_) scheduler().stop_owner(c.get());
        });
    }
}

void World::end_frame() {
    if (any_destroyed_) {
        // Reset before freeing, so a destroy() called from on_destroy sets it again and is picked
        // up next frame.
        any_destroyed_ = false;
        free_destroyed(kept_);
        free_destroyed(roots_);
    }
    if (scene_pending_) {
        // Cleared first, so a load requested while the new scene is built waits for the next
        // end_frame.
        scene_pending_ = false;
        replace_scene(pending_scene_);
    }
}

// Registered scene builders and the load count remain, so scenes can be loaded again afterwards.
void World::clear() {
    scheduler().stop_all();
    for (auto& r : kept_) destroy(r.get());
    for (auto& r : roots_) destroy(r.get());
    free_destroyed(kept_);
    free_destroyed(roots_);
    pending_create_.clear();
    pending_start_.clear();
    scene_name_.clear();
    scene_pending_ = false;
    any_destroyed_ = false;
}

}  // namespace engine
