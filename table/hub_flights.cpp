// Card flights, the hint shake, the refusal wobble, column re-spacing and the board's sound call.
#include "engine/platform/time.h"
#include "table/card_manager_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"
#include "table/pile_manager_script.h"

namespace {
float FrameTime() { return static_cast<float>(engine::Time::delta()); }
}  // namespace

engine::Routine GameManagerScript::MoveInput(engine::Object* card, float x, float y, float z, engine::AnimationCurveFn ac,
                                             bool isEnd, int rank, bool isMoveAtTheVeryStart) {
    // Registered while it runs, so that a change of layout can send it to the card's new place.
    const RegisteredAnimation<RunningAnimations::Flight> me(runningAnimations.flights, {card, {x, y, z}});
    if (isEnd) {
        // Serialised flights take turns.
        while (cardisGoingDirectlyToHP) co_await engine::next_frame();
        cardisGoingDirectlyToHP = true;
    }
    anAnimationIsRunning = true;
    moveInputAnimationIsRunninng = true;
    me->retargeted = false;  // a new target given while waiting counts from here
    engine::Vec3 start = card->transform.position();
    // In front of the table's cards (z 0 to -51), behind dragged ones (-62 and beyond).
    const engine::Vec3 lift{0, 0, -50.0f - static_cast<float>(rank)};
    float duration = isMoveAtTheVeryStart ? 0.1f : 0.2f;
    if (makeCardsGoDirectlyHasBeenActivated) PlaySound(moveCardToHPSound, basicSoundVolume);
    float t = 0;
    while (t < duration) {
        if (me->retargeted) {
            // The layout changed under the flight: the rest of it goes from here to the new place.
            me->retargeted = false;
            start = card->transform.position() - lift;
            duration -= t;
            t = 0;
        }
        card->transform.set_position(start + (me->target - start) * engine::evaluate(ac, t / duration) + lift);
        t += FrameTime();
        co_await engine::next_frame();
    }
    anAnimationIsRunning = false;
    moveInputAnimationIsRunninng = false;
    cardisGoingDirectlyToHP = false;
    card->transform.set_position(me->target);
}

engine::Routine GameManagerScript::ShakeInput(engine::Transform* trans) {
    if (tiltInputAnimationIsRunninng || moveInputAnimationIsRunninng || shuffleInputAnimationIsRunninng ||
        checkForLostThroughToDoOnHelpButtonIsBeingRun)
        co_return;
    CardManagerScript* shakingCard = nullptr;
    PileManagerScript* shakingPile = nullptr;
    for (CardManagerScript* c : cardRefScripts)
        if (c && &c->object().transform == trans) shakingCard = c;
    if (pileRef && &pileRef->transform == trans) shakingPile = pileRef->get_component<PileManagerScript>();
    auto mark = [&](bool on) {
        if (shakingCard) shakingCard->cardIsShaking = on;
        if (shakingPile) shakingPile->pileIsShaking = on;
    };

    shakeInputAnimationIsRunning = true;
    const float startRotation = trans->local_rotation;
    mark(true);
    float t = 0;
    while (t < 0.5f) {
        if (playerIsClickingOnAShakingCardorPile) {
            playerIsClickingOnAShakingCardorPile = false;
            break;
        }
        t += FrameTime();
        trans->local_rotation = startRotation + engine::evaluate(shakeCurve, t / 0.5f) * 10.0f;
        co_await engine::next_frame();
    }
    mark(false);
    trans->local_rotation = startRotation;
    shakeInputAnimationIsRunning = false;
}

engine::Routine GameManagerScript::TiltInput(engine::Transform* trans) {
    if (anAnimationIsRunning) co_return;
    tiltInputAnimationIsRunninng = true;
    anAnimationIsRunning = true;
    // Registered while it runs, so that a change of layout moves the place it returns to.
    engine::Object* card = nullptr;
    for (engine::Object* o : cardRef)
        if (o && &o->transform == trans) card = o;
    const RegisteredAnimation<RunningAnimations::Wobble> me(runningAnimations.wobbles, {card, trans->position()});
    PlaySound(tiltSound, basicSoundVolume);
    float t = 0;
    while (t < 0.3f) {
        t += FrameTime();
        trans->set_position(me->start + engine::Vec3{engine::evaluate(shakeCurve, t / 0.3f) * 0.1f, 0, 0});
        co_await engine::next_frame();
    }
    anAnimationIsRunning = false;
    tiltInputAnimationIsRunninng = false;
    trans->set_position(me->start);
}

engine::Routine GameManagerScript::CalculateNewInterspaceAndReplaceCardAccordingToNewCardInterspaceInAVP() {
    while (anAnimationIsRunning) co_await engine::next_frame();
    CalculateAdjustedCardInterspaceY();
    ReplaceCardAccordingToNewCardInterspaceInAVP();
}

void GameManagerScript::PlaySound(const engine::AudioClipRef& sound, float soundVolume) {
    if (!CoreStaticData::hasSound || !audio || !sound) return;
    audio->play_one_shot(sound, soundVolume);
}
