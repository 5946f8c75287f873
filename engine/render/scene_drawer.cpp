#include "engine/render/scene_drawer.h"

#include <algorithm>
#include <cmath>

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

// What a button does to its target graphic, as the usual colour-tint transition.
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

}  // namespace

SceneDrawer::SceneDrawer(DrawTarget& target) : target_(target) {}

SceneDrawer::~SceneDrawer() {
    for (auto& [k, t] : sprites_) target_.destroy_texture(t.texture);
    for (auto& [k, t] : texts_) target_.destroy_texture(t.texture);
}

SceneDrawer::SpriteTexture* SceneDrawer::texture_of(const SpriteRef& sprite) {
    if (!sprite || sprite->width <= 0 || sprite->height <= 0 ||
        sprite->pixels.size() < static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height))
        return nullptr;
    auto it = sprites_.find(sprite.get());
    if (it != sprites_.end()) {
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
        argb[i] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        opaque &= (p >> 24) == 0xFF;
    }
    DrawTarget::Texture tex = target_.create_texture(argb.data(), sprite->width, sprite->height);
    if (!tex) return nullptr;
    SpriteTexture& e = sprites_[sprite.get()];
    e = {sprite, tex, opaque, frame_};
    return &e;
}

SceneDrawer::TextTexture* SceneDrawer::texture_of(const Text& text, int pixel_size) {
    Fonts* fonts = Fonts::get();
    if (!fonts || text.text.empty()) return nullptr;
    const float wrap = text.wrap ? text.object().rect.size().x : 0;
    const int col = static_cast<int>(text.alignment) % 3;
    const bool bold = text.style == FontStyle::Bold;
    std::string key = std::to_string(pixel_size) + '|' + std::to_string(static_cast<int>(std::lround(wrap * 16))) +
                      '|' + std::to_string(static_cast<int>(std::lround(text.line_spacing * 1000))) + '|' +
                      std::to_string(col) + (bold ? "b|" : "|") + text.font + '|' + text.text;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.used = frame_;
        return &it->second;
    }
    // Lines break where the measurer breaks them: in canvas units, at the font size.
    const auto layout = fonts->layout(text.text, text.drawn_font_size(), bold, wrap, text.line_spacing);
    const Fonts::Bitmap bitmap = fonts->render(layout, pixel_size, bold, col);
    if (bitmap.pixels.empty()) return nullptr;
    DrawTarget::Texture tex = target_.create_texture(bitmap.pixels.data(), bitmap.w, bitmap.h);
    if (!tex) return nullptr;
    return &(texts_[std::move(key)] = TextTexture{tex, bitmap.w, bitmap.h, frame_});
}

namespace {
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

void SceneDrawer::draw_sprites() {
    Camera* cam = Camera::main();
    if (!cam) return;
    std::vector<std::pair<float, SpriteRenderer*>> list;
    world().visit([&](Object& o) {
        for (auto& c : o.components())
            if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get()); sr && sr->enabled && sr->sprite &&
                                                                   o.active_in_hierarchy())
                list.emplace_back(o.transform.position().z, sr);
    });
    // Farthest first; equal depths keep scene order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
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
        const bool fx = sr->flip_x != (scale.x < 0), fy = sr->flip_y != (scale.y < 0);
        const float pvx = (fx ? 1 - sp.pivot.x : sp.pivot.x) * w;
        const float pvy = (fy ? sp.pivot.y : 1 - sp.pivot.y) * h;
        const float src[4] = {0, 0, static_cast<float>(sp.width), static_cast<float>(sp.height)};
        const float dst[4] = {at.x - pvx, at.y - pvy, w, h};
        target_.draw(make_quad(t->texture, t->opaque, src, dst, pvx, pvy, -tr.rotation(), fx, fy, sr->color));
    }
}

void SceneDrawer::apply_clip(const Clip& c) {
    if (!c.on) {
        target_.set_clip(nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(c.x0)), y0 = static_cast<int>(std::floor(c.y0));
    const int x1 = static_cast<int>(std::ceil(c.x1)), y1 = static_cast<int>(std::ceil(c.y1));
    const int r[4] = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    target_.set_clip(r);
}

void SceneDrawer::draw_image(Image& img, Color color) {
    const Rect r = img.object().rect.world_rect();
    const Vec2 pivot = img.object().rect.pivot;
    const float angle = -img.object().rect.world_rotation();
    float x = r.x, y = r.y, w = r.w, h = r.h;
    const bool fx = w < 0, fy = h < 0;
    if (fx) x += w, w = -w;
    if (fy) y += h, h = -h;
    // Pivot on the canvas, for the rotation.
    const float pcx = r.x + pivot.x * r.w, pcy = r.y + pivot.y * r.h;
    SpriteTexture* t = img.sprite ? texture_of(img.sprite) : nullptr;
    float src[4] = {0, 0, 1, 1};
    if (t) {
        src[2] = static_cast<float>(img.sprite->width);
        src[3] = static_cast<float>(img.sprite->height);
        if (img.preserve_aspect && img.sprite->height > 0 && h > 0) {
            const float aspect = src[2] / src[3];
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
        src[2] *= f;
        if (fx) src[0] = (t ? img.sprite->width : 1) - src[2];
    }
    const float dst[4] = {x * unit_, height_ - (y + h) * unit_, w * unit_, h * unit_};
    target_.draw(make_quad(t ? t->texture : nullptr, t ? t->opaque : true, src, dst, pcx * unit_ - dst[0],
         (height_ - pcy * unit_) - dst[1], angle, fx, fy, color));
}

void SceneDrawer::draw_text(Text& text, Color color) {
    const int pixel_size = std::max(1, static_cast<int>(std::lround(text.drawn_font_size() * unit_)));
    TextTexture* t = texture_of(text, pixel_size);
    if (!t) return;
    RectTransform& rt = text.object().rect;
    const Rect r = rt.world_rect();
    const Vec2 scale = rt.world_scale();
    // The texture is drawn at its own pixel size, scaled with the rect (tweens scale pop-ups).
    const float w = t->w * std::fabs(scale.x), h = t->h * std::fabs(scale.y);
    const int col = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    const float left = std::min(r.x, r.x + r.w) * unit_, right = std::max(r.x, r.x + r.w) * unit_;
    const float top = height_ - std::max(r.y, r.y + r.h) * unit_, bottom = height_ - std::min(r.y, r.y + r.h) * unit_;
    const float x = col == 0 ? left : col == 1 ? (left + right - w) / 2 : right - w;
    const float y = row == 0 ? top : row == 1 ? (top + bottom - h) / 2 : bottom - h;
    const float pcx = (r.x + rt.pivot.x * r.w) * unit_, pcy = height_ - (r.y + rt.pivot.y * r.h) * unit_;
    const float src[4] = {0, 0, static_cast<float>(t->w), static_cast<float>(t->h)};
    const float dst[4] = {x, y, w, h};
    target_.draw(make_quad(t->texture, false, src, dst, pcx - x, pcy - y, -rt.world_rotation(), scale.x < 0, scale.y < 0, color));
}

void SceneDrawer::draw_graphic(Graphic& g, Color tint) {
    const Color color = multiply(g.color, tint);
    if (auto* text = dynamic_cast<Text*>(&g)) {
        draw_text(*text, color);
    } else if (auto* img = dynamic_cast<Image*>(&g)) {
        draw_image(*img, color);
    } else {
        // A bare graphic: a plain rectangle of its colour.
        const Rect r = g.object().rect.world_rect();
        const Vec2 pivot = g.object().rect.pivot;
        float x = std::min(r.x, r.x + r.w), y = std::min(r.y, r.y + r.h);
        const float w = std::fabs(r.w), h = std::fabs(r.h);
        const float src[4] = {0, 0, 1, 1};
        const float dst[4] = {x * unit_, height_ - (y + h) * unit_, w * unit_, h * unit_};
        const float pcx = (r.x + pivot.x * r.w) * unit_, pcy = height_ - (r.y + pivot.y * r.h) * unit_;
        target_.draw(make_quad(nullptr, true, src, dst, pcx - dst[0], pcy - dst[1], -g.object().rect.world_rotation(), false, false,
             color));
    }
}

void SceneDrawer::draw_ui_object(Object& o, Clip clip) {
    if (!o.active_self() || o.destroyed()) return;
    for (auto& c : o.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled) continue;
        auto it = tints_.find(g);
        draw_graphic(*g, it == tints_.end() ? Color{} : it->second);
    }
    // A scroll view shows its content only inside its own rect.
    if (auto* sv = o.get_component<ScrollView>(); sv && sv->enabled && sv->clip) {
        const Rect r = o.rect.world_rect();
        Clip mine{true, std::min(r.x, r.x + r.w) * unit_, height_ - std::max(r.y, r.y + r.h) * unit_,
                  std::max(r.x, r.x + r.w) * unit_, height_ - std::min(r.y, r.y + r.h) * unit_};
        if (clip.on) {
            mine.x0 = std::max(mine.x0, clip.x0), mine.y0 = std::max(mine.y0, clip.y0);
            mine.x1 = std::min(mine.x1, clip.x1), mine.y1 = std::min(mine.y1, clip.y1);
        }
        apply_clip(mine);
        for (std::size_t i = 0; i < o.child_count(); ++i) draw_ui_object(*o.child(i), mine);
        apply_clip(clip);
        return;
    }
    for (std::size_t i = 0; i < o.child_count(); ++i) draw_ui_object(*o.child(i), clip);
}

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
            target_.destroy_texture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void SceneDrawer::draw() {
    ++frame_;
    height_ = Screen::height();
    unit_ = Screen::canvas_unit();
    Camera* cam = Camera::main();
    const Color bg = cam ? cam->background : Color{0, 0, 0, 1};
    target_.set_clip(nullptr);
    target_.clear(bg);
    draw_sprites();

    tints_.clear();
    world().visit([&](Object& o) {
        for (auto& c : o.components()) {
            auto* b = dynamic_cast<Button*>(c.get());
            if (!b || !b->target_graphic || !b->is_active_and_enabled()) continue;
            if (!b->interactable) tints_[b->target_graphic] = kDisabledTint;
            else if (b->pressed) tints_[b->target_graphic] = kPressedTint;
        }
    });
    for (Canvas* c : Canvas::in_draw_order()) draw_ui_object(c->object(), {});
    target_.set_clip(nullptr);
    target_.finish();
    if (frame_ % 60 == 0) evict();
}

}  // namespace engine
