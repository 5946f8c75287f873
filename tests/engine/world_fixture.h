#pragma once
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/time.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"

// A clean world, fixed-delta frames.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        engine::world().clear();
        engine::Runtime::instance().clear_hooks();
        engine::input().reset();
        engine::Time::reset();
    }
    static void frames(int n = 1) { engine::Runtime::instance().run(n, engine::kFixedDelta); }
};
