#pragma once
#include "engine/routine/routine.h"

namespace engine {

class Object;
struct Transform;

// A piece of behaviour on an object. The world calls the creation step when the
// component comes into being in an active hierarchy (for a loading scene or a
// template, once the whole subtree is built), the start step just before its
// first frame, then the per-frame step while it is enabled and active.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const;

    virtual void on_create() {}
    virtual void on_start() {}
    virtual void on_frame() {}
    virtual void on_destroy() {}

    bool enabled = true;
    bool is_active_and_enabled() const;

    // Runs the routine's first step now; it then lives until it ends, this
    // component's object is destroyed or deactivated, or the scene is replaced.
    RoutineHandle start_routine(Routine routine);
    void stop_all_routines();

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    bool created_ = false;
    bool started_ = false;
};

}  // namespace engine
