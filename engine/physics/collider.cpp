#include "engine/physics/collider.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {

std::optional<RaycastHit> raycast_from_screen(Vec2 pixel, float max_distance) {
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    const Vec2 p = cam->screen_to_world(pixel);
    const float cam_z = cam->transform().position().z;
    std::optional<RaycastHit> best;
    world().visit([&](Object& o) {
        if (!o.active_in_hierarchy()) return;
        auto* box = o.get_component<BoxCollider>();
        if (!box || !box->enabled) return;
        const Vec3 pos = o.transform.position();
        const Vec3 s = o.transform.lossy_scale();
        const float cx = pos.x + box->center.x * s.x, cy = pos.y + box->center.y * s.y, cz = pos.z + box->center.z * s.z;
        const float hx = std::abs(box->size.x * s.x) / 2, hy = std::abs(box->size.y * s.y) / 2,
                    hz = std::abs(box->size.z * s.z) / 2;
        if (p.x < cx - hx || p.x > cx + hx || p.y < cy - hy || p.y > cy + hy) return;
        const float front = cz - hz;
        const float distance = front > cam_z ? front - cam_z : 0;
        if (cz + hz < cam_z || distance > max_distance) return;
        if (!best || distance < best->distance) best = RaycastHit{&o, o.tag, distance, {p.x, p.y, cam_z + distance}};
    });
    return best;
}

}  // namespace engine
