// Where the board's screens lie on a phone and on a tablet: the message box clear of the dealt
// cards, the inbox button, the daily challenge's clock, the race points, the coin counter and the
// top bar; each panel between the bars; each pop-up's parts inside its frame.
#include <functional>
#include <string>
#include <utility>

#include "scenes/board/board_scene.h"
#include "tests/table/board_fixture.h"

namespace {

struct Size {
    const char* name;
    int width, height;
};
const Size kSizes[] = {{"phone", 1080, 1920}, {"tablet", 1536, 2048}};

void PrintTo(const Size& s, std::ostream* os) { *os << s.name; }

engine::Rect Inset(const engine::Rect& r, float by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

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
public:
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
    EXPECT_FALSE(Overlap(box, hub().msgBtn->rect.world_rect())) << "the box covers the inbox button";
    for (const engine::Text* t : {hub().timeTextDC, hub().raceScoreAtTheTop})
        EXPECT_FALSE(Overlap(Inset(box, -6), t->object().parent()->rect.world_rect()))
            << "the box comes near " << t->object().parent()->name;
    EXPECT_FALSE(Overlap(Inset(box, -6), engine::world().find("CoinsTop")->rect.world_rect()))
        << "the box comes near the coin counter";
    EXPECT_LE(box.y + box.h, engine::Screen::canvas_height() - game::kTopBarHeight) << "the box covers the top bar";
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

// The box a text's visible lines cover, as drawn: the whole block, trailing line breaks included,
// is placed by the alignment, and the visible lines are its upper part.
engine::Rect InkBox(engine::Text& t) {
    const engine::Vec2 scale = t.object().rect.world_scale();
    const float blockHeight = t.preferred_height() * scale.y;
    const std::string whole = t.text;
    std::string shown = whole;
    while (!shown.empty() && shown.back() == '\n') shown.pop_back();
    t.text = shown;
    const float w = t.preferred_width() * scale.x, h = t.preferred_height() * scale.y;
    t.text = whole;
    const engine::Rect r = t.object().rect.world_rect();
    const int column = static_cast<int>(t.alignment) % 3, row = static_cast<int>(t.alignment) / 3;
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.w - w) / 2 : r.x + r.w - w;
    const float blockBottom = row == 0 ? r.y + r.h - blockHeight : row == 1 ? r.y + (r.h - blockHeight) / 2 : r.y;
    return {x, blockBottom + blockHeight - h, w, h};
}

bool Inside(const engine::Rect& outer, const engine::Rect& r) {
    return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}
// The rim of the panels' picture is 12 units thick at scale 1; parts keep 8 more units from it.
constexpr float kRimAndMargin = 20;

struct Part {
    std::string name;
    engine::Rect box;
};

// Every part inside the panel's rim, with a margin, and no two parts on each other.
void ExpectLaidOutInside(engine::Object& panel, const std::vector<Part>& parts) {
    const engine::Rect inner = Inset(panel.rect.world_rect(), kRimAndMargin * panel.rect.world_scale().x);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(Inside(inner, parts[i].box)) << parts[i].name << " reaches the frame";
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(ScreenLayoutTest::Overlap(parts[i].box, parts[j].box))
                << parts[i].name << " lies on " << parts[j].name;
    }
}

TEST_P(ScreenLayoutTest, TheMessageBoxKeepsALongMessageInsideItsRim) {
    const engine::Text& t = *hub().tutorialTextUI;
    hub().ShowMessageInTutorialBox(hub().lgScript->NoMoves());
    AdvanceSeconds(0.5);
    ASSERT_EQ(t.text, hub().lgScript->NoMoves());
    // The box's rim is 8 units thick; the text keeps a few more from it, drawn smaller to fit.
    const engine::Rect place = t.object().rect.world_rect();
    EXPECT_TRUE(Inside(Inset(hub().tutorialBox->rect.world_rect(), 12), place));
    const engine::Vec2 drawn = t.needed_size(t.drawn_font_size());
    EXPECT_LE(drawn.x, place.w);
    EXPECT_LE(drawn.y, place.h);
}

TEST_P(ScreenLayoutTest, TheOptionsPanelLiesBetweenTheBarsItsRowsInsideTheRim) {
    hub().ClickOnPauseButton();
    AdvanceSeconds(1);
    engine::Object& panel = *hub().coreBoardScript->pauseBody->find_child("Panel");
    const engine::Rect r = panel.rect.world_rect();
    EXPECT_GE(r.y, game::kBottomBarHeight) << "the panel covers the bottom bar";
    EXPECT_LE(r.y + r.h, engine::Screen::canvas_height() - game::kTopBarHeight) << "the panel covers the top bar";
    std::vector<Part> parts;
    auto add = [&](const std::string& name, engine::Object* o) {
        if (auto* t = o->get_component<engine::Text>(); t && !t->text.empty()) parts.push_back({name, InkBox(*t)});
        else parts.push_back({name, o->rect.world_rect()});
    };
    for (std::size_t i = 0; i < panel.child_count(); ++i) {
        engine::Object* o = panel.child(i);
        if (o->name.ends_with("Row")) {
            add(o->name + " caption", o->find_child("Caption"));
            add(o->name + " switch", o->find_child("Switch"));
        } else {
            add(o->name, o);
        }
    }
    ExpectLaidOutInside(panel, parts);
}

TEST_P(ScreenLayoutTest, ThePopUpsKeepTheirPartsInsideTheirFrames) {
    GameManagerScript& h = hub();
    const engine::SpriteRef star = engine::sprites().get("core_star");
    struct Case {
        const char* name;
        std::function<void()> open;
        engine::Object* popUp;
        engine::Object* backdrop;
    };
    const Case cases[] = {
        {"dialogue, small picture, two lines",
         [&] { h.ShowDialoguePopUp(star, true, "To unlock this background,\nyou need 100 Race points.", "Store", false); },
         h.DialoguePopUp, h.DialoguePopUpBg},
        {"dialogue, small picture, one line",
         [&] { h.ShowDialoguePopUp(star, true, "You found 20 coins.", "Congrats", false); }, h.DialoguePopUp,
         h.DialoguePopUpBg},
        {"coins, short of coins",
         [&] {
             h.UpdateCoinsPopUp(false, false, "", "", star, "Not enough coins.\nPlay more to\nearn coins.", 1, -155);
             h.start_routine(h.ShowPopUp(h.coinsPopUp, h.coinsPopUpBg, true, true, false, false));
         },
         h.coinsPopUp, h.coinsPopUpBg},
        {"coins, buying",
         [&] {
             h.UpdateCoinsPopUp(false, true, "", "Buy deck\nfor 100", star, "Do you want to buy this deck?", 1.2f, -130);
             h.start_routine(h.ShowPopUp(h.coinsPopUp, h.coinsPopUpBg, true, true, false, false));
         },
         h.coinsPopUp, h.coinsPopUpBg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        AdvanceSeconds(1);
        engine::Object& panel = *c.popUp->find_child("Panel");
        std::vector<Part> parts;
        panel.visit([&](engine::Object& o) {
            if (&o == &panel || !o.active_in_hierarchy() || o.name == "Caption") return;
            if (auto* t = o.get_component<engine::Text>()) parts.push_back({o.name, InkBox(*t)});
            else if (o.get_component<engine::Image>()) parts.push_back({o.name, o.rect.world_rect()});
        });
        ExpectLaidOutInside(panel, parts);
        h.start_routine(h.HidePopUp(c.popUp, c.backdrop, true));
        AdvanceSeconds(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayoutTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string(info.param.name); });

}  // namespace
