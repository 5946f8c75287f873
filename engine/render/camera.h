#pragma once
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

// An orthographic camera looking towards increasing z.
class Camera : public Component {
public:
    float orthographic_size = 5;  // half the visible height, in world units
    Color background{0, 0, 0, 1};

    void on_create() override;
    void on_destroy() override;

    // The first active camera of the world, or none.
    static Camera* main();

    float world_height() const { return orthographic_size * 2; }
    float world_width() const;
    // Screen pixels from the top-left corner to world x, y (on the view plane).
    Vec2 screen_to_world(Vec2 pixel) const;
    Vec2 world_to_screen(Vec3 world) const;
};

}  // namespace engine
