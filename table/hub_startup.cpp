// The board's start-up: one fixed sequence that takes the table from nothing to a dealt game.
#include "core/ad_manager.h"
#include "core/core_board.h"
#include "core/core_pause_menu.h"
#include "core/store_keys.h"
#include "engine/platform/screen.h"
#include "engine/storage/pref_store.h"
#include "table/card_manager_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"
#include "table/pile_manager_script.h"

void GameManagerScript::on_create() {
    if (engine::Object* canvas = engine::world().find_any("CoreCanvas")) {
        corePauseMenuScript = canvas->get_component_in_children<CorePauseMenu>(true);
        coreBoardScript = canvas->get_component_in_children<CoreBoard>(true);
    }
}

void GameManagerScript::SetUpGame() {
    CreateFilePlayerHasPlayedOnceForOlderVersions();
    DetectDeviceType();
    adManagerScript = AdManager::instance;  // none in a scene without the services: no advertisements
    if (adManagerScript) adManagerScript->ChangeBtnPosition(this);
    SetOptionsTheFirstTimeThePlayerPlay();
    SetOptionsIfItIsADC();

    tNHP = 4;
    tNVP = 7;
    tNCCI = 28;
    tNOC = 52;
    tNC = 52;
    tNMC1 = 0;
    tNMC2 = 0;
    tNW = CoreStaticData::ThreeCardsWithdrawn ? 3 : 1;
    const bool dailyChallenge = engine::prefs().has(keys::kDailyChallengeGame);
    numberOfMinutes = dailyChallenge ? 5 : 0;
    thereIsATimerForThatLevel = dailyChallenge;

    valueForOrdinaryCardsPutFromVPtoHP = 10;
    valueForMagicCardsPutFromVPtoHP = 10;
    valueForOrdinaryCardsPutFromPileToVP = 5;
    valueForMagicCardsPutFromPileToVP = 10;
    valueForOrdinaryCardsDiscovered = 5;
    valueForMagicCardsDiscovered = 40;
    valueForOrdinaryCardsPutFromHPToVP = 0;
    valueForMagicCardsPutFromHPToVP = 0;
    valueForOrdinaryCardsPutFromPiletoHP = 10;
    valueForMagicCardsPutFromPiletoHP = 20;
    valueForHelpGiven = valueForMagicHandGiven = valueForCancel = 0;
    numberOfMoves = numberOfTimeDeckWasDrawnFully = 0;
    numberOfOrdinaryCardsPutFromVPtoHP = numberOfOrdinaryCardsPutFromPileToVP = 0;
    numberOfOrdinaryCardsDiscovered = numberOfOrdinaryCardsPutFromHPToVP = numberOfOrdinaryCardsPutFromPiletoHP = 0;
    numberOfMagicCardsPutFromVPtoHP = numberOfMagicCardsPutFromPileToVP = numberOfMagicCardsDiscovered = 0;
    numberOfMagicCardsPutFromHPToVP = numberOfMagicCardsPutFromPiletoHP = 0;
    numberOfHelpGiven = numberOfMagicHandGiven = numberOfCancel = 0;
    numberOfSeconds = score = numberOfCardsPutOnHPSuccessively = scoreToWithdrawnAsCardsHaveBeenDraggedFromHP = 0;
    cardMoveNumber = 0;
    timer = timerScoreMultiplier = timerShoWHintAutomatically = 0;
    panelTutoPosition = panelStatsPosition = panelRacePositionTime = panelRacePositionGlobalLocal = 0;
    scoreMultiplier = 1;
    thereAreStillCardsInThePile = thereAreStillHiddenCards = true;
    playerHasStartedPlaying = playerHasWon = playerHasLost = false;
    aMinuteHasBeenAdded = thereIsAVisibleCardNextToThePile = false;
    doubleClickDetected = CoreStaticData::hasOneTouch;
    playerClickedOnSkipFinalAnimation = false;
    startStateOfRightHanded = CoreStaticData::isRightHanded;
    startStateOfThreeCardsWithdrawn = CoreStaticData::ThreeCardsWithdrawn;
    startStateOfGameWinable = CoreStaticData::gameWinable;
    startStateOfThoughtFulMode = CoreStaticData::thoughtFulMode;

    currentVPTopDetails.clear();
    currentVPDetails.clear();
    notVisibleCurrentVPDetails.clear();
    currentHPTopDetails.clear();
    currentPileDetails.clear();
    numberOfHiddenCardInVP.clear();
    numberOfVisibleCardInVP.clear();
    adjustedCardInterspaceY.clear();
    VPRealLenght.clear();
    cancelCardDiscovered.clear();
    cancelCardIsDraggedFromPile.clear();
    savedRightHanded.clear();
    gridValuesDetails.clear();
    numberAndScoreDetails.clear();
    pileSaveDetails.clear();
    savedSelectedCardList.clear();
    for (std::vector<int>* list : {&statsBestScoreInt, &statsWonGamesInt, &statsLostGamesInt, &statsBestTimeInt,
                                   &statsAverageTimeInt, &statsAverageNbMoveInt, &statsGamesWonSuccessivelyInt,
                                   &statsMinimumNbMoveInt, &statsTotalNbMoveWonGamesInt,
                                   &statsTotalNbOfSecondsWonGamesInt, &statisticsState.timedWonGames,
                                   &worldRankingDataInt})
        list->clear();
    statsHeaderString.clear();
    for (std::vector<std::string>* ids : {&idgs, &idgms, &idgws, &idls, &idlms, &idlws, &idfs, &idfms, &idfws})
        ids->clear();
    playerContainerRef.clear();
    playerNameTop10.clear();
    playerScoreTop10.clear();
    playerRankTop10.clear();
    playerImageTop10.clear();
    mainPlayerRank.fill(0);
    mainPlayerWeeklyScore = mainPlayerMonthlyScore = 0;

    CreateStatsIntAndString();
    if (engine::prefs().has(keys::kStatsJson)) GetBackStatsFromJson();
    else SaveStatsInJson();

    SetLevelValuesForLenghtOfVP();
    CreateHP();
    CreateVP();
    CreatePile();
    SetCardSignPlayed();
    CreateCardDeck();
    RearrangeDeckWithHPAndVPDetails();
    GiveCardRefASignASpriteAValueACardRef();
    SetCardRankToEachCard();
    SetCardSuitToEachCard();
    SetCardColorToEachCard();
    SetMagicCardBoolAsTrueIfItIsAMagicCard();

    ResizeAndReplaceButtonsForTablette();
    SetTableInterspaces();
    CalculateLeftHandedDelta();
    PositionHP();
    PositionVP();
    PositionPile();

    CreateCardsVPGrid();
    UpdateCardsVPGridAndPositionCardsInVerticalPlacementsAtTheBegining();
    CreateCardsPileGrid();
    UpdateCardsPileGridAtTheBeginingIncludingVPCards();
    CreateCardsHPGrid();
    UpdateCardsHPGridAndPositionCardsInHorizontalPlacementsAtTheBegining();
    HideAndShowCardsAtTheBeginingAndMakeThemClickableIfNecessary();
    GiveCardThereGridXAndYForAllGrids();
    UpdatePileDetailsAtTheBegining();
    UpdateCurrentHPTopDetails();
    UpdateCurrentVPDetails();
    UpdateNotVisibleCurrentVPDetails();
    UpdateCurrentVPTopDetails();

    UpdateTimeTextUI();
    OpenTutorialBigBoxTheFirstTimeThePlayerPlay();
    start_routine(ShowAnHintAutomatically());
    SetAudioSource();
    CreateFilePlayerHasPlayedOnce();
    UpdateCurrentGameType();
    GetInitialSizePercetangeBar();
    if (engine::prefs().has(keys::kWorldRankingJson)) {
        GetBackWorldRankingDataFromJson();
        UpdateSliderValueTheFirstTime();
    }
    GetSliderValueToUpdateTextAndValuesOfEarnPointsAndWinRate();
    UpdateWorldRankingDataInt();
    SaveWorldRankingDataInJson();
    // The new-game screen's lines follow the options this scene starts with.
    ShowTextWinRate();
    ShowDifficultySlider(!CoreStaticData::gameDifficulty);
    pileManagerScript = pileRef ? pileRef->get_component<PileManagerScript>() : nullptr;
    SetTotalEarnPoints();
    UpdateScoreRaceAtTheTopText();
    GivePileAndCardsCorrectSpriteForHiddenCardAtTheStartAndBackgroundToo();
    if (!CoreStaticData::isRightHanded) ReplaceVPCardIfRightHandedOptionIsLeft();
    PlaySound(startAGame, basicSoundVolume);
    ShowStatsScreenAtTheStart();
    ShowRaceScreenAtTheStart();
    GetAddSaveCoinsAndUpdateTextCoinTop(0);
    ShowCoinsWonIfTripple();
    GetDecksAndBackgroundsAlreadyBought();
    playerClickedOnSkipFinalAnimation = false;
    SetGiftSecondLeft();
    CreateArrayForRaceCupNumbersRequired();
    ShowRateUsPopAtTheStart();
    ShowLockRacePopUp();
    CreateDaysWonDC();
}

void GameManagerScript::CreateFilePlayerHasPlayedOnceForOlderVersions() {
    auto& p = engine::prefs();
    if (p.has(keys::kPlayerHasPlayedOnce)) p.set_int(keys::kPlayerHasPlayedOnceVersion140, 1);
    if (p.has(keys::kPlayerHasPlayedOnceVersion140)) p.set_int(keys::kPlayerHasPlayedOnceVersion150, 1);
}

void GameManagerScript::DetectDeviceType() {
    screenRatio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    deviceIsATablette = screenRatio > 0.62f;
}

void GameManagerScript::SetOptionsTheFirstTimeThePlayerPlay() {
    // Through the options menu's toggles, so that keys, texts and pictures follow.
    CorePauseMenu* menu = corePauseMenuScript;
    if (!menu) return;
    auto& p = engine::prefs();
    if (!p.has(keys::kPlayerHasPlayedOnceVersion150)) {
        CoreStaticData::hasMusic = true;
        CoreStaticData::hasSound = true;
        menu->ToggleMusic();
        menu->ToggleThoughtfulMode();
        menu->ToggleCardsWithdrawn();
        menu->ToggleGameDifficulty();
        menu->ToggleNotifications();
    } else if (p.has(keys::kNumberOfTimeTheAppWasLaunched) &&
               p.get_int(keys::kNumberOfTimeTheAppWasLaunched) == 3 &&
               !CoreStaticData::hasNotifications) {
        menu->ToggleNotifications();  // the inbox comes on at the third launch
    }
    if (CoreStaticData::thoughtFulMode) menu->ToggleThoughtfulMode();  // every game is dealt without it
}

void GameManagerScript::SetAudioSource() { audio = object().get_component<engine::AudioSource>(); }

void GameManagerScript::CreateFilePlayerHasPlayedOnce() {
    auto& p = engine::prefs();
    if (!p.has(keys::kPlayerHasPlayedOnceVersion150)) p.set_int(keys::kPlayerHasPlayedOnceVersion150, 166);
}
