#include "klondike/deal.h"

namespace klondike {

std::vector<int> values_besides(const std::array<int, kColumns>& columnEnds) {
    std::vector<int> rest;
    for (int v = 0; v < kCards; ++v)
        if (std::find(columnEnds.begin(), columnEnds.end(), v) == columnEnds.end()) rest.push_back(v);
    return rest;
}

std::array<int, kCards> lay_out_deal(const std::array<int, kColumns>& columnEnds, const std::vector<int>& rest) {
    std::array<int, kCards> deal{};
    int ref = 0;
    std::size_t next = 0;
    auto take = [&] { return next < rest.size() ? rest[next++] : -1; };
    for (int c = 0; c < kColumns; ++c) {
        for (int row = 0; row < c; ++row) deal[ref++] = take();
        deal[ref++] = columnEnds[c];
    }
    while (ref < kCards) deal[ref++] = take();
    return deal;
}

}  // namespace klondike
