#include "tools/solver/deal_check.h"

#include <unordered_map>

namespace solver {

CheckReport check_deal_list(std::string_view json, std::string_view solutions, const CheckOptions& options) {
    CheckReport report;
    std::vector<std::string>& errors = report.errors;
    const std::vector<DealEntry> deals = parse_deal_list(json, errors);
    // The later checks pair elements with solution lines by index: a list with
    // a broken element stops here.
    if (!errors.empty()) return report;
    report.elements = deals.size();
    if (deals.size() < options.minElements)
        errors.push_back("the list holds " + std::to_string(deals.size()) + " elements; the game needs at least " +
                         std::to_string(options.minElements));

    std::unordered_map<std::int64_t, std::size_t> firstWithId;
    for (std::size_t i = 0; i < deals.size(); ++i) {
        const auto [it, fresh] = firstWithId.emplace(deals[i].id, i);
        if (!fresh)
            errors.push_back(element_prefix(i) + "\"id\" " + std::to_string(deals[i].id) + " is also element " +
                             std::to_string(it->second) + "'s");
    }

    if (options.replaySolutions) {
        std::vector<std::string> lineErrors;
        const std::vector<SolutionLine> lines = parse_solutions(solutions, lineErrors);
        errors.insert(errors.end(), lineErrors.begin(), lineErrors.end());
        if (lineErrors.empty() && lines.size() != deals.size())
            errors.push_back("the solutions hold " + std::to_string(lines.size()) + " lines for " +
                             std::to_string(deals.size()) + " elements");
        for (std::size_t i = 0; lineErrors.empty() && i < deals.size() && i < lines.size(); ++i) {
            if (lines[i].id != deals[i].id) {
                errors.push_back(element_prefix(i) + "its solution line is for id " + std::to_string(lines[i].id) +
                                 ", not " + std::to_string(deals[i].id));
                continue;
            }
            const Position start = position_from_deal(deals[i].cardRefValues);
            const ReplayResult r = replay(start, lines[i].moves, options.cardsDrawn);
            if (!r.error.empty())
                errors.push_back(element_prefix(i) + "its stored moves fail: " + r.error);
            else if (!r.won)
                errors.push_back(element_prefix(i) + "its stored moves end without a win");
        }
    }

    if (options.solveAgain) {
        SolverOptions solverOptions = options.solver;
        solverOptions.cardsDrawn = options.cardsDrawn;
        for (std::size_t i = 0; i < deals.size(); ++i) {
            const Position start = position_from_deal(deals[i].cardRefValues);
            const SolveResult r = solve(start, solverOptions);
            if (r.answer == Answer::Winnable && !replay(start, r.moves, options.cardsDrawn).won)
                errors.push_back(element_prefix(i) + "the solver's moves do not replay to a win");
            else if (r.answer != Answer::Winnable)
                errors.push_back(element_prefix(i) + "solved again: " + to_string(r.answer));
        }
    }
    return report;
}

}  // namespace solver
