#pragma once
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Graphic;

// A click target: pressed and released over its object's rect, topmost first.
class Button : public Component {
public:
    bool interactable = true;
    Graphic* target_graphic = nullptr;  // tinted while pressed or not interactable; optional

    void add_listener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void remove_all_listeners() { listeners_.clear(); }
    std::size_t listener_count() const { return listeners_.size(); }
    // Runs every listener in the order they were added (what a click does).
    void click() {
        if (!interactable) return;
        auto copy = listeners_;  // a listener may rebind the button
        for (auto& fn : copy) fn();
    }
    bool pressed = false;  // held down right now (set by the event system)

    void on_destroy() override;  // a press in progress forgets it

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
