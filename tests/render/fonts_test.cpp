/*
 * Checks font fallback, line breaking and text measuring against the fonts fontconfig finds on the
 * machine. Most tests call the shared Fonts object directly and inspect the lines, with their
 * width and UTF-8 text, or the runs, with their face and script. The last one needs the UI
 * fixture, since it measures a Text component on a canvas and compares its preferred height with a
 * direct layout. The text language is global state that steers the choice of face, so the test
 * that changes it sets English when it is done.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/ui/text.h"
#include "tests/render/showcase_scene.h"
#include "tests/render/ui_fixture.h"

namespace {

// Every code point of a sample in each script the game shows has a face in the chain.
TEST(Fonts, ChainCoversEveryScript) {
    engine::Fonts* fonts = engine::Fonts::get();
    ASSERT_NE(fonts, nullptr) << "no fonts found through fontconfig";
    const char* samples[] = {"Tiếng Việt", "Русский", "Ελληνικά", "ภาษาไทย", "简体中文", "繁體中文", "日本語のテキスト", "한국어"};
    for (const std::string s : samples) {
        std::size_t i = 0;
        // next_code_point moves i past the character it reads, which is what ends this loop.
        while (i < s.size()) {
            const char32_t cp = engine::next_code_point(s, i);
            EXPECT_GE(fonts->face_for(cp), 0) << s << ": U+" << std::hex << static_cast<unsigned>(cp);
        }
    }
}

}  // namespace

namespace {

using engine::Fonts;

// Throws instead of handing out a null reference; gtest turns the exception into a failure of the
// calling test and goes on with the next.
Fonts& fonts() {
    Fonts* f = Fonts::get();
    if (!f) throw std::runtime_error("no fonts");
    return *f;
}

// Code points of a string, for checks on where lines break.
std::vector<char32_t> code_points(const std::string& s) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < s.size()) out.push_back(engine::next_code_point(s, i));
    return out;
}

// These are the Thai vowel signs and tone marks drawn above or below the consonant before them, so
// a line opening with one would tear it from its base. U+0E32 and U+0E33 take up their own space
// and are left out of the ranges.
bool is_thai_mark(char32_t c) { return c == 0xE31 || (c >= 0xE34 && c <= 0xE3A) || (c >= 0xE47 && c <= 0xE4E); }

TEST(Fonts, WrappedLinesFitAndBreakWhereTheScriptAllows) {
    struct Case {
        const char* what;
        std::string text;
        float max_width;
    };
    const Case cases[] = {
        {"words", "Tap the pile to draw a card, then drag it onto a column or a foundation.", 300},
        {"Chinese without spaces", "点击牌堆抽一张牌然后把它拖到一列或基础牌堆上这样就可以继续游戏了", 240},
        {"Thai without spaces", "แตะกองไพ่เพื่อจั่วไพ่หนึ่งใบแล้วลากไปวางบนคอลัมน์หรือฐานที่ว่างอยู่", 200},
        {"one word longer than the line", "Abcdefghijklmnopqrstuvwxyzabcdefghijklmnop", 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto layout = fonts().layout(c.text, 30, false, c.max_width, 1);
        // With a single line there would be no break to check, so each width is chosen smaller
        // than its text.
        ASSERT_GT(layout.lines.size(), 1u);
        std::string joined;
        for (const auto& line : layout.lines) {
            EXPECT_LE(line.width, c.max_width + 0.5f) << line.utf8;
            // Has to be an ASSERT, because front() on the empty vector below would be undefined.
            ASSERT_FALSE(line.utf8.empty());
            EXPECT_FALSE(is_thai_mark(code_points(line.utf8).front())) << "a mark opens a line: " << line.utf8;
            joined += line.utf8;
        }
        // Nothing is lost but the spaces a break swallows.
        auto strip = [](std::string s) {
            // Spaces go from both sides of the comparison, so this catches lost or reordered
            // letters but not a space missing inside a line.
            std::erase(s, ' ');
            return s;
        };
        EXPECT_EQ(strip(joined), strip(c.text));
    }
}

// Thai has no spaces between words: at every width, each line ends where a word does.
TEST(Fonts, ThaiLinesBreakBetweenWords) {
    const std::vector<std::string> words = {"แตะ", "กอง", "ไพ่", "เพื่อ", "จั่ว", "ไพ่", "หนึ่ง", "ใบ", "แล้ว", "ลาก",
                                            "ไป", "วาง", "บน", "คอลัมน์", "หรือ", "ฐาน", "ที่", "ว่าง", "อยู่"};
    std::string text;
    std::set<std::size_t> ends;
    // Records the byte offset at which each word ends in the growing text. The first three words
    // have three characters of three bytes each, so the set starts with 9, 18 and 27.
    for (const std::string& w : words) ends.insert((text += w).size());
    for (float width = 120; width <= 420; width += 20) {
        SCOPED_TRACE(testing::Message() << "at " << width);
        const auto layout = fonts().layout(text, 30, false, width, 1);
        ASSERT_GT(layout.lines.size(), 1u);
        std::size_t at = 0;
        for (const auto& line : layout.lines) {
            EXPECT_LE(line.width, width + 0.5f) << line.utf8;
            at += line.utf8.size();
            // The running byte count must land on a recorded word end. This works because the text
            // has no spaces that a break could swallow; a dropped byte would shift all later
            // offsets.
            EXPECT_TRUE(ends.count(at)) << "a word is cut: " << line.utf8;
        }
        EXPECT_EQ(at, text.size());
    }
}

// Chinese and Japanese breaking: at every width that holds a few characters, no line starts with
// a closing mark or ends with an opening one, every line fits, and nothing is lost.
TEST(Fonts, CjkLinesKeepPunctuationWithItsText) {
    const std::u32string closing = U"。、，．！？）」』】〕〉》：；ー", opening = U"（「『【〔〈《";
    const char* texts[] = {
        "置ける場所に移動するにはハートのエースをクリックしてください。",
        "「カード」を、ここに置いてください。（三枚）「次」へ！",
        "点击牌堆，抽一张牌。然后把它拖到一列（或基础牌堆）上！",
        "OKボタンを押してください。Quillmereへようこそ！",
    };
    for (const std::string text : texts) {
        // The step of 11 does not divide the text size of 30, so the right edge falls at varied
        // places within a character.
        for (float width = 100; width <= 420; width += 11) {
            SCOPED_TRACE(testing::Message() << text << " at " << width);
            const auto layout = fonts().layout(text, 30, false, width, 1);
            std::string joined;
            for (std::size_t l = 0; l < layout.lines.size(); ++l) {
                const auto& line = layout.lines[l];
                const std::vector<char32_t> cps = code_points(line.utf8);
                ASSERT_FALSE(cps.empty());
                EXPECT_LE(line.width, width + 0.5f) << line.utf8;
                // The first line starts where the text does, not at a break, and the last line
                // ends with the text; neither edge is the breaker's choice, so both are exempt.
                if (l > 0) {
                    EXPECT_EQ(closing.find(cps.front()), std::u32string::npos) << "opens a line: " << line.utf8;
                }
                if (l + 1 < layout.lines.size()) {
                    EXPECT_EQ(opening.find(cps.back()), std::u32string::npos) << "ends a line: " << line.utf8;
                }
                joined += line.utf8;
            }
            // The samples hold no spaces, so the lines must join to exactly the original, without
            // stripping.
            EXPECT_EQ(joined, text);
        }
    }
}

TEST(Fonts, RunsSplitByFaceAndTheCjkFaceFollowsTheLanguage) {
    // Characters shared by many scripts do not open a run: each space stays with the run before
    // it, and the final "!" stays with the Thai.
    const auto runs = fonts().runs("Score 得分 ภาษา!");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].utf8, "Score ");
    EXPECT_EQ(runs[1].utf8, "得分 ");
    EXPECT_EQ(runs[2].utf8, "ภาษา!");
    EXPECT_STREQ(runs[2].script, "Thai");
    EXPECT_EQ(fonts().face_name(runs[0].face), "DejaVu Sans");

    const char32_t han = U'语';
    const std::pair<const char*, const char*> order[] = {{"ChineseSimplified", "Noto Sans CJK SC"},
                                                         {"ChineseTraditional", "Noto Sans CJK TC"},
                                                         {"Japanese", "Noto Sans CJK JP"},
                                                         {"Korean", "Noto Sans CJK KR"}};
    for (const auto& [language, face] : order) {
        // The same character is looked up each time, so only the language can change the face. The
        // names require these font families to be installed.
        engine::set_text_language(language);
        EXPECT_EQ(fonts().face_name(fonts().face_for(han)), face) << language;
    }
    // Otherwise later tests in this process would inherit Korean, the last language in the table.
    engine::set_text_language("English");
}

// Adds nothing to UiTest but a suite name of its own.
class TextSize : public UiTest {};

TEST_F(TextSize, PreferredSizeGrowsWithTheText) {
    ASSERT_NE(engine::text_measurer(), nullptr) << "the font measurer is installed without a window";
    engine::Object* root = canvas();
    auto* t = box(root, "Label", {400, 800}, {200, 50})->add_component<engine::Text>();
    t->font_size = 30;
    t->wrap = true;

    float last = 0;
    for (const char* s : {"A", "Ab", "Abc def", "Abc def ghi"}) {
        t->text = s;
        // No frame runs between setting the text and reading the width, so the measurement must
        // follow the new text at once.
        EXPECT_GT(t->preferred_width(), last) << s;
        last = t->preferred_width();
    }
    for (const auto& s : showcase::samples()) {
        t->text = s.text;
        const float one = t->preferred_width();
        t->text = std::string(s.text) + s.text;
        // Asks for 1.8 times instead of 2 to leave room for shaping at the seam between the
        // copies.
        EXPECT_GT(t->preferred_width(), one * 1.8f) << s.language;
    }

    t->text = "Abc def ghi jkl mno pqr stu";
    const float one_line = fonts().layout("Abc", 30, false, 0, 1).height;
    // More than 2.5 line heights means at least three lines.
    EXPECT_GT(t->preferred_height(), 2.5f * one_line) << "wrapped at the 200-unit rect";
    t->wrap = false;
    EXPECT_NEAR(t->preferred_height(), one_line, 0.01f);
    t->text = "Abc\ndef";
    EXPECT_NEAR(t->preferred_height(), 2 * one_line, 0.01f);
    t->line_spacing = 1.5f;
    // Spacing scales every line, the last included: 2 lines x 1.5 = 3 heights. Scaling only the
    // gap between them would give 2.5.
    EXPECT_NEAR(t->preferred_height(), 3 * one_line, 0.01f);
    t->line_spacing = 1;
    const float normal = t->preferred_width();
    t->style = engine::FontStyle::Bold;
    EXPECT_GT(t->preferred_width(), normal);
    t->font_size = 60;
    // The text is still bold here while normal was measured in the regular style, so the doubled
    // size has the bold gain on top.
    EXPECT_GT(t->preferred_width(), 1.8f * normal);
}

}  // namespace
