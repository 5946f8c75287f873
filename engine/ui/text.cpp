#include "engine/ui/text.h"

#include <algorithm>

#include "engine/render/fonts.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {
const TextMeasurer* g_measurer = nullptr;

// Until a font backend is installed: a rough monospace estimate.
Vec2 estimate(std::string_view text, int font_size, float line_spacing, float max_width) {
    float line = 0, widest = 0;
    int lines = 1;
    const float advance = font_size * 0.55f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        if ((c & 0xC0) == 0x80) continue;  // UTF-8 continuation byte
        line += advance;
        if (max_width > 0 && line > max_width) {
            widest = std::max(widest, line - advance);
            line = advance;
            ++lines;
        }
    }
    widest = std::max(widest, line);
    return {widest, lines * font_size * 1.15f * line_spacing};
}

Vec2 measure(std::string_view text, int font_size, bool bold, float line_spacing, float max_width) {
    const TextMeasurer* m = text_measurer();
    return m ? m->measure(text, font_size, bold, line_spacing, max_width)
             : estimate(text, font_size, line_spacing, max_width);
}
}  // namespace

void set_text_measurer(const TextMeasurer* m) { g_measurer = m; }

// The real fonts measure whenever they are installed, window or not, so layout never
// depends on the backend.
const TextMeasurer* text_measurer() {
    if (g_measurer) return g_measurer;
    static const FontMeasurer fonts;
    return Fonts::get() ? &fonts : nullptr;
}

float Text::preferred_width() const { return measure(text, font_size, style == FontStyle::Bold, line_spacing, 0).x; }

float Text::preferred_height() const {
    const float w = wrap ? object().rect.size().x : 0;
    return measure(text, font_size, style == FontStyle::Bold, line_spacing, w).y;
}

std::string_view Text::placed_text() const {
    // A middle or lower alignment places the whole block of lines, blank ones included.
    std::string_view placed = text;
    if (hang_trailing_blanks || static_cast<int>(alignment) / 3 == 0)
        while (!placed.empty() && (placed.back() == '\n' || placed.back() == ' ' || placed.back() == '\r'))
            placed.remove_suffix(1);
    return placed;
}

Vec2 Text::needed_size(int size) const {
    return measure(placed_text(), size, style == FontStyle::Bold, line_spacing, wrap ? object().rect.size().x : 0);
}

int Text::drawn_font_size() const {
    if (!shrink_to_fit || text.empty()) return font_size;
    const Vec2 box = object().rect.size();
    const bool bold = style == FontStyle::Bold;
    if (fit_.font_size == font_size && fit_.min_font_size == min_font_size && fit_.box == box &&
        fit_.wrap == wrap && fit_.bold == bold && fit_.hang == hang_trailing_blanks && fit_.line_spacing == line_spacing &&
        fit_.alignment == alignment && fit_.text == text)
        return fit_.fitted;
    fit_ = {text, font_size, min_font_size, box, wrap, bold, hang_trailing_blanks, line_spacing, alignment, font_size};
    if (box.x <= 0 || box.y <= 0) return font_size;
    const int floor = std::min(font_size, std::max(1, min_font_size));
    // A hair of slack: layout widths are sums of rounded glyph advances.
    auto fits = [&](int size) {
        const Vec2 need = needed_size(size);
        return need.x <= box.x + 0.5f && need.y <= box.y + 0.5f;
    };
    int size = font_size;
    while (size > floor && !fits(size)) --size;
    fit_.fitted = size;
    return size;
}

void Button::on_destroy() { ui_events_forget(this); }

}  // namespace engine
