#pragma once
// Timed routines: C++20 coroutines that the world resumes once per frame.
//
//   engine::Routine Blink() {
//       image->enabled = false;
//       co_await engine::seconds(0.4);
//       image->enabled = true;
//   }
//   start_routine(Blink());
//
// The first step runs inside start_routine; a routine then waits for the next
// frame, a number of seconds, the end of the frame, a condition, or another
// routine (`co_await Child();` runs the child to its end first). Waiting
// routines resume in the order they were started. Take parameters by value:
// the routine outlives the caller's frame.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;

enum class WaitKind { None, NextFrame, Seconds, EndOfFrame, Until };

struct Wait {
    WaitKind kind = WaitKind::None;
    double until_time = 0;            // for Seconds: engine time to resume at
    std::function<bool()> condition;  // for Until
    std::uint64_t set_on_frame = 0;   // waits never resume in the frame that set them
};

class Routine {
public:
    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> child;   // innermost routine being awaited
        std::coroutine_handle<promise_type> parent;  // who awaits this one
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            // A finished child hands control straight back to its parent.
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto parent = h.promise().parent;
                if (parent) {
                    parent.promise().child = {};
                    return parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        h_.promise().parent = awaiting;
        awaiting.promise().child = h_;
        awaiting.promise().wait = {};
        return h_;
    }
    void await_resume() const noexcept {}

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Identifies a started routine; cheap to copy; safe to use after the routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    bool running() const;
    void stop() const;
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    std::uint64_t id_ = 0;
};

// Awaitables.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
WaitAwaiter next_frame();
WaitAwaiter seconds(double s);
WaitAwaiter end_of_frame();
WaitAwaiter until(std::function<bool()> condition);

// Resumes the routines of the world; one instance, driven by the frame loop.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    std::uint64_t start(Component* owner, Routine routine);
    bool running(std::uint64_t id) const;
    void stop(std::uint64_t id);
    void stop_owner(const Component* owner);
    void stop_all();
    // Resumes every routine whose wait is over; end_of_frame selects the waits for the frame's end.
    void tick(bool end_of_frame_phase);
    std::size_t count() const;

private:
    struct Entry {
        std::uint64_t id;
        const Component* owner;
        Routine::Handle handle;
        bool stopped = false;
    };
    void resume(Entry& e);
    void sweep();
    std::vector<Entry>& entries();
    std::vector<Entry> entries_;
    std::uint64_t next_id_ = 1;
    int running_depth_ = 0;
};

}  // namespace engine
