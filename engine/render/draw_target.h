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
        friend bool operator==(const Quad&, const Quad&) = default;
    };

    virtual ~DrawTarget() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual Texture create_texture(const std::uint32_t* argb, int w, int h) = 0;
    virtual void destroy_texture(Texture t) = 0;
    // Fills the clip rectangle (everything when there is none) with an opaque colour.
    virtual void clear(Color c) = 0;
    // Later quads are cut to the rectangle (pixels); a null rect removes the cut.
    virtual void set_clip(const int* xywh) = 0;
    virtual void draw(const Quad& q) = 0;
    // The frame is complete: whatever was queued is drawn now.
    virtual void finish() {}
    // Whether a frame starts from the pixels of the last one, so that drawing only a part of it
    // (under a clip) leaves the rest as it was.
    virtual bool keeps_pixels() const { return false; }
};

// Through an SDL renderer (the window's GPU). Quads in a row with the same texture are drawn
// in one call. Given an area, a frame is drawn into a texture of the area's size that keeps its
// pixels between frames; finish() fills the renderer's output with the last clear colour and
// copies the texture into the area. Without one it draws straight into the output.
class SdlTarget : public DrawTarget {
public:
    // The game's part of the renderer's output, in pixels.
    virtual void set_area(int x, int y, int w, int h) = 0;
};
std::unique_ptr<SdlTarget> make_sdl_target(SDL_Renderer* renderer);

// Into memory: a 0xFFRRGGBB buffer, rows from the top. Drawn with nearest sampling.
// Clears and quads are queued and drawn on finish() (or when pixels are read), in bands
// of rows on a few threads; every pixel still sees its quads in order, so the picture
// is the same as drawing them one by one.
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
    void finish() override;
    bool keeps_pixels() const override { return true; }

    const std::uint32_t* pixels() const {
        if (!queue_.empty()) flush();
        return pixels_.data();
    }
    std::uint32_t pixel(int x, int y) const {
        if (!queue_.empty()) flush();
        return pixels_[static_cast<std::size_t>(y * w_ + x)];
    }

    struct Tex {
        int w, h;
        std::vector<std::uint32_t> px;
    };
    struct Command {
        bool clear = false;
        std::uint32_t solid = 0;  // the clear colour
        Quad quad;
        const Tex* tex = nullptr;
        int clip[4] = {0, 0, 0, 0};
    };

private:
    void flush() const;
    void run(const Command& c, int row0, int row1) const;

    int w_, h_;
    int clip_[4];
    mutable std::vector<std::uint32_t> pixels_;
    mutable std::vector<Command> queue_;
};

}  // namespace engine
