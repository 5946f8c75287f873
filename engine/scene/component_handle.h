#pragma once
// A link to a component that may be destroyed while the link is kept: it reads null from the moment
// its object is destroyed (before the end of the frame frees it), and never touches freed memory.
#include <memory>

#include "engine/scene/object.h"

namespace engine {

template <class T>
class ComponentHandle {
public:
    ComponentHandle() = default;
    explicit ComponentHandle(T* component)
        : component_(component), life_(component ? component->object().life() : std::weak_ptr<const void>{}) {}

    // The component while its object lives and is not destroyed; null otherwise.
    T* get() const { return !life_.expired() && !component_->object().destroyed() ? component_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* component_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
