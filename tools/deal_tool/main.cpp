// quillmere_deal_tool: solve a deal, generate the winnable-deal lists, check a list,
// check that the solver's rules lose no win.
//
//   quillmere_deal_tool solve --draw 1|3 (--deal "v0 v1 ... v51" | --position TEXT)
//                             [--nodes N] [--seconds S]
//   quillmere_deal_tool generate --draw 1|3 --out LIST.json --solutions MOVES.txt
//                                [--seed S] [--count N] [--threads T] [--nodes N]
//   quillmere_deal_tool check --draw 1|3 LIST.json [--solutions MOVES.txt] [--resolve]
//                             [--no-replay] [--nodes N] [--seconds S]
//   quillmere_deal_tool rules --draw 1|3 [--seed S] [--count N] [--threads T] [--nodes N]
//
// solve exits 0 winnable, 1 not winnable, 3 unknown; check exits 0 when the
// list is sound and 1 with one line per problem; rules exits 0 when no rule
// lost a win and 1 with one line per deal that one did; 2 means a bad command line.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "klondike/deal_list.h"
#include "klondike/position.h"
#include "tools/solver/deal_check.h"
#include "tools/solver/generator.h"
#include "tools/solver/solver.h"

namespace {

struct Args {
    std::string command;
    std::vector<std::string> files;
    std::map<std::string, std::string> values;
    std::map<std::string, bool> flags;
};

constexpr const char* kUsage =
    "usage:\n"
    "  quillmere_deal_tool solve --draw 1|3 (--deal \"v0 ... v51\" | --position TEXT) [--nodes N] [--seconds S]\n"
    "  quillmere_deal_tool generate --draw 1|3 --out LIST.json --solutions MOVES.txt [--seed S] [--count N]\n"
    "                               [--threads T] [--nodes N]\n"
    "  quillmere_deal_tool check --draw 1|3 LIST.json [--solutions MOVES.txt] [--resolve] [--no-replay]\n"
    "                            [--nodes N] [--seconds S]\n"
    "  quillmere_deal_tool rules --draw 1|3 [--seed S] [--count N] [--threads T] [--nodes N]\n";

int usage(const std::string& problem) {
    std::cerr << "quillmere_deal_tool: " << problem << "\n" << kUsage;
    return 2;
}

std::optional<Args> parse_args(int argc, char** argv, std::string& problem) {
    static const char* const kValued[] = {"--draw",  "--deal",  "--position", "--nodes",   "--seconds",
                                          "--out",   "--seed",  "--count",    "--threads", "--solutions"};
    static const char* const kFlags[] = {"--resolve", "--no-replay"};
    Args a;
    if (argc < 2) {
        problem = "no command";
        return std::nullopt;
    }
    a.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        bool known = false;
        for (const char* v : kValued)
            if (arg == v) {
                if (i + 1 >= argc) {
                    problem = arg + " needs a value";
                    return std::nullopt;
                }
                a.values[arg] = argv[++i];
                known = true;
            }
        for (const char* f : kFlags)
            if (arg == f) a.flags[arg] = known = true;
        if (known) continue;
        if (arg.rfind("--", 0) == 0) {
            problem = "unknown option " + arg;
            return std::nullopt;
        }
        a.files.push_back(arg);
    }
    return a;
}

bool number(const Args& a, const char* name, double& out) {
    const auto it = a.values.find(name);
    if (it == a.values.end()) return true;
    char* end = nullptr;
    out = std::strtod(it->second.c_str(), &end);
    return end && *end == '\0' && out >= 0 && out <= 1e15;
}

bool read_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

bool write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

int run_solve(const Args& a, int draw) {
    klondike::Position start;
    if (a.values.count("--deal")) {
        std::array<int, klondike::kCards> cr{};
        std::istringstream in(a.values.at("--deal"));
        std::string token;
        int n = 0;
        while (in >> token) {
            for (char& c : token)
                if (c == ',') c = ' ';
            std::istringstream part(token);
            int v;
            while (part >> v) {
                if (n == klondike::kCards) return usage("--deal holds more than 52 values");
                if (v < 0 || v >= klondike::kCards) return usage("--deal values are 0 to 51");
                cr[n++] = v;
            }
        }
        if (n != klondike::kCards) return usage("--deal needs 52 card values");
        start = klondike::position_from_deal(cr);
    } else if (a.values.count("--position")) {
        std::string text = a.values.at("--position");
        std::string error;
        if (!klondike::parse_position(text, start, &error)) return usage("--position: " + error);
    } else {
        return usage("solve needs --deal or --position");
    }
    std::string error;
    if (!klondike::is_valid(start, &error)) return usage(error);

    solver::SolverOptions options;
    options.cardsDrawn = draw;
    double nodes = static_cast<double>(options.maxNodes), seconds = 0;
    if (!number(a, "--nodes", nodes) || !number(a, "--seconds", seconds)) return usage("bad number");
    options.maxNodes = static_cast<std::uint64_t>(nodes);
    options.maxSeconds = seconds;
    const solver::SolveResult r = solver::solve(start, options);
    std::printf("%s\nnodes %llu, %.3f s, table %.1f MB\n", solver::to_string(r.answer),
                static_cast<unsigned long long>(r.nodes), r.seconds, r.tableBytes / 1048576.0);
    if (r.answer == solver::Answer::Winnable) std::printf("%s\n", klondike::to_string(r.moves).c_str());
    return r.answer == solver::Answer::Winnable ? 0 : r.answer == solver::Answer::NotWinnable ? 1 : 3;
}

// --seed, --count, --threads and --nodes of a command that draws and solves deals.
template <typename Options>
bool read_deal_draw(const Args& a, Options& options) {
    double seed = static_cast<double>(options.seed), count = static_cast<double>(options.count),
           threads = options.threads, nodes = static_cast<double>(options.maxNodes);
    if (!number(a, "--seed", seed) || !number(a, "--count", count) || !number(a, "--threads", threads) ||
        !number(a, "--nodes", nodes))
        return false;
    options.seed = static_cast<std::uint64_t>(seed);
    options.count = static_cast<std::size_t>(count);
    options.threads = static_cast<unsigned>(threads);
    options.maxNodes = static_cast<std::uint64_t>(nodes);
    return true;
}

int run_generate(const Args& a, int draw) {
    if (!a.values.count("--out") || !a.values.count("--solutions"))
        return usage("generate needs --out and --solutions");
    solver::GenerateOptions options;
    options.cardsDrawn = draw;
    if (!read_deal_draw(a, options)) return usage("bad number");

    solver::GenerateStats stats;
    std::vector<solver::GeneratedDeal> deals = solver::generate_deals(options, &stats, [&](std::size_t kept) {
        std::fprintf(stderr, "\rkept %zu of %zu", kept, options.count);
    });
    std::fprintf(stderr, "\n");
    solver::arrange_for_game(deals, options);

    std::vector<klondike::DealEntry> list;
    std::vector<klondike::SolutionLine> lines;
    for (const solver::GeneratedDeal& g : deals) {
        list.push_back(g.deal);
        lines.push_back({g.deal.id, g.moves});
    }
    if (!write_file(a.values.at("--out"), klondike::write_deal_list(list)) ||
        !write_file(a.values.at("--solutions"), klondike::write_solutions(lines))) {
        std::cerr << "quillmere_deal_tool: cannot write the output files\n";
        return 1;
    }
    std::printf("drew %zu deals: %zu winnable, %zu not winnable, %zu unknown; kept %zu\n", stats.drawn,
                stats.winnable, stats.notWinnable, stats.unknown, deals.size());
    if (deals.size() > klondike::kFirstGameElement) {
        const solver::GeneratedDeal& first = deals[klondike::kFirstGameElement];
        std::printf("first game: id %lld, %zu moves, %d recycles\n", static_cast<long long>(first.deal.id),
                    first.moves.size(), first.recycles);
    }
    return 0;
}

int run_check(const Args& a, int draw) {
    if (a.files.size() != 1) return usage("check needs one list file");
    const std::string& listPath = a.files[0];
    std::string list, solutions;
    if (!read_file(listPath, list)) {
        std::cerr << "quillmere_deal_tool: cannot read " << listPath << "\n";
        return 1;
    }
    solver::CheckOptions options;
    options.cardsDrawn = draw;
    options.solveAgain = a.flags.count("--resolve") > 0;
    options.replaySolutions = a.flags.count("--no-replay") == 0;
    // By default a deal is solved again with the budget the generator gave it.
    double nodes = static_cast<double>(solver::GenerateOptions{}.maxNodes), seconds = 0;
    if (!number(a, "--nodes", nodes) || !number(a, "--seconds", seconds)) return usage("bad number");
    options.solver.maxNodes = static_cast<std::uint64_t>(nodes);
    options.solver.maxSeconds = seconds;
    if (options.replaySolutions) {
        // By default the solutions lie beside the list: NAME.json, NAME_solutions.txt.
        std::string path = listPath;
        if (a.values.count("--solutions")) {
            path = a.values.at("--solutions");
        } else {
            if (path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0) path.resize(path.size() - 5);
            path += "_solutions.txt";
        }
        if (!read_file(path, solutions)) {
            std::cerr << "quillmere_deal_tool: cannot read the solutions " << path
                      << " (give --solutions, or --no-replay with --resolve)\n";
            return 1;
        }
    } else if (!options.solveAgain) {
        return usage("--no-replay needs --resolve");
    }

    const solver::CheckReport report = solver::check_deal_list(list, solutions, options);
    for (const std::string& e : report.errors) std::printf("%s: %s\n", listPath.c_str(), e.c_str());
    if (!report.ok()) {
        std::printf("%s: %zu problems\n", listPath.c_str(), report.errors.size());
        return 1;
    }
    std::printf("%s: %zu deals, all sound and winnable with %d drawn\n", listPath.c_str(), report.elements, draw);
    return 0;
}

std::string deal_text(const std::array<int, solver::kCards>& cards) {
    std::string s;
    for (int v : cards) {
        if (!s.empty()) s += ' ';
        s += std::to_string(v);
    }
    return s;
}

int run_rules(const Args& a, int draw) {
    solver::RuleCheckOptions options;
    options.cardsDrawn = draw;
    if (!read_deal_draw(a, options)) return usage("bad number");
    solver::RuleCheckStats stats;
    const std::vector<solver::RuleLoss> losses = solver::check_rules(options, &stats);
    for (const solver::RuleLoss& loss : losses) {
        const solver::ReplayResult replay =
            solver::replay(solver::position_from_deal(loss.deal.cardRefValues), loss.moves, draw);
        std::printf("deal %lld lost with \"%s\": %s\n  win%s: %s\n", static_cast<long long>(loss.deal.id),
                    solver::to_string(loss.rule), deal_text(loss.deal.cardRefValues).c_str(),
                    replay.won ? "" : " (does not replay!)", solver::to_string(loss.moves).c_str());
    }
    std::printf("%zu deals: %zu not winnable, %zu unknown; %zu won with a rule off\n", stats.drawn,
                stats.notWinnable, stats.unknown, losses.size());
    return losses.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string problem;
    const std::optional<Args> args = parse_args(argc, argv, problem);
    if (!args) return usage(problem);
    const auto draw = args->values.find("--draw");
    if (draw == args->values.end() || (draw->second != "1" && draw->second != "3"))
        return usage("--draw 1 or --draw 3 is needed");
    const int cardsDrawn = draw->second == "3" ? 3 : 1;
    if (args->command == "solve") return run_solve(*args, cardsDrawn);
    if (args->command == "generate") return run_generate(*args, cardsDrawn);
    if (args->command == "check") return run_check(*args, cardsDrawn);
    if (args->command == "rules") return run_rules(*args, cardsDrawn);
    return usage("unknown command " + args->command);
}
