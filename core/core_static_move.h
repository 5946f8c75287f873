#pragma once
// Tweens of one UI object: opacity, anchored position, scale. Each call returns a routine
// that the caller starts on one of its own components; it lives as long as that component.
#include "engine/routine/routine.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/ui/animation_curve.h"

class CoreStaticMove {
public:
    // Fades the object's image towards alpha `a` over `s` seconds; `appear` shows it at alpha 0
    // first, otherwise it is hidden at the end (unless a newer fade has taken the object over).
    static engine::Routine ChangeObjectOpacity(engine::Object* target, bool appear, float a, float s);
    // Moves the anchored position to `targetPos` along `ac` over `s` seconds; ends exactly there.
    static engine::Routine MoveObjectFromAToB(engine::Object* target, engine::Vec2 targetPos, engine::AnimationCurveFn ac,
                                              float s);
    // Scales x and y to `target_scale` along `ac` over `s` seconds; ends exactly there.
    static engine::Routine ChangeObjectScale(engine::Object* target, float target_scale, engine::AnimationCurveFn ac, float s);
};
