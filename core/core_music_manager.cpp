#include "core/core_music_manager.h"

#include "core/process_instance.h"
#include "engine/platform/random.h"
#include "table/core_static_data.h"

void CoreMusicManager::on_create() {
    if (!BecomeProcessInstance(instance, *this)) return;
    AS = object().get_component<engine::AudioSource>();
}

void CoreMusicManager::on_destroy() { LeaveProcessInstance(instance, *this); }

void CoreMusicManager::on_start() {
    // A scene without clips or a source has no music; nothing else changes.
    if (boardMusics.empty() || !AS) return;
    currentBoardClip = engine::random().range(0, static_cast<int>(boardMusics.size()));
    AS->volume = volume;
    AS->loop = false;
    // Held like every later wait, so that switching the music on meanwhile leaves one pending.
    co = start_routine(PlayNextSong(1));
}

void CoreMusicManager::PlayMusic() {
    if (!CoreStaticData::hasMusic || boardMusics.empty() || !AS) return;
    currentBoardClip %= static_cast<int>(boardMusics.size());
    const engine::AudioClipRef clip = engine::audio_clips().get(boardMusics[static_cast<std::size_t>(currentBoardClip)]);
    AS->clip = clip;
    AS->play();
    currentBoardClip = (currentBoardClip + 1) % static_cast<int>(boardMusics.size());
    co.stop();
    co = start_routine(PlayNextSong((clip ? clip->length() : 0) + 1));
}

engine::Routine CoreMusicManager::PlayNextSong(float delay) {
    co_await engine::seconds(delay);
    PlayMusic();
}
