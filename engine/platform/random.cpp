#include "engine/platform/random.h"

namespace engine {

Random& random() {
    static Random source;
    return source;
}

}  // namespace engine
