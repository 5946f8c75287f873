#include "engine/input/input.h"

namespace engine {

Input& input() {
    static Input in;
    return in;
}

void Input::press(Vec2 p) { queue_.push_back({Kind::Press, p, {}, 0}); }
void Input::move(Vec2 p) { queue_.push_back({Kind::Move, p, {}, 0}); }
void Input::release() { queue_.push_back({Kind::Release, {}, {}, 0}); }
void Input::cancel() { queue_.push_back({Kind::Cancel, {}, {}, 0}); }
void Input::press_back() { queue_.push_back({Kind::Back, {}, {}, 0}); }
void Input::type_text(const std::string& s) { queue_.push_back({Kind::Text, {}, s, 0}); }
void Input::press_key(int key) { queue_.push_back({Kind::Key, {}, {}, key}); }

void Input::reset() {
    queue_.clear();
    has_touch_ = held_ = back_ = false;
    current_ = {};
    typed_.clear();
    keys_.clear();
}

void Input::begin_frame() {
    back_ = false;
    typed_.clear();
    keys_.clear();
    bool produced = false;  // this frame already has a touch phase from an event
    TouchPhase phase = TouchPhase::Stationary;
    Vec2 pos = current_.position;

    while (!queue_.empty()) {
        Event& e = queue_.front();
        if (e.kind == Kind::Back) {
            if (back_) break;  // one back press per frame
            back_ = true;
        } else if (e.kind == Kind::Text) {
            typed_ += e.text;
        } else if (e.kind == Kind::Key) {
            keys_.push_back(e.key);
        } else if (e.kind == Kind::Press) {
            if (held_) {
                // A second press without a release: treat the first as lifted.
                if (produced) break;
                phase = TouchPhase::Ended;
                produced = true;
                held_ = false;
                break;
            }
            if (produced) break;
            phase = TouchPhase::Began;
            pos = e.position;
            produced = true;
            held_ = true;
        } else if (e.kind == Kind::Move) {
            if (held_) {
                if (produced && phase == TouchPhase::Began) break;  // keep the press position for its frame
                phase = TouchPhase::Moved;
                pos = e.position;
                produced = true;
            }
        } else {  // Release or Cancel
            if (held_) {
                if (produced) break;  // the release gets a frame of its own, after the press or the last move
                phase = e.kind == Kind::Release ? TouchPhase::Ended : TouchPhase::Cancelled;
                produced = true;
                held_ = false;
                queue_.pop_front();
                break;
            }
        }
        queue_.pop_front();
    }

    if (produced) {
        has_touch_ = true;
        current_ = {phase, pos};
    } else if (held_) {
        has_touch_ = true;
        current_ = {TouchPhase::Stationary, pos};
    } else {
        has_touch_ = false;
        current_.phase = TouchPhase::Ended;
    }
}

}  // namespace engine
