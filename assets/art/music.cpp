// The board's music, synthesised: three calm loops in major keys, each a four-chord progression
// played twice (pads, bass, an arpeggio and a tune made of chord tones) over a soft kick and
// hi-hat, a clap joining the second time round, ending on the home chord.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/art/art.h"
#include "assets/art/pictures.h"
#include "assets/art/synth.h"

namespace assets::art {

namespace {

constexpr int kRest = -1;
// Soft, long clips: half the sounds' rate keeps their start-up time and memory down.
constexpr int kMusicRate = 22050;

struct Chord {
    int root;  // semitones above the key's tonic
    bool minor;
};

struct Song {
    float bpm;
    int tonic;  // semitones from A4 of the tonic in octave 4 (C4 is -9)
    Chord progression[4];
    // Tunes, one bar of eight eighth notes each: indices into the bar's chord tones (0 root,
    // 1 third, 2 fifth, 3 octave, 4 the octave's third), kRest for silence.
    std::vector<std::array<int, 8>> tunes;
    std::array<int, 8> arpeggio;  // the same, for the accompaniment
    std::uint32_t seed;
};

// The chord tone `index` of `chord`, in semitones above the tonic.
int chord_tone(const Chord& chord, int index) {
    const int third = chord.minor ? 3 : 4;
    const int tones[] = {0, third, 7, 12, 12 + third};
    return chord.root + tones[index];
}

void kick(Synth& s, float at, float amp) {
    s.tone(at, 0.28f, 130, 48, amp, 0.002f, 0.09f);
    s.noise(at, 0.02f, amp * 0.25f, 0.5f, 0.2f, 0.0005f, 0.006f, 7);
}

void clap(Synth& s, float at, float amp, std::uint32_t seed) {
    s.noise(at, 0.16f, amp, 0.45f, 0.25f, 0.002f, 0.045f, seed);
    s.tone(at, 0.08f, 210, 180, amp * 0.25f, 0.001f, 0.03f, Wave::Triangle);
}

void hat(Synth& s, float at, float amp, std::uint32_t seed) { s.noise(at, 0.05f, amp, 0.95f, 0.8f, 0.0005f, 0.012f, seed); }

// A held chord: three soft voices with a slow swell and a little vibrato.
void pad(Synth& s, float at, float length, int tonic, const Chord& chord, float amp) {
    for (int i = 0; i < 3; ++i) {
        const float f = note(tonic + chord_tone(chord, i));
        s.tone(at, length, f, f, amp, 0.35f, length * 1.2f, Wave::Triangle, 0.0025f);
    }
}

void tune_note(Synth& s, float at, float length, float f, float amp) {
    s.tone(at, length, f, f, amp, 0.012f, 0.45f, Wave::Sine, 0.004f);
    s.tone(at, length * 0.6f, f * 2, f * 2, amp * 0.18f, 0.005f, 0.15f);
    s.tone(at, length * 0.4f, f * 3, f * 3, amp * 0.06f, 0.003f, 0.06f);
}

engine::AudioClipRef play(const Song& song, const std::string& name) {
    const float beat = 60.0f / song.bpm, bar = 4 * beat, eighth = beat / 2;
    constexpr int kRounds = 2;
    const int bars = kRounds * 4 + 1;  // twice round, then the home chord
    Synth s(bars * bar + 1.5f, kMusicRate);
    for (int b = 0; b < bars; ++b) {
        const int round = b / 4;
        const bool last = b == bars - 1;
        const Chord chord = last ? Chord{0, false} : song.progression[b % 4];
        const float t0 = b * bar;

        pad(s, t0, last ? bar + 1.2f : bar + 0.15f, song.tonic, chord, last ? 0.09f : 0.07f);
        // Bass: the root on the first and third beats, the fifth leading on.
        const float root = note(song.tonic - 24 + chord.root);
        if (last) {
            s.tone(t0, bar + 1.2f, root, root, 0.42f, 0.01f, 1.0f, Wave::Triangle);
            kick(s, t0, 0.42f);
            continue;
        }
        s.tone(t0, beat * 1.9f, root, root, 0.4f, 0.006f, 0.5f, Wave::Triangle);
        s.tone(t0 + 2 * beat, beat * 1.4f, root, root, 0.36f, 0.006f, 0.4f, Wave::Triangle);
        const float fifth = note(song.tonic - 24 + chord.root + 7);
        s.tone(t0 + 3.5f * beat, beat * 0.5f, fifth, fifth, 0.3f, 0.006f, 0.2f, Wave::Triangle);

        // The beat: kick on one and three, hats on the off-beats, and from the second round a clap
        // on two and four and hats on every eighth.
        kick(s, t0, 0.42f);
        kick(s, t0 + 2 * beat, 0.34f);
        if (round >= 1) {
            clap(s, t0 + beat, 0.22f, song.seed + b * 2);
            clap(s, t0 + 3 * beat, 0.22f, song.seed + b * 2 + 1);
        }
        for (int e = 0; e < 8; ++e) {
            if (round >= 1 || e % 2 == 1) hat(s, t0 + e * eighth, e % 2 ? 0.09f : 0.05f, song.seed + 100 + b * 8 + e);

            const int a = song.arpeggio[static_cast<std::size_t>(e)];
            if (a != kRest) {
                const float f = note(song.tonic + chord_tone(chord, a));
                pluck(s, t0 + e * eighth, f, 0.14f, eighth * 1.6f);
            }
            const auto& tune = song.tunes[static_cast<std::size_t>(b % song.tunes.size())];
            const int m = tune[static_cast<std::size_t>(e)];
            if (m == kRest) continue;
            // A note lasts until the next one of its bar.
            int held = 1;
            while (e + held < 8 && tune[static_cast<std::size_t>(e + held)] == kRest) ++held;
            tune_note(s, t0 + e * eighth, held * eighth * 0.95f, note(song.tonic + 12 + chord_tone(chord, m)), 0.26f);
        }
    }
    return s.clip(name, 0.8f);
}

const std::vector<Song>& songs() {
    static const std::vector<Song> list = {
        // C major at 96: C, A minor, F, G.
        {96, -9, {{0, false}, {9, true}, {5, false}, {7, false}},
         {{{2, kRest, 1, 2, 3, kRest, 2, kRest}},
          {{1, kRest, kRest, 2, 1, 0, kRest, kRest}},
          {{3, kRest, 2, kRest, 1, kRest, 2, 3}},
          {{2, kRest, kRest, kRest, 1, kRest, 0, kRest}}},
         {{0, kRest, 2, kRest, 3, kRest, 2, kRest}},
         11},
        // F major at 84: F, G minor, A minor, B flat.
        {84, -4, {{0, false}, {2, true}, {4, true}, {5, false}},
         {{{3, kRest, kRest, 2, kRest, 1, 2, kRest}},
          {{2, kRest, 1, kRest, 0, kRest, kRest, kRest}},
          {{1, 2, 3, kRest, 4, kRest, 3, kRest}},
          {{2, kRest, kRest, kRest, kRest, kRest, 1, 0}}},
         {{0, 2, 3, 2, 1, 2, 3, 2}},
         23},
        // D major at 108: D, B minor, G, A.
        {108, -7, {{0, false}, {9, true}, {5, false}, {7, false}},
         {{{0, kRest, 1, kRest, 2, kRest, 3, kRest}},
          {{2, kRest, kRest, 1, kRest, kRest, 0, kRest}},
          {{3, kRest, 4, kRest, 3, 2, kRest, kRest}},
          {{1, kRest, kRest, kRest, 2, kRest, kRest, kRest}}},
         {{0, kRest, 1, 2, kRest, 2, 1, kRest}},
         37},
    };
    return list;
}

}  // namespace

std::vector<std::function<engine::AudioClipRef()>> music_jobs() {
    std::vector<std::function<engine::AudioClipRef()>> jobs;
    for (int k = 0; k < kBoardMusics; ++k)
        jobs.push_back([k] { return play(songs()[static_cast<std::size_t>(k)], board_music_name(k)); });
    return jobs;
}

}  // namespace assets::art
