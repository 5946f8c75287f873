#pragma once
// Checks a winnable-deal list and its solutions file before they ship.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "klondike/deal_list.h"
#include "tools/solver/solver.h"

namespace solver {

struct CheckOptions {
    int cardsDrawn = 1;
    bool replaySolutions = true;        // the solutions text must win every deal
    bool solveAgain = false;            // and/or the solver must find a win again
    SolverOptions solver;               // budget of a new solve
    std::size_t minElements = kElementsNeeded;
};

struct CheckReport {
    std::size_t elements = 0;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

// Every element parses, its "cr" is a permutation of 0..51, ids are unique,
// the list is long enough, and every deal is won in its draw mode.
CheckReport check_deal_list(std::string_view json, std::string_view solutions, const CheckOptions& options);

}  // namespace solver
