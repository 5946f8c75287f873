#pragma once
// The expectations files beside the tests: one expectation a line, three fields separated
// by tabs (what, language, text); lines starting with '#' and empty lines are skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace expectations {

struct Line {
    int number = 0;  // in the file, for failure messages
    std::string what, language, notation;
};

inline std::vector<Line> Read(const std::string& path) {
    const std::string file = std::filesystem::path(path).filename().string();
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot open " << path;
    std::vector<Line> out;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::size_t a = line.find('\t');
        std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) {
            ADD_FAILURE() << file << ":" << number << ": not three fields";
            continue;
        }
        out.push_back({number, line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
    }
    return out;
}

}  // namespace expectations
