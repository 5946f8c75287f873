#pragma once
#include <string>

#include "engine/scene/math.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold };

// A text label. Lines break at "\n" and, with wrap on, at the rect's width.
class Text : public Graphic {
public:
    std::string text;
    std::string font = "default";  // a font family name the text backend knows
    int font_size = 30;            // in canvas units
    FontStyle style = FontStyle::Normal;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    float line_spacing = 1;
    // The row of the label table that this fixed text of a screen shows, so that a language
    // change can rewrite it; kNoLabel for a text written at run time (a count, a message).
    static constexpr int kNoLabel = -1;
    int label_index = kNoLabel;

    // The size the text needs, in canvas units: unwrapped width, and height at the rect's width.
    float preferred_width() const;
    float preferred_height() const;
};

// Measures text with the same fonts the drawing uses; installed by the text backend.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width and height of `text` at `font_size`, wrapped at max_width when max_width > 0.
    virtual Vec2 measure(const Text& text, float max_width) const = 0;
};

void set_text_measurer(const TextMeasurer* m);
const TextMeasurer* text_measurer();

}  // namespace engine
