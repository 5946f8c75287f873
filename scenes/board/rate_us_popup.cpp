// The rate-us prompt with its five stars, and the thank-you pop-up that follows a rating.
#include "progression/records_art.h"
#include "scenes/board/core_canvas.h"
#include "scenes/board/screen_parts.h"
#include "table/game_manager_script.h"

namespace {
constexpr int kStars = 5;
}  // namespace

void build_rate_us_popup(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    using screen_parts::CaptionButton;
    using ui::Label;

    records_art::generate();  // the unlit star, shared with the calendar (which sets starSprite)

    engine::Object* panel = screen_parts::MakePopUp(world, canvas, hub.RateUsPopUp, "RateUsPopUp", hub.RateUsPopUpBg,
                                                    "RateUsPopUpBg", {620, 560}, 205, "Rate The App\n", 143);
    const auto close = [&hub] { hub.ClickOnCloseRateUsPopUp(true); };
    screen_parts::CloseCross(world, panel, close);
    Label(world, panel, "Question", {0.5f, 0.5f}, {0, 90}, {540, 100}, "How much\ndo you like this game ?", 144,
          screen_parts::kBody);
    for (int i = 0; i < kStars; ++i) {
        engine::Object* star =
            ui::Rect(world, panel, "Star" + std::to_string(i + 1), {0.5f, 0.5f}, {-210.0f + 105.0f * i, -30}, {96, 96});
        ui::PictureButton(star, records_art::kStarUnlit, [&hub, i] { hub.UpdateRating(i + 1); });
        hub.rateUsStars.push_back(star->get_component<engine::Image>());
    }
    hub.rateBtn = CaptionButton(world, panel, "RateBtn", {0.5f, 0.5f}, {0, -180}, "Rate\n", 145, nullptr, {280, 84},
                                [&hub] { hub.ClickOnRateUsBtn(); });
    hub.rateBtn->set_active(false);
    hub.RegisterPopUp(hub.RateUsPopUp, hub.RateUsPopUpBg, close);

    engine::Object* tPanel =
        screen_parts::MakePopUp(world, canvas, hub.rateUsMiniPopUp, "rateUsMiniPopUp", hub.rateUsMiniPopUpBg,
                                "rateUsMiniPopUpBg", {580, 500}, 170, "Pause\n", 149);
    Label(world, tPanel, "Text", {0.5f, 0.5f}, {0, 60}, {520, 140}, "Thanks a lot\nfor rating\nQuillmere.", 150,
          screen_parts::kBody);
    hub.rateUsMiniPopUpNotice = Label(world, tPanel, "Notice", {0.5f, 0.5f}, {0, -62}, {520, 80}, "", ui::kNoLabel,
                                      {.size = 24, .color = screen_parts::kGold});
    const auto resume = [&hub] { hub.HideRateUsMiniPopUp(); };
    CaptionButton(world, tPanel, "ResumeBtn", {0.5f, 0.5f}, {0, -178}, "Resume\n", 151, nullptr, {280, 84}, resume);
    hub.RegisterPopUp(hub.rateUsMiniPopUp, hub.rateUsMiniPopUpBg, resume);
}
