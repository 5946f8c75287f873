// Shrink to fit: a text drawn in a place too small for it at its size comes out at the largest
// size that fits, never below its floor, and a text that fits keeps its size.
#include <ostream>
#include <string>

#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

struct FitCase {
    const char* name;
    std::string text;
    engine::Vec2 box;
    int size;
    bool wrap;
    bool shrinks;  // whether it ends smaller than its size
    engine::TextAlign align = engine::TextAlign::MiddleCenter;
    bool hang = false;  // hang_trailing_blanks
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

const FitCase kFitCases[] = {
    {"ShortCaptionKeepsItsSize", "Cancel", {120, 40}, 26, false, false},
    {"LongCaptionOnOneLine", "Rückgängig machen", {120, 40}, 26, false, true},
    // Blank lines at the end take room where the whole block is placed, not under a top-aligned text.
    {"TrailingBreakCentredTakesALine", "Options\n", {600, 80}, 48, true, true},
    {"TrailingBreakCentredWithRoom", "Options\n", {600, 120}, 48, true, false},
    {"TrailingBreakAtTheTopHangsUnseen", "Options\n", {600, 60}, 48, true, false, engine::TextAlign::UpperCenter},
    {"TrailingBreakCentredHangsWhenAsked", "Options\n", {600, 60}, 48, true, false, engine::TextAlign::MiddleCenter, true},
    {"BlankLineAtTheBottomPlacesTheBlock", "Yes\n   ", {270, 40}, 30, true, true, engine::TextAlign::LowerCenter},
    {"WrappedTextTooTallForItsBox", "Веселитесь, играя в пасьянс каждый день", {300, 70}, 30, true, true},
    {"WrappedTextThatFits", "Click on the option\nto know more", {640, 150}, 30, true, false},
    {"CjkWrapsAndShrinks", "このゲームはどのくらい好きですか？ぜひ評価してください", {260, 70}, 30, true, true},
};

class TextFit : public UiTest, public testing::WithParamInterface<FitCase> {
protected:
    engine::Text* Place(const FitCase& c) {
        auto* t = box(canvas(), "t", {400, 800}, c.box)->add_component<engine::Text>();
        t->text = c.text;
        t->font_size = c.size;
        t->wrap = c.wrap;
        t->alignment = c.align;
        t->hang_trailing_blanks = c.hang;
        t->shrink_to_fit = true;
        t->min_font_size = 10;
        return t;
    }
};

TEST_P(TextFit, DrawsAtTheLargestSizeThatFitsItsRect) {
    ASSERT_NE(engine::text_measurer(), nullptr) << "the fonts of the text layer";
    const FitCase& c = GetParam();
    engine::Text* t = Place(c);
    const int drawn = t->drawn_font_size();
    EXPECT_EQ(drawn < c.size, c.shrinks) << "drawn at " << drawn;
    const engine::Vec2 need = t->needed_size(drawn);
    EXPECT_LE(need.x, c.box.x + 0.5f);
    EXPECT_LE(need.y, c.box.y + 0.5f);
    if (drawn < c.size) {
        const engine::Vec2 bigger = t->needed_size(drawn + 1);
        EXPECT_TRUE(bigger.x > c.box.x + 0.5f || bigger.y > c.box.y + 0.5f) << "one unit larger fits too";
    }
    EXPECT_EQ(t->font_size, c.size) << "the scene's size is kept";
}

INSTANTIATE_TEST_SUITE_P(Cases, TextFit, testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ShrinkToFitStopsAtItsFloorAndFollowsChangesOfTextAndPlace) {
    auto* t = box(canvas(), "t", {400, 800}, {100, 40})->add_component<engine::Text>();
    t->text = "A caption far too long for so small a place";
    t->font_size = 30;
    t->wrap = false;
    EXPECT_EQ(t->drawn_font_size(), 30) << "off unless the scene asks for it";
    t->shrink_to_fit = true;
    t->min_font_size = 14;
    EXPECT_EQ(t->drawn_font_size(), 14);

    t->text = "OK";
    EXPECT_EQ(t->drawn_font_size(), 30) << "a new text is fitted again";
    t->text = "Einstellungen";
    const int narrow = t->drawn_font_size();
    EXPECT_LT(narrow, 30);
    t->object().rect.size_delta = {400, 40};
    EXPECT_EQ(t->drawn_font_size(), 30) << "a wider place is fitted again";
    t->min_font_size = 40;
    t->object().rect.size_delta = {10, 10};
    EXPECT_EQ(t->drawn_font_size(), 30) << "a floor above the size never enlarges";
}

}  // namespace
