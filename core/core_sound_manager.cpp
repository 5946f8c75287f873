#include "core/core_sound_manager.h"

#include "engine/scene/object.h"
#include "table/core_static_data.h"

void CoreSoundManager::on_start() { AS = object().get_component<engine::AudioSource>(); }

void CoreSoundManager::PlaySound(const std::string& sound) {
    if (!CoreStaticData::hasSound) return;
    if (!AS) AS = object().get_component<engine::AudioSource>();  // asked before the start step
    if (!AS) return;
    // Exact names only; anything else replays the clip chosen last.
    if (sound == "open")
        AS->clip = woosh;
    else if (sound == "close")
        AS->clip = poop;
    else if (sound == "start")
        AS->clip = pop;
    if (AS->clip) AS->play_one_shot(AS->clip, kVolume);
}
