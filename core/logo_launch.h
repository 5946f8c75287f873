#pragma once
// The splash scene's component: on the very first run it stores the device language for the
// board to find, it shows the tip of the day, and 0.2 seconds after it starts it loads the board.
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

class LogoLaunch : public engine::Component {
public:
    void on_start() override;

    // Counts this start and shows its tip: tip 0 for the first three starts, then a random one.
    void ChooseAnHelpTextRandomly();
    engine::Routine WaitToLaunchBoardScene();
    // The title of `language`; nothing calls it, so the title shows the scene's own text.
    void ChangeQuillmereText();

    engine::Text* launchHelpText = nullptr;  // scene
    engine::Text* quillmereText = nullptr;   // scene
    std::string language = "English";        // the splash's own copy

    // Whether a device language may be stored as it is: printable text only.
    static bool StorableLanguageName(const std::string& name);

private:
    void SettleLanguage();
};
