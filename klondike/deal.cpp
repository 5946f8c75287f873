#include "klondike/deal.h"

#include <algorithm>
#include <utility>

namespace klondike {

std::array<int, kCards> deal_cards(engine::Random& random) {
    std::vector<int> all(kCards);
    for (int v = 0; v < kCards; ++v) all[v] = v;
    random.shuffle(all);
    const std::vector<int> ends(all.begin(), all.begin() + kColumns);

    std::vector<int> rest;
    for (int v = 0; v < kCards; ++v)
        if (std::find(ends.begin(), ends.end(), v) == ends.end()) rest.push_back(v);
    random.shuffle(rest);

    std::array<int, kCards> deal{};
    int ref = 0;
    std::size_t next = 0;
    for (int c = 0; c < kColumns; ++c) {
        for (int row = 0; row < c; ++row) deal[ref++] = rest[next++];
        deal[ref++] = ends[c];
    }
    while (ref < kCards) deal[ref++] = rest[next++];
    return deal;
}

}  // namespace klondike
