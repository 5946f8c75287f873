#pragma once
// The board's hub: one per board scene, on the object "GameManager". It owns the table
// state (deal, grids, counters, clock, flags), the table's scene objects and the links to
// the other components. Its methods live in topic files (table/hub_*.cpp and the
// hub_*.cpp files of the other subsystems); their members come in through the fragments
// included at the end of the class body.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/world.h"
#include "engine/ui/animation_curve.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/store_items.h"
#include "progression/store_scene.h"
#include "table/board_records.h"
#include "table/card_grid.h"
#include "table/running_animations.h"
#include "table/undo_records.h"

class CardManagerScript;
class PileManagerScript;
class LanguageScript;
class CoreBoard;
class CorePauseMenu;
namespace engine {
class InputField;
class ScrollView;
class Slider;
}  // namespace engine
class CoreMessageQuillmere;

class GameManagerScript : public engine::Component {
public:
    // Engine steps: the creation step finds the overlay, the start step deals, the frame step plays.
    void on_create() override;
    void on_start() override { SetUpGame(); }
    void on_frame() override { RunFrame(); }

    // ---- Start-up sequence (hub_startup.cpp) ----
    void SetUpGame();
    void CreateFilePlayerHasPlayedOnceForOlderVersions();
    void DetectDeviceType();
    void SetOptionsTheFirstTimeThePlayerPlay();
    void SetAudioSource();
    void CreateFilePlayerHasPlayedOnce();

    // Links to the other components of the scene.
    CorePauseMenu* corePauseMenuScript = nullptr;
    CoreBoard* coreBoardScript = nullptr;
    LanguageScript* lgScript = nullptr;
    PileManagerScript* pileManagerScript = nullptr;
    engine::AudioSource* audio = nullptr;

    // Values set when the component is created.
    bool playerHasClosedTheTutorialBoxAndClickedSinceHeDid = true;
    float basicSoundVolume = 0.2f;
    float maxClickTimeDeltaForDoubleClick = 0.25f;
    int idWinableGame = -1;

    // Table constants.
    int tNHP = 0, tNVP = 0, tNCCI = 0, tNOC = 0, tNC = 0, tNMC1 = 0, tNMC2 = 0, tNW = 0;

    // Points per event.
    int valueForOrdinaryCardsPutFromVPtoHP = 0, valueForMagicCardsPutFromVPtoHP = 0;
    int valueForOrdinaryCardsPutFromPileToVP = 0, valueForMagicCardsPutFromPileToVP = 0;
    int valueForOrdinaryCardsDiscovered = 0, valueForMagicCardsDiscovered = 0;
    int valueForOrdinaryCardsPutFromHPToVP = 0, valueForMagicCardsPutFromHPToVP = 0;
    int valueForOrdinaryCardsPutFromPiletoHP = 0, valueForMagicCardsPutFromPiletoHP = 0;
    int valueForHelpGiven = 0, valueForMagicHandGiven = 0, valueForCancel = 0;

    // Counters of this game.
    int numberOfMoves = 0, numberOfTimeDeckWasDrawnFully = 0;
    int numberOfOrdinaryCardsPutFromVPtoHP = 0, numberOfOrdinaryCardsPutFromPileToVP = 0;
    int numberOfOrdinaryCardsDiscovered = 0, numberOfOrdinaryCardsPutFromHPToVP = 0;
    int numberOfOrdinaryCardsPutFromPiletoHP = 0, numberOfMagicCardsPutFromVPtoHP = 0;
    int numberOfMagicCardsPutFromPileToVP = 0, numberOfMagicCardsDiscovered = 0;
    int numberOfMagicCardsPutFromHPToVP = 0, numberOfMagicCardsPutFromPiletoHP = 0;
    int numberOfHelpGiven = 0, numberOfMagicHandGiven = 0, numberOfCancel = 0;
    int score = 0, numberOfCardsPutOnHPSuccessively = 0, scoreToWithdrawnAsCardsHaveBeenDraggedFromHP = 0;
    int scoreMultiplier = 1;
    int cardMoveNumber = 0;
    float timer = 0, timerScoreMultiplier = 0, timerShoWHintAutomatically = 0;

    // Flags of this game.
    bool thereAreStillCardsInThePile = false, thereAreStillHiddenCards = false;
    bool playerHasStartedPlaying = false, playerHasWon = false, playerHasLost = false;
    bool thereIsAVisibleCardNextToThePile = false;
    bool doubleClickDetected = false;
    bool playerClickedOnSkipFinalAnimation = false;
    // The options this game was dealt with.
    bool startStateOfRightHanded = false, startStateOfThreeCardsWithdrawn = false;
    bool startStateOfGameWinable = false, startStateOfThoughtFulMode = false;

    // Device.
    float screenRatio = 0;
    bool deviceIsATablette = false;

    // ---- Deck, deal and card identity (hub_deal.cpp) ----
    void SetLevelValuesForLenghtOfVP();
    void CreateHP();
    void CreateVP();
    void CreatePile();
    void SetCardSignPlayed();
    void CreateCardDeck();
    void RearrangeDeckWithHPAndVPDetails();
    void GetWinableGameCardRefsAndId(int gameType);
    void GetCardRefValueSign();
    void GiveCardRefASignASpriteAValueACardRef();
    void SetCardRankToEachCard();
    void SetCardSuitToEachCard();
    void SetCardColorToEachCard();
    void SetMagicCardBoolAsTrueIfItIsAMagicCard();

    std::array<int, 7> ValuesForLenghtOfVP{};
    std::array<int, 7> VPDetails{};
    std::array<int, 4> HPDetails{};
    std::vector<int> hPDetailsWithAllCards;
    std::array<int, 52> cardRefValueSign{};
    std::vector<engine::SpriteRef> cardStore;  // 54 faces: values 0..51, then the two magic kinds (scene)
    std::array<engine::SpriteRef, 52> cardSignPlayed{};
    engine::Template card, horizontalPlacement, verticalPlacement, pile;  // templates (scene)
    std::array<engine::Object*, 52> cardRef{};
    std::array<CardManagerScript*, 52> cardRefScripts{};
    std::array<engine::Object*, 4> horizontalPlacementRef{};
    std::array<engine::Object*, 7> verticalPlacementRef{};
    engine::Object* pileRef = nullptr;
    std::array<std::string_view, 2> winableAllGameType{};  // the deal lists, one card and three cards drawn (scene)
    int dayDC = 0, monthDC = 0;

    // ---- Layout and handedness (hub_layout.cpp) ----
    void ResizeAndReplaceButtonsForTablette();
    void SetTableInterspaces();
    void CalculateLeftHandedDelta();
    void PositionHP();
    void PositionVP();
    void PositionPile();
    void ReplaceVPCardIfRightHandedOptionIsLeft();
    void ReplaceCardIfRightHandedOptionChange();
    void CalculateAdjustedCardInterspaceY();
    void DetermineVPRealLength();
    void CalculateNumberOfHiddenCardInAVP();
    void CalculateNumberOfVisibleCardInAVP();
    void ReplaceCardAccordingToNewCardInterspaceInAVP();

    float cardHalfX = 0, cardHalfY = 0, cameraSize = 0, screenHeight = 0, screenWidth = 0;
    float portionOfScreenWithoutTopAndBottomMenu = 0;
    float spaceBetweenVPandHP = 0, cardInterspace = 0, hiddenCardInterspace = 0;
    float cardInterspaceX = 0, miniCardInterspaceX = 0;
    float spaceBetweenHPandScreenBorderLeft = 0, pileInterspaceX = 0;
    float leftHandedDelta = 0, leftHandedDeltaPile = 0, leftHandedDeltaCards = 0;
    std::vector<int> numberOfHiddenCardInVP, numberOfVisibleCardInVP;
    std::vector<float> adjustedCardInterspaceY, VPRealLenght;

    engine::Camera* mainCamera = nullptr;          // scene
    engine::Object* mapBackground = nullptr;       // scene
    engine::Object* storeBtn = nullptr;            // scene: the bottom buttons
    engine::Object* newGameBtn = nullptr;
    engine::Object* cancelBtn = nullptr;
    engine::Object* raceBtn = nullptr;
    engine::Object* helpBtn = nullptr;
    engine::Object* blockTimeBis = nullptr;        // scene: the phone's time block
    engine::Object* blockScoreAndMoveBis = nullptr;  // scene: the phone's score and moves block

    // ---- Grids, first placement and record lists (hub_grids.cpp) ----
    void CreateCardsVPGrid();
    void UpdateCardsVPGridAndPositionCardsInVerticalPlacementsAtTheBegining();
    void CreateCardsPileGrid();
    void UpdateCardsPileGridAtTheBeginingIncludingVPCards();
    void CreateCardsHPGrid();
    void UpdateCardsHPGridAndPositionCardsInHorizontalPlacementsAtTheBegining();
    void HideAndShowCardsAtTheBeginingAndMakeThemClickableIfNecessary();
    void GiveCardThereGridXAndYForAllGrids();
    void UpdatePileDetailsAtTheBegining();
    void UpdateCurrentHPTopDetails();
    void UpdateCurrentVPDetails();
    void UpdateNotVisibleCurrentVPDetails();
    void UpdateCurrentVPTopDetails();
    void DetermineVPCurrentLength();
    void DetermineHPCurrentLength();
    int ReturnTheCardAboveCardTestedInAnVP(int cardRefToCheck) const;

    CardGrid cardsVPGrid, cardsHPGrid, cardsPileGrid;
    std::vector<CurrentPileDetails> currentPileDetails;
    std::vector<CurrentHPTopDetails> currentHPTopDetails;
    std::vector<CurrentVPDetails> currentVPDetails;
    std::vector<CurrentVPTopDetails> currentVPTopDetails;
    std::vector<NotVisibleCurrentVPDetails> notVisibleCurrentVPDetails;
    std::vector<int> currentLenghtOfVP, currentLenghtOfHP;

    // ---- Per-frame step, clock and touch dispatch (hub_frame.cpp) ----
    void RunFrame();
    void CalculateTime();
    void TouchRaycast();
    void CheckIfPlayerHasLostDueToTime();
    void UpdateTimeTextUI();
    void IncreaseNumberOfTimeDeckWasDrawnFully();
    void IncreaseNumberOfMagicHandGiven();

    bool fingerDown = false, fingerIsDown = false, fingerUp = false;
    engine::Vec2 touchPosition;
    std::optional<engine::RaycastHit> hit;
    CardManagerScript* cardTouched = nullptr;
    float tTime = 0;
    int secondCount = 0;
    int numberOfMinutes = 0, numberOfSeconds = 0;
    bool aMinuteHasBeenAdded = false;
    bool thereIsATimerForThatLevel = false;
    engine::Text* timeTextUI = nullptr;  // scene
    engine::Text* timeTextDC = nullptr;  // scene
    engine::Text* movesTextUI = nullptr;             // scene
    engine::Text* scoreTextUI = nullptr;             // scene
    engine::Text* scoreMultiplierTextUI = nullptr;   // scene
    engine::Text* scoreDeltaTextUI = nullptr;        // scene
    engine::Text* congratsTextUI = nullptr;          // scene

    // ---- Card flights, shakes, wobble, re-spacing and the sound call (hub_flights.cpp) ----
    engine::Routine MoveInput(engine::Object* card, float x, float y, float z, engine::AnimationCurveFn ac, bool isEnd, int rank,
                              bool isMoveAtTheVeryStart);
    engine::Routine ShakeInput(engine::Transform* trans);
    engine::Routine TiltInput(engine::Transform* trans);
    engine::Routine CalculateNewInterspaceAndReplaceCardAccordingToNewCardInterspaceInAVP();
    void PlaySound(const engine::AudioClipRef& sound, float soundVolume);

    bool anAnimationIsRunning = false;
    bool moveInputAnimationIsRunninng = false;
    bool tiltInputAnimationIsRunninng = false;
    bool shakeInputAnimationIsRunning = false;
    bool shuffleInputAnimationIsRunninng = false;
    bool cardisGoingDirectlyToHP = false;
    bool checkForLostThroughToDoOnHelpButtonIsBeingRun = false;
    bool makeCardsGoDirectlyHasBeenActivated = false;
    bool playerIsClickingOnAShakingCardorPile = false;
    engine::AnimationCurveFn moveCurve, shakeCurve;  // scene
    engine::AudioClipRef startAGame, moveCardToHPSound, tiltSound;  // scene

private:
    bool BoardIsPaused() const;
    // Sets both place flags for the card; true when it fits a foundation top or a column end.
    bool CardFitsATopHPOrVP(int cardRefToCheck);

    // Each fragment opens with its own access specifier.
#include "core/hub_core_members.h"
#include "core/hub_ads_members.h"
#include "core/hub_inbox_members.h"
#include "localization/hub_language_members.h"
#include "progression/hub_progression_members.h"
#include "progression/hub_change_notice_members.h"
#include "progression/hub_statistics_members.h"
#include "progression/hub_race_members.h"
#include "progression/hub_daily_challenge_members.h"
#include "progression/hub_coins_members.h"
#include "progression/hub_store_members.h"
#include "progression/hub_gifts_members.h"
#include "progression/hub_end_of_game_members.h"
#include "progression/hub_leaving_members.h"
#include "progression/hub_tutorial_pages_members.h"
#include "progression/hub_board_buttons_members.h"
#include "table/hub_magic_hand_members.h"
#include "table/hub_tutorial_members.h"
#include "table/hub_play_members.h"
#include "table/hub_rules_members.h"
#include "table/hub_relayout_members.h"
};
