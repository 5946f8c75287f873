#pragma once
// The card flights and wobbles under way, so that a change of layout can send each card to its
// new place instead of the coordinates of the old layout. Entries live as long as their routine.
#include <list>

#include "engine/scene/math.h"
#include "engine/scene/world.h"

struct RunningAnimations {
    struct Flight {
        engine::Object* card = nullptr;
        engine::Vec3 target;
        bool retargeted = false;  // the flight goes on from where the card is now
    };
    struct Wobble {
        engine::Object* card = nullptr;
        engine::Vec3 start;  // where the card returns
    };
    std::list<Flight> flights;
    std::list<Wobble> wobbles;
};

// An entry of one of those lists for as long as the routine that holds it lives.
template <class T>
class RegisteredAnimation {
public:
    RegisteredAnimation(std::list<T>& list, T entry) : list_(list), it_(list.insert(list.end(), std::move(entry))) {}
    ~RegisteredAnimation() { list_.erase(it_); }
    RegisteredAnimation(const RegisteredAnimation&) = delete;
    RegisteredAnimation& operator=(const RegisteredAnimation&) = delete;
    T* operator->() const { return &*it_; }

private:
    std::list<T>& list_;
    typename std::list<T>::iterator it_;
};

