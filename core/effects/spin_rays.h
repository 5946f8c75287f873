#pragma once
// Rays that turn, 10 degrees a second, while spinning. The scene starts Spin() and clears
// isSpinning to stop them.
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

class SpinRays : public engine::Component {
public:
    // Start it on this component; it ends in the first frame that finds isSpinning cleared.
    engine::Routine Spin();

    bool isSpinning = false;
    static constexpr float degreesPerSecond = 10;
};
