// The bridge to the plugin: messages by (object, method), the scripted bridge of tests and the
// desktop stand-in of the plugin with its placeholder panel.
#include "engine/platform/android_bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/desktop_plugin.h"
#include "engine/platform/screen.h"
#include "engine/platform/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/scene/object.h"
#include "tests/engine/world_fixture.h"

namespace {

class BridgeTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::plugin_messages().reset();
        engine::Screen::set(1080, 1920);
    }
    void TearDown() override {
        engine::set_android_bridge(nullptr);
        engine::plugin_messages().reset();
        WorldTest::TearDown();
    }

    // Records every message of the given pairs as "object.method(data)@frame".
    void Listen(const std::vector<std::pair<std::string, std::string>>& pairs) {
        for (const auto& [object, method] : pairs)
            engine::plugin_messages().receive(&owner_, object, method, [this, object, method](const std::string& d) {
                heard_.push_back(object + "." + method + "(" + d + ")@" + std::to_string(engine::Time::frame()));
            });
    }

    struct Owner : engine::Component {
    } owner_;
    std::vector<std::string> heard_;
};

TEST_F(BridgeTest, MessagesArriveNextFrameInOrderAndOnlyForReceivedPairs) {
    Listen({{"AdManager", "OnRewardedLoaded"}, {"MivraManager", "ShowGDPRConsent"}});
    auto& m = engine::plugin_messages();
    m.send("MivraManager", "ShowGDPRConsent", "a");
    m.send("AdManager", "RewardedStarted", "");       // a method the game does not receive
    m.send("GameManager", "OnRewardedLoaded", "");    // a known method on another object
    m.send("AdManager", "OnRewardedLoaded", "b");
    EXPECT_TRUE(heard_.empty()) << "nothing is delivered outside the frame loop";
    frames(1);
    EXPECT_EQ(heard_, (std::vector<std::string>{"MivraManager.ShowGDPRConsent(a)@1", "AdManager.OnRewardedLoaded(b)@1"}));
    EXPECT_EQ(m.dropped(), (std::vector<std::string>{"AdManager.RewardedStarted", "GameManager.OnRewardedLoaded"}));

    // A receiver that goes stops receiving; a message sent while delivering waits a frame.
    m.forget(&owner_);
    EXPECT_FALSE(m.receives("AdManager", "OnRewardedLoaded"));
    m.receive(&owner_, "AdManager", "OnRewardedClosed", [&](const std::string&) {
        heard_.push_back("closed@" + std::to_string(engine::Time::frame()));
        m.send("AdManager", "OnRewardedClosed", "");
        m.forget(&owner_);
    });
    m.send("AdManager", "OnRewardedClosed", "");
    frames(2);
    EXPECT_EQ(heard_.back(), "closed@2");
    EXPECT_EQ(m.dropped().back(), "AdManager.OnRewardedClosed") << "the echo came after its receiver left";
}

TEST_F(BridgeTest, TheScriptedBridgeRecordsCallsAndSendsNothing) {
    auto scripted = std::make_unique<engine::ScriptedAndroidBridge>();
    auto* bridge = scripted.get();
    engine::set_android_bridge(std::move(scripted));
    auto plugin = engine::android_bridge().create("games.mivra.android.MivraManager");
    ASSERT_NE(plugin, nullptr);
    frames(3);
    plugin->call("ShowRewarded");
    frames(1);
    plugin->call("ShowInterstitial", {"x"});
    ASSERT_EQ(bridge->calls.size(), 2u);
    EXPECT_EQ(bridge->calls[0].frame, 3u);
    EXPECT_EQ(bridge->calls[1].args, (std::vector<std::string>{"x"}));
    EXPECT_EQ(bridge->methods(), (std::vector<std::string>{"ShowRewarded", "ShowInterstitial"}));
    frames(600);
    EXPECT_TRUE(engine::plugin_messages().dropped().empty()) << "it never sends by itself";

    bridge->creation_fails = true;
    EXPECT_EQ(engine::android_bridge().create("games.mivra.android.MivraManager"), nullptr);
    EXPECT_EQ(bridge->created.size(), 2u);
    // An object that outlives its bridge records nothing and does not crash.
    engine::set_android_bridge(nullptr);
    plugin->call("ShowRewarded");
}

TEST_F(BridgeTest, TheSettingsChooseTheBridge) {
    EXPECT_NE(dynamic_cast<engine::DesktopPluginBridge*>(engine::make_android_bridge("desktop").get()), nullptr);
    EXPECT_NE(dynamic_cast<engine::DesktopPluginBridge*>(engine::make_android_bridge("").get()), nullptr);
    EXPECT_NE(dynamic_cast<engine::ScriptedAndroidBridge*>(engine::make_android_bridge("scripted").get()), nullptr);
    EXPECT_EQ(engine::make_android_bridge("none")->create(engine::DesktopPluginBridge::kPluginClass), nullptr);
}

class DesktopPluginTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        engine::install_ui_events();
        auto d = std::make_unique<engine::DesktopPluginBridge>();
        desktop_ = d.get();
        engine::set_android_bridge(std::move(d));
        Listen({{"AdManager", "OnInterstitialLoaded"},
                {"AdManager", "OnRewardedLoaded"},
                {"AdManager", "OnRewardedClosed"},
                {"AdManager", "OnRewardedCompleted"},
                {"MivraManager", "ShowGDPRConsent"}});
    }
    static void Seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    // The names heard since the last call, without data and frame.
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        for (const std::string& h : heard_) out.push_back(h.substr(0, h.find('(')));
        heard_.clear();
        return out;
    }
    engine::DesktopPluginBridge* desktop_ = nullptr;
};

TEST_F(DesktopPluginTest, LoadsAndAsksForConsentAfterShortDelaysOfGameTime) {
    EXPECT_EQ(desktop_->create("com.example.Other"), nullptr) << "only the plugin's class exists";
    auto plugin = desktop_->create(engine::DesktopPluginBridge::kPluginClass);
    ASSERT_NE(plugin, nullptr);
    Seconds(0.9);
    EXPECT_TRUE(Heard().empty());
    Seconds(0.2);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"MivraManager.ShowGDPRConsent"}));
    Seconds(0.5);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"AdManager.OnInterstitialLoaded"}));
    Seconds(1.0);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"AdManager.OnRewardedLoaded"}));
    desktop_->create(engine::DesktopPluginBridge::kPluginClass);
    Seconds(5);
    EXPECT_TRUE(Heard().empty()) << "a second object of the class starts nothing again";
}

TEST_F(DesktopPluginTest, ARewardedVideoPlaysItsPlaceholderToTheEndAndCompletes) {
    auto plugin = desktop_->create(engine::DesktopPluginBridge::kPluginClass);
    Seconds(3);
    Heard();
    plugin->call("ShowRewarded");
    ASSERT_NE(desktop_->panel(), nullptr);
    EXPECT_EQ(desktop_->showing(), engine::DesktopPluginBridge::Showing::Rewarded);
    EXPECT_NE(desktop_->panel()->find_child("Mark"), nullptr) << "the panel says it stands in";
    Seconds(1.4);
    EXPECT_TRUE(Heard().empty());
    Seconds(0.2);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"AdManager.OnRewardedCompleted", "AdManager.OnRewardedClosed"}));
    EXPECT_EQ(desktop_->panel(), nullptr);
    Seconds(2.6);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"AdManager.OnRewardedLoaded"})) << "the next video loads";
}

TEST_F(DesktopPluginTest, ARewardedVideoClosedEarlyOnlyCloses) {
    auto plugin = desktop_->create(engine::DesktopPluginBridge::kPluginClass);
    Seconds(3);
    for (const bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close box");
        Heard();
        plugin->call("ShowRewarded");
        Seconds(0.5);
        if (byBackKey) {
            engine::input().press_back();
            frames(1);
        } else {
            const engine::Rect r = desktop_->close_box()->object().rect.world_rect();
            const float unit = engine::Screen::canvas_unit();
            const engine::Vec2 centre{(r.x + r.w / 2) * unit, engine::Screen::height() - (r.y + r.h / 2) * unit};
            engine::input().press(centre);
            frames(1);
            engine::input().release();
            frames(1);
        }
        EXPECT_EQ(Heard(), (std::vector<std::string>{"AdManager.OnRewardedClosed"}));
        EXPECT_EQ(desktop_->showing(), engine::DesktopPluginBridge::Showing::Nothing);
        Seconds(2.6);  // loads again
    }
    // Asked with nothing loaded: reported closed at once, nothing shown.
    Heard();
    plugin->call("ShowRewarded");
    plugin->call("ShowRewarded");
    frames(1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"AdManager.OnRewardedClosed"}));
}

TEST_F(DesktopPluginTest, TheInterstitialPlaceholderHoldsTheInputUntilItEnds) {
    auto plugin = desktop_->create(engine::DesktopPluginBridge::kPluginClass);
    plugin->call("ShowInterstitial");
    EXPECT_EQ(desktop_->panel(), nullptr) << "nothing loaded yet: nothing shows";
    Seconds(3);
    Heard();
    plugin->call("ShowInterstitial");
    ASSERT_NE(desktop_->panel(), nullptr);
    EXPECT_EQ(desktop_->close_box(), nullptr) << "an interstitial has no close box";
    engine::input().press({540, 960});
    frames(1);
    EXPECT_EQ(engine::input().touch_count(), 0) << "the game sees no touch that began on the panel";
    engine::input().press_back();
    frames(1);
    EXPECT_FALSE(engine::input().back_pressed());
    EXPECT_EQ(desktop_->showing(), engine::DesktopPluginBridge::Showing::Interstitial) << "back does not close it";
    Seconds(1.2);
    EXPECT_EQ(desktop_->panel(), nullptr);
    EXPECT_EQ(engine::input().touch_count(), 0) << "the finger that went down on the panel stays its own";
    engine::input().release();
    frames(1);
    engine::input().press({540, 960});
    frames(1);
    EXPECT_EQ(engine::input().touch_count(), 1) << "after it, touches reach the game again";
    Seconds(1.6);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"AdManager.OnInterstitialLoaded"})) << "the next one loads";
}

}  // namespace
