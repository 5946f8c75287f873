#include "assets/art/art.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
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

// One piece of drawing work. Pieces of one group are made together, on a few threads; their
// results do not depend on the scheduling.
struct Job {
    std::vector<std::string> names;
    std::function<std::vector<engine::SpriteRef>()> draw;
    std::string group;  // a face set: the table shows all of its 52 cards at once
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
            j.group = "face" + std::to_string(set);
            jobs.push_back(std::move(j));
        }
    auto single = [&](std::string name, std::function<art::Canvas()> draw, float ppu) {
        jobs.push_back({{name}, [name, draw, ppu] { return std::vector<engine::SpriteRef>{draw().to_sprite(name, ppu)}; }, name});
    };
    for (int k = 0; k < kCardBacks; ++k) single(back_name(k), [k] { return art::draw_back(k); }, card_ppu);
    for (int k = 0; k < kBackgrounds; ++k)
        jobs.push_back({{background_name(k)}, [k] { return std::vector<engine::SpriteRef>{art::draw_background(k)}; },
                        background_name(k)});
    single(kPileWithCards, art::draw_pile_with_cards, card_ppu);
    single(kPileEmpty, art::draw_pile_empty, card_ppu);
    single(kPileReallyEmpty, art::draw_pile_really_empty, card_ppu);
    single(kPlaceFoundation, art::draw_place_foundation, card_ppu);
    single(kPlaceColumn, art::draw_place_column, card_ppu);
    single(kCardShadow, art::draw_card_shadow, card_ppu);
    return jobs;
}

// Runs work(0..n-1) on up to `threads` threads, the caller's among them; the threads end with the call.
void in_parallel(std::size_t n, unsigned threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < n; i = next++) work(i);
    };
    threads = std::clamp(std::min(threads, std::thread::hardware_concurrency()), 1u, static_cast<unsigned>(std::max<std::size_t>(1, n)));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
}

// Every picture made so far, kept for the process: a cleared library gets the same ones back.
std::map<std::string, engine::SpriteRef>& made() {
    static std::map<std::string, engine::SpriteRef> m;
    return m;
}

engine::SpriteRef make(const std::string& name) {
    if (auto it = made().find(name); it != made().end()) return it->second;
    static const std::vector<Job> jobs = sprite_jobs();
    const auto job = std::find_if(jobs.begin(), jobs.end(), [&](const Job& j) {
        return std::find(j.names.begin(), j.names.end(), name) != j.names.end();
    });
    if (job == jobs.end()) return nullptr;
    std::vector<const Job*> group;
    for (const Job& j : jobs)
        if (j.group == job->group) group.push_back(&j);
    std::vector<std::vector<engine::SpriteRef>> results(group.size());
    in_parallel(group.size(), 4, [&](std::size_t i) { results[i] = group[i]->draw(); });
    for (const auto& r : results)
        for (const auto& s : r) made()[s->name] = s;
    const auto it = made().find(name);
    return it != made().end() ? it->second : nullptr;
}

const std::vector<engine::AudioClipRef>& clips() {
    static const std::vector<engine::AudioClipRef> c = [] {
        const auto jobs = art::sound_jobs();
        std::vector<engine::AudioClipRef> out(jobs.size());
        in_parallel(jobs.size(), 8, [&](std::size_t i) { out[i] = jobs[i](); });
        return out;
    }();
    return c;
}

// A music loop takes far longer to make than every other sound together, and a fresh install
// starts with the music off: each loop is made the first time it is asked for.
engine::AudioClipRef make_music(const std::string& name) {
    static std::map<std::string, engine::AudioClipRef> loops;
    if (auto it = loops.find(name); it != loops.end()) return it->second;
    for (int k = 0; k < kBoardMusics; ++k)
        if (name == board_music_name(k)) return loops[name] = art::music_jobs()[static_cast<std::size_t>(k)]();
    return nullptr;
}

}  // namespace

void generate_all() {
    // Sounds are made at once (the deal plays one); each picture and music loop the first time it
    // is asked for.
    for (const auto& c : clips())
        if (!engine::audio_clips().get(c->name)) engine::audio_clips().add(c);
    engine::audio_clips().set_provider(make_music);
    engine::sprites().set_provider(make);
}

std::vector<std::string> made_pictures() {
    std::vector<std::string> names;
    for (const auto& [name, s] : made()) names.push_back(name);
    return names;
}

void forget_pictures() { made().clear(); }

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
