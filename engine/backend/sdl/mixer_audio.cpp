#include "engine/backend/sdl/mixer_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#if defined(QUILLMERE_HAS_ALSA)
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

#if defined(QUILLMERE_HAS_ALSA)
void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

MixerAudio::~MixerAudio() {
    close();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::open() {
    if (open_) return true;
#if defined(QUILLMERE_HAS_ALSA)
    snd_lib_error_set_handler(quiet_alsa);
#endif
    if (!subsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        subsystem_ = true;
    }
    // Without a device the subsystem stays until the end: letting it go waits for SDL's
    // device-watching thread to wake, a tenth of a second that would fall on the start-up.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return false;
    Mix_AllocateChannels(16);
    Mix_QuerySpec(&rate_, &format_, &channels_);
    open_ = true;
    return true;
}

void MixerAudio::close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_) Mix_FreeChunk(c->chunk);
    chunks_.clear();
    sources_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    open_ = false;
}

Mix_Chunk* MixerAudio::chunk_of(const AudioClip& clip) {
    if (clip.samples.empty() || clip.sample_rate <= 0) return nullptr;
    auto it = chunks_.find(&clip);
    if (it != chunks_.end()) {
        const Chunk& c = *it->second;
        // The same address may hold another clip by now.
        if (c.name == clip.name && c.samples == clip.samples.size() && c.rate == clip.sample_rate) return c.chunk;
        Mix_HaltChannel(-1);  // the chunk may still be playing
        Mix_FreeChunk(c.chunk);
        chunks_.erase(it);
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sample_rate, format_, static_cast<Uint8>(channels_), rate_) <
        0)
        return nullptr;
    auto c = std::make_unique<Chunk>();
    const std::size_t bytes = clip.samples.size() * sizeof(std::int16_t);
    c->data.resize(bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(c->data.data(), clip.samples.data(), bytes);
    cvt.buf = c->data.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    const int len = cvt.needed ? cvt.len_cvt : cvt.len;
    c->data.resize(static_cast<std::size_t>(len));
    c->chunk = Mix_QuickLoad_RAW(c->data.data(), static_cast<Uint32>(len));
    if (!c->chunk) return nullptr;
    c->name = clip.name;
    c->samples = clip.samples.size();
    c->rate = clip.sample_rate;
    Mix_Chunk* out = c->chunk;
    chunks_[&clip] = std::move(c);
    return out;
}

int MixerAudio::start(const AudioClip& clip, float volume, bool loop) {
    if (!open_) return -1;
    Mix_Chunk* chunk = chunk_of(clip);
    if (!chunk) return -1;
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    return ch;
}

void MixerAudio::play(const AudioSource& source) {
    stop(source);  // a source plays one clip at a time
    if (!source.clip) return;
    const int ch = start(*source.clip, source.volume, source.loop);
    if (ch >= 0) sources_[&source] = {ch, Mix_GetChunk(ch)};
}

void MixerAudio::stop(const AudioSource& source) {
    auto it = sources_.find(&source);
    if (it == sources_.end()) return;
    // Only if the channel still plays this source's sound (it may have been reused).
    if (open_ && Mix_Playing(it->second.channel) && Mix_GetChunk(it->second.channel) == it->second.chunk)
        Mix_HaltChannel(it->second.channel);
    sources_.erase(it);
}

void MixerAudio::play_one_shot(const AudioClip& clip, float volume) { start(clip, volume, false); }

bool MixerAudio::is_playing(const AudioSource& source) const {
    auto it = sources_.find(&source);
    return open_ && it != sources_.end() && Mix_Playing(it->second.channel) &&
           Mix_GetChunk(it->second.channel) == it->second.chunk;
}

}  // namespace engine
