#pragma once
// The board's menu manager: the logical screen height, the board-loaded word to the plugin bridge,
// the privacy page, the inbox's sound relay, busy flag and curve.
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/animation_curve.h"

class CoreMenuManagerQuillmere : public engine::Component {
public:
    void on_create() override;

    // Relays to the sound manager when there is one.
    void PlaySound(const std::string& sound);
    // The privacy page, through the plugin bridge when there is one.
    void OpenPrivacy();

    float screenHeight = 0;
    bool movingAnimation = false;
    engine::AnimationCurveFn MoveWithBounce;
};
