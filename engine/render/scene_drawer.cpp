/*
 * Walks the active scene once a frame, turns it into a back-to-front list of quads, and plays that
 * list to a DrawTarget, either whole or just where it differs from the frame before. collect()
 * fills now_ through emit(), sprites first and then the canvases; submit() or submit_region()
 * draws it, and now_ and last_ are then swapped. Textures for pictures and texts are cached across
 * frames, stamped with the frame that last used them and dropped by evict(). Their serials travel
 * with the quads. World and canvas have y upwards while the target has it downwards, so heights
 * and angles are flipped on the way.
 */
#include "engine/render/scene_drawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/fonts.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// What the drawer needs to know of a component, found once per type: casting every component
// of the scene at every step cost more than all the rest of a frame's walk.
enum Kind : std::uint8_t { kSprite = 1, kButton = 2, kGraphic = 4, kText = 8, kImage = 16, kScroll = 32 };
// Looks the type up by its type_info address and pays for the six casts when it is first met. The
// bits add up: a Text is also a Graphic, so it gets 4 + 8 = 12 and passes both tests. The list is
// shared and grows without a lock, so calls have to come from one thread.
std::uint8_t kind_of(const Component& c) {
    static std::vector<std::pair<const std::type_info*, std::uint8_t>> known;
    const std::type_info* type = &typeid(c);
    for (const auto& [t, kind] : known)
        if (t == type) return kind;
    std::uint8_t kind = 0;
    if (dynamic_cast<const SpriteRenderer*>(&c)) kind |= kSprite;
    if (dynamic_cast<const Button*>(&c)) kind |= kButton;
    if (dynamic_cast<const Graphic*>(&c)) kind |= kGraphic;
    if (dynamic_cast<const Text*>(&c)) kind |= kText;
    if (dynamic_cast<const Image*>(&c)) kind |= kImage;
    if (dynamic_cast<const ScrollView*>(&c)) kind |= kScroll;
    known.emplace_back(type, kind);
    return kind;
}

// What a button does to its target graphic, as the usual colour-tint transition.
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
// Multiplied into the graphic's own colour, so a disabled graphic of alpha 0.8 is drawn at 0.4.
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

}  // namespace

SceneDrawer::SceneDrawer(DrawTarget& target) : target_(target) {}

// The target is still called here, so it has to outlive the drawer.
SceneDrawer::~SceneDrawer() {
    for (auto& [k, t] : sprites_) target_.destroy_texture(t.texture);
    for (auto& [k, t] : texts_) target_.destroy_texture(t.texture);
}

// Gives the cached texture of a picture, uploading it on first use, or null when there is nothing
// to draw. Pixels are read at upload alone, so a changed picture should come as a new sprite
// object.
SceneDrawer::SpriteTexture* SceneDrawer::texture_of(const SpriteRef& sprite) {
    // The upload reads width times height pixels, so a shorter buffer is refused. The sides are
    // widened before the product, which could overflow an int.
    if (!sprite || sprite->width <= 0 || sprite->height <= 0 ||
        sprite->pixels.size() < static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height))
        return nullptr;
    auto it = sprites_.find(sprite.get());
    if (it != sprites_.end()) {
        // The map key is a bare address. The weak reference tells whether it still means this
        // sprite, because it locks to null once the old one is freed.
        if (it->second.sprite.lock() == sprite) {
            it->second.used = frame_;
            return &it->second;
        }
        target_.destroy_texture(it->second.texture);  // a new picture at a freed one's address
        sprites_.erase(it);
    }
    // 0xAABBGGRR to the renderers' native 0xAARRGGBB.
    std::vector<std::uint32_t> argb(sprite->pixels.size());
    bool opaque = true;
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint32_t p = sprite->pixels[i];
        // Alpha and green stay while red and blue trade places: 0xFF332211 becomes 0xFF112233.
        argb[i] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        // One texel short of full alpha makes the whole picture non-opaque, and emit() then keeps
        // the quads beneath it.
        opaque &= (p >> 24) == 0xFF;
    }
    DrawTarget::Texture tex = target_.create_texture(argb.data(), sprite->width, sprite->height);
    // A failed upload leaves no entry behind, so the next frame tries again.
    if (!tex) return nullptr;
    SpriteTexture& e = sprites_[sprite.get()];
    // Sprites and texts draw serials from the same counter, so a new texture differs from an old
    // one even if the target hands out the same handle again.
    e = {sprite, tex, opaque, frame_, ++serials_};
    return &e;
}

// Searches in two steps: first the memo of this very Text, which avoids building a key, then
// texts_, where texts that look alike share one texture. Null means no fonts, no text or nothing
// drawn.
SceneDrawer::TextTexture* SceneDrawer::texture_of(const Text& text, int pixel_size) {
    Fonts* fonts = Fonts::get();
    const std::string_view placed = text.placed_text();
    if (!fonts || placed.empty()) return nullptr;
    const float wrap = text.wrap ? text.object().rect.size().x : 0;
    const int col = static_cast<int>(text.alignment) % 3;
    const bool bold = text.style == FontStyle::Bold;
    // A text that looks as it did the last time it was drawn takes its texture without the key.
    TextMemo look{std::string(placed), text.font, text.font_size, pixel_size, wrap, text.line_spacing, col, bold, nullptr};
    // The memo is found by address, so the look decides whether its texture still fits. The stamp
    // must be renewed here too, or a text served from its memo would be evicted while on screen.
    if (auto m = text_memo_.find(&text); m != text_memo_.end() && m->second.same_look(look)) {
        m->second.texture->used = frame_;
        return m->second.texture;
    }
    // Wrap is kept to 1/16 of a unit and spacing to 1/1000, so widths of 100 and 100.03 both give
    // 1600 and share a texture. The text goes last, where a '|' of its own cannot shift the fields
    // before it.
    std::string key = std::to_string(pixel_size) + '|' + std::to_string(static_cast<int>(std::lround(wrap * 16))) +
                      '|' + std::to_string(static_cast<int>(std::lround(text.line_spacing * 1000))) + '|' +
                      std::to_string(col) + (bold ? "b|" : "|") + text.font + '|' + std::string(placed);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.used = frame_;
        look.texture = &it->second;
        text_memo_[&text] = std::move(look);
        return &it->second;
    }
    // Lines break where the measurer breaks them: in canvas units, at the font size.
    const auto layout = fonts->layout(placed, text.drawn_font_size(), bold, wrap, text.line_spacing);
    const Fonts::Bitmap bitmap = fonts->render(layout, pixel_size, bold, col);
    if (bitmap.pixels.empty()) return nullptr;
    DrawTarget::Texture tex = target_.create_texture(bitmap.pixels.data(), bitmap.w, bitmap.h);
    if (!tex) return nullptr;
    // The memo keeps a pointer to this map entry, which is why evict() clears the memos before it
    // erases a text.
    look.texture = &(texts_[std::move(key)] = TextTexture{tex, bitmap.w, bitmap.h, frame_, ++serials_});
    // Memos of texts that are gone would pile up: they go with the next eviction, or here.
    if (text_memo_.size() > 4 * texts_.size() + 64) text_memo_.clear();
    // Taken out first, since look is moved from on the next line.
    TextTexture* made = look.texture;
    text_memo_[&text] = std::move(look);
    return made;
}

namespace {
// src and dst are x, y, width and height. The pivot is measured from dst's top left corner, not
// from the target's.
DrawTarget::Quad make_quad(DrawTarget::Texture tex, bool opaque, const float src[4], const float dst[4], float pivot_x,
                           float pivot_y, float angle, bool flip_x, bool flip_y, Color color) {
    DrawTarget::Quad q;
    q.texture = tex;
    q.opaque = opaque;
    std::copy(src, src + 4, q.src);
    std::copy(dst, dst + 4, q.dst);
    q.pivot_x = pivot_x, q.pivot_y = pivot_y;
    q.angle = angle;
    q.flip_x = flip_x, q.flip_y = flip_y;
    q.color = color;
    return q;
}
}  // namespace

// Gathers the enabled sprites with their depth, sorts them and emits one quad each. Without a main
// camera no sprite is drawn, though the canvases still are.
void SceneDrawer::draw_sprites() {
    Camera* cam = Camera::main();
    if (!cam) return;
    std::vector<std::pair<float, SpriteRenderer*>> list;
    world().visit_active([&](Object& o) {
        for (auto& c : o.components()) {
            if (!(kind_of(*c) & kSprite)) continue;
            auto* sr = static_cast<SpriteRenderer*>(c.get());
            if (sr->enabled && sr->sprite) list.emplace_back(o.transform.position().z, sr);
        }
    });
    // Farthest first; equal depths keep scene order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Pixels per world unit: a 720-pixel screen showing 10 units gives 72, so a 200-pixel sprite
    // at 100 pixels per unit spans 2 units and is drawn 144 pixels wide.
    const float px = static_cast<float>(Screen::height()) / cam->world_height();
    for (auto [z, sr] : list) {
        const Sprite& sp = *sr->sprite;
        SpriteTexture* t = texture_of(sr->sprite);
        if (!t || sp.pixels_per_unit <= 0) continue;
        const Transform& tr = sr->transform();
        const Vec3 scale = tr.lossy_scale();
        const Vec2 at = cam->world_to_screen(tr.position());
        const float w = sp.width / sp.pixels_per_unit * std::fabs(scale.x) * px;
        const float h = sp.height / sp.pixels_per_unit * std::fabs(scale.y) * px;
        // A negative scale mirrors the sprite, and together with the flip flag the two cancel out.
        // The sizes above therefore use the scale's magnitude.
        const bool fx = sr->flip_x != (scale.x < 0), fy = sr->flip_y != (scale.y < 0);
        const float pvx = (fx ? 1 - sp.pivot.x : sp.pivot.x) * w;
        // The sprite's pivot counts from the bottom and the quad's from the top: with 0.25 and a
        // height of 80 it lies 60 below the top, or 20 when flipped.
        const float pvy = (fy ? sp.pivot.y : 1 - sp.pivot.y) * h;
        const float src[4] = {0, 0, static_cast<float>(sp.width), static_cast<float>(sp.height)};
        const float dst[4] = {at.x - pvx, at.y - pvy, w, h};
        // The target's y runs downwards, so the rotation changes sign.
        emit(make_quad(t->texture, t->opaque, src, dst, pvx, pvy, -tr.rotation(), fx, fy, sr->color), t->serial);
    }
}

// Sets the cut that emit() tests against and stores in each item; with no clip that is the whole
// target, so height_ must be set beforehand. Edges round outwards, 10.4 to 20.2 becoming 10 to 21,
// so partly covered pixels stay. The max turns a clip with nothing left into an empty box instead
// of a reversed one.
void SceneDrawer::apply_clip(const Clip& c) {
    clip_on_ = c.on;
    clip_[0] = clip_[1] = 0, clip_[2] = Screen::width(), clip_[3] = height_;
    if (!c.on) return;
    clip_[0] = static_cast<int>(std::floor(c.x0)), clip_[1] = static_cast<int>(std::floor(c.y0));
    clip_[2] = std::max(clip_[0], static_cast<int>(std::ceil(c.x1)));
    clip_[3] = std::max(clip_[1], static_cast<int>(std::ceil(c.y1)));
}

namespace {

// Whole turns count as none: 720 leaves 0, while 90 stays 90.
bool turned(float angle) { return std::fmod(std::fabs(angle), 360.0f) > 1e-3f; }
// A colour channel that leaves texels as they are, at the drawing's 1/256 precision.
bool full(float v) { return std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f) == 256; }

// Every pixel a quad can touch lies inside these bounds (floats, not yet cut).
std::array<float, 4> reach(const DrawTarget::Quad& q) {
    float x0 = q.dst[0], y0 = q.dst[1], x1 = q.dst[0] + q.dst[2], y1 = q.dst[1] + q.dst[3];
    if (turned(q.angle)) {
        // Whatever the turn, the quad stays within its farthest corner's distance of the pivot.
        const float px = q.dst[0] + q.pivot_x, py = q.dst[1] + q.pivot_y;
        // Distance to the farther side on each axis. A 30 by 40 quad turned about its corner has
        // dx 30, dy 40 and r 50, so its bounds are 100 by 100 around the pivot.
        const float dx = std::max(std::fabs(x0 - px), std::fabs(x1 - px));
        const float dy = std::max(std::fabs(y0 - py), std::fabs(y1 - py));
        const float r = std::sqrt(dx * dx + dy * dy);
        x0 = px - r, x1 = px + r, y0 = py - r, y1 = py + r;
    }
    return {x0, y0, x1, y1};
}

using Box = std::array<int, 4>;

// Boxes are left, top, right, bottom with the last two exclusive, so 0 to 10 and 10 to 20 merely
// touch and do not overlap.
bool overlap(const Box& a, const Box& b) { return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3]; }
Box unite(const Box& a, const Box& b) {
    return {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])};
}
// Boxes that lie apart give a right edge left of the left one, or a bottom above the top; area()
// counts that as 0 and set_cut() as zero size.
Box cut(const Box& a, const Box& b) {
    return {std::max(a[0], b[0]), std::max(a[1], b[1]), std::min(a[2], b[2]), std::min(a[3], b[3])};
}
long area(const Box& a) { return static_cast<long>(std::max(0, a[2] - a[0])) * std::max(0, a[3] - a[1]); }

}  // namespace

// Appends a quad to the frame under the cut in force, unless it cannot be seen. The covering test
// goes by pixel centres: a left edge at 0.4 still covers pixel 0, one at 0.6 does not. Items
// dropped there need no drawing and no comparing later.
void SceneDrawer::emit(const DrawTarget::Quad& q, std::uint64_t serial) {
    // Written as negations so that a NaN alpha or size is dropped as well.
    if (!(q.color.a > 0) || !(q.dst[2] > 0) || !(q.dst[3] > 0)) return;
    const auto [x0, y0, x1, y1] = reach(q);
    if (x1 <= clip_[0] || x0 >= clip_[2] || y1 <= clip_[1] || y0 >= clip_[3]) return;  // off the target or the cut
    // An opaque, untinted, unturned quad over every pixel hides all the quads before it.
    if (!clip_on_ && !turned(q.angle) && (q.opaque || !q.texture) && full(q.color.r) && full(q.color.g) &&
        full(q.color.b) && full(q.color.a) && std::ceil(x0 - 0.5f) <= 0 && std::ceil(y0 - 0.5f) <= 0 &&
        std::ceil(x1 - 0.5f) >= clip_[2] && std::ceil(y1 - 0.5f) >= clip_[3])
        now_.items.clear();
    Item item;
    item.quad = q;
    item.serial = serial;
    item.clipped = clip_on_;
    if (clip_on_) std::copy(clip_, clip_ + 4, item.clip);
    now_.items.push_back(item);
}

// Works in canvas units with y upwards: it makes the size positive, fits the picture's aspect,
// applies the fill and converts to target pixels last.
void SceneDrawer::draw_image(Image& img, Color color) {
    const Rect r = img.object().rect.world_rect();
    const Vec2 pivot = img.object().rect.pivot;
    const float angle = -img.object().rect.world_rotation();
    float x = r.x, y = r.y, w = r.w, h = r.h;
    const bool fx = w < 0, fy = h < 0;
    // A negative size means a mirrored rect: x 100 with width -40 becomes x 60 with width 40,
    // flipped. The pivot is still taken from the signed rect, so it stays where it was.
    if (fx) x += w, w = -w;
    if (fy) y += h, h = -h;
    // Pivot on the canvas, for the rotation.
    const float pcx = r.x + pivot.x * r.w, pcy = r.y + pivot.y * r.h;
    // Without a usable picture the image is drawn as a plain rectangle of its colour, with a 1 by
    // 1 source.
    SpriteTexture* t = img.sprite ? texture_of(img.sprite) : nullptr;
    float src[4] = {0, 0, 1, 1};
    if (t) {
        src[2] = static_cast<float>(img.sprite->width);
        src[3] = static_cast<float>(img.sprite->height);
        if (img.preserve_aspect && img.sprite->height > 0 && h > 0) {
            const float aspect = src[2] / src[3];
            // Shrinks the longer side and shares out the spare room by the pivot: a square picture
            // in a 200 by 100 rect becomes 100 wide, and a pivot of 0.5 moves it 50 to the right.
            if (w / h > aspect) {
                const float nw = h * aspect;
                x += (w - nw) * pivot.x;
                w = nw;
            } else {
                const float nh = w / aspect;
                y += (h - nh) * pivot.y;
                h = nh;
            }
        }
    }
    if (img.filled) {
        const float f = std::clamp(img.fill_amount, 0.0f, 1.0f);
        if (f <= 0) return;
        if (fx) x += w * (1 - f);
        w *= f;
        // The source shrinks by the same share as the target, so the picture is cropped and not
        // squeezed: at 0.25 a 200-texel picture shows 50 texels.
        src[2] *= f;
        if (fx) src[0] = (t ? img.sprite->width : 1) - src[2];
    }
    // The quad starts at its top edge: on a target 720 high at unit 1, y 100 with height 50 puts
    // the top at 720 - 150 = 570.
    const float dst[4] = {x * unit_, height_ - (y + h) * unit_, w * unit_, h * unit_};
    // An untextured quad counts as opaque because emit() checks the colour's alpha separately.
    emit(make_quad(t ? t->texture : nullptr, t ? t->opaque : true, src, dst, pcx * unit_ - dst[0],
                   (height_ - pcy * unit_) - dst[1], angle, fx, fy, color),
         t ? t->serial : 0);
}

// Renders the text at its real pixel size, at least 1, so glyphs are not stretched by the canvas
// scale: size 20 at unit 1.5 is rendered at 30. The bitmap is then placed in the rect by its
// alignment.
void SceneDrawer::draw_text(Text& text, Color color) {
    const int pixel_size = std::max(1, static_cast<int>(std::lround(text.drawn_font_size() * unit_)));
    TextTexture* t = texture_of(text, pixel_size);
    if (!t) return;
    RectTransform& rt = text.object().rect;
    const Rect r = rt.world_rect();
    const Vec2 scale = rt.world_scale();
    // The texture is drawn at its own pixel size, scaled with the rect (tweens scale pop-ups).
    float w = t->w * std::fabs(scale.x), h = t->h * std::fabs(scale.y);
    // Alignments run row by row, three columns each: 5 is column 2, right, and row 1, middle.
    const int col = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    const float left = std::min(r.x, r.x + r.w) * unit_, right = std::max(r.x, r.x + r.w) * unit_;
    // Lines are broken in canvas units but drawn at the pixel size, whose rounded advances can
    // make a line a few per cent wider than its box: a text meant to fit is drawn that much smaller.
    if ((text.wrap || text.shrink_to_fit) && w > right - left + 0.5f && right > left) {
        // Both sides shrink alike so letters keep their shape: 206 pixels in a 200-pixel box gives
        // about 0.97. The half pixel of slack in the test avoids rescaling over a rounding
        // difference.
        const float fit = (right - left) / w;
        w *= fit;
        h *= fit;
    }
    const float top = height_ - std::max(r.y, r.y + r.h) * unit_, bottom = height_ - std::min(r.y, r.y + r.h) * unit_;
    // Centred text wider than its box sticks out equally on both sides: 140 pixels between 100 and
    // 200 start at 80.
    const float x = col == 0 ? left : col == 1 ? (left + right - w) / 2 : right - w;
    const float y = row == 0 ? top : row == 1 ? (top + bottom - h) / 2 : bottom - h;
    const float pcx = (r.x + rt.pivot.x * r.w) * unit_, pcy = height_ - (r.y + rt.pivot.y * r.h) * unit_;
    const float src[4] = {0, 0, static_cast<float>(t->w), static_cast<float>(t->h)};
    const float dst[4] = {x, y, w, h};
    // Passed as not opaque, so a text cannot make emit() discard the quads behind it.
    emit(make_quad(t->texture, false, src, dst, pcx - x, pcy - y, -rt.world_rotation(), scale.x < 0, scale.y < 0, color),
         t->serial);
}

// The kind bits are what make the static casts below valid, so a new graphic type needs its bit
// and its branch here; otherwise it is drawn as a bare rectangle.
void SceneDrawer::draw_graphic(Graphic& g, Color tint) {
    const Color color = multiply(g.color, tint);
    const std::uint8_t kind = kind_of(g);
    if (kind & kText) {
        draw_text(static_cast<Text&>(g), color);
    } else if (kind & kImage) {
        draw_image(static_cast<Image&>(g), color);
    } else {
        // A bare graphic: a plain rectangle of its colour.
        const Rect r = g.object().rect.world_rect();
        const Vec2 pivot = g.object().rect.pivot;
        float x = std::min(r.x, r.x + r.w), y = std::min(r.y, r.y + r.h);
        const float w = std::fabs(r.w), h = std::fabs(r.h);
        const float src[4] = {0, 0, 1, 1};
        const float dst[4] = {x * unit_, height_ - (y + h) * unit_, w * unit_, h * unit_};
        const float pcx = (r.x + pivot.x * r.w) * unit_, pcy = height_ - (r.y + pivot.y * r.h) * unit_;
        emit(make_quad(nullptr, true, src, dst, pcx - dst[0], pcy - dst[1], -g.object().rect.world_rotation(), false,
                       false, color),
             0);
    }
}

// Draws an object's own graphics and then its children, so children lie on top. An inactive object
// hides its whole subtree, while a disabled graphic hides just itself. The clip passed in must be
// the one already set with apply_clip().
void SceneDrawer::draw_ui_object(Object& o, Clip clip) {
    if (!o.active_self() || o.destroyed()) return;
    ScrollView* sv = nullptr;
    for (auto& c : o.components()) {
        const std::uint8_t kind = kind_of(*c);
        // The first scroll view counts. It takes effect after this loop, so the object's own
        // graphics are cut by the outer clip alone.
        if ((kind & kScroll) && !sv) sv = static_cast<ScrollView*>(c.get());
        if (!(kind & kGraphic)) continue;
        auto* g = static_cast<Graphic*>(c.get());
        if (!g->enabled) continue;
        auto it = tints_.find(g);
        draw_graphic(*g, it == tints_.end() ? Color{} : it->second);
    }
    // A scroll view shows its content only inside its own rect.
    if (sv && sv->enabled && sv->clip) {
        const Rect r = o.rect.world_rect();
        Clip mine{true, std::min(r.x, r.x + r.w) * unit_, height_ - std::max(r.y, r.y + r.h) * unit_,
                  std::max(r.x, r.x + r.w) * unit_, height_ - std::min(r.y, r.y + r.h) * unit_};
        // Nested views show what both allow: 0 to 100 outside and 60 to 160 inside leave 60 to
        // 100.
        if (clip.on) {
            mine.x0 = std::max(mine.x0, clip.x0), mine.y0 = std::max(mine.y0, clip.y0);
            mine.x1 = std::min(mine.x1, clip.x1), mine.y1 = std::min(mine.y1, clip.y1);
        }
        apply_clip(mine);
        for (std::size_t i = 0; i < o.child_count(); ++i) draw_ui_object(*o.child(i), mine);
        // Puts the outer cut back, or the siblings drawn next would be cut by this view.
        apply_clip(clip);
        return;
    }
    for (std::size_t i = 0; i < o.child_count(); ++i) draw_ui_object(*o.child(i), clip);
}

// Safe to run once the frame is collected: textures in now_ carry the current frame number and
// stay. last_ may still name destroyed ones, but its quads are compared and measured, not drawn.
void SceneDrawer::evict() {
    // Pictures no longer alive and texts not shown for a while go.
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (it->second.sprite.expired() || frame_ - it->second.used > 600) {
            target_.destroy_texture(it->second.texture);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.used > 120) {
            text_memo_.clear();  // a memo may point at it
            target_.destroy_texture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Counts what emit() kept, not what the scene holds, and is 0 before the first drawing.
std::size_t SceneDrawer::drawn_quads() const { return have_last_ ? last_.items.size() : 0; }

void SceneDrawer::draw() {
    collect();
    submit();
}

// Tells whether anything was drawn. Repainting parts needs a target that still holds the last
// frame, at the same size and over the same background; otherwise all of it is drawn. On no change
// last_ is kept, as it still describes the target.
bool SceneDrawer::draw_if_changed() {
    collect();
    if (have_last_ && now_ == last_) return false;
    const bool partial = have_last_ && target_.keeps_pixels() && now_.width == last_.width &&
                         now_.height == last_.height && now_.background == last_.background;
    if (!partial) {
        submit();
        return true;
    }
    for (const Box& r : changed_regions()) submit_region(r);
    target_.set_clip(nullptr);
    target_.finish();
    // last_ now describes what the target shows; the old list left in now_ is emptied by the next
    // collect().
    std::swap(last_, now_);
    return true;
}

namespace {

// The pixels an item can touch, with a pixel to spare for filtering, inside its cut.
Box pixels_of(const DrawTarget::Quad& q, bool clipped, const int* clip, int w, int h) {
    // An extent of 10.2 to 19.5 becomes 9 to 21: rounded outwards, then one pixel more on each
    // side.
    const auto r = reach(q);
    Box b{static_cast<int>(std::floor(r[0])) - 1, static_cast<int>(std::floor(r[1])) - 1,
          static_cast<int>(std::ceil(r[2])) + 1, static_cast<int>(std::ceil(r[3])) + 1};
    b = cut(b, {0, 0, w, h});
    if (clipped) b = cut(b, {clip[0], clip[1], clip[2], clip[3]});
    return b;
}

// The cut an item is drawn with, as the target takes it (x, y, w, h).
void set_cut(DrawTarget& target, const Box& c) {
    // Turns edges into a size: 10, 20, 50, 60 becomes 10, 20, 40, 40.
    const int r[4] = {c[0], c[1], std::max(0, c[2] - c[0]), std::max(0, c[3] - c[1])};
    target.set_clip(r);
}

}  // namespace

void SceneDrawer::submit() {
    // The cut is lifted before the clear so that the background reaches the whole target.
    target_.set_clip(nullptr);
    target_.clear(now_.background);
    const Item* cut_by = nullptr;  // the item whose cut is in force
    for (const Item& it : now_.items) {
        // The cut is set again just when it differs from the one in force, where a null cut_by
        // stands for none.
        const bool same = cut_by ? it.clipped && std::equal(it.clip, it.clip + 4, cut_by->clip) : !it.clipped;
        if (!same) {
            if (it.clipped) set_cut(target_, {it.clip[0], it.clip[1], it.clip[2], it.clip[3]});
            else target_.set_clip(nullptr);
            cut_by = it.clipped ? &it : nullptr;
        }
        target_.draw(it.quad);
    }
    target_.set_clip(nullptr);
    target_.finish();
    std::swap(last_, now_);
    have_last_ = true;
}

// Repaints one box from the background up. Unchanged quads that touch it are drawn again too,
// since the clear wipes them. The last cut stays set, and draw_if_changed() lifts it after the
// final region.
void SceneDrawer::submit_region(const Box& region) {
    // Must come before the clear, which relies on it to spare the pixels outside the region.
    set_cut(target_, region);
    target_.clear(now_.background);
    Box in_force = region;
    for (const Item& it : now_.items) {
        if (!overlap(pixels_of(it.quad, it.clipped, it.clip, now_.width, now_.height), region)) continue;
        // An item's own cut still holds inside the region, so the two are intersected.
        const Box c = it.clipped ? cut(region, {it.clip[0], it.clip[1], it.clip[2], it.clip[3]}) : region;
        if (c != in_force) set_cut(target_, c);
        in_force = c;
        target_.draw(it.quad);
    }
}

std::vector<SceneDrawer::Box> SceneDrawer::changed_regions() const {
    // A pixel looks the same when the quads over it are the same, in the same order. The quads
    // of both frames that a longest common subsequence leaves out are the changed ones.
    const std::vector<Item>& a = last_.items;
    const std::vector<Item>& b = now_.items;
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    // Limited to what the head left over, so no item is counted in both when one list is short.
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
    const std::size_t n = a.size() - head - tail, m = b.size() - head - tail;
    std::vector<char> kept_a(n, 0), kept_b(m, 0);
    // Past this size the table would cost more than drawing: everything in between counts as changed.
    constexpr std::size_t kMaxCells = std::size_t{1} << 18;
    if (n > 0 && m > 0 && (n + 1) * (m + 1) <= kMaxCells) {
        // 16 bits are enough: the cell limit allows 511 by 511 items at equal lengths, and the
        // common length cannot exceed the shorter list.
        std::vector<std::uint16_t> len((n + 1) * (m + 1), 0);  // len[i][j]: common length of a[i..], b[j..]
        auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return len[i * (m + 1) + j]; };
        // Filled from the end because a cell needs its neighbours at i + 1 and j + 1; the extra
        // row and column stay 0 as the base.
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                at(i, j) = a[head + i] == b[head + j] ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                                                       : std::max(at(i + 1, j), at(i, j + 1));
        // Walks the table from the start and marks what is common. For A, B before and B, A now,
        // the tie skips the old A, B is kept, and A is left out in both frames, so its area is
        // repainted in the new order.
        for (std::size_t i = 0, j = 0; i < n && j < m;) {
            if (a[head + i] == b[head + j]) kept_a[i++] = kept_b[j++] = 1;
            else if (at(i + 1, j) >= at(i, j + 1)) ++i;
            else ++j;
        }
    }
    std::vector<Box> boxes;
    auto add = [&](const Item& it, int w, int h) {
        Box box = pixels_of(it.quad, it.clipped, it.clip, w, h);
        // A change that is cut away or off the target alters no pixel.
        if (area(box) == 0) return;
        // Overlapping boxes become one, so that no pixel is drawn twice.
        for (bool merged = true; merged;) {
            // A grown box may now reach others already passed, so the scan starts over: 8 to 22
            // joins 0 to 10 and, as 0 to 22, then 20 to 30. The boxes in the list thus stay
            // disjoint.
            merged = false;
            for (std::size_t k = 0; k < boxes.size(); ++k)
                if (overlap(boxes[k], box)) {
                    box = unite(box, boxes[k]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(k));
                    merged = true;
                    break;
                }
        }
        boxes.push_back(box);
    };
    // Both frames count: a quad that is gone uncovers what lay under it, and a moved one is
    // repainted at its old and its new place.
    for (std::size_t i = 0; i < n; ++i)
        if (!kept_a[i]) add(a[head + i], last_.width, last_.height);
    for (std::size_t j = 0; j < m; ++j)
        if (!kept_b[j]) add(b[head + j], now_.width, now_.height);
    // Many small pieces cost more in passes than they save in pixels.
    constexpr std::size_t kMaxBoxes = 8;
    if (boxes.size() > kMaxBoxes) {
        Box all = boxes[0];
        for (const Box& x : boxes) all = unite(all, x);
        boxes = {all};
    }
    return boxes;
}

// Builds now_ for this frame without drawing. The frame number goes up first because the texture
// stamps use it, and the sizes are read before apply_clip() and the drawing steps that need them.
void SceneDrawer::collect() {
    ++frame_;
    now_.items.clear();
    height_ = Screen::height();
    unit_ = Screen::canvas_unit();
    now_.width = Screen::width();
    now_.height = height_;
    Camera* cam = Camera::main();
    // Without a camera the canvases are drawn over opaque black.
    now_.background = cam ? cam->background : Color{0, 0, 0, 1};
    apply_clip({});
    draw_sprites();

    // Gathered before any canvas is walked, because a button may tint a graphic that is drawn
    // before the button itself is reached. Not being interactable wins over being pressed.
    tints_.clear();
    world().visit_active([&](Object& o) {
        for (auto& c : o.components()) {
            if (!(kind_of(*c) & kButton)) continue;
            auto* b = static_cast<Button*>(c.get());
            if (!b->target_graphic || !b->enabled) continue;
            if (!b->interactable) tints_[b->target_graphic] = kDisabledTint;
            else if (b->pressed) tints_[b->target_graphic] = kPressedTint;
        }
    });
    for (Canvas* c : Canvas::in_draw_order()) draw_ui_object(c->object(), {});
    // Checked every 60 frames, so an unused text goes between 121 and 180 frames after its last
    // showing.
    if (frame_ % 60 == 0) evict();
}

}  // namespace engine
