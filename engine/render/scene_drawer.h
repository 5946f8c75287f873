#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_target.h"
#include "engine/render/sprite.h"
#include "engine/scene/math.h"

namespace engine {

class Object;
class Graphic;
class Image;
class Text;

// The one drawing code of every backend: walks the world and draws it on a target
// (a window's GPU renderer, or memory for screenshots). Sprites under the main
// camera first, farthest z first, then each canvas by sort order, parents before
// children. Textures of sprites and of laid-out texts are kept between frames.
class SceneDrawer {
public:
    explicit SceneDrawer(DrawTarget& target);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Draws one frame; the target is Screen::width() x Screen::height() pixels.
    void draw();

    std::size_t cached_sprites() const { return sprites_.size(); }
    std::size_t cached_texts() const { return texts_.size(); }

private:
    struct SpriteTexture {
        std::weak_ptr<const Sprite> sprite;
        DrawTarget::Texture texture = nullptr;
        bool opaque = false;
        std::uint64_t used = 0;
    };
    struct TextTexture {
        DrawTarget::Texture texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    struct Clip {
        bool on = false;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels
    };

    SpriteTexture* texture_of(const SpriteRef& sprite);
    TextTexture* texture_of(const Text& text, int pixel_size);
    void draw_sprites();
    void draw_ui_object(Object& o, Clip clip);
    void draw_graphic(Graphic& g, Color tint);
    void draw_image(Image& img, Color color);
    void draw_text(Text& text, Color color);
    void apply_clip(const Clip& c);
    void evict();

    DrawTarget& target_;
    std::unordered_map<const Sprite*, SpriteTexture> sprites_;
    std::unordered_map<std::string, TextTexture> texts_;
    std::unordered_map<const Graphic*, Color> tints_;
    std::uint64_t frame_ = 0;
    float unit_ = 1;  // pixels per canvas unit
    int height_ = 1;
};

}  // namespace engine
