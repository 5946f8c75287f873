#pragma once
#include <functional>
#include <vector>

namespace engine {

// One frame of the whole engine, in a fixed order:
// time, input, the plugin bridge, early hooks (network, UI events), start steps, per-frame steps,
// routines, drawing, end-of-frame routines, destruction and scene loads.
class Runtime {
public:
    static Runtime& instance();
    using Hook = std::function<void()>;

    void add_early_hook(Hook h) { early_.push_back(std::move(h)); }
    void set_draw(Hook h) { draw_ = std::move(h); }
    void clear_hooks() {
        early_.clear();
        draw_ = nullptr;
    }

    void step(double dt);
    // Runs `frames` frames of `dt` seconds.
    void run(int frames, double dt);

private:
    std::vector<Hook> early_;
    Hook draw_;
};

inline constexpr double kFixedDelta = 1.0 / 60.0;

}  // namespace engine
