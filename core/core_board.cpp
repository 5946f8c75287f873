/*
 * Runs the board overlay's timed effects as routines. The options panel's slides share
 * movingAnimation: a slide-out waits until the flag is free and then holds it for 0.7 seconds,
 * while PauseGame stops the slide-outs still running before it starts a slide-in. DisplayStars
 * pulses the stars one after another and leaves fades and auras to routines of their own. Panel
 * parts, stars and templates may be null, and the effect goes on without them.
 */
#include "core/core_board.h"

#include <algorithm>

#include "core/core_pause_menu.h"
#include "core/core_sound_manager.h"
#include "core/core_static_move.h"
#include "core/effects/shiny_star.h"
#include "core/particle_ui.h"
#include "core/ui_copy.h"
#include "engine/platform/time.h"

void CoreBoard::PauseGame() {
    gamePaused = true;
    if (auto* menu = object().get_component<CorePauseMenu>()) menu->BuildTargetPauseMenu();
    // Slide-outs still under way would hide the panel under this slide-in: they all give way.
    for (const std::shared_ptr<SlideOut>& slide : slideOuts_) {
        if (!slide->routine.running()) continue;
        // The tweens are routines of their own, so stopping the slide-out alone would leave them
        // moving and fading the panel.
        slide->routine.stop();
        slide->fade.stop();
        slide->move.stop();
        // A stopped slide-out never reaches the line that clears the flag, so it is cleared here.
        // One that was still waiting has not taken it and must leave it to its holder.
        if (slide->holdsFlag) movingAnimation = false;
    }
    slideOuts_.clear();
    start_routine(DisplayPauseMenu());
}

engine::Routine CoreBoard::DisplayPauseMenu() {
    co_await engine::next_frame();
    movingAnimation = true;
    if (pauseContainer) pauseContainer->set_active(true);
    if (pauseBG) start_routine(CoreStaticMove::ChangeObjectOpacity(pauseBG, true, 0.6f, 0.7f));
    if (pauseBody) {
        // Puts the panel back on the right, since a slide-out takes it to -800 on the left.
        pauseBody->rect.anchored_position = {800, 0};
        start_routine(CoreStaticMove::MoveObjectFromAToB(pauseBody, {0, 0}, MoveWithBounce, 0.4f));
    }
    // Lasts as long as the fade, the longer of the two tweens, so the flag covers both.
    co_await engine::seconds(0.7);
    movingAnimation = false;
}

void CoreBoard::ClosePauseMenu(bool withSound) {
    if (withSound) PlaySound("close");
    gamePaused = false;
    // Drops finished slide-outs, so the list does not grow with each close.
    std::erase_if(slideOuts_, [](const std::shared_ptr<SlideOut>& s) { return !s->routine.running(); });
    auto slide = std::make_shared<SlideOut>();
    slideOuts_.push_back(slide);
    slide->routine = start_routine(HidePauseMenu(slide));
}

// The record is taken by value as a shared pointer, so it outlives its removal from slideOuts_
// while this routine still uses it.
engine::Routine CoreBoard::HidePauseMenu(std::shared_ptr<SlideOut> slide) {
    while (movingAnimation) co_await engine::end_of_frame();
    // No wait lies between the test and this line, so of two waiting slide-outs the second finds
    // the flag taken and waits on.
    movingAnimation = true;
    slide->holdsFlag = true;
    if (pauseBG) slide->fade = start_routine(CoreStaticMove::ChangeObjectOpacity(pauseBG, false, 0.0f, 0.7f));
    if (pauseBody)
        slide->move = start_routine(CoreStaticMove::MoveObjectFromAToB(pauseBody, {-800, 0}, LeaveWithBounce, 0.4f));
    co_await engine::seconds(0.7);
    if (pauseContainer) pauseContainer->set_active(false);
    movingAnimation = false;
    slide->holdsFlag = false;
}

engine::Routine CoreBoard::DisplayStars(int stars) {
    // The win screen holds three stars; more than it holds are not played.
    const int count = std::clamp(stars, 0, static_cast<int>(winStars.size()));
    engine::World& w = object().world();
    for (int i = 0; i < count; ++i) {
        engine::Object* star = winStars[static_cast<std::size_t>(i)];
        if (!star) continue;

        // Aura: a copy of the star, centred on it.
        const engine::Vec2 starSize = star->rect.size();
        engine::Object* aura = CopyUiObject(*star, star);
        // With both anchors on one point, size_delta is the whole size, so the copy matches the
        // star however the star itself is anchored.
        aura->rect.anchor_min = aura->rect.anchor_max = aura->rect.pivot = {0.5f, 0.5f};
        aura->rect.anchored_position = {0, 0};
        aura->rect.size_delta = starSize;
        aura->rect.local_rotation = 0;

        // Shiny star over it.
        engine::Object* shiny = bigShinyStar ? w.instantiate(bigShinyStar, star) : nullptr;
        if (shiny) {
            shiny->rect.local_scale = {1, 1};
            shiny->rect.anchored_position = {0, 0};
            shiny->rect.local_rotation = 0;
            // Each star's shine sweeps a little sooner than the one before it.
            if (auto* sweep = shiny->get_component<ShinyStar>()) sweep->delay = 2 - 0.3f * static_cast<float>(i);
            if (auto* img = shiny->get_component<engine::Image>()) start_routine(FadeIn(0.2f, img));
            shiny->rect.size_delta = {200, 200};
        }

        // Pulse, with one burst of golden particles late in it.
        float t = 0;
        bool burst = false;
        while (t < 0.5f) {
            // Time advances before it is used, so the last pass can hand the curve a value a
            // little above 1.
            t += static_cast<float>(engine::Time::delta());
            if (shiny) {
                // A curve value of 0 gives a side of 200, 0.5 gives 170 and 1 gives 140.
                const float side = 200 - 60 * engine::evaluate(StarWinSmash, t / 0.5f);
                shiny->rect.size_delta = {side, side};
            }
            // Several frames pass 0.4, hence the flag. A long frame that jumps from 0.3 to 0.6
            // still bursts, because the test follows the advance.
            if (!burst && t > 0.4f) {
                burst = true;
                if (emitterTemplate) {
                    if (engine::Object* em = w.instantiate(emitterTemplate, star)) {
                        em->rect.anchored_position = {0, 0};
                        if (auto* ps = em->get_component<ParticleUI>()) ps->StarsBurstEmitter(3, 30);
                    }
                }
            }
            co_await engine::next_frame();
        }
        // Not awaited, so the next star starts its pulse while this aura is still spreading.
        start_routine(StarAuraExpand(0.5f, aura));
    }
}

engine::Routine CoreBoard::FadeIn(float seconds, engine::Image* img) {
    engine::Color c = img->color;
    c.a = 0;
    img->color = c;
    float t = 0;
    while (t < seconds) {
        t += static_cast<float>(engine::Time::delta());
        c.a = engine::evaluate(StarWinSmash, t / seconds);
        img->color = c;
        co_await engine::next_frame();
    }
    // Ends at full opacity whatever value the curve gave last.
    c.a = 1;
    img->color = c;
}

engine::Routine CoreBoard::StarAuraExpand(float seconds, engine::Object* aura) {
    auto* img = aura->get_component<engine::Image>();
    engine::Color c = img ? img->color : engine::Color{};
    float t = 0;
    while (t < seconds) {
        t += static_cast<float>(engine::Time::delta());
        // Runs from 1 down to 0 or slightly below, so the aura fades while the curve is read
        // backwards for its scale.
        const float u = 1 - t / seconds;
        if (img) {
            c.a = u;
            img->color = c;
        }
        const float s = 2 - engine::evaluate(StarWinSmash, u);
        aura->rect.local_scale = {s, s};
        co_await engine::next_frame();
    }
    // Each played star gets a fresh copy, which would otherwise stay on it, invisible.
    aura->world().destroy(aura);
}

void CoreBoard::FireWorks() {
    if (!emitterTemplate) return;
    engine::Object* em = object().world().instantiate(emitterTemplate, &object());
    if (!em) return;
    if (auto* ps = em->get_component<ParticleUI>()) start_routine(ps->BurstEmitter(2, 30, 4));
}

void CoreBoard::PlaySound(const std::string& sound) {
    if (auto* sm = CoreSoundManager::Instance()) sm->PlaySound(sound);
}
