// Race points: the points a win earns, the race data document "worldRankingJson", the total
// "totalearnpoints", the milestone counter, the race screen with its tier and selectors, the
// name entry, and the new-game screen's win-rate and points lines.
#include <algorithm>
#include <optional>
#include <string>

#include "core/core_board.h"
#include "core/core_pause_menu.h"
#include "core/store_keys.h"
#include "engine/platform/json.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "localization/language_script.h"
#include "progression/race_rules.h"
#include "progression/records_values.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace {

constexpr const char* kRaceDataMember = "worldRankingDataInt";
// The scene's label slots that the race screen reads: its caption, and the tier names from
// the lowest, one every fourth slot.
constexpr int kRaceCaptionSlot = 21;
constexpr int kFirstTierNameSlot = 115;

void SetText(engine::Text* t, std::string value) {
    if (t) t->text = std::move(value);
}

void SetAlpha(engine::Graphic* g, float alpha) {
    if (g) g->color.a = alpha;
}

// The ranking list starts again from its first row.
void BackToTheTopOfTheList(engine::Object* list) {
    if (list) list->rect.anchored_position.y = -0.5f * list->rect.size_delta.y;
}

// The period and scope selectors count without bound, either way.
int SelectorRow(int position) { return (position < 0 ? -(position % 3) : position % 3); }

}  // namespace

void GameManagerScript::GetSliderValueToUpdateTextAndValuesOfEarnPointsAndWinRate() {
    gameWinRate = 80;
    earnPoints = race::EarnPointsOf(currentGameType);
    SetText(earnPointsText, std::to_string(earnPoints));
    SetText(gameWinRateText, std::to_string(gameWinRate) + "%");
}

void GameManagerScript::UpdateWorldRankingDataInt() {
    if (worldRankingDataInt.size() < 4) worldRankingDataInt.resize(4, 0);
    worldRankingDataInt[0] = gameWinRate;
    worldRankingDataInt[1] = earnPoints;
}

void GameManagerScript::SaveWorldRankingDataInJson() {
    if (worldRankingDataInt.size() < 4) worldRankingDataInt.resize(4, 0);
    engine::Json doc = engine::Json::object();
    for (int i = 0; i < 4; ++i) doc[kRaceDataMember].push_back(worldRankingDataInt[i]);
    engine::prefs().set_string(keys::kWorldRankingJson, engine::dump_json(doc));
}

void GameManagerScript::GetBackWorldRankingDataFromJson() {
    const engine::Json doc = engine::parse_json(engine::prefs().get_string(keys::kWorldRankingJson));
    const engine::Json& values = engine::member(doc, kRaceDataMember);
    worldRankingDataInt.resize(4, 0);
    for (int i = 0; i < 4; ++i) worldRankingDataInt[i] = records::StoredCount(values, i);
}

void GameManagerScript::UpdateSliderValueTheFirstTime() {
    if (gameWinRateSlider && !worldRankingDataInt.empty())
        gameWinRateSlider->set_value_without_notify(static_cast<float>(worldRankingDataInt[0]));
}

void GameManagerScript::SetTotalEarnPoints() {
    auto& store = engine::prefs();
    if (!store.has(keys::kTotalEarnPoints)) store.set_int(keys::kTotalEarnPoints, 0);
    totalEarnPoints = store.get_int(keys::kTotalEarnPoints, 0);
}

void GameManagerScript::UpdateScoreRaceAtTheTopText() { SetText(raceScoreAtTheTop, std::to_string(totalEarnPoints)); }

void GameManagerScript::ShowLockRacePopUp() {
    auto& store = engine::prefs();
    std::optional<int> stored;
    if (store.has(keys::kRaceMsgSent)) stored = store.get_int(keys::kRaceMsgSent, 0);
    const int after = race::MilestoneAfter(stored, totalEarnPoints, raceCupNumbersRequiredForBackgrounds);
    if (!stored || *stored != after) store.set_int(keys::kRaceMsgSent, after);
}

void GameManagerScript::ClickWorldRankingButton() {
    EditTextRaceScreen();
    PlaySound(openSound, basicSoundVolume);
    if (coreBoardScript) {
        coreBoardScript->ClosePauseMenu(false);
        coreBoardScript->gamePaused = true;
    }
    GetLongestList();
    InstantiatePlayerContainer(longestListCount);
    start_routine(ShowPopUp(worldRankingScreen, worldRankingBlackBg, true, true, false, false));
}

void GameManagerScript::EditTextRaceScreen() {
    if (lgScript) {
        SetText(gameTypeRaceScreenText[0], lgScript->GameType1());
        SetText(gameTypeRaceScreenText[1], lgScript->GameType2());
        SetText(gameTypeRaceScreenText[2], lgScript->GameType3());
        SetText(gameTypeRaceScreenText[3], lgScript->GameType4());
    }
    SetText(gameTypeRaceScreenText[4], std::to_string(totalEarnPoints));
    const int tier = race::TierNamedFor(totalEarnPoints, raceCupNumbersRequiredForBackgrounds);
    if (lgScript) {
        SetText(gameTypeRaceScreenText[6], lgScript->SlotText(kRaceCaptionSlot) + " :");
        SetText(gameTypeRaceScreenText[5], "- " + lgScript->SlotText(kFirstTierNameSlot + 4 * tier) + " -");
    }

    // The way to the next tier.
    const race::TierProgress progress = race::ProgressToNextTier(totalEarnPoints, raceCupNumbersRequiredForBackgrounds);
    const bool lastTier = progress.span == 0;
    records::ShowPercentageBar(raceState.tierProgressBar, lastTier ? 100 : records::PercentOf(progress.gained, progress.span),
                               raceState.tierProgressFullWidth);
    SetText(raceState.tierProgressText,
            lastTier ? std::to_string(totalEarnPoints)
                     : std::to_string(totalEarnPoints) + " / " +
                           std::to_string(raceCupNumbersRequiredForBackgrounds[static_cast<std::size_t>(tier) + 1]));
}

void GameManagerScript::ClickOnCloseWorldRankingScreenButton() {
    PlaySound(closeSound, basicSoundVolume);
    if (coreBoardScript) coreBoardScript->gamePaused = false;
    start_routine(HidePopUp(worldRankingScreen, worldRankingBlackBg, true));
}

void GameManagerScript::ClickOnArrowRightRaceTime() {
    ++panelRacePositionTime;
    UpdateRaceText();
    BackToTheTopOfTheList(panelWorldRanking);
}

void GameManagerScript::ClickOnArrowLeftRaceTime() {
    --panelRacePositionTime;
    UpdateRaceText();
    BackToTheTopOfTheList(panelWorldRanking);
}

void GameManagerScript::ClickOnArrowRightRaceGlobalLocal() {
    ++panelRacePositionGlobalLocal;
    UpdateRaceText();
    BackToTheTopOfTheList(panelWorldRanking);
}

void GameManagerScript::ClickOnArrowLeftRaceGlobalLocal() {
    --panelRacePositionGlobalLocal;
    UpdateRaceText();
    BackToTheTopOfTheList(panelWorldRanking);
}

void GameManagerScript::UpdateRaceText() {
    if (lgScript) {
        switch (SelectorRow(panelRacePositionTime)) {
            case 0: SetText(raceTimeText, lgScript->ThisWeek()); break;
            case 1: SetText(raceTimeText, lgScript->ThisMonth()); break;
            default: SetText(raceTimeText, lgScript->AllTime()); break;
        }
        switch (SelectorRow(panelRacePositionGlobalLocal)) {
            case 0: SetText(raceGlobalLocalText, lgScript->Global()); break;
            case 1: SetText(raceGlobalLocalText, lgScript->Local()); break;
            default: SetText(raceGlobalLocalText, lgScript->Friends()); break;
        }
    }
    UpdateTextScoreMainPlayergWorldRanking();
    UpdateTextRankingWorldRanking();
}

void GameManagerScript::UpdateTextScoreMainPlayergWorldRanking() {
    switch (SelectorRow(panelRacePositionTime)) {
        case 0: SetText(totalEarnPointsText, std::to_string(mainPlayerWeeklyScore)); break;
        case 1: SetText(totalEarnPointsText, std::to_string(mainPlayerMonthlyScore)); break;
        default: SetText(totalEarnPointsText, std::to_string(totalEarnPoints)); break;
    }
}

void GameManagerScript::UpdateTextRankingWorldRanking() { SetText(mainPlayerRankText, "-"); }

void GameManagerScript::ClickOnSlider() {
    GetSliderValueToUpdateTextAndValuesOfEarnPointsAndWinRate();
    if (CoreStaticData::gameDifficulty && corePauseMenuScript) corePauseMenuScript->ToggleGameDifficulty();
}

void GameManagerScript::ShowDifficultySlider(bool showOrNot) {
    const float alpha = showOrNot ? 1.0f : 0.4f;
    SetAlpha(toggleHandle, alpha);
    SetAlpha(easyText, alpha);
    SetAlpha(hardText, alpha);
}

void GameManagerScript::ShowTextWinRate() {
    const bool shown = CoreStaticData::gameWinable && !CoreStaticData::gameDifficulty;
    if (averageWinRateTextContainer1) averageWinRateTextContainer1->set_active(shown);
    if (earnpointsContainer) earnpointsContainer->rect.anchored_position.y = shown ? -68.0f : -84.0f;
}

void GameManagerScript::ClickOnCloseButtonNewGameScreen() {
    if (coreBoardScript) coreBoardScript->gamePaused = false;
    PlaySound(closeSound, basicSoundVolume);
    start_routine(HidePopUp(newGameScreen, newGameScreenBlackBg, true));
    ShowChangeEffectiveScreenNewGame();
}

void GameManagerScript::CloseEnterYourNameScreen() {
    if (!playerNameInput || playerNameInput->text.empty()) return;
    if (EnterYourNameScreen) EnterYourNameScreen->set_active(false);
    if (worldRankingScoreScreen) worldRankingScoreScreen->set_active(true);
    if (worldRankingScrollRect) worldRankingScrollRect->enabled = true;
    SetText(mainPlayerName, playerNameInput->text);
    engine::prefs().set_string(keys::kSavedPlayerName, playerNameInput->text);
}

void GameManagerScript::InstantiatePlayerContainer(int c) {
    if (playerContainer && parentContainerPlayerContainer) {
        const int made = static_cast<int>(playerContainerRef.size());
        for (int i = 0; i < c - made; ++i) {
            engine::Object* row = engine::world().instantiate(playerContainer, parentContainerPlayerContainer);
            row->rect.local_scale = {1, 1};
            row->rect.anchored_position = {0, 260.0f - 63.5f * static_cast<float>(i)};
            playerContainerRef.push_back(row);
        }
    }
    AddTextAndImageToThelist(c);
}

void GameManagerScript::AddTextAndImageToThelist(int c) {
    playerRankTop10.clear();
    playerScoreTop10.clear();
    playerImageTop10.clear();
    playerNameTop10.clear();
    const int rows = std::min(c, static_cast<int>(playerContainerRef.size()));
    for (int r = 0; r < rows; ++r) {
        engine::Object* row = playerContainerRef[static_cast<std::size_t>(r)];
        std::vector<engine::Text*> texts;
        std::vector<engine::Image*> images;
        row->get_components_in_children(texts, true);
        row->get_components_in_children(images, true);
        if (texts.size() < 3 || images.size() < 3) continue;  // a row without the template's parts
        texts[0]->text = std::to_string(r + 1);
        playerRankTop10.push_back(texts[0]);
        playerScoreTop10.push_back(texts[1]);
        playerImageTop10.push_back(images[2]);
        playerNameTop10.push_back(texts[2]);
    }
}

void GameManagerScript::GetLongestList() {
    longestListCount = 0;
    for (const std::vector<std::string>* ids : {&idgs, &idgms, &idgws, &idls, &idlms, &idlws, &idfs, &idfms, &idfws})
        longestListCount = std::max(longestListCount, static_cast<int>(ids->size()));
}

void GameManagerScript::ShowRaceScreenAtTheStart() {
    auto& store = engine::prefs();
    if (!store.has(keys::kPlayerWantsToSeeTheRace)) return;
    store.remove(keys::kPlayerWantsToSeeTheRace);
    ClickWorldRankingButton();
}
