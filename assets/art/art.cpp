#include "assets/art/art.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "assets/art/pictures.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"

namespace assets {

std::string face_name(int set, int value) { return "face" + std::to_string(set) + "_" + std::to_string(value); }
std::string back_name(int k) { return "back" + std::to_string(k); }
std::string background_name(int k) { return "background" + std::to_string(k); }
std::string multiplier_sound_name(int k) { return "multiplierSound" + std::to_string(k); }
std::string board_music_name(int k) { return "boardMusic" + std::to_string(k); }

namespace {

// One piece of drawing work; the pieces run on several threads and their results keep the
// order of the list, so the output does not depend on the scheduling.
struct Job {
    std::vector<std::string> names;
    std::function<std::vector<engine::SpriteRef>()> draw;
    int cost = 1;  // rough relative time, for the order of work
};

std::vector<Job> sprite_jobs() {
    std::vector<Job> jobs;
    const float card_ppu = static_cast<float>(kCardWidth);
    for (int set = 0; set < kFaceSets; ++set)
        for (int suit = 0; suit < 4; ++suit) {
            Job j;
            for (int r = 0; r < 13; ++r) j.names.push_back(face_name(set, suit * 13 + r));
            j.draw = [set, suit, card_ppu] {
                const art::Canvas base = art::face_base(set);
                art::Canvas work = base;  // one buffer for the 13 cards: assigning reuses it
                std::vector<engine::SpriteRef> out;
                for (int r = 0; r < 13; ++r) {
                    work = base;
                    art::paint_face(work, set, suit * 13 + r);
                    out.push_back(work.to_sprite(face_name(set, suit * 13 + r), card_ppu));
                }
                return out;
            };
            j.cost = 6;
            jobs.push_back(std::move(j));
        }
    auto single = [&](std::string name, std::function<art::Canvas()> draw, float ppu, int cost) {
        jobs.push_back({{name}, [name, draw, ppu] { return std::vector<engine::SpriteRef>{draw().to_sprite(name, ppu)}; }, cost});
    };
    for (int k = 0; k < kCardBacks; ++k) single(back_name(k), [k] { return art::draw_back(k); }, card_ppu, 2);
    for (int k = 0; k < kBackgrounds; ++k)
        jobs.push_back({{background_name(k)}, [k] { return std::vector<engine::SpriteRef>{art::draw_background(k)}; }, 10});
    single(kPileWithCards, art::draw_pile_with_cards, card_ppu, 1);
    single(kPileEmpty, art::draw_pile_empty, card_ppu, 1);
    single(kPileReallyEmpty, art::draw_pile_really_empty, card_ppu, 1);
    single(kPlaceFoundation, art::draw_place_foundation, card_ppu, 1);
    single(kPlaceColumn, art::draw_place_column, card_ppu, 1);
    single(kCardShadow, art::draw_card_shadow, card_ppu, 1);
    return jobs;
}

struct Generated {
    std::vector<engine::SpriteRef> sprites;
    std::vector<engine::AudioClipRef> clips;
};

Generated generate() {
    const std::vector<Job> jobs = sprite_jobs();
    auto sounds = art::music_jobs();
    const std::size_t music = sounds.size();
    for (auto& job : art::sound_jobs()) sounds.push_back(std::move(job));
    std::vector<std::vector<engine::SpriteRef>> results(jobs.size());
    std::vector<engine::AudioClipRef> clips(sounds.size());
    // The longest pieces (the music, then backgrounds, then face sets) start first, so that no
    // thread is left with a long piece at the end; the short sounds fill the gaps.
    std::vector<std::size_t> order(jobs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return jobs[a].cost > jobs[b].cost; });
    const std::size_t total = sounds.size() + jobs.size();
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < total; i = next++) {
            if (i < music) clips[i] = sounds[i]();
            else if (i < music + jobs.size()) results[order[i - music]] = jobs[order[i - music]].draw();
            else clips[i - jobs.size()] = sounds[i - jobs.size()]();
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    Generated out;
    for (auto& r : results) out.sprites.insert(out.sprites.end(), r.begin(), r.end());
    out.clips = std::move(clips);
    return out;
}

const Generated& generated() {
    static const Generated g = generate();
    return g;
}

}  // namespace

void generate_all() {
    // Drawn once per process; the libraries get them again if somebody cleared them.
    const Generated& g = generated();
    for (const auto& s : g.sprites)
        if (!engine::sprites().has(s->name)) engine::sprites().add(s);
    for (const auto& c : g.clips)
        if (!engine::audio_clips().get(c->name)) engine::audio_clips().add(c);
}

std::vector<std::string> all_sprite_names() {
    std::vector<std::string> names;
    for (const Job& j : sprite_jobs()) names.insert(names.end(), j.names.begin(), j.names.end());
    return names;
}

std::vector<std::string> all_sound_names() {
    std::vector<std::string> names{kStartAGame, kPileSound, kMoveCardToHPSound, kTiltSound, kHintSound,
                                   kVictorySound, kLoseSound, kCashSound, kMagicHandSound, kOpenSound,
                                   kCloseSound};
    for (int k = 0; k < kMultiplierSounds; ++k) names.push_back(multiplier_sound_name(k));
    for (const char* n : {kUiOpen, kUiClose, kUiStart}) names.push_back(n);
    return names;
}

std::vector<std::string> all_music_names() {
    std::vector<std::string> names;
    for (int k = 0; k < kBoardMusics; ++k) names.push_back(board_music_name(k));
    return names;
}

}  // namespace assets
