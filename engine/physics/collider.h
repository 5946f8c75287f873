#pragma once
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Object;

// A box around its object, in the object's local units (scaled by the transform).
class BoxCollider : public Component {
public:
    Vec3 center;
    Vec3 size{1, 1, 1};
};

struct RaycastHit {
    Object* object = nullptr;
    std::string tag;
    float distance = 0;
    Vec3 point;
};

// Casts a ray from the main camera through a screen point (pixels from the
// top-left) along +z and returns the nearest collider it meets within max_distance.
std::optional<RaycastHit> raycast_from_screen(Vec2 pixel, float max_distance);

}  // namespace engine
