#include "engine/audio/audio.h"

#include <limits>

#include "engine/platform/time.h"

namespace engine {

AudioLibrary& audio_clips() {
    static AudioLibrary lib;
    return lib;
}

namespace {
AudioBackend* g_backend = nullptr;
}

RecordingAudio& recording_audio() {
    static RecordingAudio rec;
    return rec;
}

void set_audio_backend(AudioBackend* backend) { g_backend = backend; }
AudioBackend& audio_backend() { return g_backend ? *g_backend : recording_audio(); }

void RecordingAudio::play(const AudioSource& s) {
    if (!s.clip) return;
    log.push_back({s.clip->name, s.volume, s.loop, Time::since_start()});
    playing_until_[&s] = s.loop ? std::numeric_limits<double>::infinity() : Time::since_start() + s.clip->length();
}

void RecordingAudio::stop(const AudioSource& s) { playing_until_.erase(&s); }

void RecordingAudio::play_one_shot(const AudioClip& clip, float volume) {
    log.push_back({clip.name, volume, false, Time::since_start()});
}

bool RecordingAudio::is_playing(const AudioSource& s) const {
    auto it = playing_until_.find(&s);
    return it != playing_until_.end() && Time::since_start() < it->second;
}

void AudioSource::play() { audio_backend().play(*this); }
void AudioSource::stop() { audio_backend().stop(*this); }
void AudioSource::play_one_shot(const AudioClipRef& c, float v) {
    if (c) audio_backend().play_one_shot(*c, v);
}
bool AudioSource::is_playing() const { return audio_backend().is_playing(*this); }

}  // namespace engine
