/*
 * Turns suits and ranks into outlines ready to be filled. Suits are written as closed shapes
 * around the origin, about one unit across, and are scaled and moved into place by the transform
 * set on the path before its points are added. Ranks are written as centre lines and ellipses in a
 * box one unit high, which rank_glyph stroke-widens into ink. Both the glyph and its width come
 * from the same table, so layout and drawing use the same figures. As in the pictures, y grows
 * downwards.
 */
#include "assets/art/glyphs.h"

#include <algorithm>
#include <vector>

namespace assets::art {

namespace {

// Stems of spades and clubs.
void add_stem(Path& p) {
    // Starts at 0.05, well inside the body of either suit, so the two join without a gap, and
    // flares to a foot at 0.52.
    p.move_to({0.0f, 0.05f})
        .cubic_to({0.02f, 0.3f}, {0.09f, 0.43f}, {0.2f, 0.52f})
        .line_to({-0.2f, 0.52f})
        .cubic_to({-0.09f, 0.43f}, {-0.02f, 0.3f}, {0.0f, 0.05f})
        .close();
}

// Any number other than hearts, diamonds and spades draws clubs.
Path unit_suit(int suit, const Affine& t) {
    Path p;
    p.set_transform(t);
    switch (suit) {
        case kHearts:
            p.move_to({0, 0.5f})
                .cubic_to({-0.16f, 0.32f}, {-0.52f, 0.1f}, {-0.52f, -0.16f})
                .cubic_to({-0.52f, -0.38f}, {-0.36f, -0.5f}, {-0.25f, -0.5f})
                .cubic_to({-0.12f, -0.5f}, {-0.03f, -0.42f}, {0, -0.3f})
                .cubic_to({0.03f, -0.42f}, {0.12f, -0.5f}, {0.25f, -0.5f})
                .cubic_to({0.36f, -0.5f}, {0.52f, -0.38f}, {0.52f, -0.16f})
                .cubic_to({0.52f, 0.1f}, {0.16f, 0.32f}, {0, 0.5f})
                .close();
            break;
        case kDiamonds:
            p.move_to({0, -0.52f})
                .quad_to({0.19f, -0.23f}, {0.41f, 0})
                .quad_to({0.19f, 0.23f}, {0, 0.52f})
                .quad_to({-0.19f, 0.23f}, {-0.41f, 0})
                .quad_to({-0.19f, -0.23f}, {0, -0.52f})
                .close();
            break;
        case kSpades:
            p.move_to({0, -0.52f})
                .cubic_to({0.16f, -0.3f}, {0.5f, -0.13f}, {0.5f, 0.09f})
                .cubic_to({0.5f, 0.27f}, {0.37f, 0.37f}, {0.25f, 0.37f})
                .cubic_to({0.14f, 0.37f}, {0.05f, 0.31f}, {0.02f, 0.23f})
                .line_to({-0.02f, 0.23f})
                .cubic_to({-0.05f, 0.31f}, {-0.14f, 0.37f}, {-0.25f, 0.37f})
                .cubic_to({-0.37f, 0.37f}, {-0.5f, 0.27f}, {-0.5f, 0.09f})
                .cubic_to({-0.5f, -0.13f}, {-0.16f, -0.3f}, {0, -0.52f})
                .close();
            add_stem(p);
            break;
        default:  // clubs
            p.circle({0, -0.255f}, 0.235f);
            p.circle({-0.255f, 0.085f}, 0.235f);
            p.circle({0.255f, 0.085f}, 0.235f);
            // The side circles are 0.51 apart with radii of 0.235, which leaves a gap of 0.04
            // between them; this diamond fills the middle.
            p.polygon({{0, -0.2f}, {0.2f, 0.1f}, {0, 0.2f}, {-0.2f, 0.1f}});
            add_stem(p);
            break;
    }
    return p;
}

// Centre lines of the rank glyphs in a box one unit high; closed loops are ellipses.
struct Ellipse {
    P c;
    float rx, ry;
};
// Only lines is already transformed by the t given to glyph_def. The width and the loops stay in
// unit coordinates, and whoever reads them must scale and place them.
struct GlyphDef {
    float width;
    Polyline lines;
    std::vector<Ellipse> loops;
};

GlyphDef glyph_def(int rank, const Affine& t = {}) {
    GlyphDef g{0.6f, {}, {}};
    Polyline& l = g.lines;
    l.set_transform(t);
    switch (rank) {
        case 0:  // A
            g.width = 0.64f;
            l.move_to({0, 1}).line_to({0.32f, 0}).line_to({0.64f, 1});
            l.move_to({0.12f, 0.66f}).line_to({0.52f, 0.66f});
            break;
        case 1:
            l.move_to({0.04f, 0.25f})
                .cubic_to({0.05f, 0.02f}, {0.55f, -0.04f}, {0.56f, 0.25f})
                .cubic_to({0.57f, 0.47f}, {0.28f, 0.62f}, {0.02f, 1.0f})
                .line_to({0.6f, 1.0f});
            break;
        case 2:
            l.move_to({0.05f, 0.14f})
                .cubic_to({0.15f, -0.01f}, {0.55f, -0.04f}, {0.55f, 0.24f})
                .cubic_to({0.55f, 0.42f}, {0.4f, 0.47f}, {0.23f, 0.47f});
            // A new stroke from the same point makes the waist a sharp notch where the two bowls
            // meet.
            l.move_to({0.23f, 0.47f})
                .cubic_to({0.46f, 0.47f}, {0.6f, 0.56f}, {0.6f, 0.74f})
                .cubic_to({0.6f, 1.04f}, {0.12f, 1.06f}, {0.02f, 0.85f});
            break;
        case 3:
            g.width = 0.62f;
            l.move_to({0.46f, 1.0f}).line_to({0.46f, 0.0f}).line_to({0.0f, 0.68f}).line_to({0.62f, 0.68f});
            break;
        case 4:
            l.move_to({0.55f, 0.0f})
                .line_to({0.12f, 0.0f})
                .line_to({0.07f, 0.45f})
                .cubic_to({0.2f, 0.36f}, {0.59f, 0.32f}, {0.59f, 0.66f})
                .cubic_to({0.59f, 1.03f}, {0.14f, 1.06f}, {0.02f, 0.86f});
            break;
        case 5:
            // The stem ends at (0.04, 0.71), the leftmost point of the loop: 0.31 - 0.27. Moving
            // the loop means moving this end as well.
            l.move_to({0.53f, 0.07f}).cubic_to({0.42f, -0.02f}, {0.05f, -0.06f}, {0.04f, 0.71f});
            g.loops.push_back({{0.31f, 0.71f}, 0.27f, 0.28f});
            break;
        case 6:
            l.move_to({0.0f, 0.0f}).line_to({0.6f, 0.0f}).cubic_to({0.42f, 0.3f}, {0.26f, 0.6f}, {0.22f, 1.0f});
            break;
        case 7:
            g.loops.push_back({{0.3f, 0.245f}, 0.235f, 0.245f});
            // The lower loop starts at 0.46 and the upper ends at 0.49, so the rings merge at the
            // waist.
            g.loops.push_back({{0.3f, 0.73f}, 0.29f, 0.27f});
            break;
        case 8:
            l.move_to({0.56f, 0.29f}).cubic_to({0.58f, 0.82f}, {0.4f, 1.03f}, {0.07f, 0.93f});
            // The right side of the loop, 0.29 + 0.27 = 0.56, is where the tail above begins.
            g.loops.push_back({{0.29f, 0.29f}, 0.27f, 0.28f});
            break;
        case 9:  // 10
            g.width = 0.74f;
            l.move_to({0.0f, 0.17f}).line_to({0.15f, 0.0f}).line_to({0.15f, 1.0f});
            g.loops.push_back({{0.53f, 0.5f}, 0.21f, 0.5f});
            break;
        case 10:  // J
            g.width = 0.56f;
            l.move_to({0.22f, 0}).line_to({0.56f, 0});
            l.move_to({0.47f, 0}).line_to({0.47f, 0.72f}).cubic_to({0.47f, 1.04f}, {0.05f, 1.06f}, {0.0f, 0.78f});
            break;
        case 11:  // Q
            g.width = 0.66f;
            g.loops.push_back({{0.32f, 0.48f}, 0.31f, 0.48f});
            l.move_to({0.38f, 0.7f}).line_to({0.66f, 1.0f});
            break;
        default:  // K
            l.move_to({0.04f, 0}).line_to({0.04f, 1});
            l.move_to({0.6f, 0}).line_to({0.04f, 0.64f});
            // The leg starts on the arm, which passes y = 0.42 at x = 0.23.
            l.move_to({0.23f, 0.42f}).line_to({0.62f, 1.0f});
            break;
    }
    return g;
}

}  // namespace

Path suit_shape(int suit, P centre, float size) {
    return unit_suit(suit, Affine::translate(centre.x, centre.y) * Affine::scale(size, size));
}

// Takes no font, so stroke weight and slant are not counted. An ace at height 42 is 0.64 * 42 =
// 26.88 wide.
float rank_width(int rank_index, float height) { return glyph_def(rank_index).width * height; }

Path rank_glyph(int rank_index, P top_left, float height, const RankFont& font) {
    const float w = font.weight * height;
    // The centre lines sit inside the box so that the stroke's outer edge meets it.
    const float s = height - w;
    // The slant keeps the baseline in place and moves the top to the right by slant * s, 4.87 for
    // the ornate set at height 40.
    const Affine t = Affine::translate(top_left.x + w * 0.5f, top_left.y + w * 0.5f) *
                     Affine{s, 0, -font.slant * s, s, font.slant * s, 0};
    // Ranks outside 0 to 12 are drawn as the nearest valid one.
    const GlyphDef g = glyph_def(std::clamp(rank_index, 0, 12), t);
    // Stroking follows the transform, so the width is in picture units and a slant does not
    // distort it.
    Path p = stroke(g.lines, w, font.cap);
    for (const Ellipse& e : g.loops) {
        // Loops are drawn as rings; a slant shears them a little, which the ring ignores.
        const P c = t.apply(e.c);
        p.ellipse_outline(c, e.rx * s, e.ry * s, w);
    }
    return p;
}

}  // namespace assets::art
