// The advertisement and consent flows with the desktop stand-in of the plugin, as a player meets
// them: the consent dialog in the first run, the start gift in the second, a rewarded video's
// placeholder over the whole board, credited when it has run to its end.
#include <cstdlib>

#include "engine/backend/offscreen/offscreen_renderer.h"
#include "engine/platform/desktop_plugin.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/button.h"
#include "tests/core/services_fixture.h"
#include "tests/core/shot_pixel.h"

namespace {

class DesktopFlowTest : public ServicesTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ServicesTest::SetUp();
        engine::Application::instance().set_language_override("English");
    }
    engine::DesktopPluginBridge* StartDesktopProcess() {
        auto d = std::make_unique<engine::DesktopPluginBridge>();
        engine::DesktopPluginBridge* raw = d.get();
        StartProcess(true, std::move(d));
        return raw;
    }
    // The colour drawn at a canvas point, the frame saved under `name` in the test's folder.
    static SDL_Color Shot(const std::string& name, engine::Vec2 canvasPoint) {
        return ShotPixel(*engine::make_offscreen_renderer(), name, canvasPoint);
    }
};

TEST_F(DesktopFlowTest, ConsentInTheFirstRunThenTheStartGiftAndARewardedVideo) {
    StartDesktopProcess();
    AdvanceSeconds(1.2);
    ASSERT_TRUE(mivra().GDPRcanvas) << "the stand-in asks for consent while none is stored";
    std::vector<engine::Button*> buttons;
    mivra().GDPRcanvas->get_components_in_children(buttons, true);
    buttons.at(2)->click();
    EXPECT_EQ(engine::prefs().get_int(keys::kGdprConsent), 1);
    AdvanceSeconds(3);
    EXPECT_FALSE(ads().StartGiftHandedOver()) << "no start gift in the first run";

    engine::DesktopPluginBridge* desktop = StartDesktopProcess();
    AdvanceSeconds(1.2);
    EXPECT_FALSE(mivra().GDPRcanvas) << "consent is stored";
    AdvanceSeconds(0.4);
    EXPECT_TRUE(ads().StartGiftHandedOver()) << "the interstitial loaded: the start gift opens";
    EXPECT_FALSE(ads().RewardedAvailable());
    AdvanceSeconds(1);
    ASSERT_TRUE(ads().RewardedAvailable());

    ads().PlayRewarded(&hub(), true);
    Frames(1);
    ASSERT_NE(desktop->panel(), nullptr);
    // The placeholder covers the board: a card's place shows the panel's dark shade.
    const SDL_Color c = Shot("rewarded_stand_in.png", {400, 200});
    EXPECT_LT(c.r + c.g + c.b, 120) << int(c.r) << " " << int(c.g) << " " << int(c.b);
    EXPECT_EQ(ads().RewardsGranted(), 0) << "nothing before the video has run";
    AdvanceSeconds(1.6);
    EXPECT_EQ(desktop->panel(), nullptr);
    EXPECT_EQ(ads().RewardsGranted(), 1);
}

}  // namespace
