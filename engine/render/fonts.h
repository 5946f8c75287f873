#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/text.h"

struct _TTF_Font;

namespace engine {

// The font chain every text goes through: DejaVu Sans, a Thai face, then the
// CJK face of the current language and the other CJK faces. Each code point is
// drawn by the first face of the chain that has it, found once with fontconfig.
class Fonts {
public:
    // The process-wide chain; null when SDL_ttf or the fonts are missing.
    static Fonts* get();

    // One stretch of a line drawn by one face with one script.
    struct Run {
        std::string utf8;
        int face = 0;
        const char* script = "Zyyy";  // ISO 15924, for the shaper
    };
    struct Line {
        std::string utf8;
        float width = 0;  // at the laid-out size
    };
    struct Layout {
        std::vector<Line> lines;
        float width = 0;        // the widest line
        float line_height = 0;  // one line's step, line spacing applied
        float line_spacing = 1;
        float height = 0;
    };

    // Lines of `text` at `size` pixels, wrapped at max_width when > 0.
    Layout layout(std::string_view text, int size, bool bold, float max_width, float line_spacing);
    // The runs of one line, split where the covering face or the script changes.
    std::vector<Run> runs(std::string_view line) const;
    // A laid-out text drawn in white: 0xAAFFFFFF pixels, rows from the top.
    struct Bitmap {
        int w = 0, h = 0;
        std::vector<std::uint32_t> pixels;
    };
    // Draws the lines at `size` pixels, aligned left (0), centre (1) or right (2).
    Bitmap render(const Layout& layout, int size, bool bold, int align);

    // The face of the chain that has code point cp, or -1.
    int face_for(char32_t cp) const;
    std::size_t face_count() const { return faces_.size(); }
    const std::string& face_name(int face) const { return faces_[static_cast<std::size_t>(face)].family; }

    // Which CJK face comes first ("ChineseSimplified", "ChineseTraditional", "Japanese", "Korean").
    void set_language(std::string_view language);

    ~Fonts();

private:
    // The first face tried: the one that sets the line metrics and stands in for uncovered characters.
    int primary_face() const { return order_.empty() ? 0 : order_.front(); }
    Fonts() = default;
    struct Face {
        std::string family;
        std::string file, bold_file;
        int index = 0, bold_index = 0;
        bool cjk = false;
        std::string cjk_language;
        _TTF_Font* probe = nullptr;  // for coverage queries, opened on the first
        bool probe_failed = false;
    };
    struct Open {
        int face, size;
        bool bold;
        _TTF_Font* font;
    };
    bool init();
    bool provides(int face, char32_t cp) const;
    _TTF_Font* font(int face, int size, bool bold);
    float width_of(std::string_view s, int size, bool bold);

    mutable std::vector<Face> faces_;
    std::vector<int> order_;  // faces in the order they are tried
    std::vector<Open> open_;
    mutable std::unordered_map<char32_t, int> coverage_;
    std::unordered_map<std::string, float> widths_;
};

// The language whose CJK face is tried first (see Fonts::set_language).
void set_text_language(const std::string& language);

// Measures with Fonts in canvas units (a canvas unit counts as one pixel).
class FontMeasurer : public TextMeasurer {
public:
    Vec2 measure(std::string_view text, int font_size, bool bold, float line_spacing, float max_width) const override;
};

// UTF-8 helpers shared by the text code.
char32_t next_code_point(std::string_view s, std::size_t& i);
void append_utf8(std::string& out, char32_t cp);

}  // namespace engine
