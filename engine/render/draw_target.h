#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/math.h"

struct SDL_Renderer;

namespace engine {

// What the scene drawer draws on: a GPU window through SDL's renderer, or memory.
// Textures are straight-alpha 0xAARRGGBB pixels; quads are placed in pixels from
// the top-left corner.
class DrawTarget {
public:
    using Texture = void*;
    struct Quad {
        Texture texture = nullptr;  // none: a plain rectangle
        bool opaque = false;        // every texel has alpha 255
        float src[4] = {0, 0, 1, 1};   // x, y, w, h in texels
        float dst[4] = {0, 0, 0, 0};   // x, y, w, h in pixels, before rotation
        float pivot_x = 0, pivot_y = 0;  // rotation centre, from dst's corner
        float angle = 0;                 // degrees, clockwise on screen
        bool flip_x = false, flip_y = false;
        Color color;  // multiplies the texels; alpha multiplies opacity
    };

    virtual ~DrawTarget() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual Texture create_texture(const std::uint32_t* argb, int w, int h) = 0;
    virtual void destroy_texture(Texture t) = 0;
    virtual void clear(Color c) = 0;
    // Later quads are cut to the rectangle (pixels); a null rect removes the cut.
    virtual void set_clip(const int* xywh) = 0;
    virtual void draw(const Quad& q) = 0;
};

// Through an SDL renderer (the window's GPU).
std::unique_ptr<DrawTarget> make_sdl_target(SDL_Renderer* renderer);

// Into memory: a 0xFFRRGGBB buffer, rows from the top. Drawn with nearest sampling.
class MemoryTarget : public DrawTarget {
public:
    MemoryTarget(int w, int h);
    ~MemoryTarget() override;
    int width() const override { return w_; }
    int height() const override { return h_; }
    Texture create_texture(const std::uint32_t* argb, int w, int h) override;
    void destroy_texture(Texture t) override;
    void clear(Color c) override;
    void set_clip(const int* xywh) override;
    void draw(const Quad& q) override;

    const std::uint32_t* pixels() const { return pixels_.data(); }
    std::uint32_t pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y * w_ + x)]; }

private:
    struct Tex {
        int w, h;
        std::vector<std::uint32_t> px;
    };
    int w_, h_;
    int clip_[4];
    std::vector<std::uint32_t> pixels_;
};

}  // namespace engine
