#pragma once
// The board overlay on "CoreCanvas": the pause flag, the options panel's slides, the win
// stars and the fireworks.
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/ui/animation_curve.h"
#include "engine/ui/image.h"

class CoreBoard : public engine::Component {
public:
    // Pauses the board and slides the options panel in.
    void PauseGame();
    // Optionally plays "close", unpauses the board and slides the options panel out.
    void ClosePauseMenu(bool withSound);
    // The win stars for the first `stars` stars of winStars; the caller starts it.
    engine::Routine DisplayStars(int stars);
    // Four seconds of fireworks over the overlay.
    void FireWorks();

    bool gamePaused = false;
    bool movingAnimation = false;  // an options panel slide is running

    engine::AnimationCurveFn MoveWithBounce;
    engine::AnimationCurveFn LeaveWithBounce;
    engine::AnimationCurveFn StarWinSmash;

    std::vector<engine::Object*> winStars;  // the win screen's stars (scene)
    engine::Template bigShinyStar;          // laid over each played star (scene)
    engine::Object* pauseContainer = nullptr;
    engine::Object* pauseBG = nullptr;
    engine::Object* pauseBody = nullptr;
    engine::Template emitterTemplate;  // carries a ParticleUI (scene)

private:
    engine::Routine DisplayPauseMenu();
    // A slide-out of the options panel and its tweens; every one still running is stopped when
    // the panel is reopened meanwhile (a double tap on close starts two).
    struct SlideOut {
        engine::RoutineHandle routine, fade, move;
        bool holdsFlag = false;  // it has taken movingAnimation
    };
    engine::Routine HidePauseMenu(std::shared_ptr<SlideOut> slide);
    engine::Routine FadeIn(float seconds, engine::Image* img);
    engine::Routine StarAuraExpand(float seconds, engine::Object* aura);
    void PlaySound(const std::string& sound);

    std::vector<std::shared_ptr<SlideOut>> slideOuts_;
};
