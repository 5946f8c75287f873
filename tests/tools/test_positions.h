#pragma once
// Builds a test position from its text form (see tools/solver/position.h).
#include <gtest/gtest.h>

#include <string>

#include "tools/solver/position.h"

inline solver::Position parse(const char* text) {
    solver::Position p;
    std::string error;
    EXPECT_TRUE(solver::parse_position(text, p, &error)) << error;
    return p;
}
