// The consent dialog, instantiated by the plugin bridge over the board when the plugin asks for
// consent: a welcome, the explanation, links to the terms and the privacy policy, and accept.
// Its texts are written by the bridge in the device's consent language when it is built.
#include "core/art/core_art.h"
#include "core/ui_build.h"
#include "engine/ui/canvas.h"
#include "scenes/splash/splash_scene.h"

namespace game {

namespace {

const engine::Color kText = engine::Color::rgb(250, 246, 232);
const engine::Color kLink = engine::Color::rgb(255, 214, 110);
const engine::Color kDark = engine::Color::rgb(40, 30, 10);

const ui::TextStyle kWelcome{.size = 48, .color = kText, .weight = engine::FontStyle::Bold};
const ui::TextStyle kBody{.size = 30, .color = kText};
const ui::TextStyle kLinkCaption{.size = 30, .color = kLink, .weight = engine::FontStyle::Bold};
const ui::TextStyle kAcceptCaption{.size = 36, .color = kDark, .weight = engine::FontStyle::Bold};

// Above the board's overlay and pop-ups, below the advertisement stand-in.
constexpr int kConsentSortOrder = 50;

engine::Object* LinkButton(engine::World& w, engine::Object* parent, const char* name, engine::Vec2 at) {
    engine::Object* o = ui::Rect(w, parent, name, {0.5f, 0.5f}, at, {520, 64});
    ui::FillButton(o, {1, 1, 1, 0.08f}, nullptr);
    ui::Label(w, o, "Caption", {0.5f, 0.5f}, {0, 0}, {510, 60}, "", ui::kNoLabel, kLinkCaption);
    return o;
}

}  // namespace

engine::Object* BuildConsentDialog(engine::World& world, engine::Object* parent) {
    engine::Object* root = world.create_ui("ConsentCanvas", parent);
    root->add_component<engine::Canvas>()->sort_order = kConsentSortOrder;
    ui::Fill(ui::Stretch(world, root, "Backdrop"), {0, 0, 0, 0.7f}, true);  // nothing behind it takes a touch

    engine::Object* panel = ui::Rect(world, root, "Panel", {0.5f, 0.5f}, {0, 0}, {640, 700});
    ui::Picture(panel, core_art::kPopUp, true);
    ui::Label(world, panel, "Welcome", {0.5f, 0.5f}, {0, 255}, {580, 90}, "", ui::kNoLabel, kWelcome);
    ui::Label(world, panel, "Explanation", {0.5f, 0.5f}, {0, 90}, {560, 220}, "", ui::kNoLabel, kBody);
    LinkButton(world, panel, "TermsBtn", {0, -60});
    LinkButton(world, panel, "PrivacyBtn", {0, -140});
    engine::Object* accept = ui::Rect(world, panel, "AcceptBtn", {0.5f, 0.5f}, {0, -258}, {320, 90});
    ui::PictureButton(accept, core_art::kButton, nullptr);
    ui::Label(world, accept, "Caption", {0.5f, 0.5f}, {0, 0}, {310, 80}, "", ui::kNoLabel, kAcceptCaption);
    return root;
}

}  // namespace game
