#pragma once
// The studio's advertising plugin as this desktop stands in for it. It answers for the plugin's
// one class: it reports an interstitial and a rewarded video loaded a little after it is made,
// asks once for the player's consent, and shows a plain panel, clearly marked as a stand-in,
// in place of each advertisement it is asked to show. A rewarded video that runs to its end is
// reported completed and closed; one closed early (its close box or the back key) only closed.
// Every delay is game time, so headless runs and tests see the same sequence.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/android_bridge.h"

namespace engine {

class Object;
class Graphic;
class Image;
class Text;

class DesktopPluginBridge : public AndroidBridge {
public:
    // The plugin's class and the names its messages go to (its contract with the game).
    static constexpr const char* kPluginClass = "games.mivra.android.MivraManager";
    static constexpr const char* kAdObject = "AdManager";
    static constexpr const char* kConsentObject = "MivraManager";

    // Seconds of game time.
    struct Timing {
        double consent = 1.0;            // after the object is made: the consent request
        double interstitial_load = 1.5;  // after the object is made, and after each interstitial shown
        double rewarded_load = 2.5;      // after the object is made, and after each rewarded video shown
        double interstitial_length = 1.2;
        double rewarded_length = 1.5;
    };

    DesktopPluginBridge() : DesktopPluginBridge(Timing{}) {}
    explicit DesktopPluginBridge(Timing timing);
    ~DesktopPluginBridge() override;

    std::shared_ptr<AndroidObject> create(const std::string& class_name) override;
    void frame() override;

    enum class Showing { Nothing, Interstitial, Rewarded };
    Showing showing() const { return showing_; }
    // The placeholder's root object while one shows, else null.
    Object* panel() const { return panel_; }
    // The close box of a rewarded placeholder (null otherwise).
    Graphic* close_box() const { return close_box_; }

    // The plugin's methods, as its object receives them.
    void call(const std::string& method);

private:
    friend class DesktopPanelLink;
    struct Timer {
        double at;
        std::string method;  // the message to send to its object
    };
    void schedule(double delay, std::string method);
    void show(Showing kind, double length);
    void finish(bool completed);
    void build_panel(Showing kind);
    void drop_panel();
    void withhold_input();

    Timing timing_;
    std::vector<Timer> timers_;
    bool made_ = false;
    bool interstitial_ready_ = false, rewarded_ready_ = false;
    Showing showing_ = Showing::Nothing;
    double shown_at_ = 0, length_ = 0;
    bool touch_captured_ = false;  // a touch that began on the panel, withheld until it ends
    Object* panel_ = nullptr;
    Graphic* close_box_ = nullptr;
    Image* progress_ = nullptr;
    Text* countdown_ = nullptr;
    class DesktopPanelLink* link_ = nullptr;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace engine
