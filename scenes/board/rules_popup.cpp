// The rules pop-up: six pages side by side on a strip seen through a window, the two arrows
// that page it, one dot per page, and the Let's Play button of the first start.
#include "engine/ui/scroll_view.h"
#include "progression/records_art.h"
#include "scenes/board/core_canvas.h"
#include "scenes/board/screen_parts.h"
#include "table/game_manager_script.h"

namespace {

constexpr int kPages = 6;
constexpr float kPageSpacing = 600;  // 0.75 of the canvas's width
constexpr engine::Vec2 kWindow{500, 540};
constexpr float kDotSpacing = 44;

}  // namespace

void build_rules_popup(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    using ui::Label;
    using ui::Rect;

    engine::Object* panel =
        screen_parts::MakePopUp(world, canvas, hub.tutorialBigBox, "tutorialBigBox", hub.tutorialBigBoxBlackBg,
                                "tutorialBigBoxBlackBg", {680, 820}, 350, "The Rules", 44);
    const auto close = [&hub] { hub.CloseTutorialBigBox(false); };
    screen_parts::CloseCross(world, panel, close);

    // The window shows one page of the strip at a time.
    engine::Object* window = Rect(world, panel, "PagesWindow", {0.5f, 0.5f}, {0, 20}, kWindow);
    window->add_component<engine::ScrollView>();
    engine::Object* strip = Rect(world, window, "tutorialPanel", {0.5f, 0.5f}, {0, 0}, kWindow);
    hub.tutorialPanel = strip;
    for (int p = 0; p < kPages; ++p)
        hub.tutoText.push_back(Label(world, strip, "Page" + std::to_string(p), {0.5f, 0.5f}, {kPageSpacing * p, 0},
                                     {kWindow.x - 20, kWindow.y}, "", ui::kNoLabel,
                                     {.size = 32, .color = screen_parts::kText}));

    records_art::generate();  // the arrows and dots, shared with the statistics pages
    engine::Object* left = Rect(world, panel, "ArrowLeft", {0.5f, 0.5f}, {-290, 20}, {56, 96});
    ui::PictureButton(left, records_art::kArrowLeft, [&hub] { hub.ClickOnArrowLeftTutorial(); });
    left->set_active(false);  // page 0 first
    hub.arrowLeftTuto = left;
    engine::Object* right = Rect(world, panel, "ArrowRight", {0.5f, 0.5f}, {290, 20}, {56, 96});
    ui::PictureButton(right, records_art::kArrowRight, [&hub] { hub.ClickOnArrowRightTutorial(); });
    hub.arrowRightTuto = right;

    for (int p = 0; p < kPages; ++p) {
        engine::Object* dot = Rect(world, panel, "Dot" + std::to_string(p), {0.5f, 0.5f},
                                   {kDotSpacing * (p - (kPages - 1) / 2.0f), -280}, {26, 26});
        hub.tutorialPoint.push_back(ui::Picture(dot, records_art::kDot));
    }
    hub.ColorPoints(kPages, hub.tutorialPoint, 0);

    hub.tutorialLetsPlayBtn =
        screen_parts::CaptionButton(world, panel, "LetsPlayBtn", {0.5f, 0.5f}, {0, -350}, "Let's Play!", 53, nullptr,
                                    {340, 90}, [&hub] { hub.CloseTutorialBigBox(true); });
    hub.tutorialLetsPlayBtn->set_active(false);

    hub.RegisterPopUp(hub.tutorialBigBox, hub.tutorialBigBoxBlackBg, close);
}
