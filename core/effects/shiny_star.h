#pragma once
// A star with a passing shine: after its delay, the shine band (the element's first child) moves
// down across it from y 130 at 400 units a second until it has passed -130, and starts again from
// 130 every four seconds. An element without a child has no band and nothing moves.
#include "engine/scene/component.h"

namespace engine {
class Object;
}

class ShinyStar : public engine::Component {
public:
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    float delay = 1;  // seconds before the first sweep; the win stars set it
    static constexpr float top = 130;
    static constexpr float speed = 400;  // units per second
    static constexpr float step = 4;     // seconds between sweeps

private:
    engine::Object* band_ = nullptr;
    float waited_ = 0, t_ = 0, y_ = 0;
};
