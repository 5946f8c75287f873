// The board and the store look pictures and sounds up by name; these tests hold the names,
// sizes and looks that they rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>
#include <string>

#include "assets/art/art.h"
#include "assets/art/pictures.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"

namespace {

// SetUpTestSuite runs once, before the first test of the suite, so the tests share one library. A
// test that clears it has to call generate_all() again for those that follow.
class ArtLibrary : public ::testing::Test {
protected:
    static void SetUpTestSuite() { assets::generate_all(); }
    static engine::SpriteRef sprite(const std::string& name) { return engine::sprites().get(name); }
};

// The expected list is 6 sets of 52 faces, 24 backs, 6 backgrounds and 6 table pictures, 348 in
// total. The size check at the end works the other way round: a picture added to the library fails
// there until it is listed here.
TEST_F(ArtLibrary, EveryPictureTheTableNeedsExistsWithItsSize) {
    struct Case {
        std::string name;
        int w, h;
    };
    std::vector<Case> cases;
    for (int set = 0; set < 6; ++set)
        for (int v = 0; v < 52; ++v) cases.push_back({"face" + std::to_string(set) + "_" + std::to_string(v), 180, 268});
    for (int k = 0; k < 24; ++k) cases.push_back({"back" + std::to_string(k), 180, 268});
    for (int k = 0; k < 6; ++k) cases.push_back({"background" + std::to_string(k), 540, 960});
    for (const char* n : {"pile_with_cards", "pile_empty", "pile_really_empty", "place_foundation", "place_column", "card_shadow"})
        cases.push_back({n, 180, 268});
    for (const Case& c : cases) {
        const auto s = sprite(c.name);
        // A null sprite ends the test because the lines below read through it; the EXPECT checks
        // carry on, so one run can report several mismatches.
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->name, c.name);
        EXPECT_EQ(s->width, c.w) << c.name;
        EXPECT_EQ(s->height, c.h) << c.name;
        EXPECT_EQ(s->pixels.size(), static_cast<std::size_t>(c.w) * c.h) << c.name;
        EXPECT_FLOAT_EQ(s->world_size().x, 1.0f) << c.name;  // one unit wide; the board scales it
    }
    EXPECT_EQ(assets::all_sprite_names().size(), cases.size());
    EXPECT_EQ(assets::face_name(0, 48), "face0_48");
}

TEST_F(ArtLibrary, CardsHaveRoundedTransparentCornersAndOpaqueMiddles) {
    for (const std::string name : {"face0_0", "face3_51", "back0", "back17", "pile_with_cards"}) {
        const auto s = sprite(name);
        ASSERT_NE(s, nullptr) << name;
        // Alpha is the top byte of a pixel, so >> 24 leaves 0 for transparent and 255 for opaque.
        // Index 134 * 180 + 90 is row 134, column 90 of a card 180 wide and 268 high.
        EXPECT_EQ(s->pixels[0] >> 24, 0u) << name;                        // top-left corner cut off
        EXPECT_EQ(s->pixels.back() >> 24, 0u) << name;                    // bottom-right too
        EXPECT_EQ(s->pixels[134 * 180 + 90] >> 24, 255u) << name;         // centre opaque
    }
}

TEST_F(ArtLibrary, FacesOfOneSetAreAllDifferentAndSetsDifferFromEachOther) {
    for (int set = 0; set < 6; ++set) {
        // The set keeps one copy of equal pixel arrays, so two identical faces would bring its
        // size below 52.
        std::set<std::vector<std::uint32_t>> seen;
        for (int v = 0; v < 52; ++v) seen.insert(sprite(assets::face_name(set, v))->pixels);
        EXPECT_EQ(seen.size(), 52u) << "set " << set;
    }
    // Every third value from 0 to 51 gives 18 values across the four suits. With 15 pairs of sets
    // that makes 270 comparisons instead of 780.
    for (int v = 0; v < 52; v += 3)
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                EXPECT_NE(sprite(assets::face_name(a, v))->pixels, sprite(assets::face_name(b, v))->pixels)
                    << "value " << v << " sets " << a << " and " << b;
    std::set<std::vector<std::uint32_t>> backs;
    for (int k = 0; k < 24; ++k) backs.insert(sprite(assets::back_name(k))->pixels);
    EXPECT_EQ(backs.size(), 24u);
}

// Mean colour of the ink in the index corner: the pixels clearly unlike the paper.
struct Ink {
    // Channel sums while index_ink collects pixels, means once it has divided them by n.
    float r = 0, g = 0, b = 0;
    int n = 0;
};
// The paper colour is read once at (95, 30), to the right of the scanned window of x 8 to 69 and y
// 8 to 59. Nothing checks bounds, so the sprite must be at least 96 wide and 60 high.
Ink index_ink(const engine::Sprite& s) {
    auto rgb = [&](int x, int y, float* c) {
        // Red is the lowest byte, then green, then blue: 0xFF0000FF is opaque red and gives (1, 0,
        // 0).
        const std::uint32_t p = s.pixels[static_cast<std::size_t>(y) * s.width + x];
        c[0] = (p & 255) / 255.0f;
        c[1] = ((p >> 8) & 255) / 255.0f;
        c[2] = ((p >> 16) & 255) / 255.0f;
    };
    float paper[3];
    rgb(95, 30, paper);
    Ink ink;
    for (int y = 8; y < 60; ++y)
        for (int x = 8; x < 70; ++x) {
            float c[3];
            rgb(x, y, c);
            // The distance sums three channels and runs from 0 to 3. On white paper pure red
            // scores 2 and counts, while a light grey of 0.8 scores 0.6 and stays out of the mean.
            const float d = std::fabs(c[0] - paper[0]) + std::fabs(c[1] - paper[1]) + std::fabs(c[2] - paper[2]);
            if (d < 0.9f) continue;
            ink.r += c[0];
            ink.g += c[1];
            ink.b += c[2];
            ++ink.n;
        }
    // With no pixel counted the division would be 0 / 0, so the means stay 0 and the caller sees n
    // == 0.
    if (ink.n > 0) ink.r /= ink.n, ink.g /= ink.n, ink.b /= ink.n;
    return ink;
}

TEST_F(ArtLibrary, RedSuitsAreRedAndBlackSuitsAreNotInTheIndexOfEverySet) {
    for (int set = 0; set < 6; ++set)
        for (int suit = 0; suit < 4; ++suit)
            for (int rank : {0, 9, 12}) {
                bool red = suit == 1 || suit == 3;
                if (set == 2 && suit == 1) red = false;  // four colours: blue diamonds
                // A face value is suit * 13 + rank: suit 1 with rank 9 is 22.
                const Ink ink = index_ink(*sprite(assets::face_name(set, suit * 13 + rank)));
                // Needed for the black suits above all: a corner without ink has means of 0, which
                // would pass the check for low redness.
                ASSERT_GT(ink.n, 150) << "set " << set << " suit " << suit << " rank " << rank;
                // Subtracting the larger of green and blue separates red from other bright inks:
                // (0.8, 0.1, 0.1) gives 0.7, black about 0, and blue a negative value.
                const float redness = ink.r - std::max(ink.g, ink.b);
                if (red) EXPECT_GT(redness, 0.3f) << "set " << set << " suit " << suit << " rank " << rank;
                else EXPECT_LT(redness, 0.1f) << "set " << set << " suit " << suit << " rank " << rank;
            }
}

TEST_F(ArtLibrary, EverySoundIsAShortAudibleMonoClip) {
    const auto names = assets::all_sound_names();
    EXPECT_EQ(names.size(), 11u + 9u + 3u);
    // The count alone would accept a renamed sound, so these names are looked up one by one.
    for (const char* n : {"startAGame", "pileSound", "moveCardToHPSound", "tiltSound", "hintSound", "victorySound",
                          "loseSound", "cashSound", "magicHandSound", "openSound", "closeSound", "multiplierSound0",
                          "multiplierSound8", "open", "close", "start"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    for (const std::string& n : names) {
        const auto c = engine::audio_clips().get(n);
        ASSERT_NE(c, nullptr) << n;
        EXPECT_EQ(c->name, n);
        EXPECT_EQ(c->sample_rate, 44100) << n;
        EXPECT_GT(c->length(), 0.05f) << n;
        EXPECT_LT(c->length(), 3.0f) << n;
        int peak = 0;
        // Absolute values let a clip whose largest swing is negative count too. The floor of 8000
        // is about a quarter of 16-bit full scale.
        for (std::int16_t v : c->samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 8000) << n;
        EXPECT_LT(std::abs(c->samples.front()) + std::abs(c->samples.back()), 200) << n << " starts or ends with a click";
    }
}

// Zero crossings in the first 0.15 s track the pitch of a plucked note.
int crossings(const engine::AudioClip& c) {
    // 6615 samples are 0.15 s at 44100 Hz; a shorter clip is read to its end. Zero counts as
    // non-negative, so -3, 0, 4, -1 has two crossings. A steady 440 Hz tone would give about 132.
    int n = 0;
    const std::size_t end = std::min<std::size_t>(c.samples.size(), 6615);
    for (std::size_t i = 1; i < end; ++i) n += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
    return n;
}

TEST_F(ArtLibrary, MultiplierSoundsRiseInPitch) {
    // Starting from 0, the first sound needs at least one crossing, and the strict comparison also
    // fails two neighbours of equal pitch.
    int previous = 0;
    for (int k = 0; k < assets::kMultiplierSounds; ++k) {
        const auto c = engine::audio_clips().get(assets::multiplier_sound_name(k));
        ASSERT_NE(c, nullptr);
        const int z = crossings(*c);
        EXPECT_GT(z, previous) << "step " << k;
        previous = z;
    }
}

TEST_F(ArtLibrary, SecondCallKeepsThePicturesAndAClearedLibraryIsRefilled) {
    // The refs themselves are compared, not their pixels. Holding one across clear() lets the
    // check after the refill tell the same picture from a new one with equal pixels.
    const auto before = sprite("face0_0");
    const auto clip = engine::audio_clips().get("victorySound");
    assets::generate_all();
    EXPECT_EQ(sprite("face0_0"), before);
    EXPECT_EQ(engine::audio_clips().get("victorySound"), clip);
    engine::sprites().clear();
    assets::generate_all();
    EXPECT_EQ(sprite("face0_0"), before);
    EXPECT_NE(sprite("background5"), nullptr);
}

TEST_F(ArtLibrary, APictureIsMadeWhenFirstAskedForAndAFaceBringsItsWholeSetOnly) {
    // Other tests may already have asked for pictures, so both the record of made pictures and the
    // sprite entries are dropped first; otherwise the list could not be expected empty.
    assets::forget_pictures();
    engine::sprites().clear();
    assets::generate_all();
    EXPECT_TRUE(assets::made_pictures().empty()) << "no look is drawn before it is used";

    ASSERT_NE(sprite("face3_10"), nullptr);
    std::vector<std::string> set3;
    for (int v = 0; v < 52; ++v) set3.push_back(assets::face_name(3, v));
    // The vectors are compared element by element, so the expected names are sorted as strings,
    // which puts face3_10 before face3_2.
    std::sort(set3.begin(), set3.end());
    EXPECT_EQ(assets::made_pictures(), set3);

    ASSERT_NE(sprite("back5"), nullptr);
    EXPECT_EQ(sprite("nothing_of_ours"), nullptr);
    EXPECT_EQ(assets::made_pictures().size(), 53u) << "a back comes alone; an unknown name makes nothing";
}

TEST_F(ArtLibrary, DrawingIsDeterministicAndMatchesTheLibrary) {
    // The library is drawn on several threads; each picture must equal a plain redraw.
    struct Case {
        std::string name;
        engine::SpriteRef redraw;
    };
    // The name "x" plays no part, as only pixels are compared. draw_background returns a sprite
    // directly and so needs no to_sprite step.
    const Case cases[] = {
        {"face0_48", assets::art::draw_face(0, 48).to_sprite("x", 180)},
        {"face5_37", assets::art::draw_face(5, 37).to_sprite("x", 180)},
        {"back11", assets::art::draw_back(11).to_sprite("x", 180)},
        {"background2", assets::art::draw_background(2)},
        {"pile_empty", assets::art::draw_pile_empty().to_sprite("x", 180)},
    };
    for (const Case& c : cases) EXPECT_EQ(sprite(c.name)->pixels, c.redraw->pixels) << c.name;
    EXPECT_EQ(assets::art::draw_face(2, 11).to_sprite("a", 180)->pixels, assets::art::draw_face(2, 11).to_sprite("b", 180)->pixels);
}

}  // namespace

// Energy of `c` at frequency f over samples [from, to), by the Goertzel recurrence.
double energy_at(const engine::AudioClip& c, double f, std::size_t from, std::size_t to) {
    // The factor is 2 cos(2 pi f / rate), about 1.996 for 440 Hz at 44100. The loop needs only
    // this factor and the last two states, and the caller must keep `to` within the clip.
    const double k = 2 * std::cos(2 * 3.14159265358979 * f / c.sample_rate);
    double s1 = 0, s2 = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double s0 = c.samples[i] / 32768.0 + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // The squared magnitude at f follows from the two final states, so the phase of the note does
    // not matter.
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

TEST_F(ArtLibrary, TheBoardMusicIsTonalWithABeat) {
    struct Key {
        std::string clip;
        int tonic;  // pitch class, 0 = C
    };
    const Key keys[] = {{"boardMusic0", 0}, {"boardMusic1", 5}, {"boardMusic2", 2}};
    // Ties the table to the library: a new piece of music fails here until its key is added.
    ASSERT_EQ(assets::all_music_names().size(), std::size(keys));
    for (const Key& key : keys) {
        SCOPED_TRACE(key.clip);
        const auto c = engine::audio_clips().get(key.clip);
        ASSERT_NE(c, nullptr);
        EXPECT_GT(c->length(), 20.0f);
        EXPECT_LT(c->length(), 60.0f);
        EXPECT_LT(std::abs(c->samples.front()) + std::abs(c->samples.back()), 200) << "no click at either end";

        // Tonal: in second-long windows, the pitch classes of the major scale carry most of the
        // energy between C3 and B5, and more than one chord is heard.
        const int major[] = {0, 2, 4, 5, 7, 9, 11};
        const std::size_t second = static_cast<std::size_t>(c->sample_rate);
        double inKey = 0, all = 0;
        std::set<int> loudest;
        // Analyses one second in four, which is enough to meet several chords. The condition keeps
        // the whole window inside the clip, as energy_at requires.
        for (std::size_t w = 0; w + second < c->samples.size(); w += second * 4) {
            std::array<double, 12> pc{};
            for (int n = -21; n < 15; ++n) {  // C3 .. B5, semitones from A4
                // Maps semitones from A4 to classes with C as 0: n = 0 gives 9, n = -21 gives 0.
                // Adding 12 is needed because % keeps the sign in C++: for n = -10 it yields -1,
                // which becomes 11.
                const int cls = ((n + 9) % 12 + 12) % 12;
                pc[static_cast<std::size_t>(cls)] += energy_at(*c, 440 * std::pow(2.0, n / 12.0), w, w + second);
            }
            for (int cls = 0; cls < 12; ++cls) {
                all += pc[static_cast<std::size_t>(cls)];
                for (int m : major)
                    if ((key.tonic + m) % 12 == cls) inKey += pc[static_cast<std::size_t>(cls)];
            }
            loudest.insert(static_cast<int>(std::max_element(pc.begin(), pc.end()) - pc.begin()));
        }
        // A silent clip would make this 0 / 0, and NaN fails the comparison.
        EXPECT_GT(inKey / all, 0.85) << "noise would give 7/12";
        EXPECT_GE(loudest.size(), 3u) << "the harmony moves: no single held tone";

        // A beat: the loudness rises again and again at one steady period between 0.4 and 1 s.
        const std::size_t hop = second / 100;  // 10 ms
        std::vector<double> level;
        for (std::size_t i = 0; i + hop <= c->samples.size(); i += hop) {
            double sum = 0;
            for (std::size_t j = i; j < i + hop; ++j) sum += std::abs(static_cast<double>(c->samples[j]));
            level.push_back(sum / hop);
        }
        std::vector<double> onset(level.size(), 0);
        // Keeps rises and drops falls, so levels 5, 9, 4 give onsets 0, 4, 0. A decaying note then
        // leaves no trace, only its start.
        for (std::size_t i = 1; i < level.size(); ++i) onset[i] = std::max(0.0, level[i] - level[i - 1]);
        double best = 0, mean = 0;
        // Multiplies the onsets by a copy of themselves shifted by 40 to 100 hops. Rises that come
        // 50 hops apart line up at lag 50 and give a large sum there.
        for (std::size_t lag = 40; lag <= 100; ++lag) {
            double r = 0;
            for (std::size_t i = lag; i < onset.size(); ++i) r += onset[i] * onset[i - lag];
            best = std::max(best, r);
            // Lags 40 to 100 inclusive are 61 values, so this adds up to their mean; changing the
            // range means changing the divisor.
            mean += r / 61;
        }
        // Onsets without a steady period give similar sums at the various lags and a ratio near 1.
        EXPECT_GT(best / mean, 1.8) << "the onsets repeat at one period";
    }
}
