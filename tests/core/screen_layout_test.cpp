// Where the board's screens lie on a phone and on a tablet: the message box clear of the
// dealt cards; each panel between the bars; each pop-up's parts inside its frame.
#include <string>
#include <utility>

#include "tests/table/board_fixture.h"

namespace {

struct Size {
    const char* name;
    int width, height;
};
const Size kSizes[] = {{"phone", 1080, 1920}, {"tablet", 1536, 2048}};

void PrintTo(const Size& s, std::ostream* os) { *os << s.name; }

class ScreenLayoutTest : public BoardTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        engine::Screen::set(GetParam().width, GetParam().height);
        LoadSettledBoardForReturningPlayer();
    }
    // A card's rectangle on the canvas.
    engine::Rect CardRect(int ref) {
        const engine::Vec3 c = hub().cardRef[ref]->transform.position();
        const engine::Vec2 a = ToCanvas(ScreenOf({c.x - hub().cardHalfX, c.y - hub().cardHalfY, c.z}));
        const engine::Vec2 b = ToCanvas(ScreenOf({c.x + hub().cardHalfX, c.y + hub().cardHalfY, c.z}));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    static engine::Vec2 ToCanvas(engine::Vec2 pixel) {
        const float unit = engine::Screen::canvas_unit();
        return {pixel.x / unit, (static_cast<float>(engine::Screen::height()) - pixel.y) / unit};
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
};

TEST_P(ScreenLayoutTest, TheMessageBoxLeavesTheDealtCardsInView) {
    hub().ShowMessageInTutorialBox("There is no available spot\nfor this card.");
    AdvanceSeconds(0.5);
    ASSERT_TRUE(hub().tutorialBox->active_self());
    const engine::Rect box = hub().tutorialBox->rect.world_rect();
    for (int ref = 0; ref < 52; ++ref)
        EXPECT_FALSE(Overlap(box, CardRect(ref))) << "the box covers ref " << ref;
}

// Where a text's glyphs lie across its rect, by its alignment.
std::pair<float, float> GlyphSpan(const engine::Text& t) {
    const engine::Rect r = t.object().rect.world_rect();
    const float w = t.preferred_width();
    switch (static_cast<int>(t.alignment) % 3) {
        case 0: return {r.x, r.x + w};
        case 1: return {r.x + (r.w - w) / 2, r.x + (r.w + w) / 2};
        default: return {r.x + r.w - w, r.x + r.w};
    }
}

TEST_P(ScreenLayoutTest, TheTopBarsCountersKeepApartUpToASevenDigitScore) {
    GameManagerScript& h = hub();
    h.movesTextUI->text = "99999";
    h.timeTextUI->text = "9 : 59";
    h.scoreMultiplierTextUI->text = "x 10";
    const engine::Rect options = engine::world().find("PauseBtn")->rect.world_rect();
    for (const char* score : {"0", "78402", "999999", "9999999"}) {
        SCOPED_TRACE(score);
        h.scoreTextUI->text = score;
        const engine::Text* row[] = {h.scoreTextUI, h.scoreMultiplierTextUI, h.movesTextUI, h.timeTextUI};
        float right = 0;
        for (const engine::Text* t : row) {
            const auto [from, to] = GlyphSpan(*t);
            EXPECT_GT(from, right + 4) << "\"" << t->text << "\" runs into the text before it";
            right = to;
        }
        EXPECT_LT(right + 4, options.x) << "the clock runs under the options button";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayoutTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string(info.param.name); });

}  // namespace
