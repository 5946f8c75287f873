// The inbox button's handler until the board buttons land; theirs replaces this one.
// Filled by the board buttons feature.
#include "core/inbox/core_message_quillmere.h"
#include "table/game_manager_script.h"

void GameManagerScript::ClickOnChatButton(int) {
    PlaySound(openSound, basicSoundVolume);
    if (coreMessageQuillmereScript) coreMessageQuillmereScript->OpenMessage();
}
