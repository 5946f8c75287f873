// The consent dialog, instantiated by the plugin bridge over the board when the plugin asks for
// consent: a welcome, the explanation, links to the terms and the privacy policy, and accept.
// Its texts are the bridge's, in the device's consent language; the captions here are English.
#include "core/art/core_art.h"
#include "core/ui_build.h"
#include "engine/ui/canvas.h"
#include "scenes/splash/splash_scene.h"

namespace game {

namespace {

const engine::Color kText = engine::Color::rgb(250, 246, 232);
const engine::Color kLink = engine::Color::rgb(255, 214, 110);
const engine::Color kDark = engine::Color::rgb(40, 30, 10);

// Above the board's overlay and pop-ups, below the advertisement stand-in.
constexpr int kConsentSortOrder = 50;

engine::Object* LinkButton(engine::World& w, engine::Object* parent, const char* name, engine::Vec2 at,
                           const char* caption) {
    engine::Object* o = core_ui::Rect(w, parent, name, {0.5f, 0.5f}, at, {520, 64});
    core_ui::PictureButton(o, "", nullptr)->target_graphic->color = {1, 1, 1, 0.08f};
    core_ui::Label(w, o, "Caption", {0.5f, 0.5f}, {0, 0}, {510, 60}, caption, 30, kLink, engine::FontStyle::Bold);
    return o;
}

}  // namespace

engine::Object* BuildConsentDialog(engine::World& world, engine::Object* parent) {
    engine::Object* root = world.create_ui("ConsentCanvas", parent);
    root->add_component<engine::Canvas>()->sort_order = kConsentSortOrder;
    engine::Object* shade = core_ui::Stretch(world, root, "Backdrop");
    core_ui::Picture(shade, "", {0, 0, 0, 0.7f}, true);  // nothing behind it takes a touch

    engine::Object* panel = core_ui::Rect(world, root, "Panel", {0.5f, 0.5f}, {0, 0}, {640, 700});
    core_ui::Picture(panel, core_art::kPopUp, {}, true);
    core_ui::Label(world, panel, "Welcome", {0.5f, 0.5f}, {0, 255}, {580, 90}, "Welcome!", 48, kText,
                   engine::FontStyle::Bold);
    core_ui::Label(world, panel, "Explanation", {0.5f, 0.5f}, {0, 90}, {560, 220}, "-", 30, kText);
    LinkButton(world, panel, "TermsBtn", {0, -60}, "Terms of Service");
    LinkButton(world, panel, "PrivacyBtn", {0, -140}, "Privacy Policy");
    engine::Object* accept = core_ui::Rect(world, panel, "AcceptBtn", {0.5f, 0.5f}, {0, -258}, {320, 90});
    core_ui::PictureButton(accept, core_art::kButton, nullptr);
    core_ui::Label(world, accept, "Caption", {0.5f, 0.5f}, {0, 0}, {310, 80}, "Accept", 36, kDark,
                   engine::FontStyle::Bold);
    return root;
}

}  // namespace game
