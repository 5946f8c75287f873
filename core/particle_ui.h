#pragma once
// A small emitter of UI particles: each particle is a copy of a template that flies out
// from the emitter, optionally slowing, shrinking and drifting down, then is destroyed.
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/world.h"

class ParticleUI : public engine::Component {
public:
    void on_create() override;
    void on_start() override;

    // Spawns `particlePerBurst` particles of `type` at once, from the emitter's place.
    void StarsBurstEmitter(int type, int particlePerBurst);
    // Bursts at random places for `seconds` seconds; the caller starts the routine.
    engine::Routine BurstEmitter(int type, int particlePerBurst, float seconds);

    // Root, then the dot (second rect, depth first), then the core (third).
    engine::Template particle;
    engine::Color golden = engine::Color::rgb(255, 200, 60);
    engine::Color white = engine::Color::rgb(255, 255, 255);
    std::vector<engine::Color> fireworksColor;

    int index = 0;           // sibling position of the emitter, taken in its start step
    float screenHeight = 0;  // logical screen height

private:
    void SpawnParticle(int type);
    engine::Routine ParticleLife(engine::Object* p, float life, float speed, float dotScale, float direction,
                                 engine::Color color, engine::Vec2 dotOffset, bool shrink, bool slowdown,
                                 bool varyCore, bool gravity);
};
