#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

// The root of a UI tree: 800 units wide, as tall as the screen ratio makes it,
// drawn over the sprites. Canvases draw by sort order, then scene order.
class Canvas : public Component {
public:
    int sort_order = 0;

    // A root canvas covers the whole screen, whatever rect it was built with.
    void on_create() override;

    // The canvas size in UI units: 800 wide, 800 / (width / height) high.
    static Vec2 size();
    // Active top-level canvases in drawing order (a canvas inside another draws as part of it).
    static std::vector<Canvas*> in_draw_order();
};

}  // namespace engine
