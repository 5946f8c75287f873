#pragma once
#include <string>
#include <string_view>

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

    // Shrink to fit, for a text whose translations may be longer than its place: drawn smaller, one
    // unit at a time, until it fits its rect as it is drawn (wrapped at the rect's width when wrap is
    // on), but never below min_font_size. Blank lines at the end take room unless the text is aligned
    // to the top, where they hang below unseen. font_size keeps the size the scene and the language
    // gave; only the drawing uses the fitted one.
    bool shrink_to_fit = false;
    int min_font_size = 16;
    // Blank lines at the end hang below unseen whatever the alignment, so that a centred text
    // centres its words alone (a label that ends in a line break, on a button).
    bool hang_trailing_blanks = false;

    // The size the text needs, in canvas units: unwrapped width, and height at the rect's width.
    float preferred_width() const;
    float preferred_height() const;
    // The size it is drawn at: font_size, or the fitted size when it shrinks to fit.
    int drawn_font_size() const;
    // The room it takes drawn at `size`, which shrinking to fit keeps within the rect.
    Vec2 needed_size(int size) const;
    // What is placed and drawn: the text without the blank lines at its end where they hang.
    std::string_view placed_text() const;

private:
    // The last fit, kept until anything it depends on changes.
    struct Fit {
        std::string text;
        int font_size = -1, min_font_size = 0;
        Vec2 box;
        bool wrap = false, bold = false, hang = false;
        float line_spacing = 0;
        TextAlign alignment = TextAlign::MiddleCenter;
        int fitted = 0;
    };
    mutable Fit fit_;
};

// Measures text with the same fonts the drawing uses; installed by the text backend.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width and height of `text` at `font_size`, wrapped at max_width when max_width > 0.
    virtual Vec2 measure(std::string_view text, int font_size, bool bold, float line_spacing,
                         float max_width) const = 0;
};

void set_text_measurer(const TextMeasurer* m);
const TextMeasurer* text_measurer();

}  // namespace engine
