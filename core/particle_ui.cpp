#include "core/particle_ui.h"

#include <algorithm>

#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/platform/time.h"
#include "engine/ui/image.h"

void ParticleUI::on_create() { screenHeight = engine::Screen::canvas_height(); }

void ParticleUI::on_start() { index = static_cast<int>(object().sibling_index()); }

void ParticleUI::StarsBurstEmitter(int type, int particlePerBurst) {
    for (int i = 0; i < particlePerBurst; ++i) SpawnParticle(type);
}

engine::Routine ParticleUI::BurstEmitter(int type, int particlePerBurst, float seconds) {
    float e = 0, T = 0, interval = 0;
    auto& rnd = engine::random();
    while (e < seconds) {
        const float dt = static_cast<float>(engine::Time::delta());
        e += dt;
        T += dt;
        if (T > interval) {
            const float x = rnd.range(-350.0f, 350.0f);
            const float y = rnd.range(-0.45f * screenHeight, 0.45f * screenHeight);
            object().rect.anchored_position = {x, y};
            StarsBurstEmitter(type, particlePerBurst);
            T = 0;
            interval = rnd.range(0.2f, 1.0f);
        }
        co_await engine::next_frame();
    }
}

void ParticleUI::SpawnParticle(int type) {
    if (!particle) return;
    auto& rnd = engine::random();
    engine::Color color = white;
    float speed = 0, dotScale = 0, direction = 90, life = 2;
    engine::Vec2 offset;
    bool shrink = false, slowdown = false, varyCore = false, gravity = false;
    switch (type) {
        case 0:
            color = golden;
            speed = rnd.range(50.0f, 200.0f);
            dotScale = rnd.range(10.0f, 40.0f);
            direction = rnd.range(0.0f, 360.0f);
            life = 0.5f;
            break;
        case 1: {
            speed = rnd.range(120.0f, 150.0f);
            dotScale = rnd.range(20.0f, 60.0f);
            const float r = rnd.range(0.0f, 50.0f);
            offset = {0, rnd.range(-r, r)};
            shrink = true;
            break;
        }
        case 2:
            if (!fireworksColor.empty())
                color = fireworksColor[static_cast<std::size_t>(rnd.range(0, static_cast<int>(fireworksColor.size())))];
            speed = rnd.range(300.0f, 600.0f);
            dotScale = rnd.range(20.0f, 60.0f);
            direction = rnd.range(0.0f, 360.0f);
            shrink = slowdown = varyCore = gravity = true;
            break;
        case 3:
        case 4:
            color = type == 3 ? golden : white;
            speed = rnd.range(300.0f, 400.0f);
            dotScale = 30;
            direction = rnd.range(0.0f, 360.0f);
            life = 3;
            shrink = slowdown = true;
            break;
        default:
            break;
    }
    engine::Object* p = object().world().instantiate(particle, &object());
    if (!p) return;
    p->rect.local_rotation = 0;
    start_routine(ParticleLife(p, life, speed, dotScale, direction, color, offset, shrink, slowdown, varyCore, gravity));
}

namespace {

// The n-th rect of the subtree in depth-first order, the root being the first.
engine::Object* nth_rect(engine::Object& root, int n) {
    engine::Object* found = nullptr;
    int i = 0;
    root.visit([&](engine::Object& o) {
        if (found || !o.has_rect) return;
        if (++i == n) found = &o;
    });
    return found;
}

engine::Image* first_image(engine::Object& root) {
    engine::Image* found = nullptr;
    root.visit([&](engine::Object& o) {
        if (!found) found = o.get_component<engine::Image>();
    });
    return found;
}

engine::Vec2 centre(const engine::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

}  // namespace

engine::Routine ParticleUI::ParticleLife(engine::Object* p, float life, float speed, float dotScale, float direction,
                                         engine::Color color, engine::Vec2 dotOffset, bool shrink, bool slowdown,
                                         bool varyCore, bool gravity) {
    engine::Object* dot = nth_rect(*p, 2);
    engine::Object* core = nth_rect(*p, 3);
    p->rect.anchored_position = {0, 0};
    p->rect.local_rotation = direction;
    if (varyCore && core) {
        const float s = engine::random().range(0.0f, 0.9f);
        core->rect.local_scale = {s, s};
    }
    // Into the emitter's parent, on the same spot of the screen.
    if (engine::Object* host = object().parent()) {
        const engine::Vec2 before = centre(p->rect.world_rect());
        p->set_parent(host);
        p->set_sibling_index(static_cast<std::size_t>(std::max(index, 0)));
        const engine::Vec2 after = centre(p->rect.world_rect());
        const engine::Vec2 s = host->rect.world_scale();
        p->rect.anchored_position = p->rect.anchored_position +
                                    engine::Vec2{s.x != 0 ? (before.x - after.x) / s.x : 0,
                                                 s.y != 0 ? (before.y - after.y) / s.y : 0};
    }
    engine::Vec2 rootPos = p->rect.anchored_position;
    if (auto* img = first_image(*p)) img->color = color;
    engine::Vec2 dotPos = dotOffset;
    if (dot) {
        dot->rect.local_scale = {dotScale, dotScale};
        dot->rect.anchored_position = dotPos;
    }
    const float shrinkSpeed = life > 0 ? dotScale / life : 0;
    float t = 0;
    for (;;) {
        if (t >= life) {
            p->world().destroy(p);
            co_return;
        }
        const float dt = static_cast<float>(engine::Time::delta());
        t += dt;
        // The root is turned to the direction, so the dot flies along its own x axis.
        dotPos.x += speed * dt;
        if (slowdown) speed += (0 - speed) * std::min(4 / life * dt, 1.0f);
        if (dot) dot->rect.anchored_position = dotPos;
        if (shrink) {
            dotScale -= shrinkSpeed * dt;
            if (dot) dot->rect.local_scale = {dotScale, dotScale};
        }
        if (gravity) {
            rootPos.y -= 100 * dt;
            p->rect.anchored_position = rootPos;
        }
        co_await engine::next_frame();
    }
}
