#pragma once
// The splash scene "splash", the first scene of every process: the process-wide services (the
// advertisement flow, the plugin bridge, the music), the title and the tip of the day.
#include "engine/scene/world.h"

namespace game {

void build_splash_scene(engine::World& world);

// The services that live for the whole process, on the objects the plugin addresses.
void build_services(engine::World& world);
inline constexpr const char* kAdManagerObject = "AdManager";
inline constexpr const char* kMivraManagerObject = "MivraManager";
inline constexpr const char* kMusicManagerObject = "MusicManager";

// The consent dialog: five labels (welcome, explanation, then the captions of the terms, privacy
// and accept buttons) and those three buttons, in that order.
engine::Object* BuildConsentDialog(engine::World& world, engine::Object* parent);

}  // namespace game
