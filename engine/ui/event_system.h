#pragma once
#include "engine/scene/math.h"

namespace engine {

class Component;
class Graphic;

// Touch 0 and typed text for the UI, once a frame as an early hook of the Runtime:
// a press goes to the topmost raycast target under the finger (canvases by sort
// order, later in the hierarchy on top); the nearest button, input field or slider
// at or above it takes the press; a release over the same button clicks it; a drag
// goes to the nearest slider or scroll view (and a dragged scroll view cancels the click).
void install_ui_events();
// The hook itself, for fixtures that drive frames by hand.
void process_ui_events();
// Drops a press in progress and the focus, telling no listener (tests, restarts).
void reset_ui_events();

// The topmost raycast-target graphic under a screen point (pixels from the top-left), or null.
Graphic* ui_raycast(Vec2 pixel);
// Screen pixels to canvas units (800 wide, y up).
Vec2 screen_to_canvas(Vec2 pixel);
// True while the touch in progress began on a raycast target.
bool ui_touch_captured();

// A UI component is going away: forget it (called from their on_destroy).
void ui_events_forget(const Component* c);

}  // namespace engine
