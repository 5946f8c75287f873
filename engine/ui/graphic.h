#pragma once
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

// Anything drawn in the UI: it fills its object's rect; later in the hierarchy draws on top.
class Graphic : public Component {
public:
    Color color;
    bool raycast_target = true;  // takes touches (buttons behind it get none)
};

}  // namespace engine
