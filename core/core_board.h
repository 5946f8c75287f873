#pragma once
// The board overlay on "CoreCanvas": the pause flag, the options panel's slides, the win
// stars and the fireworks.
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
    engine::Routine HidePauseMenu();
    engine::Routine FadeIn(float seconds, engine::Image* img);
    engine::Routine StarAuraExpand(float seconds, engine::Object* aura);
    void PlaySound(const std::string& sound);

    // The running slide-out and its tweens, stopped when the panel is reopened meanwhile.
    engine::RoutineHandle hideRoutine_, hideFade_, hideMove_;
    bool hideHoldsFlag_ = false;  // the slide-out has taken movingAnimation
};
