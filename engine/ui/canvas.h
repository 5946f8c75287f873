#pragma once
#include "engine/scene/component.h"

namespace engine {

// The root of a UI tree: 800 units wide, as tall as the screen ratio makes it,
// drawn over the sprites. Canvases draw by sort order, then scene order.
class Canvas : public Component {
public:
    int sort_order = 0;
};

}  // namespace engine
