#pragma once
// The one seedable source of chance. Every shuffle, reward draw and particle
// goes through it, so a fixed seed makes a whole run reproducible.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x51ee5eedULL) : gen_(seed) {}

    void seed(std::uint64_t s) { gen_.seed(s); }

    // An integer in [low, high); low when the range is empty.
    int range(int low, int high) {
        if (high <= low) return low;
        std::uniform_int_distribution<int> d(low, high - 1);
        return d(gen_);
    }

    // A float in [low, high].
    float range(float low, float high) {
        if (high <= low) return low;
        std::uniform_real_distribution<float> d(low, high);
        return d(gen_);
    }

    // A float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

    // The game's shuffle, forward Fisher-Yates: for each i in turn, swap with a draw from [i, n).
    // The deal and the winnable-deal generator both use it, so they make the same decks.
    template <class T>
    void shuffle(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i) std::swap(list[i], list[range(i, n)]);
    }

private:
    std::mt19937_64 gen_;
};

// The process-wide source; the executable seeds it from --seed, tests per fixture.
Random& random();

}  // namespace engine
