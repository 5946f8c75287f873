#pragma once
#include <deque>
#include <string>

#include "engine/scene/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // screen pixels from the top-left corner
};

// Touch 0 and the back key as the game sees them in one frame. Backends and the
// input script queue raw events; each frame takes what fits in it, so a press
// and its release never fall in the same frame.
class Input {
public:
    // Raw events.
    void press(Vec2 position);
    void move(Vec2 position);
    void release();
    void cancel();
    void press_back();
    void type_text(const std::string& utf8);
    void press_key(int key);  // editing keys for a focused input field (see Key)

    enum Key { Backspace = 1, Enter = 2 };

    // Called by the frame loop at the start of every frame.
    void begin_frame();

    int touch_count() const { return has_touch_ ? 1 : 0; }
    Touch touch(int index = 0) const { return index == 0 ? current_ : Touch{}; }
    bool back_pressed() const { return back_; }
    const std::string& typed_text() const { return typed_; }
    const std::deque<int>& keys() const { return keys_; }
    Vec2 last_position() const { return current_.position; }

    // For the rest of this frame nobody sees the touch (or the back key): a modal layer of the
    // platform above the game has taken it. The events themselves are used up as usual.
    void withhold_touch() { has_touch_ = false; }
    void withhold_back() { back_ = false; }

    void reset();

private:
    enum class Kind { Press, Move, Release, Cancel, Back, Text, Key };
    struct Event {
        Kind kind;
        Vec2 position;
        std::string text;
        int key = 0;
    };
    std::deque<Event> queue_;
    bool has_touch_ = false;
    bool held_ = false;  // a finger is down after this frame's events
    Touch current_;
    bool back_ = false;
    std::string typed_;
    std::deque<int> keys_;
};

Input& input();

}  // namespace engine
