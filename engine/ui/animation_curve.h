#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

namespace engine {

// Progress of an animation over 0..1, as the scene's curves give it.
using AnimationCurveFn = std::function<float(float)>;
// The curve at t; no curve runs straight (t itself).
inline float evaluate(const AnimationCurveFn& curve, float t) { return curve ? curve(t) : t; }

struct Keyframe {
    float time = 0;
    float value = 0;
    float in_tangent = 0;   // slope arriving at the key
    float out_tangent = 0;  // slope leaving the key
};

// A curve through keyframes, cubic Hermite between neighbours; before the first
// key and after the last it holds their values. An infinite tangent makes a step.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    float evaluate(float time) const;
    float operator()(float time) const { return evaluate(time); }

    // Inserts a key in time order (a key at the same time is replaced).
    void add_key(Keyframe k);
    const std::vector<Keyframe>& keys() const { return keys_; }

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: slow start, slow finish.
    static AnimationCurve ease_in_out(float t0, float v0, float t1, float v1);
    static AnimationCurve constant(float t0, float t1, float value);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
