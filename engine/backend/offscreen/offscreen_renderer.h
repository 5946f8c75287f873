#pragma once
#include <memory>

#include "engine/render/renderer.h"

namespace engine {

// Draws the world into memory (SDL's software renderer, Screen::width() x
// Screen::height() pixels) with the window's drawing code; save_png writes it out.
// Needs no display.
std::unique_ptr<Renderer> make_offscreen_renderer();

}  // namespace engine
