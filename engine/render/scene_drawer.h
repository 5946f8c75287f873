#pragma once
#include <array>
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
// A frame is first written down as a list of quads, without what cannot show
// (transparent, off the target, or under a later opaque quad over the whole target),
// then sent to the target. A window compares the list with the last one it drew: it
// draws nothing when they are equal, and on a target that keeps its pixels it redraws
// only the parts of the screen that the quads that differ cover.
class SceneDrawer {
public:
    explicit SceneDrawer(DrawTarget& target);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Draws one frame; the target is Screen::width() x Screen::height() pixels.
    void draw();
    // Draws the frame only when it differs from the frame drawn last; true when it drew.
    bool draw_if_changed();
    // The next draw_if_changed() draws whatever the frame (the window lost its pixels).
    void forget_last_frame() { have_last_ = false; }

    std::size_t cached_sprites() const { return sprites_.size(); }
    std::size_t cached_texts() const { return texts_.size(); }
    // Quads sent to the target by the last frame drawn.
    std::size_t drawn_quads() const;

private:
    struct SpriteTexture {
        std::weak_ptr<const Sprite> sprite;
        DrawTarget::Texture texture = nullptr;
        bool opaque = false;
        std::uint64_t used = 0;
        std::uint64_t serial = 0;
    };
    struct TextTexture {
        DrawTarget::Texture texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
        std::uint64_t serial = 0;
    };
    // One quad of a recorded frame, with the cut in force when it was drawn.
    struct Item {
        DrawTarget::Quad quad;
        // Which texture: a new one may take a destroyed one's address, never its serial.
        std::uint64_t serial = 0;
        bool clipped = false;
        int clip[4] = {0, 0, 0, 0};  // x0, y0, x1, y1 in pixels
        friend bool operator==(const Item&, const Item&) = default;
    };
    struct Frame {
        Color background;
        int width = 0, height = 0;
        std::vector<Item> items;
        friend bool operator==(const Frame&, const Frame&) = default;
    };
    using Box = std::array<int, 4>;  // x0, y0, x1, y1 in pixels
    // How a text looked when it last took its texture (pointer into texts_).
    struct TextMemo {
        std::string text, font;
        int font_size = 0;
        int pixel_size = 0;
        float wrap = 0, line_spacing = 0;
        int col = 0;
        bool bold = false;
        TextTexture* texture = nullptr;
        bool same_look(const TextMemo& o) const {
            return texture && pixel_size == o.pixel_size && font_size == o.font_size && wrap == o.wrap &&
                   line_spacing == o.line_spacing && col == o.col && bold == o.bold && text == o.text && font == o.font;
        }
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
    void emit(const DrawTarget::Quad& q, std::uint64_t serial);
    void collect();
    void submit();
    void submit_region(const Box& region);
    std::vector<Box> changed_regions() const;
    void evict();

    DrawTarget& target_;
    std::unordered_map<const Sprite*, SpriteTexture> sprites_;
    std::unordered_map<std::string, TextTexture> texts_;
    std::unordered_map<const Text*, TextMemo> text_memo_;
    std::unordered_map<const Graphic*, Color> tints_;
    std::uint64_t frame_ = 0;
    std::uint64_t serials_ = 0;
    Frame now_, last_;  // the frame being recorded, and the one last sent to the target
    bool have_last_ = false;
    int clip_[4] = {0, 0, 0, 0};  // the cut in force while recording; the whole target when off
    bool clip_on_ = false;
    float unit_ = 1;  // pixels per canvas unit
    int height_ = 1;
};

}  // namespace engine
