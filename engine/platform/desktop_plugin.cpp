#include "engine/platform/desktop_plugin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/input/input.h"
#include "engine/platform/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

// Tells the bridge when its panel goes, whoever removes it (a world cleared by a test).
class DesktopPanelLink : public Component {
public:
    DesktopPluginBridge* bridge = nullptr;
    void on_destroy() override {
        if (!bridge) return;
        bridge->panel_ = nullptr;
        bridge->close_box_ = nullptr;
        bridge->progress_ = nullptr;
        bridge->countdown_ = nullptr;
        bridge->link_ = nullptr;
    }
};

namespace {

// Above every canvas of the game.
constexpr int kPanelSortOrder = 100000;

class DesktopPluginObject : public AndroidObject {
public:
    DesktopPluginObject(DesktopPluginBridge& bridge, std::weak_ptr<const int> alive)
        : bridge_(bridge), alive_(std::move(alive)) {}
    void call(const std::string& method, const std::vector<std::string>&) override {
        if (!alive_.expired()) bridge_.call(method);
    }

private:
    DesktopPluginBridge& bridge_;
    std::weak_ptr<const int> alive_;
};

Object* Place(World& w, Object* parent, const char* name, Vec2 at, Vec2 size) {
    Object* o = w.create_ui(name, parent);
    o->rect.anchored_position = at;
    o->rect.size_delta = size;
    return o;
}

Object* Box(World& w, Object* parent, const char* name, Vec2 at, Vec2 size, Color color, bool raycast = false) {
    Object* o = Place(w, parent, name, at, size);
    auto* img = o->add_component<Image>();
    img->color = color;
    img->raycast_target = raycast;
    return o;
}

Text* Line(World& w, Object* parent, const char* name, Vec2 at, Vec2 size, const char* text, int font_size,
           Color color, FontStyle style = FontStyle::Normal) {
    auto* t = Place(w, parent, name, at, size)->add_component<Text>();
    t->text = text;
    t->font_size = font_size;
    t->color = color;
    t->style = style;
    t->raycast_target = false;
    return t;
}

}  // namespace

DesktopPluginBridge::DesktopPluginBridge(Timing timing) : timing_(timing) {}

DesktopPluginBridge::~DesktopPluginBridge() {
    if (link_) link_->bridge = nullptr;
    if (panel_) world().destroy(panel_);
}

std::shared_ptr<AndroidObject> DesktopPluginBridge::create(const std::string& class_name) {
    if (class_name != kPluginClass) {
        std::fprintf(stderr, "quillmere: the desktop has no native class %s\n", class_name.c_str());
        return nullptr;
    }
    if (!made_) {
        // What the plugin does when it starts: ask for consent and load one advertisement of each kind.
        made_ = true;
        schedule(timing_.consent, "ShowGDPRConsent");
        schedule(timing_.interstitial_load, "OnInterstitialLoaded");
        schedule(timing_.rewarded_load, "OnRewardedLoaded");
    }
    return std::make_shared<DesktopPluginObject>(*this, alive_);
}

void DesktopPluginBridge::schedule(double delay, std::string method) {
    timers_.push_back({Time::since_start() + delay, std::move(method)});
}

void DesktopPluginBridge::call(const std::string& method) {
    if (method == "ShowInterstitial") {
        // Nothing loaded, or something already showing: nothing to show, as with the real plugin.
        if (!interstitial_ready_ || showing_ != Showing::Nothing) return;
        interstitial_ready_ = false;
        show(Showing::Interstitial, timing_.interstitial_length);
    } else if (method == "ShowRewarded") {
        if (!rewarded_ready_ || showing_ != Showing::Nothing) {
            plugin_messages().send(kAdObject, "OnRewardedClosed", "");  // failed to show
            return;
        }
        rewarded_ready_ = false;
        show(Showing::Rewarded, timing_.rewarded_length);
    } else {
        std::fprintf(stderr, "quillmere: the plugin stand-in has no method %s; ignored\n", method.c_str());
    }
}

void DesktopPluginBridge::show(Showing kind, double length) {
    showing_ = kind;
    shown_at_ = Time::since_start();
    length_ = length;
    touch_captured_ = false;
    build_panel(kind);
}

void DesktopPluginBridge::finish(bool completed) {
    const Showing was = showing_;
    showing_ = Showing::Nothing;
    drop_panel();
    if (was == Showing::Rewarded) {
        if (completed) plugin_messages().send(kAdObject, "OnRewardedCompleted", "");
        plugin_messages().send(kAdObject, "OnRewardedClosed", "");
        schedule(timing_.rewarded_load, "OnRewardedLoaded");
    } else if (was == Showing::Interstitial) {
        schedule(timing_.interstitial_load, "OnInterstitialLoaded");
    }
}

void DesktopPluginBridge::frame() {
    const double now = Time::since_start();
    // Timers in the order they fall due; one sent can schedule another for a later frame.
    std::stable_sort(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) { return a.at < b.at; });
    std::size_t due = 0;
    while (due < timers_.size() && timers_[due].at <= now) ++due;
    std::vector<Timer> fired(timers_.begin(), timers_.begin() + static_cast<std::ptrdiff_t>(due));
    timers_.erase(timers_.begin(), timers_.begin() + static_cast<std::ptrdiff_t>(due));
    for (const Timer& t : fired) {
        if (t.method == "OnInterstitialLoaded") interstitial_ready_ = true;
        if (t.method == "OnRewardedLoaded") rewarded_ready_ = true;
        plugin_messages().send(t.method == "ShowGDPRConsent" ? kConsentObject : kAdObject, t.method, "");
    }

    if (showing_ == Showing::Nothing) {
        if (touch_captured_) withhold_input();  // the finger that went down on the panel is still its own
        return;
    }
    if (!panel_) build_panel(showing_);  // the world was cleared under it
    withhold_input();
    if (showing_ == Showing::Nothing) return;  // closed early
    const double left = std::max(0.0, length_ - (now - shown_at_));
    if (progress_) progress_->fill_amount = static_cast<float>(length_ > 0 ? left / length_ : 0);
    if (countdown_) countdown_->text = std::to_string(static_cast<int>(std::ceil(left)));
    if (left <= 0) finish(true);
}

void DesktopPluginBridge::withhold_input() {
    Input& in = input();
    const bool rewarded = showing_ == Showing::Rewarded;
    if (showing_ != Showing::Nothing && in.back_pressed()) {
        in.withhold_back();
        if (rewarded) {
            finish(false);
            return;
        }
    }
    if (in.touch_count() == 0) return;
    const Touch t = in.touch(0);
    if (t.phase == TouchPhase::Began && showing_ != Showing::Nothing) {
        touch_captured_ = true;
        if (rewarded && close_box_ && ui_raycast(t.position) == close_box_) {
            in.withhold_touch();
            finish(false);
            return;
        }
    }
    if (!touch_captured_) return;  // a touch from before the panel goes on to the game
    in.withhold_touch();
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) touch_captured_ = false;
}

void DesktopPluginBridge::build_panel(Showing kind) {
    drop_panel();
    World& w = world();
    Object* root = w.create_ui("AdvertisementStandIn", nullptr);
    root->add_component<Canvas>()->sort_order = kPanelSortOrder;
    link_ = root->add_component<DesktopPanelLink>();
    link_->bridge = this;
    w.keep_across_loads(root);
    panel_ = root;

    const Color white{1, 1, 1, 1}, grey{0.72f, 0.75f, 0.8f, 1};
    Object* shade = w.create_ui("Shade", root);
    shade->rect.anchor_min = {0, 0};
    shade->rect.anchor_max = {1, 1};
    shade->rect.size_delta = {0, 0};
    auto* shadeImg = shade->add_component<Image>();
    shadeImg->color = {0.04f, 0.05f, 0.07f, 0.94f};
    shadeImg->raycast_target = true;

    Object* card = Box(w, root, "Card", {0, 0}, {660, 460}, {0.16f, 0.18f, 0.23f, 1});
    Box(w, card, "Stripe", {0, 206}, {660, 48}, {0.93f, 0.73f, 0.18f, 1});
    Line(w, card, "Mark", {0, 206}, {640, 44}, "STAND-IN", 28, {0.1f, 0.1f, 0.1f, 1}, FontStyle::Bold);
    Line(w, card, "Title", {0, 110}, {620, 80}, "Advertisement", 54, white, FontStyle::Bold);
    Line(w, card, "Note", {0, 20}, {600, 90}, "Advertisements are shown as placeholders\non this desktop.", 26, grey);
    Line(w, card, "Kind", {0, -70}, {600, 50}, kind == Showing::Rewarded ? "Rewarded video" : "Interstitial", 32, white);
    Box(w, card, "Track", {0, -150}, {520, 18}, {0.3f, 0.33f, 0.4f, 1});
    Object* bar = Box(w, card, "Progress", {0, -150}, {520, 18}, {0.93f, 0.73f, 0.18f, 1});
    progress_ = bar->get_component<Image>();
    progress_->filled = true;
    countdown_ = Line(w, card, "Countdown", {290, -150}, {50, 40}, "", 26, grey);
    if (kind == Showing::Rewarded) {
        Object* close = Box(w, card, "Close", {290, 150}, {64, 64}, {0.3f, 0.33f, 0.4f, 1}, true);
        close_box_ = close->get_component<Image>();
        Line(w, close, "Cross", {0, 0}, {64, 64}, "\xC3\x97", 44, white, FontStyle::Bold);  // U+00D7
    }
}

void DesktopPluginBridge::drop_panel() {
    if (!panel_) return;
    if (link_) link_->bridge = nullptr;
    world().destroy(panel_);
    panel_ = nullptr;
    close_box_ = nullptr;
    progress_ = nullptr;
    countdown_ = nullptr;
    link_ = nullptr;
}

}  // namespace engine
