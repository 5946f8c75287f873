// The hub's side of the options panel: the options button and the description texts.
#include "core/core_board.h"
#include "localization/language_script.h"
#include "table/game_manager_script.h"

void GameManagerScript::ClickOnPauseButton() {
    PlaySound(openSound, basicSoundVolume);
    if (lgScript) DisplayCorrectOptionText(lgScript->ClickOnOptions());
    if (coreBoardScript) coreBoardScript->PauseGame();
}

void GameManagerScript::DisplayCorrectOptionText(const std::string& textToDisplay) {
    if (optionText) optionText->text = textToDisplay;
}

#define QUILLMERE_OPTION_TEXT(name, accessor) \
    void GameManagerScript::name() {          \
        if (lgScript) DisplayCorrectOptionText(lgScript->accessor()); \
    }
QUILLMERE_OPTION_TEXT(DisplayCorrectTextSound, TurnSound)
QUILLMERE_OPTION_TEXT(DisplayCorrectTextMusic, TurnMusic)
QUILLMERE_OPTION_TEXT(DisplayCorrectTextHelp, TurnHelp)
QUILLMERE_OPTION_TEXT(DisplayCorrectTextHint, TurnHint)
QUILLMERE_OPTION_TEXT(DisplayCorrectTextChrono, TurnTime)
QUILLMERE_OPTION_TEXT(DisplayCorrectTextOneTouch, TurnOneTouch)
QUILLMERE_OPTION_TEXT(DisplayCorrectTextCongrats, TurnCongrats)
QUILLMERE_OPTION_TEXT(DisplayCorrectTextNotifications, Inbox)
QUILLMERE_OPTION_TEXT(DisplayCorrectTextRightHanded, RightHanded)
QUILLMERE_OPTION_TEXT(DisplayCorrectTextThreeCards, ChoseBetween)
QUILLMERE_OPTION_TEXT(DisplayCorrectTextAnimation, TurnWinAnimations)
QUILLMERE_OPTION_TEXT(DisplayCorrectTextExternalNotifications, TurnExternalNotifications)
#undef QUILLMERE_OPTION_TEXT
