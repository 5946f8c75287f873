#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer: one mixer channel per playing sound. A clip becomes a
// mixer chunk at the device's format the first time it plays.
class MixerAudio : public AudioBackend {
public:
    ~MixerAudio() override;
    // Opens the audio device; false (and stays silent) when there is none. ALSA's own
    // complaints about a missing card are kept off stderr.
    bool open();
    void close();
    bool is_open() const { return open_; }

    void play(const AudioSource& source) override;
    void stop(const AudioSource& source) override;
    void play_one_shot(const AudioClip& clip, float volume) override;
    bool is_playing(const AudioSource& source) const override;

private:
    struct Chunk {
        std::string name;
        std::size_t samples = 0;
        int rate = 0;
        std::vector<std::uint8_t> data;  // owned here; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunk_of(const AudioClip& clip);
    int start(const AudioClip& clip, float volume, bool loop);

    bool open_ = false;
    bool subsystem_ = false;  // SDL's audio is up (it may be without a device)
    int rate_ = 0, channels_ = 0;
    std::uint16_t format_ = 0;
    std::map<const AudioClip*, std::unique_ptr<Chunk>> chunks_;
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
    };
    std::map<const AudioSource*, Playing> sources_;
};

}  // namespace engine
