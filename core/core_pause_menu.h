#pragma once
// The options menu on "CoreCanvas": fifteen on/off options, each one preference key whose
// presence selects the non-default choice, mirrored by one flag of CoreStaticData.
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

class GameManagerScript;

class CorePauseMenu : public engine::Component {
public:
    void on_create() override { UpdateCoreStaticDataBools(); }
    void on_start() override;

    void ToggleSound();
    void ToggleMusic();
    void ToggleNotifications();
    void ToggleTutorial();
    void ToggleHint();
    void ToggleChrono();
    void ToggleOneTouch();
    void ToggleCongratsText();
    void ToggleRightHanded();
    void ToggleCardsWithdrawn();
    void ToggleAnimation();
    void ToggleThoughtfulMode();
    void ToggleGameDifficulty();
    void ToggleGameWinable();
    void ToggleExternalNotifications();

    // Picture setters: each shows its option's on or off sprite.
    void SetSoundToggle();
    void SetMusicToggle();
    void SetTutorialToggle();
    void SetHintToggle();
    void SetChronoToggle();
    void SetOneTouchToggle();
    void SetCongratsTextToggle();
    void SetNotificationsToggle();
    void SetRightHandedToggle();
    void SetCardsWithdrawnToggle();
    void SetThoughtFulModeToggle();
    void SetAnimationToggle();
    void SetGameDifficultyToggle();
    void SetGameWinableToggle();
    void SetExternalNotificationsToggle();

    // Sets all fifteen pictures, once per scene.
    void BuildTargetPauseMenu();

    // The images and their sprites (flag true / false), scene values.
    engine::Image *soundImg = nullptr, *musicImg = nullptr, *tutorialImg = nullptr, *hintImg = nullptr;
    engine::Image *chronoImg = nullptr, *oneTouchImg = nullptr, *congratsTextImg = nullptr;
    engine::Image *notificationsImg = nullptr, *rightHandedImg = nullptr, *cardsWithdrawnImg = nullptr;
    engine::Image *thoughtFulModeImg = nullptr, *animationImg = nullptr, *gameDifficultyImg = nullptr;
    engine::Image *gameWinableImg = nullptr, *externalNotificationsImg = nullptr;
    engine::SpriteRef soundSprite, noSoundSprite, musicSprite, noMusicSprite;
    engine::SpriteRef tutorialSprite, noTutorialSprite, hintSprite, noHintSprite;
    engine::SpriteRef chronoSprite, noChronoSprite, oneTouchSprite, noOneTouchSprite;
    engine::SpriteRef congratsTextSprite, noCongratsTextSprite, notificationsSprite, noNotificationsSprite;
    engine::SpriteRef rightHandedSprite, leftHandedSprite, threeCardsWithdrawnSprite, oneCardsWithdrawnSprite;
    engine::SpriteRef thoughtFulModeOnSprite, thoughtFulModeOffSprite, animationOnSprite, animationOffSprite;
    engine::SpriteRef gameDifficultyOnSprite, gameDifficultyOffSprite, gameWinableOnSprite, gameWinableOffSprite;
    engine::SpriteRef externalNotificationsOnSprite, externalNotificationsOffSprite;

    engine::Object* timeBlock = nullptr;  // the board's time display (scene)
    GameManagerScript* gameManagerScript = nullptr;
    bool targetBuilt = false;

private:
    void UpdateCoreStaticDataBools();
    void DisplayChrono();
    void DisplayMsgBtn();
};
