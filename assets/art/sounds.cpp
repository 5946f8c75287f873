// The game's sounds, synthesised: tones with envelopes, filtered noise, short arpeggios.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

#include "assets/art/art.h"
#include "assets/art/pictures.h"

namespace assets::art {

namespace {

constexpr int kRate = 44100;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

enum class Wave { Sine, Triangle };

// A clip being built, in floats.
class Synth {
public:
    explicit Synth(float seconds) : s_(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

    // A tone gliding from f0 to f1 (exponentially), with a linear attack and an exponential
    // decay; `decay` is the time in seconds to fall to about a third.
    void tone(float start, float length, float f0, float f1, float amp, float attack, float decay,
              Wave wave = Wave::Sine, float vibrato = 0) {
        const std::size_t a = static_cast<std::size_t>(start * kRate);
        const std::size_t n = std::min(static_cast<std::size_t>(length * kRate), s_.size() - std::min(a, s_.size()));
        if (n == 0) return;
        double phase = 0, f = f0;
        const double glide = std::pow(static_cast<double>(f1) / f0, 1.0 / n);
        Envelope env(n, attack, decay);
        for (std::size_t i = 0; i < n; ++i) {
            const double fm = vibrato != 0 ? f * (1 + vibrato * sine(static_cast<float>(5.5 * i / kRate))) : f;
            phase += fm / kRate;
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
        const std::size_t a = static_cast<std::size_t>(start * kRate);
        const std::size_t n = std::min(static_cast<std::size_t>(length * kRate), s_.size() - std::min(a, s_.size()));
        if (n == 0) return;
        std::uint32_t x = seed * 2654435761u + 1;
        float lp = 0, lp2 = 0;
        Envelope env(n, attack, decay);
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
        c->sample_rate = kRate;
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
        Envelope(std::size_t n, float attack, float decay)
            : n_(n), attack_(static_cast<std::size_t>(attack * kRate)),
              fall_(decay > 0 ? std::exp(-1.0f / (decay * kRate)) : 1.0f), tail_(static_cast<std::size_t>(0.01f * kRate)) {}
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

    std::vector<float> s_;
};

float note(int semitones_from_a4) { return 440.0f * std::pow(2.0f, semitones_from_a4 / 12.0f); }
// C5 is 3 semitones above A4.
constexpr int kC5 = 3;

void pluck(Synth& s, float at, float freq, float amp, float length = 0.3f) {
    s.tone(at, length, freq, freq, amp, 0.004f, length * 0.3f, Wave::Triangle);
    s.tone(at, length, freq * 2, freq * 2, amp * 0.3f, 0.002f, length * 0.15f);
}

}  // namespace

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
