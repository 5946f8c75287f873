// The rate-us prompt with its five stars, and the thank-you pop-up that follows a rating.
#include "scenes/board/core_canvas.h"
#include "scenes/board/popup_parts.h"
#include "table/game_manager_script.h"

namespace {
constexpr int kStars = 5;
}  // namespace

void build_rate_us_popup(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    using popup_parts::CaptionButton;
    using ui::Label;

    hub.starSprite = {engine::sprites().get(core_art::kStar), engine::sprites().get(core_art::kStarUnlit)};

    engine::Object* panel = popup_parts::MakePopUp(world, canvas, hub.RateUsPopUp, "RateUsPopUp", hub.RateUsPopUpBg,
                                                   "RateUsPopUpBg", {620, 560}, 205, "Rate The App\n", 143);
    const auto close = [&hub] { hub.ClickOnCloseRateUsPopUp(true); };
    popup_parts::CloseCross(world, panel, close);
    Label(world, panel, "Question", {0.5f, 0.5f}, {0, 90}, {540, 100}, "How much\ndo you like this game ?", 144,
          popup_parts::kBody);
    for (int i = 0; i < kStars; ++i) {
        engine::Object* star = ui::Rect(world, panel, "Star" + std::to_string(i + 1), {0.5f, 0.5f},
                                        {-210.0f + 105.0f * i, -30}, {96, 96});
        ui::PictureButton(star, core_art::kStarUnlit, [&hub, i] { hub.UpdateRating(i + 1); });
        hub.rateUsStars.push_back(star->get_component<engine::Image>());
    }
    hub.rateBtn = CaptionButton(world, panel, "RateBtn", {0.5f, 0.5f}, {0, -180}, "Rate\n", 145, nullptr,
                                [&hub] { hub.ClickOnRateUsBtn(); }, {280, 84});
    hub.rateBtn->set_active(false);
    hub.RegisterPopUp(hub.RateUsPopUp, hub.RateUsPopUpBg, close);

    engine::Object* tPanel = popup_parts::MakePopUp(world, canvas, hub.rateUsMiniPopUp, "rateUsMiniPopUp",
                                                    hub.rateUsMiniPopUpBg, "rateUsMiniPopUpBg", {580, 500}, 170,
                                                    "Pause\n", 149);
    Label(world, tPanel, "Text", {0.5f, 0.5f}, {0, 60}, {520, 140}, "Thanks a lot\nfor rating\nQuillmere.", 150,
          popup_parts::kBody);
    hub.rateUsMiniPopUpNotice = Label(world, tPanel, "Notice", {0.5f, 0.5f}, {0, -62}, {520, 80}, "", ui::kNoLabel,
                                      {.size = 24, .color = popup_parts::kGold});
    const auto resume = [&hub] { hub.HideRateUsMiniPopUp(); };
    CaptionButton(world, tPanel, "ResumeBtn", {0.5f, 0.5f}, {0, -178}, "Resume\n", 151, nullptr, resume, {280, 84});
    hub.RegisterPopUp(hub.rateUsMiniPopUp, hub.rateUsMiniPopUpBg, resume);
}
