#pragma once
// The sound makers' synthesiser: tones with envelopes and glides, filtered noise, and a clip made
// of the mix. Shared by the game's sounds and its music.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "assets/art/raster.h"  // fast_floor
#include "engine/audio/audio.h"

namespace assets::art {

inline constexpr int kRate = 44100;
inline constexpr float kTau = 2 * std::numbers::pi_v<float>;

enum class Wave { Sine, Triangle };

// A clip being built, in floats.
class Synth {
public:
    // `rate` samples a second; the music, long and soft, is made at half the sounds' rate.
    explicit Synth(float seconds, int rate = kRate) : rate_(rate), s_(static_cast<std::size_t>(seconds * rate), 0.0f) {}

    // A tone gliding from f0 to f1 (exponentially), with a linear attack and an exponential
    // decay; `decay` is the time in seconds to fall to about a third.
    void tone(float start, float length, float f0, float f1, float amp, float attack, float decay,
              Wave wave = Wave::Sine, float vibrato = 0) {
        const std::size_t a = static_cast<std::size_t>(start * rate_);
        const std::size_t n = std::min(static_cast<std::size_t>(length * rate_), s_.size() - std::min(a, s_.size()));
        if (n == 0) return;
        double phase = 0, f = f0;
        const double glide = std::pow(static_cast<double>(f1) / f0, 1.0 / n);
        const double dt = 1.0 / rate_;
        Envelope env(n, attack, decay, rate_);
        for (std::size_t i = 0; i < n; ++i) {
            const double fm = vibrato != 0 ? f * (1 + vibrato * sine(static_cast<float>(5.5 * dt * i))) : f;
            phase += fm * dt;
            f *= glide;
            const float p = static_cast<float>(phase - static_cast<double>(static_cast<long long>(phase)));
            float v = 0;
            switch (wave) {
                case Wave::Sine: v = sine(p); break;
                case Wave::Triangle: v = 4 * std::fabs(p - 0.5f) - 1; break;
            }
            s_[a + i] += v * amp * env.next();
        }
    }

    // Noise through a one-pole low-pass whose cut-off glides from c0 to c1 (0..1 of the band),
    // minus its own slower low-pass so that it sounds like a brush rather than a rumble.
    void noise(float start, float length, float amp, float c0, float c1, float attack, float decay, std::uint32_t seed) {
        const std::size_t a = static_cast<std::size_t>(start * rate_);
        const std::size_t n = std::min(static_cast<std::size_t>(length * rate_), s_.size() - std::min(a, s_.size()));
        if (n == 0) return;
        std::uint32_t x = seed * 2654435761u + 1;
        float lp = 0, lp2 = 0;
        Envelope env(n, attack, decay, rate_);
        for (std::size_t i = 0; i < n; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            const float white = static_cast<float>(x) / 4294967296.0f * 2 - 1;
            const float cut = c0 + (c1 - c0) * (static_cast<float>(i) / n);
            lp += (white - lp) * cut;
            lp2 += (lp - lp2) * 0.02f;
            s_[a + i] += (lp - lp2) * amp * env.next();
        }
    }

    engine::AudioClipRef clip(const std::string& name, float peak = 0.85f) const {
        auto c = std::make_shared<engine::AudioClip>();
        c->name = name;
        c->sample_rate = rate_;
        float m = 1e-6f;
        for (float v : s_) m = std::max(m, std::fabs(v));
        const float g = peak / m;
        c->samples.resize(s_.size());
        // A short fade at both ends keeps the clip free of clicks.
        const std::size_t fade = std::min<std::size_t>(64, s_.size() / 2);
        for (std::size_t i = 0; i < s_.size(); ++i) {
            float v = s_[i] * g;
            if (i < fade) v *= static_cast<float>(i) / fade;
            if (i + fade >= s_.size()) v *= static_cast<float>(s_.size() - 1 - i) / fade;
            c->samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        }
        return c;
    }

private:
    // sin(2 pi p) for p in [0, 1), from a table.
    static float sine(float p) {
        static const std::vector<float> table = [] {
            std::vector<float> t(4097);
            for (int i = 0; i <= 4096; ++i) t[i] = std::sin(kTau * i / 4096.0f);
            return t;
        }();
        const float x = (p - fast_floor(p)) * 4096.0f;
        const int i = std::min(static_cast<int>(x), 4095);
        return table[i] + (table[i + 1] - table[i]) * (x - i);
    }

    // Linear attack, exponential decay, and a 10 ms fade to silence at the end.
    class Envelope {
    public:
        Envelope(std::size_t n, float attack, float decay, int rate)
            : n_(n), attack_(static_cast<std::size_t>(attack * rate)),
              fall_(decay > 0 ? std::exp(-1.0f / (decay * rate)) : 1.0f), tail_(static_cast<std::size_t>(0.01f * rate)) {}
        float next() {
            const float a = i_ < attack_ ? static_cast<float>(i_) / attack_ : 1.0f;
            if (i_ >= attack_) level_ *= fall_;
            const std::size_t left = n_ - i_;
            const float t = left < tail_ ? static_cast<float>(left) / tail_ : 1.0f;
            ++i_;
            return a * level_ * t;
        }

    private:
        std::size_t n_, attack_;
        float fall_;
        std::size_t tail_;
        std::size_t i_ = 0;
        float level_ = 1;
    };

    int rate_;
    std::vector<float> s_;
};

inline float note(int semitones_from_a4) { return 440.0f * std::pow(2.0f, semitones_from_a4 / 12.0f); }
// C5 is 3 semitones above A4.
inline constexpr int kC5 = 3;

inline void pluck(Synth& s, float at, float freq, float amp, float length = 0.3f) {
    s.tone(at, length, freq, freq, amp, 0.004f, length * 0.3f, Wave::Triangle);
    s.tone(at, length, freq * 2, freq * 2, amp * 0.3f, 0.002f, length * 0.15f);
}

}  // namespace assets::art
