// The score computed from the move counters, its texts, the multiplier that decays after
// 5 s without a foundation move, and the fading congratulation text.
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/platform/time.h"
#include "engine/ui/image.h"
#include "table/game_manager_script.h"

namespace {
// The congratulation's plate: how far it reaches past the text on each side, and how dark it is.
constexpr float kCongratsPlateMargin = 60;
constexpr float kCongratsPlateOpacity = 0.85f;
}  // namespace

void GameManagerScript::IncreaseNumberOfMoves() {
    if (!makeCardsGoDirectlyHasBeenActivated && !playerHasWon && !playerHasLost) ++numberOfMoves;
}

void GameManagerScript::UpdateMovesTextUI() {
    if (movesTextUI) movesTextUI->text = std::to_string(numberOfMoves);
}

void GameManagerScript::CalculateScoreAndScoreDelta() {
    if (playerHasWon || playerHasLost) return;
    int next = numberOfOrdinaryCardsDiscovered * valueForOrdinaryCardsDiscovered +
               numberOfMagicCardsDiscovered * valueForMagicCardsDiscovered +
               numberOfOrdinaryCardsPutFromPiletoHP * valueForOrdinaryCardsPutFromPiletoHP +
               numberOfMagicCardsPutFromPiletoHP * valueForMagicCardsPutFromPiletoHP +
               numberOfOrdinaryCardsPutFromVPtoHP * valueForOrdinaryCardsPutFromVPtoHP +
               numberOfMagicCardsPutFromVPtoHP * valueForMagicCardsPutFromVPtoHP +
               numberOfOrdinaryCardsPutFromPileToVP * valueForOrdinaryCardsPutFromPileToVP +
               numberOfMagicCardsPutFromPileToVP * valueForMagicCardsPutFromPileToVP +
               numberOfOrdinaryCardsPutFromHPToVP * valueForOrdinaryCardsPutFromHPToVP +
               numberOfMagicCardsPutFromHPToVP * valueForMagicCardsPutFromHPToVP +
               numberOfHelpGiven * valueForHelpGiven + numberOfMagicHandGiven * valueForMagicHandGiven -
               scoreToWithdrawnAsCardsHaveBeenDraggedFromHP - numberOfCancel * valueForCancel;
    if (makeCardsGoDirectlyHasBeenActivated) {
        next += std::abs(TimeBonus());
        scoreDelta = next - scoreBeforeCardsAreGoingDirectlyToHP;
    } else {
        scoreDelta = next - score;
    }
    score = next;
}

void GameManagerScript::UpdateScoreDeltaTextUI(bool HPCardDroppedBackOnVP, int pointsWonWithThisCard) {
    std::string text;
    if (HPCardDroppedBackOnVP) text = "- " + std::to_string(std::abs(pointsWonWithThisCard));
    else if (scoreDelta >= 10000) text = "+ " + std::to_string(scoreDelta / 1000) + "K";
    else if (scoreDelta >= 1) text = "+ " + std::to_string(scoreDelta);
    else if (scoreDelta < 0) text = "- " + std::to_string(-static_cast<long long>(scoreDelta));
    if (scoreDeltaTextUI) scoreDeltaTextUI->text = text;
}

void GameManagerScript::UpdateScoreTextUI() {
    if (scoreTextUI) scoreTextUI->text = std::to_string(score);
    if (scoreMultiplierTextUI) scoreMultiplierTextUI->text = "x " + std::to_string(scoreMultiplier);
}

void GameManagerScript::DecreaseScoreMultiplier() { start_routine(DecreaseScoreMultiplierRoutine()); }

engine::Routine GameManagerScript::DecreaseScoreMultiplierRoutine() {
    // The newest instance wins: an older one sees the flag during this first frame and ends.
    thereIsANewDecreaseScoreMultiplierRoutineRunning = true;
    co_await engine::next_frame();
    thereIsANewDecreaseScoreMultiplierRoutineRunning = false;
    while (scoreMultiplier > 1) {
        timerScoreMultiplier = 0;
        while (timerScoreMultiplier < 5) {
            if (thereIsANewDecreaseScoreMultiplierRoutineRunning) co_return;
            timerScoreMultiplier += static_cast<float>(engine::Time::delta());
            co_await engine::next_frame();
        }
        if (scoreMultiplier != 1 && !makeCardsGoDirectlyHasBeenActivated) {
            congratsTextHasBeenDisplayedNotSoLongAgo = false;
            scoreMultiplier = 1;
            UpdateScoreTextUI();
        }
    }
}

void GameManagerScript::DisplayCongratulationText(std::string congratsSpecificText) {
    start_routine(DisplayCongratulationTextRoutine(std::move(congratsSpecificText)));
}

engine::Routine GameManagerScript::DisplayCongratulationTextRoutine(std::string congratsSpecificText) {
    thereIsANewDisplayCongratulationTextRoutineRunning = true;
    co_await engine::next_frame();
    thereIsANewDisplayCongratulationTextRoutineRunning = false;
    if (!congratsTextUI) co_return;
    congratsTextUI->text = congratsSpecificText;
    engine::Color color = congratsTextUI->color;
    // The plate behind the text, when the scene gives it one, fits the text and fades with it.
    engine::Object* holder = congratsTextUI->object().parent();
    engine::Image* plate = holder ? holder->get_component<engine::Image>() : nullptr;
    if (plate) holder->rect.size_delta.x = congratsTextUI->preferred_width() + 2 * kCongratsPlateMargin;
    auto fade = [&](float opacity) {
        color.a = opacity;
        congratsTextUI->color = color;
        if (plate) plate->color.a = opacity * kCongratsPlateOpacity;
    };
    float opacity = 0, t = 0;
    fade(opacity);
    while (t < 1.5f) {
        if (thereIsANewDisplayCongratulationTextRoutineRunning) co_return;
        const float dt = static_cast<float>(engine::Time::delta());
        t += dt;
        opacity += dt / 1.5f;
        fade(opacity);
        co_await engine::next_frame();
    }
    t = 0;
    while (t < 1.5f) {
        if (thereIsANewDisplayCongratulationTextRoutineRunning) co_return;
        const float dt = static_cast<float>(engine::Time::delta());
        t += dt;
        opacity -= dt / 1.5f;
        fade(opacity);
        co_await engine::next_frame();
    }
}
