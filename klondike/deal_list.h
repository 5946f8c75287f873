#pragma once
// The winnable-deal lists the board deals from, and the move lists that win them.
//
// A list is a JSON array; each element an object {"id": integer, "cr": the 52
// card values in card-ref order}. The board takes elements by index: 777 is
// the first game of a new player, 1 to 372 the daily challenges.
// Its solutions file has one line per element, in element order:
//   <id> <moves>        e.g. "4 DRAW W>T3 T6>F0 ..." (tokens of move.h)
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "klondike/move.h"

namespace klondike {

inline constexpr std::size_t kFirstGameElement = 777;
inline constexpr std::size_t kLastDailyElement = 372;
inline constexpr std::size_t kElementsNeeded = kFirstGameElement + 1;

struct DealEntry {
    std::int64_t id = 0;
    std::array<int, kCards> cardRefValues{};
};

struct SolutionLine {
    std::int64_t id = 0;
    std::vector<Move> moves;
};

// Reads a list; every problem found goes into `errors` as one line naming the
// element index. Elements that read well are returned even when others do not.
std::vector<DealEntry> parse_deal_list(std::string_view json, std::vector<std::string>& errors);
// One element a line.
std::string write_deal_list(const std::vector<DealEntry>& deals);

std::vector<SolutionLine> parse_solutions(std::string_view text, std::vector<std::string>& errors);
std::string write_solutions(const std::vector<SolutionLine>& lines);

// "element 4: ", the start of every problem found in an element.
std::string element_prefix(std::size_t index);

}  // namespace klondike
