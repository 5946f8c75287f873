#pragma once
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    SpriteRef sprite;             // none: a plain rectangle of `color`
    bool preserve_aspect = false;
    // A horizontal fill from the left (progress bars): the share of the rect drawn.
    bool filled = false;
    float fill_amount = 1;
};

}  // namespace engine
