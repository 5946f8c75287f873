// The statistics: ten lists per game type kept in the document "statsjson", the outcome of
// each game, and the statistics screen with its four pages and its reset.
#include <array>
#include <string>
#include <vector>

#include "core/core_board.h"
#include "core/store_keys.h"
#include "engine/platform/json.h"
#include "engine/storage/pref_store.h"
#include "localization/language_script.h"
#include "progression/records_values.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace {

constexpr int kGameTypes = 4;

// Pairs a stored name with a pointer to the hub's member, so one loop can size, zero, load or save
// every list. A row added to kStatsLists takes part in all of these loops.
struct StatsList {
    const char* name;
    std::vector<int> GameManagerScript::*list;
};

// The document's members, in their stored order.
constexpr std::array<StatsList, 10> kStatsLists = {{
    {"statsBestScoreInt", &GameManagerScript::statsBestScoreInt},
    {"statsWonGamesInt", &GameManagerScript::statsWonGamesInt},
    {"statsLostGamesInt", &GameManagerScript::statsLostGamesInt},
    {"statsBestTimeInt", &GameManagerScript::statsBestTimeInt},
    {"statsAverageTimeInt", &GameManagerScript::statsAverageTimeInt},
    {"statsAverageNbMoveInt", &GameManagerScript::statsAverageNbMoveInt},
    {"statsGamesWonSuccessivelyInt", &GameManagerScript::statsGamesWonSuccessivelyInt},
    {"statsMinimumNbMoveInt", &GameManagerScript::statsMinimumNbMoveInt},
    {"statsTotalNbMoveWonGamesInt", &GameManagerScript::statsTotalNbMoveWonGamesInt},
    {"statsTotalNbOfSecondsWonGamesInt", &GameManagerScript::statsTotalNbOfSecondsWonGamesInt},
}};
// Appended after the ten; a document written before it has no such member.
constexpr const char* kTimedWonGamesMember = "statsTimedWonGamesInt";

// Every list with four elements, whatever it held.
void SizeStatsLists(GameManagerScript& hub) {
    // resize keeps what is there: {5, 2} becomes {5, 2, 0, 0}, and elements past the fourth are
    // dropped. The indexed reads and writes elsewhere rely on this having run.
    for (const StatsList& l : kStatsLists) (hub.*l.list).resize(kGameTypes, 0);
    hub.statisticsState.timedWonGames.resize(kGameTypes, 0);
}

// Needs t in 0..3 and lists already sized; callers check both. The timed wins are cleared with the
// totals they divide, or the next average time would be too low.
void ZeroStatsOfGameType(GameManagerScript& hub, int t) {
    for (const StatsList& l : kStatsLists) (hub.*l.list)[t] = 0;
    hub.statisticsState.timedWonGames[t] = 0;
}

// Keeps the page's arrows and dots in step with panelStatsPosition.
void ShowStatsPageControls(GameManagerScript& hub) {
    // Page 0 has no left arrow and page 3 no right one. The arrow handlers adjust only the arrow
    // that changes, so each opening of the screen must start from this full setting.
    if (hub.arrowLeftStats) hub.arrowLeftStats->set_active(hub.panelStatsPosition > 0);
    if (hub.arrowRightStats) hub.arrowRightStats->set_active(hub.panelStatsPosition < kGameTypes - 1);
    hub.ColorPoints(kGameTypes, hub.statsPoint, hub.panelStatsPosition);
}

std::string CountWithShare(int count, int percent) {
    // A count of zero gets a fixed text, so the percentage passed in is not used for it.
    if (count <= 0) return "0 (0%)";
    return std::to_string(count) + " (" + std::to_string(percent) + "%)";
}

void SetText(engine::Text* t, std::string value) {
    if (t) t->text = std::move(value);
}

}  // namespace

void GameManagerScript::UpdateCurrentGameType() {
    // Bit-like numbering: winnable deals give 0 or 1, other deals 2 or 3, and ThreeCardsWithdrawn
    // picks the higher of each pair. The number indexes the statistics lists and the page titles.
    if (CoreStaticData::gameWinable) currentGameType = CoreStaticData::ThreeCardsWithdrawn ? 1 : 0;
    else currentGameType = CoreStaticData::ThreeCardsWithdrawn ? 3 : 2;
}

// Meant for one call per board, since each helper appends. The titles go first but nothing here
// depends on that order.
void GameManagerScript::CreateStatsIntAndString() {
    CreateStatsHeaderString();
    for (const StatsList& l : kStatsLists) CreateStatsInt(this->*l.list);
    CreateStatsInt(statisticsState.timedWonGames);
    CreateStatsInt(worldRankingDataInt);
}

void GameManagerScript::CreateStatsHeaderString() {
    // Without a language script the titles stay empty; UpdateStatsText checks the size before it
    // reads one.
    if (!lgScript) return;
    statsHeaderString.push_back(lgScript->GameType1());
    statsHeaderString.push_back(lgScript->GameType2());
    statsHeaderString.push_back(lgScript->GameType3());
    statsHeaderString.push_back(lgScript->GameType4());
}

// Appends four zeros instead of replacing, so a second call on the same list would leave eight
// elements. SizeStatsLists would cut the statistics lists back, but it does not cover
// worldRankingDataInt.
void GameManagerScript::CreateStatsInt(std::vector<int>& list) { list.insert(list.end(), kGameTypes, 0); }

void GameManagerScript::GetBackStatsFromJson() {
    // Outside data: anything unreadable counts as 0, and a count never falls below 0.
    const engine::Json doc = engine::parse_json(engine::prefs().get_string(keys::kStatsJson));
    // Sized before the loops below write by index.
    SizeStatsLists(*this);
    for (const StatsList& l : kStatsLists) {
        // Lists are looked up by name, so the order of members in the document does not matter
        // when loading.
        const engine::Json& values = engine::member(doc, l.name);
        for (int t = 0; t < kGameTypes; ++t) (this->*l.list)[t] = records::StoredCount(values, t);
    }
    // Without a stored count of timed wins every win counts, as the average was worked out before.
    const engine::Json& timed = engine::member(doc, kTimedWonGamesMember);
    for (int t = 0; t < kGameTypes; ++t) {
        // The default of -1 tells a missing value from a stored 0. With 7 wins, a stored 0 stays
        // 0, while a missing value becomes 7; this is why statsWonGamesInt has to be loaded first.
        const int stored = engine::to_int(engine::element(timed, t), -1);
        statisticsState.timedWonGames[t] = stored >= 0 ? stored : statsWonGamesInt[t];
    }
}

void GameManagerScript::SaveStatsInJson() {
    // Sizing first guarantees four readable elements, even if a list was never filled.
    SizeStatsLists(*this);
    engine::Json doc = engine::Json::object();
    // Each pass adds one game type's value to every member, so element t of each stored array
    // belongs to game type t, as the loading code expects.
    for (int t = 0; t < kGameTypes; ++t) {
        for (const StatsList& l : kStatsLists) doc[l.name].push_back((this->*l.list)[t]);
        doc[kTimedWonGamesMember].push_back(statisticsState.timedWonGames[t]);
    }
    engine::prefs().set_string(keys::kStatsJson, engine::dump_json(doc));
}

void GameManagerScript::GetInitialSizePercetangeBar() {
    if (percentageBarWonGames) {
        // The scene width is kept before any page is shown, because UpdateStatsText hands it to
        // ShowPercentageBar as the reference size. Reading it later could pick up a width already
        // changed for a percentage.
        initialSizePercentageBarWonGames = percentageBarWonGames->rect.size_delta.x;
        percentageBarWonGames->set_active(false);
    }
    if (percentageBarLostGames) {
        initialSizePercentageBarLostGames = percentageBarLostGames->rect.size_delta.x;
        percentageBarLostGames->set_active(false);
    }
}

void GameManagerScript::UpdateStatsInt() {
    const int t = currentGameType;
    // The game type is used as an index throughout, so an unknown one leaves the statistics
    // untouched.
    if (t < 0 || t >= kGameTypes) return;
    SizeStatsLists(*this);
    if (playerHasWon) {
        // The win is counted before the averages below, which divide by the new count.
        statsWonGamesInt[t] = records::AddCapped(statsWonGamesInt[t], 1);
        statsGamesWonSuccessivelyInt[t] = records::AddCapped(statsGamesWonSuccessivelyInt[t], 1);
    }
    if (playerHasLost) {
        statsLostGamesInt[t] = records::AddCapped(statsLostGamesInt[t], 1);
        // A loss ends the winning streak; a game with neither flag set leaves it alone.
        statsGamesWonSuccessivelyInt[t] = 0;
    }
    // Best values, totals and averages are taken from won games only.
    if (!playerHasWon) return;

    if (statsBestScoreInt[t] < score) statsBestScoreInt[t] = score;
    const int m = numberOfMoves;
    // 0 stands for "no value yet", so the first win replaces it; afterwards only a smaller number
    // does.
    if (statsMinimumNbMoveInt[t] == 0 || m < statsMinimumNbMoveInt[t]) statsMinimumNbMoveInt[t] = m;
    statsTotalNbMoveWonGamesInt[t] = records::AddCapped(statsTotalNbMoveWonGamesInt[t], m);
    // The average is rebuilt from the total and rounded down: 300 moves over 2 wins plus 121 more
    // gives 421 / 3 = 140.
    statsAverageNbMoveInt[t] = statsTotalNbMoveWonGamesInt[t] / std::max(statsWonGamesInt[t], 1);

    // A daily challenge's clock is a countdown: its time says nothing about the player's pace.
    if (engine::prefs().has(keys::kDailyChallengeGame)) return;
    // 3 minutes and 25 seconds become 205 seconds, the unit of all stored times.
    const int s = numberOfMinutes * 60 + numberOfSeconds;
    if (statsBestTimeInt[t] == 0 || s < statsBestTimeInt[t]) statsBestTimeInt[t] = s;
    statsTotalNbOfSecondsWonGamesInt[t] = records::AddCapped(statsTotalNbOfSecondsWonGamesInt[t], s);
    // A reference, so the increment lands in the stored count and comes before the division. With
    // 5 wins of which 4 were timed, 600 seconds give an average of 150, not 120.
    int& timed = statisticsState.timedWonGames[t];
    timed = records::AddCapped(timed, 1);
    statsAverageTimeInt[t] = statsTotalNbOfSecondsWonGamesInt[t] / timed;
}

void GameManagerScript::ClickOnMyStatsButton() {
    PlaySound(openSound, basicSoundVolume);
    // The titles are rebuilt on each opening so that they follow a change of language; this must
    // precede UpdateStatsText, which shows one of them.
    EditStatsHeaderStringLanguage();
    UpdateStatsText();
    ShowStatsPageControls(*this);
    // Read before the pop-up starts; closing the screen puts this value back.
    statisticsState.openedOverAPausedBoard = BoardIsPaused();
    start_routine(ShowPopUp(statsScreen, statsScreenBlackBg, true, true, false, false));
}

void GameManagerScript::EditStatsHeaderStringLanguage() {
    // CreateStatsHeaderString appends, so without the clear the old titles would stay in front and
    // still be the ones shown.
    statsHeaderString.clear();
    CreateStatsHeaderString();
}

void GameManagerScript::UpdateStatsText() {
    // An existing document overwrites the lists in memory, so changes not yet saved are lost here.
    // Without a document the current lists are written out as the first one. Both branches size
    // the lists for the reads below.
    if (engine::prefs().has(keys::kStatsJson)) GetBackStatsFromJson();
    else SaveStatsInJson();
    if (panelStatsPosition < 0 || panelStatsPosition >= kGameTypes) panelStatsPosition = 0;
    const int p = panelStatsPosition;

    const int won = statsWonGamesInt[p], lost = statsLostGamesInt[p];
    // With 3 won and 1 lost, n is 4 and the shares are 75 and 25. When n is 0 the "not played yet"
    // object appears instead of being hidden.
    const int n = records::AddCapped(won, lost);
    if (haveNotPlayedThisGameModeYet) haveNotPlayedThisGameModeYet->set_active(n == 0);
    const int pw = records::PercentOf(won, n), pl = records::PercentOf(lost, n);
    records::ShowPercentageBar(percentageBarWonGames, pw, initialSizePercentageBarWonGames);
    records::ShowPercentageBar(percentageBarLostGames, pl, initialSizePercentageBarLostGames);

    SetText(statsWonGamesText, CountWithShare(won, pw));
    SetText(statsLostGamesText, CountWithShare(lost, pl));
    SetText(statsBestTimeText, records::MinutesSecondsText(statsBestTimeInt[p]));
    SetText(statsAverageTimeText, records::MinutesSecondsText(statsAverageTimeInt[p]));
    // The title is skipped if the titles were never created for want of a language script.
    if (p < static_cast<int>(statsHeaderString.size())) SetText(statsHeaderText, statsHeaderString[p]);
    SetText(statsBestScoreText, std::to_string(statsBestScoreInt[p]));
    SetText(statsAverageNbMoveText, std::to_string(statsAverageNbMoveInt[p]));
    SetText(statsGamesWonSuccessivelyText, std::to_string(statsGamesWonSuccessivelyInt[p]));
    SetText(statsMinimumNbMoveText, std::to_string(statsMinimumNbMoveInt[p]));
}

void GameManagerScript::ClickOnArrowRightStats() {
    // The page stops at 3 instead of wrapping round. As it moves one step at a time, reaching 3 is
    // the only step that hides the right arrow, and reaching 1 the one that brings back the left
    // arrow.
    if (panelStatsPosition < kGameTypes - 1) ++panelStatsPosition;
    if (panelStatsPosition == 3 && arrowRightStats) arrowRightStats->set_active(false);
    if (panelStatsPosition == 1 && arrowLeftStats) arrowLeftStats->set_active(true);
    UpdateStatsText();
    ColorPoints(kGameTypes, statsPoint, panelStatsPosition);
}

void GameManagerScript::ClickOnArrowLeftStats() {
    // Mirror of the right arrow: the page stops at 0, and only arriving at 0 or 2 changes an
    // arrow.
    if (panelStatsPosition > 0) --panelStatsPosition;
    if (panelStatsPosition == 0 && arrowLeftStats) arrowLeftStats->set_active(false);
    if (panelStatsPosition == 2 && arrowRightStats) arrowRightStats->set_active(true);
    UpdateStatsText();
    ColorPoints(kGameTypes, statsPoint, panelStatsPosition);
}

void GameManagerScript::ClickOnCloseButtonStatsScreen() {
    PlaySound(closeSound, basicSoundVolume);
    start_routine(HidePopUp(statsScreen, statsScreenBlackBg, true));
    // Back to the board as it was: paused under the new-game screen, playable after a start-up request.
    if (coreBoardScript) coreBoardScript->gamePaused = statisticsState.openedOverAPausedBoard;
}

void GameManagerScript::ClickOnReinitiateStatsMenuPauseBtn(bool allstats) {
    // The choice waits here until the question is confirmed. Cancelling leaves it set, which does
    // no harm because each opening writes it again.
    allStatsShouldBeErased = allstats;
    PlaySound(openSound, basicSoundVolume);
    if (coreBoardScript) coreBoardScript->gamePaused = true;
    if (reinitiateStatsPopUpText && lgScript) reinitiateStatsPopUpText->text = lgScript->Reinit();
    start_routine(ShowPopUp(ReinitiateStatsPopUp, ReinitiateStatsPopUpBg, true, true, false, false));
}

void GameManagerScript::ClickOnReintiateStatsBtn() {
    SizeStatsLists(*this);
    if (allStatsShouldBeErased) {
        // Erases all four game types; the other branch clears the page shown and saves the
        // remaining three as they are.
        for (int t = 0; t < kGameTypes; ++t) ZeroStatsOfGameType(*this, t);
        SaveStatsInJson();
        allStatsShouldBeErased = false;
    } else {
        if (panelStatsPosition >= 0 && panelStatsPosition < kGameTypes) ZeroStatsOfGameType(*this, panelStatsPosition);
        // The save has to come before UpdateStatsText below, which reloads the document and would
        // otherwise bring the erased numbers back.
        SaveStatsInJson();
    }
    PlaySound(closeSound, basicSoundVolume);
    if (coreBoardScript) coreBoardScript->gamePaused = true;  // the statistics screen is still open
    start_routine(HidePopUp(ReinitiateStatsPopUp, ReinitiateStatsPopUpBg, true));
    UpdateStatsText();
}

void GameManagerScript::HideReinitiateStatsPopUp() {
    PlaySound(closeSound, basicSoundVolume);
    start_routine(HidePopUp(ReinitiateStatsPopUp, ReinitiateStatsPopUpBg, true));
    // The question lies over the statistics screen, so the board remains paused until that screen
    // is closed.
    if (coreBoardScript) coreBoardScript->gamePaused = true;
}

void GameManagerScript::ShowStatsScreenAtTheStart() {
    auto& store = engine::prefs();
    if (!store.has(keys::kPlayerWantsToSeeHisStats)) return;
    // A stored page outside the four game types opens the first page.
    const int page = store.get_int(keys::kPlayerWantsToSeeHisStats, 0);
    // A stored 2 opens the third page; 7 or -1 opens the first.
    panelStatsPosition = page >= 0 && page < kGameTypes ? page : 0;
    // The request is used up here, so the next board start does not open the screen again.
    store.remove(keys::kPlayerWantsToSeeHisStats);
    UpdateStatsText();
    // Needed because the page may start anywhere, while the arrow handlers assume arrows that
    // already match it.
    ShowStatsPageControls(*this);
    PlaySound(openSound, basicSoundVolume);
    statisticsState.openedOverAPausedBoard = BoardIsPaused();
    start_routine(ShowPopUp(statsScreen, statsScreenBlackBg, true, true, false, false));
}
