#pragma once
#include <functional>
#include <vector>

namespace engine {

// A list of listeners a UI control calls, in the order they were added.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    void add_listener(Listener fn) { listeners_.push_back(std::move(fn)); }
    void remove_all_listeners() { listeners_.clear(); }
    std::size_t listener_count() const { return listeners_.size(); }
    void invoke(Args... args) const {
        auto copy = listeners_;  // a listener may rebind the control
        for (auto& fn : copy) fn(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
