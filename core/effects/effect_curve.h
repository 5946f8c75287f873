#pragma once
// The decorative effects' easing curves: scene values mapping a progress to a factor. A curve the
// scene left empty reads as the straight line, so an effect still moves.
#include <functional>

namespace effects {

using Curve = std::function<float(float)>;

inline float Eval(const Curve& c, float x) { return c ? c(x) : x; }

}  // namespace effects
