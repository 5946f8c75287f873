/*
 * Turns UTF-8 text into measured, wrapped lines and then into white bitmaps, with SDL_ttf faces
 * located through fontconfig. The work goes through one Fonts instance made on first use: init()
 * collects the installed faces, set_language() decides the order they are tried in, and runs()
 * cuts a line into stretches that share a face and a script. width_of() adds up the widths of
 * those runs, layout() breaks paragraphs by these widths, and render() draws the same runs line by
 * line. The coverage and width caches depend on the face order, so a language change empties both.
 */
#include "engine/render/fonts.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <strings.h>
#include <unordered_map>

// Fontconfig loses a few bytes while it parses the system's configuration, once per
// process; leak checks (the sanitizer build) are told to look past it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace engine {

// ---- UTF-8 ----

char32_t next_code_point(std::string_view s, std::size_t& i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    // i must be below s.size() on entry. Each path moves i forward by at least one byte, so the
    // loops that walk a text with this function end even on malformed input.
    const unsigned char c = b(i);
    int extra = 0;
    char32_t cp = c;
    if (c < 0x80) {
        ++i;
        return cp;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3, cp = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;  // a stray continuation byte
    }
    // i + extra is the index of the sequence's last byte, so reaching size() already means a byte
    // is missing. One 0xFFFD then stands for all the bytes left.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        i = s.size();
        return 0xFFFD;  // cut short
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char n = b(i + static_cast<std::size_t>(k));
        if ((n & 0xC0) != 0x80) {
            // Stops at the offending byte, not after it, so that it is read next as a start of its
            // own: C3 41 gives 0xFFFD and then 'A'.
            i += static_cast<std::size_t>(k);
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E0 B8 81 starts at 0, becomes 0x38, then 0xE01.
        cp = (cp << 6) | (n & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Picks the shortest form, one to four bytes, from the size of cp: 0x20AC becomes E2 82 AC. The
// value is not checked, so the caller must pass a code point no higher than 0x10FFFF.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

// The script a code point belongs to, or null for shared ones (spaces, digits, punctuation, marks).
const char* script_of(char32_t c) {
    // The four-letter tags also go to TTF_SetFontScriptName. The signs × (0xD7) and ÷ (0xF7) lie
    // among the accented letters and are left out, so they count as shared.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
        (c >= 0x1E00 && c <= 0x1EFF))
        return "Latn";
    if (c >= 0x370 && c <= 0x3FF) return "Grek";
    if (c >= 0x1F00 && c <= 0x1FFF) return "Grek";
    if (c >= 0x400 && c <= 0x52F) return "Cyrl";
    // The vowel signs and tone marks count as shared, so runs() keeps them in the run of the
    // consonant before them as long as its face has them.
    if (c >= 0xE00 && c <= 0xE7F) return (c >= 0xE31 && c <= 0xE3A) || (c >= 0xE47 && c <= 0xE4E) ? nullptr : "Thai";
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF)) return "Hang";
    if (c >= 0x3040 && c <= 0x309F) return "Hira";
    if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF)) return "Kana";
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0x20000 && c <= 0x2FFFF))
        return "Hani";
    return nullptr;
}

// Accepts null, which is what script_of() returns for shared characters. Hangul is included here
// because runs() lets all four scripts share a run; breaks_around() has to exclude it by itself.
bool is_cjk_script(const char* s) {
    return s && (!std::strcmp(s, "Hani") || !std::strcmp(s, "Hira") || !std::strcmp(s, "Kana") || !std::strcmp(s, "Hang"));
}

// Characters that may break a line on either side, as in Chinese and Japanese.
bool breaks_around(char32_t c) {
    const char* s = script_of(c);
    if (s && !std::strcmp(s, "Hang")) return false;  // Korean breaks at spaces
    return is_cjk_script(s) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Chinese and Japanese line-breaking rules: closing marks (and, in Japanese, the small kana, the
// prolonged sound mark and the iteration marks) never start a line; opening marks never end one.
bool closes(char32_t c) {
    // The ASCII marks are listed too because they can follow a CJK character directly, and
    // layout() then keeps them in that character's token.
    switch (c) {
        case ')': case ']': case '}': case ',': case '.': case '!': case '?': case ':': case ';':
        case 0x2019: case 0x201D:                                      // ’ ”
        case 0x3001: case 0x3002: case 0x3005: case 0x3009: case 0x300B: case 0x300D: case 0x300F:
        case 0x3011: case 0x3015: case 0x3017: case 0x3019: case 0x301E: case 0x301F:
        case 0x3041: case 0x3043: case 0x3045: case 0x3047: case 0x3049: case 0x3063: case 0x3083:
        case 0x3085: case 0x3087: case 0x308E: case 0x3095: case 0x3096: case 0x309D: case 0x309E:
        case 0x30A1: case 0x30A3: case 0x30A5: case 0x30A7: case 0x30A9: case 0x30C3: case 0x30E3:
        case 0x30E5: case 0x30E7: case 0x30EE: case 0x30F5: case 0x30F6: case 0x30FB: case 0x30FC:
        case 0x30FD: case 0x30FE:
        case 0xFF01: case 0xFF09: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF1F:
        case 0xFF3D: case 0xFF5D: case 0xFF60: case 0xFF61: case 0xFF63: case 0xFF64:
            return true;
        default:
            return c >= 0x31F0 && c <= 0x31FF;  // small katakana
    }
}

// After one of these, layout() keeps the token open so that the mark travels with the character
// that follows it. Straight quotes are in neither list and follow the ordinary rules.
bool opens(char32_t c) {
    switch (c) {
        case '(': case '[': case '{':
        case 0x2018: case 0x201C:                                      // ‘ “
        case 0x3008: case 0x300A: case 0x300C: case 0x300E: case 0x3010: case 0x3014: case 0x3016:
        case 0x3018: case 0x301D: case 0xFF08: case 0xFF3B: case 0xFF5B: case 0xFF5F: case 0xFF62:
            return true;
        default:
            return false;
    }
}

// Marks that attach to the previous character: never break before them.
bool is_mark(char32_t c) {
    // The joiner 0x200D and the variation selectors count as marks because they only modify what
    // stands before them. The Thai set is narrower than the shared one in script_of(): 0xE32 and
    // 0xE33 are missing here.
    return (c >= 0x300 && c <= 0x36F) || c == 0xE31 || (c >= 0xE34 && c <= 0xE3A) || (c >= 0xE47 && c <= 0xE4E) ||
           (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) ||
           c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

bool has_thai(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const char32_t cp = next_code_point(s, i);
        if (cp >= 0x0E00 && cp <= 0x0E7F) return true;
    }
    return false;
}

// Byte offsets inside `word` (a run without spaces) where a line may break between Thai words,
// found with ICU's dictionary; none when ICU cannot help, and the run then breaks as any other.
std::vector<std::size_t> thai_word_breaks(const std::string& word) {
    // One iterator per thread, since setText() and next() change its state. If ICU cannot create
    // it, the null is kept and that thread does not try again.
    thread_local const std::unique_ptr<icu::BreakIterator> words = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createLineInstance(icu::Locale("th"), status));
        return U_SUCCESS(status) ? std::move(it) : nullptr;
    }();
    std::vector<std::size_t> out;
    if (!words) return out;
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(word.data(), static_cast<int32_t>(word.size())));
    words->setText(text);
    // ICU counts UTF-16 units: walk the UTF-8 alongside.
    std::size_t byte = 0;
    // `unit` and `byte` mark the same place in the two encodings. A Thai letter is one UTF-16 unit
    // but three UTF-8 bytes, so a break at unit 4 of a purely Thai word becomes byte 12; code
    // points from 0x10000 up count as two units.
    int32_t unit = 0;
    // following(0) gives the first break after the start, and the test against length() drops the
    // one at the end, so the cuts lie strictly inside the word and in rising order.
    for (int32_t at = words->following(0); at != icu::BreakIterator::DONE && at < text.length(); at = words->next()) {
        while (unit < at && byte < word.size()) unit += next_code_point(word, byte) >= 0x10000 ? 2 : 1;
        // If `unit` steps over `at` without meeting it, that break is dropped, so a cut is
        // recorded only where a code point begins.
        if (unit == at && byte > 0 && byte < word.size()) out.push_back(byte);
    }
    words->setText(icu::UnicodeString());  // holds no pointer into a string about to go
    return out;
}

// One row of the font wish list: families in order of preference, of which init() takes at most
// one. `language` is compared with the name given to set_language() and is used for CJK rows only.
struct Candidate {
    std::vector<const char*> families;
    bool cjk;
    const char* language;
};

// Finds `family` with fontconfig; empty when the installed match is another family.
bool match_font(const char* family, bool bold, std::string* file, int* index) {
    // On failure the outputs are left as they were, so the caller must go by the returned value.
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
    // FcFontMatch expects a pattern that has passed through both substitutions. It answers with
    // the nearest font it has, not only an exact one, which is why the family name is compared
    // afterwards.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* found = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!found) return false;
    bool same = false;
    // A font can carry several family names, for instance in different languages, so each is
    // compared, ignoring case.
    FcChar8* name = nullptr;
    for (int k = 0; FcPatternGetString(found, FC_FAMILY, k, &name) == FcResultMatch; ++k)
        if (strcasecmp(reinterpret_cast<const char*>(name), family) == 0) same = true;
    FcChar8* path = nullptr;
    int idx = 0;
    // `path` points into `found`, so it has to be copied out before the pattern is destroyed. The
    // index picks a face within a collection file and stays 0 when fontconfig gives none.
    if (same && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch) {
        FcPatternGetInteger(found, FC_INDEX, 0, &idx);
        *file = reinterpret_cast<const char*>(path);
        *index = idx;
    } else {
        same = false;
    }
    FcPatternDestroy(found);
    return same;
}

// Kept outside Fonts so that init() can read the chosen language while the instance is being made.
std::string g_language = "English";

}  // namespace

// ---- the chain ----

Fonts* Fonts::get() {
    // The static runs this once, and a failed init() is remembered as null without another
    // attempt, so callers must check the result. A working instance is not deleted here and its
    // fonts stay open.
    static Fonts* instance = [] {
        auto* f = new Fonts();
        if (!f->init()) {
            delete f;
            return static_cast<Fonts*>(nullptr);
        }
        return f;
    }();
    return instance;
}

bool Fonts::init() {
    if (!TTF_WasInit() && TTF_Init() != 0) return false;
    if (!FcInit()) return false;
    // The row order matters: set_language() keeps it within each group of faces. A language that
    // names no CJK row, such as "English", leaves the CJK faces in the order given here.
    const std::vector<Candidate> candidates = {
        {{"DejaVu Sans"}, false, ""},
        {{"Loma", "Garuda", "Norasi", "Waree", "Kinnari", "Umpush"}, false, ""},
        {{"Noto Sans CJK SC"}, true, "ChineseSimplified"},
        {{"Noto Sans CJK TC"}, true, "ChineseTraditional"},
        {{"Noto Sans CJK JP"}, true, "Japanese"},
        {{"Noto Sans CJK KR"}, true, "Korean"},
    };
    for (const auto& c : candidates) {
        for (const char* fam : c.families) {
            Face f;
            if (!match_font(fam, false, &f.file, &f.index)) continue;
            // An empty bold_file tells font() to embolden the regular face instead.
            if (!match_font(fam, true, &f.bold_file, &f.bold_index)) f.bold_file.clear();
            f.family = fam;
            f.cjk = c.cjk;
            f.cjk_language = c.language;
            // The CJK faces are large collections: opened when a text first needs one (and then
            // counted as covering nothing if that fails, as if they were not installed).
            if (!f.cjk) {
                // The probe only answers which glyphs the face has, which does not depend on size,
                // so 16 serves for all sizes. If the file does not open, the next family of the
                // row is tried.
                f.probe = TTF_OpenFontIndex(f.file.c_str(), 16, f.index);
                if (!f.probe) continue;
            }
            faces_.push_back(std::move(f));
            break;
        }
    }
    if (faces_.empty()) return false;
    // Has to come after the faces are collected: order_ holds indices into faces_, and while it is
    // empty face_for() finds nothing.
    set_language(g_language);
    return true;
}

Fonts::~Fonts() {
    // The sized fonts and the probes are separate handles, even for the same file, so both sets
    // are closed.
    for (auto& o : open_) TTF_CloseFont(o.font);
    for (auto& f : faces_)
        if (f.probe) TTF_CloseFont(f.probe);
}

// Puts the non-CJK faces first, then the CJK face of the language, then the other CJK faces.
// Chinese and Japanese share code points whose shapes differ, so the first CJK face decides how
// they look. With all six rows installed, "Japanese" gives the order 0, 1, 4, 2, 3, 5.
void Fonts::set_language(std::string_view language) {
    order_.clear();
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (!faces_[i].cjk) order_.push_back(static_cast<int>(i));
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].cjk && faces_[i].cjk_language == language) order_.push_back(static_cast<int>(i));
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].cjk && faces_[i].cjk_language != language) order_.push_back(static_cast<int>(i));
    // Both caches hold answers found with the old order. The opened fonts are keyed by face index,
    // which does not change, and can stay.
    coverage_.clear();
    widths_.clear();
}

// The name is stored before get() is called, because the first get() runs init(), which reads it.
void set_text_language(const std::string& language) {
    g_language = language;
    if (Fonts* f = Fonts::get()) f->set_language(language);
}

// Opens the probe of a CJK face on first need, even though the method is const. probe_failed keeps
// a file that cannot be opened from being tried again for every character.
bool Fonts::provides(int face, char32_t cp) const {
    Face& f = faces_[static_cast<std::size_t>(face)];
    if (!f.probe && !f.probe_failed) {
        f.probe = TTF_OpenFontIndex(f.file.c_str(), 16, f.index);
        f.probe_failed = !f.probe;
    }
    return f.probe && TTF_GlyphIsProvided32(f.probe, cp);
}

// Returns the first face in order_ that has the glyph, or -1. The -1 is cached as well, so an
// uncovered character does not search all the faces each time.
int Fonts::face_for(char32_t cp) const {
    auto it = coverage_.find(cp);
    if (it != coverage_.end()) return it->second;
    int found = -1;
    for (int f : order_)
        if (provides(f, cp)) {
            found = f;
            break;
        }
    coverage_.emplace(cp, found);
    return found;
}

// The returned font belongs to open_, stays open until the destructor runs, and must not be closed
// by the caller. Null means the file could not be opened; that is not remembered, so the next call
// tries again.
_TTF_Font* Fonts::font(int face, int size, bool bold) {
    size = std::clamp(size, 1, 1000);
    for (auto& o : open_)
        if (o.face == face && o.size == size && o.bold == bold) return o.font;
    const Face& f = faces_[static_cast<std::size_t>(face)];
    const bool own_bold = bold && !f.bold_file.empty();
    TTF_Font* font = own_bold ? TTF_OpenFontIndex(f.bold_file.c_str(), size, f.bold_index)
                              : TTF_OpenFontIndex(f.file.c_str(), size, f.index);
    if (!font) return nullptr;
    if (bold && !own_bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Set before the font is stored, so measuring and drawing share the same settings.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    open_.push_back({face, size, bold, font});
    return font;
}

std::vector<Fonts::Run> Fonts::runs(std::string_view line) const {
    std::vector<Run> out;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t start = i;
        const char32_t cp = next_code_point(line, i);
        const char* script = script_of(cp);
        // A character joins the last run if that run's face has it and the scripts agree. One with
        // a script of its own must also have that face as its first choice; a shared one need not.
        // "A1 漢" thus gives "A1 " and "漢": the digit and the space stay with the Latin letter.
        if (!out.empty()) {
            Run& r = out.back();
            const bool same_face = provides(r.face, cp);
            const bool shared = !script;
            const bool same_script = script && (std::strcmp(script, r.script) == 0 ||
                                                (is_cjk_script(script) && is_cjk_script(r.script)) ||
                                                !std::strcmp(r.script, "Zyyy"));
            if (same_face && (shared || same_script) && (shared || face_for(cp) == r.face)) {
                // "Zyyy" marks a run of only shared characters so far. The first character with a
                // script names it, so "1A" ends as one "Latn" run.
                if (script && !std::strcmp(r.script, "Zyyy")) r.script = script;
                r.utf8.append(line.substr(start, i - start));
                continue;
            }
        }
        int face = face_for(cp);
        // No face has the character, so the primary face draws whatever it shows for a missing
        // glyph.
        if (face < 0) face = primary_face();
        out.push_back({std::string(line.substr(start, i - start)), face, script ? script : "Zyyy"});
    }
    return out;
}

float Fonts::width_of(std::string_view s, int size, bool bold) {
    if (s.empty()) return 0;
    // The digits end at 'b' or '|', so the parts of a key cannot be confused: bold "Hi" at 24 is
    // "24b|Hi".
    std::string key = std::to_string(size) + (bold ? "b|" : "|");
    key.append(s);
    auto it = widths_.find(key);
    if (it != widths_.end()) return it->second;
    float w = 0;
    for (const Run& r : runs(s)) {
        TTF_Font* f = font(r.face, size, bold);
        // A run whose font does not open adds no width; render() skips the same runs, so the two
        // agree.
        if (!f) continue;
        // The script is a setting of the shared font object, which may last have served another
        // script, so it is set again before each use.
        TTF_SetFontScriptName(f, r.script);
        int rw = 0, rh = 0;
        if (TTF_SizeUTF8(f, r.utf8.c_str(), &rw, &rh) == 0) w += static_cast<float>(rw);
    }
    // Limits the cache by emptying it whole; widths are simply measured again when next asked for.
    if (widths_.size() > 50000) widths_.clear();
    widths_.emplace(std::move(key), w);
    return w;
}

// Wraps only when max_width is above 0. Each '\n' starts a paragraph and each paragraph yields at
// least one line, so an empty text still has one line and its height.
Fonts::Layout Fonts::layout(std::string_view text, int size, bool bold, float max_width, float line_spacing) {
    Layout out;
    size = std::clamp(size, 1, 1000);
    TTF_Font* base = font(primary_face(), size, bold);
    const float skip = base ? static_cast<float>(TTF_FontLineSkip(base)) : size * 1.17f;
    out.line_height = skip * line_spacing;
    out.line_spacing = line_spacing;

    // Tokens end after spaces and around CJK characters; a line breaks between tokens.
    auto flush_paragraph = [&](std::string_view para) {
        // Spaces after a word are held back in pending_spaces and join the line only when another
        // word follows on it, so a line's text and width never include the spaces at its end.
        Line line;
        float trailing = 0;  // width of the spaces at the end of `line`
        std::string pending_spaces;
        auto end_line = [&] {
            out.lines.push_back(std::move(line));
            line = {};
            trailing = 0;
            pending_spaces.clear();
        };
        auto add_piece = [&](const std::string& word, float w, const std::string& spaces) {
            // Words 20 wide with a space of 5 need 45, so at a max_width of 44 the second starts a
            // new line and the first line stays 20 wide. The 0.01 absorbs rounding in the sums. An
            // empty line takes any piece, however wide, which avoids a blank line before it.
            if (max_width > 0 && !line.utf8.empty() && line.width + trailing + w > max_width + 0.01f) end_line();
            // Spaces at the start of a paragraph are dropped here, since the line is still empty
            // when the first word arrives.
            if (!line.utf8.empty()) {
                line.utf8 += pending_spaces;
                line.width += trailing;
            }
            line.utf8 += word;
            line.width += w;
            pending_spaces = spaces;
            trailing = spaces.empty() ? 0 : width_of(spaces, size, bold);
        };
        // A word and the spaces after it; one too long for a line breaks between characters.
        auto place = [&](const std::string& word, const std::string& spaces) {
            float w = width_of(word, size, bold);
            if (max_width > 0 && w > max_width && word.size() > 1) {
                // Too long for a line on its own: break between characters, never before a mark;
                // nor before a closing mark or after an opening one, unless the characters so held
                // together would not fit a line.
                std::string piece;
                std::size_t k = 0;
                while (k < word.size()) {
                    // Grows [k, m) from one character to the smallest group that must stay
                    // together. Marks are added whatever the width; closing and opening marks only
                    // while the group still fits.
                    std::size_t m = k;
                    char32_t last = next_code_point(word, m);
                    while (m < word.size()) {
                        std::size_t n = m;
                        const char32_t next = next_code_point(word, n);
                        const bool held = (closes(next) || opens(last)) &&
                                          width_of(word.substr(k, n - k), size, bold) <= max_width;
                        if (!is_mark(next) && !held) break;
                        last = next;
                        m = n;
                    }
                    const std::string cluster = word.substr(k, m - k);
                    // The joined text is measured as a whole, not as a sum, so shaping between the
                    // parts counts. With characters 10 wide and a max_width of 35, "abcdefg"
                    // becomes "abc", "def" and "g".
                    const float pw = width_of(piece + cluster, size, bold);
                    if (!piece.empty() && pw > max_width) {
                        add_piece(piece, width_of(piece, size, bold), "");
                        end_line();
                        piece.clear();
                    }
                    piece += cluster;
                    k = m;
                }
                // The last piece does not end its line, so the words that follow can continue
                // after it.
                add_piece(piece, width_of(piece, size, bold), spaces);
            } else {
                add_piece(word, w, spaces);
            }
        };
        std::size_t i = 0;
        while (i < para.size()) {
            // One token: a word (or one CJK character) and the spaces after it. Marks and closing
            // punctuation stay with what they follow; an opening mark stays with what follows it.
            std::string word, spaces;
            bool opened = false;  // the token ends in an opening mark
            // "「漢」字" gives the tokens "「漢」" and "字": the opening mark keeps the token going, 漢
            // would end it, and the inner loop still takes the closing mark. If the word stays
            // empty, a space stopped it and is consumed below, so the outer loop always moves on.
            while (i < para.size()) {
                std::size_t j = i;
                const char32_t cp = next_code_point(para, j);
                if (cp == ' ' || cp == '\t') break;
                if (breaks_around(cp) && !word.empty() && !opened && !closes(cp)) break;
                word.append(para.substr(i, j - i));
                i = j;
                opened = opens(cp);
                if (breaks_around(cp) && !opened) {
                    while (i < para.size()) {
                        std::size_t k = i;
                        const char32_t n = next_code_point(para, k);
                        if (!is_mark(n) && !closes(n)) break;
                        word.append(para.substr(i, k - i));
                        i = k;
                    }
                    break;
                }
            }
            while (i < para.size() && (para[i] == ' ' || para[i] == '\t')) spaces += para[i++];
            // The parts between the cuts are placed without spaces and may land on different
            // lines; the last part carries the spaces that followed the word. With no cuts the
            // whole word is placed at once.
            if (max_width > 0 && has_thai(word)) {
                std::size_t from = 0;
                for (const std::size_t cut : thai_word_breaks(word)) {
                    place(word.substr(from, cut - from), "");
                    from = cut;
                }
                place(word.substr(from), spaces);
            } else {
                place(word, spaces);
            }
        }
        // Also runs for an empty paragraph, which is how blank lines keep their height.
        end_line();
    };

    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Drops the '\r' of a "\r\n" ending so that it is neither measured nor drawn.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        flush_paragraph(para);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    for (auto& l : out.lines) out.width = std::max(out.width, l.width);
    out.height = out.line_height * static_cast<float>(out.lines.size());
    return out;
}

// Keeps the line breaks of `layout` but measures again at `size`. `align` is 0 for left, 1 for
// centre and anything else for right. The bitmap stays empty when the primary font does not open
// or there are no lines.
Fonts::Bitmap Fonts::render(const Layout& layout, int size, bool bold, int align) {
    size = std::clamp(size, 1, 1000);
    TTF_Font* base = font(primary_face(), size, bold);
    Bitmap out;
    if (!base || layout.lines.empty()) return out;
    const int ascent = TTF_FontAscent(base);
    const float step = static_cast<float>(TTF_FontLineSkip(base)) * layout.line_spacing;
    // Line widths at this size (the layout may have been made at another).
    std::vector<int> widths;
    int widest = 1;
    for (const auto& l : layout.lines) {
        const int w = static_cast<int>(std::ceil(width_of(l.utf8, size, bold)));
        widths.push_back(w);
        widest = std::max(widest, w);
    }
    // With a line spacing below 1 the steps can add up to less than one line of glyphs, so the
    // font's own height is the minimum.
    const int height = std::max(TTF_FontHeight(base),
                                static_cast<int>(std::ceil(step * static_cast<float>(layout.lines.size()))));
    out.w = widest;
    out.h = height;
    // Empty pixels are white with alpha 0, not black, so filtering brings no dark fringe to the
    // edges, and a colour multiplied in later tints the text evenly.
    out.pixels.assign(static_cast<std::size_t>(widest) * static_cast<std::size_t>(height), 0x00FFFFFFu);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
        // In a bitmap 100 wide, a line of 60 starts at 0, 20 or 40.
        int x = align == 0 ? 0 : align == 1 ? (widest - widths[li]) / 2 : widest - widths[li];
        const int top = static_cast<int>(std::lround(step * static_cast<float>(li)));
        for (const Run& r : runs(layout.lines[li].utf8)) {
            TTF_Font* f = font(r.face, size, bold);
            if (!f) continue;
            TTF_SetFontScriptName(f, r.script);
            int advance = 0, h = 0;
            TTF_SizeUTF8(f, r.utf8.c_str(), &advance, &h);
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, r.utf8.c_str(), white);
            if (s) {
                // A surface already in the right format is used directly, so the converted one is
                // freed only when it is a different object.
                SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                        ? s
                                        : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                if (argb) {
                    // Runs may overhang each other: keep the stronger coverage.
                    const int y0 = top + ascent - TTF_FontAscent(f);
                    // y0 puts all faces on one baseline: with a base ascent of 20, a face with
                    // ascent 24 starts 4 rows higher. Rows and columns that fall outside the
                    // bitmap are skipped.
                    for (int yy = 0; yy < argb->h; ++yy) {
                        const int dy = y0 + yy;
                        if (dy < 0 || dy >= out.h) continue;
                        const auto* src = reinterpret_cast<const std::uint32_t*>(
                            static_cast<const std::uint8_t*>(argb->pixels) + yy * argb->pitch);
                        std::uint32_t* dst = &out.pixels[static_cast<std::size_t>(dy * out.w)];
                        for (int xx = 0; xx < argb->w; ++xx) {
                            const int dx = x + xx;
                            if (dx < 0 || dx >= out.w) continue;
                            const std::uint32_t a = src[xx] >> 24;
                            // Taking the larger alpha keeps a faint edge from erasing a solid
                            // glyph: 0x40 over 0x90 leaves 0x90.
                            if (a > (dst[dx] >> 24)) dst[dx] = (a << 24) | 0x00FFFFFFu;
                        }
                    }
                    if (argb != s) SDL_FreeSurface(argb);
                }
                SDL_FreeSurface(s);
            }
            // Moves on by the measured advance, not the surface's width, to match width_of(). It
            // happens even when nothing could be drawn, so later runs keep their place.
            x += advance;
        }
    }
    return out;
}

// ---- measuring ----

Vec2 FontMeasurer::measure(std::string_view text, int font_size, bool bold, float line_spacing, float max_width) const {
    Fonts* f = Fonts::get();
    if (!f) return {};
    // layout() takes max_width before line_spacing, the reverse of this method's order; both are
    // floats, so the compiler would not notice a swap.
    const auto l = f->layout(text, font_size, bold, max_width, line_spacing);
    return {l.width, l.height};
}

}  // namespace engine
