// The end of a game: the won sequence that leads to the win screen, its achievement lines,
// stars and score count-up; the loss sequence, the daily challenge's time-out and the lose
// screen.
#include <cmath>
#include <string>

#include "core/core_board.h"
#include "core/store_keys.h"
#include "engine/platform/random.h"
#include "engine/platform/time.h"
#include "engine/storage/pref_store.h"
#include "localization/language_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"
#include "table/pile_manager_script.h"

namespace {

constexpr float kFlightSecondsPerCard = 0.2f;
constexpr double kLoseScreenDelaySeconds = 1.5;
constexpr float kScoreCountUpSeconds = 2.0f;

void SetText(engine::Text* t, std::string text) {
    if (t) t->text = std::move(text);
}

// The highest score threshold a score reaches, from 3000 up; empty below 3000.
std::string ScoreThreshold(int score) {
    static constexpr int kThresholds[] = {20000, 15000, 10000, 7500, 6000, 5000, 4000, 3000};
    for (int t : kThresholds)
        if (score >= t) return std::to_string(t);
    return {};
}

// The moves line's bound: the next multiple of 25 above the moves, from 100; empty from 225.
std::string MovesThreshold(int moves) {
    if (moves >= 225) return {};
    if (moves < 100) return "100";
    return std::to_string((moves / 25 + 1) * 25);
}

}  // namespace

engine::Routine GameManagerScript::DelayPlayerHasWon() {
    playerHasWon = true;
    // Race data element 1: the points a win of this game type earns.
    const int points = worldRankingDataInt.size() > 1 ? worldRankingDataInt[1] : 0;
    SetText(earnPointWinScreenText, "+ " + std::to_string(points));
    totalEarnPoints += points;
    engine::prefs().set_int(keys::kTotalEarnPoints, totalEarnPoints);

    if (engine::prefs().has(keys::kDailyChallengeGame)) {
        GetDateInfos();
        // A day outside the month marks nothing.
        if (dayDC >= 1 && dayDC <= static_cast<int>(daysWonDC.size())) daysWonDC[static_cast<std::size_t>(dayDC - 1)] = true;
        SaveDaysWonDC();
    }
    UpdateStatsInt();
    UpdateWorldRankingDataInt();
    SaveWorldRankingDataInJson();
    SaveStatsInJson();
    if (!adStatsHavebeenIncreased) {
        IncreaseAdStats(keys::kNumberOfGamesWonSinceTheInstal, 1);
        adStatsHavebeenIncreased = true;
    }
    IncreaseAdStatsTime();

    // Wait for the final flights, one per card sent home.
    const float flights = kFlightSecondsPerCard * static_cast<float>(numberOfCardsToGoDirectlyToHP);
    if (CoreStaticData::hasAnimation) {
        float elapsed = 0;
        while (elapsed < flights) {
            elapsed += static_cast<float>(engine::Time::delta());
            if (playerClickedOnSkipFinalAnimation) break;
            co_await engine::next_frame();
        }
    }
    // Nothing is left to skip once the win screen comes.
    if (skipFinalAnimationBtn) skipFinalAnimationBtn->set_active(false);
    PlayerHasWon();
    if (!CoreStaticData::hasAnimation || playerClickedOnSkipFinalAnimation) co_await engine::seconds(flights);
    if (pileManagerScript) pileManagerScript->SetPileSprite(pileManagerScript->pileIsReallyOutSprite);
}

void GameManagerScript::CalculateNumberOfStarsToShowAndEditWinScreenText() {
    int s = 1;
    const auto line = [this](int i, std::string text) {
        if (i >= 0 && i < static_cast<int>(winScreenText.size())) SetText(winScreenText[static_cast<std::size_t>(i)], std::move(text));
    };
    if (lgScript) {
        const LanguageScript& lg = *lgScript;
        const int r = engine::random().range(0, 7);
        switch (r) {
        case 0: line(0, "+ " + lg.Heart() + " : " + lg.WinningStreak()); break;
        case 1: line(0, "+ " + lg.Spade() + " : " + lg.WinningStreak()); break;
        case 2: line(0, "+ " + lg.Club() + " :" + lg.WinningStreak()); break;
        case 3: line(0, "+ " + lg.Diamond() + " : " + lg.WinningStreak()); break;
        default:
            if (numberOfMinutes <= 1) line(0, lg.LessThanMinute("2"));
            else if (numberOfMinutes == 2) line(0, lg.LessThanMinute("3"));
            else if (numberOfMinutes == 3) line(0, lg.LessThanMinute("4"));
            else line(0, lg.PatienceMode());
            break;
        }
        if (const std::string pts = ScoreThreshold(score); !pts.empty()) line(s++, lg.MoreThanPoints(pts));
        if (const std::string moves = MovesThreshold(numberOfMoves); !moves.empty()) line(s++, lg.LessThanMoves(moves));
        if (s <= 2 && (currentGameType == 1 || currentGameType == 3)) line(s++, lg.ThreeCardMode());
        if (engine::prefs().has(keys::kDailyChallengeGame)) line(0, lg.DailyChallengeWon());
    }
    numberOfStarToShow = s;
}

engine::Routine GameManagerScript::DisplayWinScore() {
    float amount = 0;
    while (amount < static_cast<float>(score)) {
        amount += static_cast<float>(score) / kScoreCountUpSeconds * static_cast<float>(engine::Time::delta());
        SetText(winScoreText, std::to_string(static_cast<long long>(std::floor(amount))));
        co_await engine::next_frame();
    }
    SetText(winScoreText, std::to_string(score));
}

engine::Routine GameManagerScript::DelayPlayerHasLost() {
    // The automatic finish always ends in a win.
    if (makeCardsGoDirectlyHasBeenActivated) co_return;
    if (!adStatsHavebeenIncreased) {
        IncreaseAdStats(keys::kNumberOfGamesLostSinceTheInstal, 1);
        adStatsHavebeenIncreased = true;
    }
    IncreaseAdStatsTime();
    playerHasLost = true;
    PlayerHasLost();
    PlaySound(loseSound, basicSoundVolume);
    co_await engine::seconds(kLoseScreenDelaySeconds);
    ShowLostPopUp();
}

void GameManagerScript::PlayerHasLost() {
    if (!statsHaveBeenIncrementedWithALoss) {
        UpdateStatsInt();
        UpdateWorldRankingDataInt();
        statsHaveBeenIncrementedWithALoss = true;
    }
    SaveWorldRankingDataInJson();
    SaveStatsInJson();
}

void GameManagerScript::PlayerHasLostDueToTime() {
    playerHasLost = true;
    SetText(timeTextUI, "0 : 00");
    SetText(timeTextDC, "0 : 00");
    if (lgScript) SetText(loseScreenBisText, lgScript->TimeIsOut());
    // Only the leaving buttons stay: closing would let a countdown at zero run on, and a
    // reshuffle cannot give back the time.
    if (loseScreenCloseBtn) loseScreenCloseBtn->set_active(false);
    if (magicHandBtn) magicHandBtn->set_active(false);
    // The retry, left alone, moves to the middle.
    if (loseScreenTryAgainBtn) loseScreenTryAgainBtn->rect.anchored_position.x = 0;
    loseScreenShowedItsBackdrop = true;
    start_routine(ShowPopUp(loseScreenBis, loseScreenBlackBg, true, true, false, false));
}

void GameManagerScript::ShowLostPopUp() {
    UdpateLoseScreenText();
    loseScreenShowedItsBackdrop = false;
    start_routine(ShowPopUp(loseScreenBis, loseScreenBlackBg, false, false, false, false));
}

void GameManagerScript::UdpateLoseScreenText() {
    UpdateNotVisibleCurrentVPDetails();
    if (!lgScript) return;
    const int n = static_cast<int>(notVisibleCurrentVPDetails.size());
    if (n == 0) SetText(loseScreenBisText, lgScript->Draw3());
    else if (n == 1) SetText(loseScreenBisText, lgScript->CloseOne());
    else if (n <= 9) SetText(loseScreenBisText, lgScript->CloseMany(n));
    else SetText(loseScreenBisText, lgScript->NoMoves());
}

void GameManagerScript::ClickCloseButtonLoseScreen(bool withSound) {
    if (coreBoardScript) coreBoardScript->gamePaused = false;
    if (withSound) PlaySound(closeSound, basicSoundVolume);
    start_routine(HidePopUp(loseScreenBis, loseScreenBlackBg, loseScreenShowedItsBackdrop));
    loseScreenShowedItsBackdrop = false;
}
