#include "engine/routine/routine.h"

#include <algorithm>

#include "engine/platform/time.h"

namespace engine {

RoutineScheduler& scheduler();

namespace {

Routine::Handle innermost(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

}  // namespace

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    wait.set_on_frame = Time::frame();
    h.promise().wait = std::move(wait);
}

WaitAwaiter next_frame() { return {Wait{WaitKind::NextFrame, 0, {}, 0}}; }
WaitAwaiter seconds(double s) { return {Wait{WaitKind::Seconds, Time::since_start() + s, {}, 0}}; }
WaitAwaiter end_of_frame() { return {Wait{WaitKind::EndOfFrame, 0, {}, 0}}; }
WaitAwaiter until(std::function<bool()> condition) { return {Wait{WaitKind::Until, 0, std::move(condition), 0}}; }

bool RoutineHandle::running() const { return id_ != 0 && scheduler().running(id_); }
void RoutineHandle::stop() const {
    if (id_ != 0) scheduler().stop(id_);
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

std::uint64_t RoutineScheduler::start(Component* owner, Routine routine) {
    if (!routine.valid()) return 0;
    const std::uint64_t id = next_id_++;
    entries_.push_back(Entry{id, owner, routine.release()});
    ++running_depth_;
    Routine::Handle h = entries_.back().handle;
    h.resume();
    --running_depth_;
    sweep();
    return id;
}

bool RoutineScheduler::running(std::uint64_t id) const {
    for (const auto& e : entries_)
        if (e.id == id) return !e.stopped && !e.handle.done();
    return false;
}

void RoutineScheduler::stop(std::uint64_t id) {
    for (auto& e : entries_)
        if (e.id == id) e.stopped = true;
    sweep();
}

void RoutineScheduler::stop_owner(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.stopped = true;
    sweep();
}

void RoutineScheduler::stop_all() {
    for (auto& e : entries_) e.stopped = true;
    sweep();
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const Entry& e) { return !e.stopped && !e.handle.done(); }));
}

void RoutineScheduler::tick(bool end_of_frame_phase) {
    const std::uint64_t frame = Time::frame();
    const double now = Time::since_start();
    // Routines started during this pass wait for the next one.
    const std::size_t n = entries_.size();
    ++running_depth_;
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].stopped || entries_[i].handle.done()) continue;
        Routine::Handle inner = innermost(entries_[i].handle);
        Wait& w = inner.promise().wait;
        bool ready = false;
        if (end_of_frame_phase) {
            ready = w.kind == WaitKind::EndOfFrame;
        } else if (frame > w.set_on_frame) {
            switch (w.kind) {
                case WaitKind::NextFrame: ready = true; break;
                case WaitKind::Seconds: ready = now + 1e-9 >= w.until_time; break;
                case WaitKind::Until: ready = !w.condition || w.condition(); break;
                default: break;
            }
        }
        if (!ready) continue;
        w = Wait{};
        inner.resume();
    }
    --running_depth_;
    sweep();
}

void RoutineScheduler::sweep() {
    if (running_depth_ > 0) return;
    // Destroying a frame may run destructors that stop other routines: collect first.
    std::vector<Routine::Handle> dead;
    std::erase_if(entries_, [&](Entry& e) {
        if (e.stopped || e.handle.done()) {
            dead.push_back(e.handle);
            return true;
        }
        return false;
    });
    for (auto h : dead) h.destroy();
}

RoutineScheduler& scheduler() {
    static RoutineScheduler instance;
    return instance;
}

}  // namespace engine
