#pragma once
// The background music: the scene's playlist played clip after clip, from a random first clip
// and round again, with a second of quiet between clips, while the music option is on. One
// instance lives for the whole process, so the music runs on across new games.
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

class CoreMusicManager : public engine::Component {
public:
    void on_create() override;
    void on_start() override;
    void on_destroy() override;

    // With the music on: the current clip from its start, and the next one a second after it ends.
    void PlayMusic();
    engine::Routine PlayNextSong(float delay);

    // Scene: the playlist, in playing order, by clip name; a clip is fetched from the clip library
    // when it first plays, since a loop takes long to make and the music may never be switched on.
    std::vector<std::string> boardMusics;
    float volume = 0.6f;
    engine::AudioSource* AS = nullptr;
    static inline CoreMusicManager* instance = nullptr;
    int currentBoardClip = 0;  // the clip the next start plays
    engine::RoutineHandle co;  // the pending wait for the next clip
};
