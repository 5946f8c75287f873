#include "engine/ui/text.h"

#include <algorithm>
#include <string_view>

#include "engine/render/fonts.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {
const TextMeasurer* g_measurer = nullptr;

// Until a font backend is installed: a rough monospace estimate.
Vec2 estimate(const Text& t, float max_width) {
    float line = 0, widest = 0;
    int lines = 1;
    const float advance = t.font_size * 0.55f;
    // As the fonts do: line breaks that end the text start no line.
    std::string_view text = t.text;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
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
    return {widest, lines * t.font_size * 1.15f * t.line_spacing};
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

float Text::preferred_width() const {
    const TextMeasurer* m = text_measurer();
    return m ? m->measure(*this, 0).x : estimate(*this, 0).x;
}

float Text::preferred_height() const {
    const float w = wrap ? object().rect.size().x : 0;
    const TextMeasurer* m = text_measurer();
    return m ? m->measure(*this, w).y : estimate(*this, w).y;
}

void Button::on_destroy() { ui_events_forget(this); }

}  // namespace engine
