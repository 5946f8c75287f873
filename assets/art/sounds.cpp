// The game's sounds, synthesised: tones with envelopes, filtered noise, short arpeggios.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

#include "assets/art/art.h"
#include "assets/art/pictures.h"
#include "assets/art/synth.h"

namespace assets::art {

std::vector<std::function<engine::AudioClipRef()>> sound_jobs() {
    std::vector<std::function<engine::AudioClipRef()>> jobs;

    jobs.push_back([] {  // Shuffle and deal: a riffle of card snaps speeding up, then a soft chord.
        Synth s(0.7f);
        float t = 0;
        for (int i = 0; i < 12; ++i) {
            s.noise(t, 0.035f, 0.8f, 0.6f, 0.3f, 0.001f, 0.008f, 100 + i);
            t += 0.045f - i * 0.0015f;
        }
        pluck(s, 0.42f, note(kC5), 0.35f, 0.28f);
        pluck(s, 0.42f, note(kC5 + 7), 0.25f, 0.28f);
        return s.clip(kStartAGame, 0.8f);
    });
    jobs.push_back([] {  // Drawing a card: a short brush of the card over the stack.
        Synth s(0.09f);
        s.noise(0, 0.09f, 1.0f, 0.5f, 0.15f, 0.004f, 0.025f, 7);
        s.tone(0, 0.02f, 1800, 900, 0.15f, 0.0f, 0.006f);
        return s.clip(kPileSound, 0.7f);
    });
    jobs.push_back([] {  // A card flying home: a swish and a light tap on landing.
        Synth s(0.22f);
        s.noise(0, 0.16f, 1.0f, 0.12f, 0.55f, 0.06f, 0.06f, 11);
        s.noise(0.15f, 0.05f, 0.7f, 0.7f, 0.3f, 0.001f, 0.01f, 12);
        return s.clip(kMoveCardToHPSound, 0.7f);
    });
    jobs.push_back([] {  // A refused move: two low bumps.
        Synth s(0.3f);
        s.tone(0.0f, 0.12f, 210, 180, 0.8f, 0.003f, 0.04f, Wave::Triangle);
        s.tone(0.13f, 0.15f, 180, 150, 0.8f, 0.003f, 0.05f, Wave::Triangle);
        return s.clip(kTiltSound, 0.75f);
    });
    jobs.push_back([] {  // A hint: a bright ping with a shimmer.
        Synth s(0.5f);
        s.tone(0, 0.5f, 1318.5f, 1318.5f, 0.7f, 0.003f, 0.12f);
        s.tone(0, 0.5f, 2637, 2637, 0.2f, 0.002f, 0.06f);
        s.tone(0.06f, 0.44f, 1975.5f, 1975.5f, 0.35f, 0.003f, 0.1f);
        return s.clip(kHintSound);
    });
    jobs.push_back([] {  // Victory: a rising arpeggio landing on a held major chord.
        Synth s(1.9f);
        const int steps[] = {0, 4, 7, 12, 16, 19};
        for (int i = 0; i < 6; ++i) pluck(s, i * 0.1f, note(kC5 + steps[i]), 0.5f, 0.4f);
        for (int st : {12, 16, 19, 24}) {
            s.tone(0.62f, 1.25f, note(kC5 + st), note(kC5 + st), 0.22f, 0.02f, 0.5f, Wave::Triangle, 0.004f);
            s.tone(0.62f, 1.25f, note(kC5 + st) * 2, note(kC5 + st) * 2, 0.05f, 0.02f, 0.3f);
        }
        return s.clip(kVictorySound);
    });
    jobs.push_back([] {  // Defeat: a falling minor line, slow and soft.
        Synth s(1.3f);
        const int steps[] = {7, 3, 0, -2};
        for (int i = 0; i < 4; ++i) {
            const float f = note(steps[i]);
            s.tone(i * 0.22f, i == 3 ? 0.62f : 0.3f, f, i == 3 ? f * 0.97f : f, 0.5f, 0.01f, i == 3 ? 0.3f : 0.15f, Wave::Triangle, 0.006f);
        }
        return s.clip(kLoseSound, 0.8f);
    });
    jobs.push_back([] {  // Coins: two quick metallic pings.
        Synth s(0.5f);
        for (int i = 0; i < 2; ++i) {
            const float f = i == 0 ? 1975.5f : 2637.0f, at = i * 0.08f;
            s.tone(at, 0.4f, f, f, 0.6f, 0.001f, 0.08f);
            s.tone(at, 0.4f, f * 2.76f, f * 2.76f, 0.2f, 0.001f, 0.04f);
            s.tone(at, 0.4f, f * 5.4f, f * 5.4f, 0.08f, 0.001f, 0.02f);
        }
        return s.clip(kCashSound);
    });
    jobs.push_back([] {  // The magic hand: a shimmering upward sweep.
        Synth s(0.6f);
        for (int i = 0; i < 4; ++i) {
            const float f = 500.0f * (1 + i * 0.5f);
            s.tone(i * 0.03f, 0.5f, f, f * 2.2f, 0.3f, 0.08f, 0.25f, Wave::Sine, 0.02f);
        }
        s.noise(0, 0.5f, 0.25f, 0.2f, 0.8f, 0.1f, 0.2f, 31);
        return s.clip(kMagicHandSound, 0.75f);
    });
    jobs.push_back([] {  // A pop-up opening: an airy swish upwards with a soft rising tone.
        Synth s(0.32f);
        s.noise(0, 0.3f, 0.8f, 0.05f, 0.6f, 0.12f, 0.1f, 41);
        s.tone(0.02f, 0.26f, 420, 780, 0.25f, 0.05f, 0.1f);
        return s.clip(kOpenSound, 0.65f);
    });
    jobs.push_back([] {  // A pop-up closing: the same swish falling.
        Synth s(0.28f);
        s.noise(0, 0.26f, 0.8f, 0.6f, 0.05f, 0.02f, 0.09f, 43);
        s.tone(0.0f, 0.24f, 700, 380, 0.25f, 0.01f, 0.08f);
        return s.clip(kCloseSound, 0.65f);
    });
    // The multiplier: one plucked note per step, climbing the major scale from C5.
    static constexpr int scale[kMultiplierSounds] = {0, 2, 4, 5, 7, 9, 11, 12, 14};
    for (int k = 0; k < kMultiplierSounds; ++k) {
        jobs.push_back([k] {
            Synth s(0.3f);
            const float f = note(kC5 + scale[k]);
            pluck(s, 0, f, 0.6f, 0.3f);
            s.tone(0, 0.2f, f * 3, f * 3, 0.08f, 0.002f, 0.04f);
            return s.clip(multiplier_sound_name(k), 0.75f);
        });
    }
    jobs.push_back([] {  // UI "open": a quick whoosh.
        Synth s(0.25f);
        s.noise(0, 0.24f, 1.0f, 0.08f, 0.5f, 0.09f, 0.07f, 51);
        return s.clip(kUiOpen, 0.6f);
    });
    jobs.push_back([] {  // UI "close": a soft low thump.
        Synth s(0.18f);
        s.tone(0, 0.18f, 320, 110, 0.9f, 0.002f, 0.05f);
        s.noise(0, 0.03f, 0.3f, 0.3f, 0.1f, 0.001f, 0.01f, 53);
        return s.clip(kUiClose, 0.7f);
    });
    jobs.push_back([] {  // UI "start": a bubbly pop.
        Synth s(0.14f);
        s.tone(0, 0.14f, 380, 1150, 0.9f, 0.002f, 0.035f);
        return s.clip(kUiStart, 0.7f);
    });
    return jobs;
}

std::vector<engine::AudioClipRef> make_sounds() {
    std::vector<engine::AudioClipRef> out;
    for (const auto& job : sound_jobs()) out.push_back(job());
    return out;
}

}  // namespace assets::art
