// Until the language picker lands, there is no pop-up to open. Filled by the language picker.
#include "table/game_manager_script.h"

void GameManagerScript::OpenLanguagePopUp() {}
