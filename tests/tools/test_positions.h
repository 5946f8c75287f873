#pragma once
// Builds a test position from its text form (see klondike/position.h).
#include <gtest/gtest.h>

#include <string>

#include "klondike/position.h"

inline klondike::Position parse(const char* text) {
    klondike::Position p;
    std::string error;
    EXPECT_TRUE(klondike::parse_position(text, p, &error)) << error;
    return p;
}
