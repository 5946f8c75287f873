#pragma once
// A process-wide service's reference to something of the loaded scene (the board's hub, a dialog
// built in it): it reads as null once that scene has been replaced, so a service never follows a
// pointer into a scene that is gone.
#include <cstdint>

#include "engine/scene/world.h"

template <class T>
class SceneRef {
public:
    SceneRef() = default;
    SceneRef(T* p) : p_(p), load_(engine::world().scene_loads()) {}  // NOLINT: a plain assignment reads best

    T* get() const { return p_ && load_ == engine::world().scene_loads() ? p_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { p_ = nullptr; }

private:
    T* p_ = nullptr;
    std::uint64_t load_ = 0;
};
