#pragma once
#include <string>

namespace engine {

// Draws the world: the sprites under the main camera, then the UI canvases.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void draw() = 0;
    // Writes the last drawn frame as a PNG file; false with a reason on failure.
    virtual bool save_png(const std::string& path, std::string* error) = 0;
};

}  // namespace engine
