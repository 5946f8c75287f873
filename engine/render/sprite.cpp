#include "engine/render/sprite.h"

namespace engine {

SpriteLibrary& sprites() {
    static SpriteLibrary lib;
    return lib;
}

}  // namespace engine
