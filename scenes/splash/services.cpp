// The process-wide services, built by the splash scene and kept across every later load.
#include "assets/art/art.h"
#include "core/ad_manager.h"
#include "core/core_music_manager.h"
#include "core/mivra_manager.h"
#include "engine/audio/audio.h"
#include "scenes/splash/splash_scene.h"

namespace game {

void build_services(engine::World& world) {
    // The bridge first: it stores the install date the advertisement flow asks about.
    auto* bridge = world.create(kMivraManagerObject)->add_component<MivraManager>();
    bridge->GDPRcanvasTemplate = BuildConsentDialog;
    world.create(kAdManagerObject)->add_component<AdManager>();

    engine::Object* music = world.create(kMusicManagerObject);
    music->add_component<engine::AudioSource>();
    auto* player = music->add_component<CoreMusicManager>();
    player->boardMusics = assets::all_music_names();
}

}  // namespace game
