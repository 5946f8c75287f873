#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
std::vector<Camera*>& cameras() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

void Camera::on_create() { cameras().push_back(this); }
void Camera::on_destroy() { std::erase(cameras(), this); }

Camera* Camera::main() {
    for (Camera* c : cameras())
        if (c->is_active_and_enabled() && !c->object().destroyed()) return c;
    return nullptr;
}

float Camera::world_width() const {
    return world_height() * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Vec2 Camera::screen_to_world(Vec2 p) const {
    const Vec3 c = transform().position();
    const float unit = world_height() / static_cast<float>(Screen::height());
    return {c.x + (p.x - Screen::width() * 0.5f) * unit, c.y - (p.y - Screen::height() * 0.5f) * unit};
}

Vec2 Camera::world_to_screen(Vec3 w) const {
    const Vec3 c = transform().position();
    const float px = static_cast<float>(Screen::height()) / world_height();
    return {Screen::width() * 0.5f + (w.x - c.x) * px, Screen::height() * 0.5f - (w.y - c.y) * px};
}

}  // namespace engine
