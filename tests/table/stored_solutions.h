#pragma once
// The solver's move lists that win the shipped deals ("<id> <move> <move> ..." per line,
// beside the lists in assets/deals/), read from the source tree.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "klondike/deal_list.h"
#include "klondike/move.h"

// Every stored solution of one list, by deal id; empty when the source tree has none.
inline std::map<int, std::string> SolutionsById(bool threeCards) {
    const std::filesystem::path dir = std::filesystem::path(__FILE__).parent_path() / "../../assets/deals";
    std::ifstream file(dir / (std::string(threeCards ? "winnable_deals_draw_three" : "winnable_deals_draw_one") +
                              "_solutions.txt"));
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> errors;
    std::map<int, std::string> solutions;
    for (const klondike::SolutionLine& line : klondike::parse_solutions(text.str(), errors))
        solutions[static_cast<int>(line.id)] = klondike::to_string(line.moves);
    return solutions;
}
