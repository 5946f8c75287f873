#pragma once
// The draw pile. Its tap (draw one or three, recycle) arrives with the draw-pile rules.
#include "engine/scene/component.h"

class GameManagerScript;

class PileManagerScript : public engine::Component {
public:
    GameManagerScript* gameManagerScript = nullptr;
    bool pileIsShaking = false;

    // Not yet: drawing and recycling arrive with the draw-pile rules.
    void ToDoOnMouseDown(bool withSound) { (void)withSound; }
};
