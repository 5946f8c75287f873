#pragma once
// The UI sounds "open", "close" and "start", played once at a low volume unless sound is off.
#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

class CoreSoundManager : public engine::Component {
public:
    static CoreSoundManager* Instance() { return instance; }

    void on_create() override { instance = this; }
    void on_start() override;
    void on_destroy() override {
        if (instance == this) instance = nullptr;
    }

    void PlaySound(const std::string& sound);

    engine::AudioSource* AS = nullptr;
    engine::AudioClipRef woosh;  // "open"
    engine::AudioClipRef poop;   // "close"
    engine::AudioClipRef pop;    // "start"

    static constexpr float kVolume = 0.2f;

private:
    static inline CoreSoundManager* instance = nullptr;
};
