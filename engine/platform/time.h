#pragma once
#include <cstdint>

namespace engine {

// The engine's time: advanced once per frame by the frame loop. Real frame times
// in a window, a fixed delta in tests and headless runs.
class Time {
public:
    static double delta() { return delta_; }
    static double since_start() { return since_start_; }
    static std::uint64_t frame() { return frame_; }

    // Frame loop only.
    static void advance(double dt) {
        delta_ = dt;
        since_start_ += dt;
        ++frame_;
    }
    static void reset() {
        delta_ = 0;
        since_start_ = 0;
        frame_ = 0;
    }

private:
    static inline double delta_ = 0;
    static inline double since_start_ = 0;
    static inline std::uint64_t frame_ = 0;
};

}  // namespace engine
