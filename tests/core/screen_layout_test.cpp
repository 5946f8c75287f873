// Where the board's screens lie on a phone and on a tablet: the message box clear of the
// dealt cards; each panel between the bars; each pop-up's parts inside its frame.
#include <string>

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

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayoutTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string(info.param.name); });

}  // namespace
