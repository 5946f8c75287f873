// The filler's coverage must be exact: the card art's edges and thin lines depend on it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "assets/art/raster.h"

namespace {

using assets::art::Canvas;
using assets::art::P;
using assets::art::Path;

float total(const Canvas::Coverage& c) {
    float s = 0;
    for (float a : c.a) s += a;
    return s;
}

float at(const Canvas::Coverage& c, int x, int y) {
    const int cx = x - c.bx, cy = y - c.by;
    if (cx < 0 || cy < 0 || cx >= c.bw || cy >= c.bh) return 0;
    return c.a[static_cast<std::size_t>(cy) * c.bw + cx];
}

TEST(Raster, RectangleAtFractionalEdgesGivesPartialCoverage) {
    const Canvas canvas(10, 10);
    const auto c = canvas.coverage(Path().rect(1.25f, 2.5f, 2.5f, 1.0f));
    EXPECT_NEAR(at(c, 1, 2), 0.75f * 0.5f, 1e-5f);
    EXPECT_NEAR(at(c, 2, 2), 0.5f, 1e-5f);
    EXPECT_NEAR(at(c, 3, 3), 0.75f * 0.5f, 1e-5f);
    EXPECT_NEAR(at(c, 4, 2), 0.0f, 1e-6f);
    EXPECT_NEAR(total(c), 2.5f, 1e-4f);
}

TEST(Raster, AreasMatchTheShapes) {
    const float pi = std::numbers::pi_v<float>;
    struct Case {
        const char* what;
        Path path;
        float area;
        float tolerance;
    };
    const Case cases[] = {
        {"slanted triangle", Path().polygon({{2.3f, 1.1f}, {17.8f, 6.4f}, {5.2f, 18.9f}}),
         0.5f * std::fabs((17.8f - 2.3f) * (18.9f - 1.1f) - (5.2f - 2.3f) * (6.4f - 1.1f)), 1e-3f},
        {"circle", Path().circle({10.3f, 9.7f}, 7.2f), pi * 7.2f * 7.2f, 0.01f},
        {"overlapping squares merge", Path().rect(2, 2, 8, 8).rect(6, 6, 8, 8), 64 + 64 - 16, 1e-3f},
        {"square with a hole", Path().rect(2, 2, 12, 12).rect(5, 5, 4, 4, true), 144 - 16, 1e-3f},
        {"ring", Path().round_rect_outline(1, 1, 16, 16, 0, 2), 256 - 144, 1e-3f},
    };
    const Canvas canvas(20, 20);
    for (const Case& c : cases) EXPECT_NEAR(total(canvas.coverage(c.path)), c.area, c.area * c.tolerance) << c.what;
}

TEST(Raster, ShapesCutByThePictureEdgesKeepTheirInside) {
    const Canvas canvas(10, 10);
    // A triangle reaching far beyond every side: what is inside must be fully covered.
    const auto c = canvas.coverage(Path().polygon({{-30, -5}, {40, -8}, {5, 45}}));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_NEAR(at(c, x, y), 1.0f, 1e-4f) << x << "," << y;
    // A square half outside on the left covers the visible half exactly.
    EXPECT_NEAR(total(canvas.coverage(Path().rect(-3.5f, 2, 7, 4))), 3.5f * 4, 1e-3f);
}

TEST(Raster, FillBlendsStraightColourOver) {
    Canvas canvas(4, 4);
    canvas.clear(assets::art::Rgba{1, 1, 1, 1});
    canvas.fill(Path().rect(0, 0, 4, 2), assets::art::Rgba{1, 0, 0, 0.5f});
    const auto top = canvas.pixel(1, 0), bottom = canvas.pixel(1, 3);
    EXPECT_NEAR(top.r, 1.0f, 1e-5f);
    EXPECT_NEAR(top.g, 0.5f, 1e-5f);
    EXPECT_NEAR(top.a, 1.0f, 1e-5f);
    EXPECT_NEAR(bottom.g, 1.0f, 1e-5f);
    const auto sprite = canvas.to_sprite("t", 4);
    EXPECT_EQ(sprite->pixels[1], 0xFF8080FFu);  // 0xAABBGGRR
}

TEST(Raster, StrokeCoversItsCentreLineWithTheGivenWidth) {
    const Canvas canvas(40, 20);
    assets::art::Polyline l;
    l.move_to({5, 10}).line_to({35, 10});
    const auto c = canvas.coverage(assets::art::stroke(l, 4, assets::art::Cap::Butt));
    EXPECT_NEAR(total(c), 30 * 4, 0.5f);
    EXPECT_NEAR(at(c, 20, 9), 1.0f, 1e-4f);
    EXPECT_NEAR(at(c, 20, 12), 0.0f, 1e-4f);
}

}  // namespace
