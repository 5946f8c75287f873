#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// A sound in memory: mono 16-bit samples.
struct AudioClip {
    std::string name;
    int sample_rate = 44100;
    std::vector<std::int16_t> samples;
    float length() const { return sample_rate > 0 ? static_cast<float>(samples.size()) / sample_rate : 0.0f; }
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioLibrary {
public:
    using Provider = std::function<AudioClipRef(const std::string&)>;
    void add(AudioClipRef c) { clips_[c->name] = std::move(c); }
    // A clip not added yet is asked of the provider (if any) and kept.
    AudioClipRef get(const std::string& name) {
        if (auto it = clips_.find(name); it != clips_.end()) return it->second;
        if (!provider_) return nullptr;
        AudioClipRef made = provider_(name);
        if (made) clips_[name] = made;
        return made;
    }
    void set_provider(Provider p) { provider_ = std::move(p); }

private:
    std::map<std::string, AudioClipRef> clips_;
    Provider provider_;
};
AudioLibrary& audio_clips();

class AudioSource;

// What plays the sounds: SDL_mixer in a window; headless runs record them.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(const AudioSource& source) = 0;  // the source's clip, volume and loop flag
    virtual void stop(const AudioSource& source) = 0;
    virtual void play_one_shot(const AudioClip& clip, float volume) = 0;
    virtual bool is_playing(const AudioSource& source) const = 0;
};

struct PlayedSound {
    std::string clip;
    float volume;
    bool loop;
    double at;  // engine time
};

// The headless backend: silent, keeps a log of what played.
class RecordingAudio : public AudioBackend {
public:
    void play(const AudioSource& source) override;
    void stop(const AudioSource& source) override;
    void play_one_shot(const AudioClip& clip, float volume) override;
    bool is_playing(const AudioSource& source) const override;

    std::vector<PlayedSound> log;
    void clear() { log.clear(); }

private:
    std::map<const AudioSource*, double> playing_until_;  // looping sources: infinity
};

void set_audio_backend(AudioBackend* backend);
AudioBackend& audio_backend();
RecordingAudio& recording_audio();  // the default backend

class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1;
    bool loop = false;

    void play();
    void stop();
    void play_one_shot(const AudioClipRef& clip, float volume);
    bool is_playing() const;
    void on_destroy() override { stop(); }
};

}  // namespace engine
