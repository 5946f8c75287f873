// Touches reaching buttons, input fields, sliders and scroll views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/render/ui_fixture.h"

namespace {

using engine::Vec2;

struct Clicks {
    std::vector<std::string> log;
    engine::Button* button(engine::Object* o, const std::string& id) {
        auto* b = o->add_component<engine::Button>();
        b->add_listener([this, id] { log.push_back(id); });
        return b;
    }
};

TEST_F(UiTest, PressGoesToTheTopmostTargetInDrawOrder) {
    Clicks c;
    engine::Object* low = canvas(0);
    engine::Object* high = canvas(5);
    // Built after `high`, but its lower sort order draws it underneath.
    engine::Object* later = canvas(-1);
    c.button(&panel(low, "A", {200, 200}, {100, 100})->object(), "A");
    c.button(&panel(low, "B", {250, 200}, {100, 100})->object(), "B");  // later sibling, on top of A
    c.button(&panel(high, "H", {600, 200}, {100, 100})->object(), "H");
    c.button(&panel(low, "L", {600, 200}, {100, 100})->object(), "L");  // under H's canvas
    c.button(&panel(later, "U", {400, 600}, {100, 100})->object(), "U");
    c.button(&panel(low, "V", {400, 600}, {100, 100})->object(), "V");

    tap({170, 200});  // only A
    tap({230, 200});  // A and B overlap: B is later
    tap({600, 200});  // H's canvas sorts above
    tap({400, 600});  // V's canvas sorts above U's
    tap({700, 900});  // nothing there
    EXPECT_EQ(c.log, (std::vector<std::string>{"A", "B", "H", "V"}));
}

TEST_F(UiTest, WhatCoversAButtonDecidesWhetherItGetsThePress) {
    Clicks c;
    engine::Object* root = canvas();
    engine::Object* b = &panel(root, "Button", {400, 400}, {200, 100})->object();
    c.button(b, "button");
    // The caption is a child: a press on it belongs to the button.
    auto* caption = box(b, "Caption", {100, 50}, {150, 40})->add_component<engine::Text>();
    caption->text = "Play";
    // An overlay that takes touches, one that lets them through, and one that is hidden.
    engine::Image* blocker = panel(root, "Blocker", {300, 400}, {40, 100});
    engine::Image* glass = panel(root, "Glass", {500, 400}, {40, 100});
    glass->raycast_target = false;
    engine::Image* hidden = panel(root, "Hidden", {400, 400}, {20, 20});
    hidden->object().set_active(false);

    tap({400, 400});  // caption, over the hidden overlay's place
    tap({300, 400});  // blocked
    tap({500, 400});  // through the glass
    blocker->enabled = false;
    tap({300, 400});  // a disabled graphic takes nothing
    EXPECT_EQ(c.log, (std::vector<std::string>{"button", "button", "button"}));
    EXPECT_EQ(engine::ui_raycast(px({300, 400})), static_cast<engine::Graphic*>(
                                                      b->get_component<engine::Image>()));
}

TEST_F(UiTest, ClickNeedsReleaseOverTheSamePressedInteractableButton) {
    Clicks c;
    engine::Object* root = canvas();
    engine::Object* a = &panel(root, "A", {200, 400}, {100, 100})->object();
    engine::Button* ba = c.button(a, "A");
    c.button(&panel(root, "B", {600, 400}, {100, 100})->object(), "B");

    engine::input().press(px({200, 400}));
    frames();
    EXPECT_TRUE(ba->pressed);
    EXPECT_TRUE(engine::ui_touch_captured());
    engine::input().move(px({600, 400}));  // slides onto B
    frames();
    engine::input().release();
    frames();
    EXPECT_FALSE(ba->pressed);
    EXPECT_TRUE(c.log.empty()) << "released over another button";

    engine::input().press(px({200, 400}));
    frames();
    engine::input().move(px({210, 380}));
    frames();
    engine::input().release();
    frames();
    EXPECT_EQ(c.log, (std::vector<std::string>{"A"})) << "a small slide inside the button still clicks";

    ba->interactable = false;
    tap({200, 400});
    engine::input().press(px({200, 400}));
    frames();
    engine::input().cancel();
    frames();
    EXPECT_EQ(c.log.size(), 1u) << "not interactable, or cancelled";
}

TEST_F(UiTest, InstallingTheEventsAgainNeverDoublesAClick) {
    Clicks c;
    c.button(&panel(canvas(), "A", {200, 400}, {100, 100})->object(), "A");
    engine::install_ui_events();
    engine::install_ui_events();
    tap({200, 400});
    EXPECT_EQ(c.log, (std::vector<std::string>{"A"}));
}

TEST_F(UiTest, AButtonDestroyedWhilePressedIsForgotten) {
    Clicks c;
    engine::Object* root = canvas();
    engine::Object* a = &panel(root, "A", {200, 400}, {100, 100})->object();
    c.button(a, "A");
    engine::input().press(px({200, 400}));
    frames();
    engine::world().destroy(a);
    frames();
    engine::input().release();
    frames();  // must not touch the freed button
    EXPECT_TRUE(c.log.empty());
}

TEST_F(UiTest, InputFieldTakesFocusTypingAndEndsTheEdit) {
    engine::Object* root = canvas();
    engine::Object* o = &panel(root, "Field", {400, 800}, {400, 60})->object();
    auto* field = o->add_component<engine::InputField>();
    field->text_component = box(o, "Text", {200, 30}, {380, 50})->add_component<engine::Text>();
    field->placeholder = box(o, "Placeholder", {200, 30}, {380, 50})->add_component<engine::Text>();
    field->placeholder->text = "Your name";
    field->character_limit = 6;
    std::vector<std::string> ended;
    field->on_end_edit.add_listener([&](const std::string& s) { ended.push_back(s); });
    frames();
    EXPECT_TRUE(field->placeholder->enabled);

    engine::input().type_text("ignored");  // not focused yet
    frames();
    tap({400, 800});
    ASSERT_TRUE(field->focused());
    engine::input().type_text("Zoé\n");
    frames();
    engine::input().type_text("日本語ok");  // cut at six characters
    frames();
    EXPECT_EQ(field->text, "Zoé日本語");
    EXPECT_EQ(field->text_component->text, "Zoé日本語");
    EXPECT_FALSE(field->placeholder->enabled);
    engine::input().press_key(engine::Input::Backspace);
    frames();
    EXPECT_EQ(field->text, "Zoé日本") << "backspace removes one whole character";
    engine::input().press_key(engine::Input::Enter);
    frames();
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Zoé日本"}));

    tap({400, 800});
    tap({400, 200});  // a tap elsewhere ends the edit too
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended.size(), 2u);
    field->set_text("");
    frames();
    EXPECT_TRUE(field->placeholder->enabled);
}

TEST_F(UiTest, SliderFollowsTheFingerWithinItsRange) {
    engine::Object* root = canvas();
    // The track runs from x = 200 to x = 600.
    engine::Object* o = &panel(root, "Slider", {400, 800}, {400, 40})->object();
    auto* slider = o->add_component<engine::Slider>();
    slider->min_value = 0;
    slider->max_value = 10;
    slider->whole_numbers = true;
    engine::Object* fill = box(o, "Fill", {0, 0}, {0, 0});
    slider->fill_rect = fill;
    std::vector<float> heard;
    slider->on_value_changed.add_listener([&](float v) { heard.push_back(v); });

    engine::input().press(px({290, 800}));  // 2.25 rounds to 2
    frames();
    EXPECT_EQ(slider->value(), 2);
    engine::input().move(px({540, 790}));  // 8.5 rounds up to 9
    frames();
    engine::input().move(px({900, 790}));  // past the end
    frames();
    engine::input().release();
    frames();
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(heard, (std::vector<float>{2, 9, 10}));
    EXPECT_FLOAT_EQ(fill->rect.anchor_max.x, 1);
    slider->set_value(-4);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_FLOAT_EQ(slider->normalized_value(), 0);
}

TEST_F(UiTest, ScrollViewDragsItsContentWithinLimitsAndCancelsClicks) {
    Clicks c;
    engine::Object* root = canvas();
    // A 300-high view at y 500..800; the content is 1000 high, its top on the view's top.
    engine::Object* view = &panel(root, "View", {400, 650}, {400, 300})->object();
    auto* scroll = view->add_component<engine::ScrollView>();
    engine::Object* content = engine::world().create_ui("Content", view);
    content->rect.anchor_min = {0, 1};
    content->rect.anchor_max = {1, 1};
    content->rect.pivot = {0.5f, 1};
    content->rect.size_delta = {0, 1000};
    scroll->content = content;
    // A button in the list, and one far down the content (outside the view for now).
    engine::Object* row = &panel(content, "Row", {200, 950}, {400, 100})->object();
    c.button(row, "row");
    engine::Object* deep = &panel(content, "Deep", {200, 50}, {400, 100})->object();
    c.button(deep, "deep");
    frames();

    tap({400, 750});
    EXPECT_EQ(c.log, (std::vector<std::string>{"row"}));
    EXPECT_EQ(engine::ui_raycast(px({400, 450})), nullptr) << "content outside the view takes no touch";

    // Drag up by 300: the content follows; the press on the row does not click.
    engine::input().press(px({400, 750}));
    frames();
    for (float y : {760.0f, 900.0f, 1050.0f}) {
        engine::input().move(px({400, y}));
        frames();
    }
    engine::input().release();
    frames();
    EXPECT_NEAR(scroll->offset(), 300, 1e-3);
    EXPECT_EQ(c.log.size(), 1u);

    // Far past the bottom: clamped at 1000 - 300.
    engine::input().press(px({400, 520}));
    frames();
    engine::input().move(px({400, 1500}));
    frames();
    engine::input().release();
    frames();
    EXPECT_NEAR(scroll->offset(), 700, 1e-3);
    tap({400, 550});
    EXPECT_EQ(c.log.back(), "deep");
    // And back past the top.
    scroll->scroll_by(-5000);
    EXPECT_NEAR(scroll->offset(), 0, 1e-3);
}

}  // namespace
