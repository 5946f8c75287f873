/*
 * Drives the frame through the shared world: start steps precede frame steps because run_frames
 * picks only started components, and end_frame comes last to free what destroy() has merely marked
 * and to carry out a requested scene load.
 */
#include "engine/scene/runtime.h"

#include "engine/input/input.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/time.h"
#include "engine/scene/world.h"

namespace engine {

Runtime& Runtime::instance() {
    static Runtime r;
    return r;
}

void Runtime::step(double dt) {
    Time::advance(dt);
    input().begin_frame();
    android_frame();  // plugin messages, and the plugin's own layer, before anyone reads input
    for (auto& h : early_) h();
    World& w = world();
    w.run_starts();
    w.run_frames();
    scheduler().tick(false);
    if (draw_) draw_();
    scheduler().tick(true);
    w.end_frame();
}

void Runtime::run(int frames, double dt) {
    for (int i = 0; i < frames; ++i) step(dt);
}

}  // namespace engine
