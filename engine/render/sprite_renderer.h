#pragma once
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

// Draws a sprite at its object's world position, scaled by the transform.
// Smaller z lies in front; equal z keeps scene order.
class SpriteRenderer : public Component {
public:
    SpriteRef sprite;
    Color color;
    bool flip_x = false;
    bool flip_y = false;
};

}  // namespace engine
