#include "assets/deals/winnable_deals.h"

#include <cstddef>

namespace assets {

namespace embedded {
extern const unsigned char kDrawOne[];
extern const std::size_t kDrawOneSize;
extern const unsigned char kDrawThree[];
extern const std::size_t kDrawThreeSize;
}  // namespace embedded

std::string_view winnable_deals_json(bool threeCardsDrawn) {
    if (threeCardsDrawn) return {reinterpret_cast<const char*>(embedded::kDrawThree), embedded::kDrawThreeSize};
    return {reinterpret_cast<const char*>(embedded::kDrawOne), embedded::kDrawOneSize};
}

}  // namespace assets
