// The six face sets. Each card shows its rank and suit large in the top-left corner (the only
// part visible in a fanned column), then pips, one big suit or a court figure below.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/art/art.h"
#include "assets/art/glyphs.h"
#include "assets/art/pictures.h"

namespace assets::art {

namespace {

constexpr float kW = kCardWidth;
constexpr float kH = kCardHeight;
constexpr float kPi = std::numbers::pi_v<float>;

enum class Centre { Pips, BigSuit };
enum class Court { Portrait, Bust, Monogram };

// One record holds all that sets one face set apart. style_of fills it and the drawing functions
// only read it, so a new look starts there. Positions and sizes are in card picture units,
// measured from the top-left corner.
struct FaceStyle {
    Rgba paper_top, paper_bottom;
    Rgba border;
    float border_width;
    std::array<Rgba, 4> suit;  // by suit: clubs, diamonds, spades, hearts
    // The weight is a fraction of the rank height, so it scales with the glyph: 0.145 at height 42
    // gives a stroke 6.09 wide.
    RankFont font;
    float rank_height;
    P rank_at;           // top-left of the rank glyph
    float index_suit;    // size of the suit beside the rank
    bool suit_top_right; // the index suit sits in the top-right corner instead of beside the rank
    bool bottom_index;   // a turned copy of the index in the bottom-right corner
    // Read only for ranks below the jack; court cards go by the next field instead.
    Centre centre;
    Court court;
    float pip_size;
    bool pip_outline;    // pips with a dark rim
    // Also switches on the lattice behind the court portrait and the second line around it.
    bool frame;          // double inner frame lines
    // Besides the frame lines, this paints the pip rims, the ace's rings and the flourishes, so
    // changing it recolours all of these together.
    Rgba frame_colour;
    // Reaches the court figures as their trim: crown, collar band, buttons and sceptre.
    Rgba accent;         // gold details
    Rgba skin;
};

// The index is not checked, so suit must be 0 to 3; paint_face clamps it before any drawing
// starts.
Rgba suit_colour(const FaceStyle& s, int suit) { return s.suit[suit]; }

// Fills in the complete style of set 0 first, then lets each case overwrite only what differs. A
// field that a case leaves out therefore keeps the set 0 value, and changing a default also
// changes every set that does not override it. Unknown set numbers get set 0.
FaceStyle style_of(int set) {
    const Rgba red = Rgba::hex(0xC8102E), black = Rgba::hex(0x16181D);
    FaceStyle s{};
    s.paper_top = Rgba::hex(0xFFFFFF);
    s.paper_bottom = Rgba::hex(0xF3F1EC);
    s.border = Rgba::hex(0x9A9A9A);
    s.border_width = 1.6f;
    s.suit = {black, red, black, red};
    s.font = {0.145f, Cap::Round, 0.0f};
    s.rank_height = 42;
    s.rank_at = {10, 10};
    s.index_suit = 26;
    s.suit_top_right = false;
    s.bottom_index = true;
    s.centre = Centre::Pips;
    s.court = Court::Portrait;
    s.pip_size = 31;
    s.pip_outline = false;
    s.frame = false;
    s.frame_colour = Rgba::hex(0xC9A227);
    s.accent = Rgba::hex(0xE0B03A);
    s.skin = Rgba::hex(0xF6D3B3);
    switch (set) {
        case 1:  // large index: easy to read from afar
            s.suit = {Rgba::hex(0x000000), Rgba::hex(0xE0001B), Rgba::hex(0x000000), Rgba::hex(0xE0001B)};
            s.paper_bottom = Rgba::hex(0xFFFFFF);
            s.font = {0.17f, Cap::Butt, 0.0f};
            s.rank_height = 70;
            s.rank_at = {9, 9};
            s.index_suit = 56;
            s.suit_top_right = true;
            s.bottom_index = false;
            s.centre = Centre::BigSuit;
            s.court = Court::Bust;
            s.border = Rgba::hex(0x707070);
            break;
        case 2:  // four colours
            s.suit = {Rgba::hex(0x1B8A3A), Rgba::hex(0x1F5FC4), Rgba::hex(0x16181D), Rgba::hex(0xD0142C)};
            s.paper_top = Rgba::hex(0xFFFDF6);
            s.paper_bottom = Rgba::hex(0xF4EEDC);
            s.font = {0.16f, Cap::Round, 0.0f};
            s.rank_height = 46;
            s.index_suit = 32;
            s.suit_top_right = true;
            s.bottom_index = false;
            break;
        case 3:  // dark
            s.suit = {Rgba::hex(0xF2F2F2), Rgba::hex(0xFF5C6C), Rgba::hex(0xF2F2F2), Rgba::hex(0xFF5C6C)};
            s.paper_top = Rgba::hex(0x2E3238);
            s.paper_bottom = Rgba::hex(0x1B1D21);
            s.border = Rgba::hex(0x5E646E);
            s.border_width = 2.0f;
            s.font = {0.15f, Cap::Round, 0.0f};
            s.accent = Rgba::hex(0xF0C24B);
            s.frame_colour = Rgba::hex(0x4A505A);
            break;
        case 4:  // minimal
            s.suit = {Rgba::hex(0x263238), Rgba::hex(0xE53935), Rgba::hex(0x263238), Rgba::hex(0xE53935)};
            s.paper_bottom = Rgba::hex(0xFFFFFF);
            s.border = Rgba::hex(0xD5D8DC);
            s.border_width = 1.2f;
            s.font = {0.11f, Cap::Round, 0.0f};
            s.rank_height = 46;
            s.rank_at = {13, 12};
            s.index_suit = 24;
            s.bottom_index = false;
            s.centre = Centre::BigSuit;
            s.court = Court::Monogram;
            break;
        case 5:  // ornate
            s.suit = {Rgba::hex(0x1A1A1A), Rgba::hex(0xA3151D), Rgba::hex(0x1A1A1A), Rgba::hex(0xA3151D)};
            s.paper_top = Rgba::hex(0xFFF9EA);
            s.paper_bottom = Rgba::hex(0xF1E2BF);
            s.border = Rgba::hex(0x8C6A22);
            s.border_width = 2.0f;
            s.font = {0.13f, Cap::Butt, 0.14f};
            s.rank_height = 40;
            s.rank_at = {13, 13};
            s.index_suit = 24;
            s.pip_size = 29;
            s.pip_outline = true;
            s.frame = true;
            s.frame_colour = Rgba::hex(0xB8912F);
            s.accent = Rgba::hex(0xD9A933);
            break;
        default:
            break;
    }
    return s;
}

// Turning about a point maps (x, y) to twice that point minus (x, y), so a shape turned about its
// own centre stays in place.
Affine turn_half(P about) { return Affine::rotate_about(kPi, about); }

// A suit symbol, optionally with a dark rim (the rim is a larger copy underneath).
void draw_suit(Canvas& c, const FaceStyle& s, int suit, P at, float size, bool upside_down) {
    // The symbol is built first but filled last, so that it covers all of the rim except the edge.
    // At pip size 29 the rim is 33.06, about 2 units more on each side.
    Path p = suit_shape(suit, at, size);
    if (upside_down) p = p.transformed(turn_half(at));
    if (s.pip_outline) {
        Path rim = suit_shape(suit, at, size * 1.14f);
        if (upside_down) rim = rim.transformed(turn_half(at));
        c.fill(rim, s.frame_colour);
    }
    c.fill(p, suit_colour(s, suit));
}

// Rank and suit in the top-left corner; the turned copy uses the same drawing turned about
// the card's centre.
void draw_index(Canvas& c, const FaceStyle& s, int suit, int rank, bool turned) {
    // The rank and the suit are first placed for the top-left index in both cases. Only the
    // finished outlines are turned, so the two corners cannot drift apart when the layout changes.
    const Rgba col = suit_colour(s, suit);
    const float h = s.rank_height;
    const float rw = rank_width(rank, h);
    Path glyph = rank_glyph(rank, s.rank_at, h, s.font);
    P suit_at;
    float suit_size = s.index_suit;
    if (s.suit_top_right) {
        // The tallest suit shapes reach 0.52 of their size above the centre, so this factor lines
        // their tip up with the top of the rank. In the large-index set the centre is at 9 + 56 *
        // 0.52 = 38.12 and the tip is back at 9. Sideways, the suit box keeps the same margin from
        // the right edge as the rank has from the left.
        suit_at = {kW - s.rank_at.x - suit_size * 0.5f, s.rank_at.y + suit_size * 0.52f};
    } else {
        // A gap of 5 follows the rank, and the suit is centred on the rank's height. For an ace of
        // height 42 the width is 26.88, so a suit of size 26 is centred at x = 10 + 26.88 + 5 + 13
        // = 54.88.
        suit_at = {s.rank_at.x + rw + 5 + suit_size * 0.5f, s.rank_at.y + h * 0.5f};
    }
    Path suit_path = suit_shape(suit, suit_at, suit_size);
    if (turned) {
        // A point 10 from the left and top ends up 10 from the right and bottom, upside down, as
        // on a card read from the other end.
        const Affine t = turn_half({kW * 0.5f, kH * 0.5f});
        glyph = glyph.transformed(t);
        suit_path = suit_path.transformed(t);
    }
    c.fill(glyph, col);
    c.fill(suit_path, col);
}

// Pip places: column 0..2 across, fraction 0..1 down the pip area.
struct Pip {
    int col;
    float y;
};
// The rank counts from zero, so case 1 is the two and case 9 the ten. The ace and the courts get
// an empty list, because paint_face draws them by other means.
std::vector<Pip> pip_layout(int rank) {
    const std::vector<Pip> six{{0, 0}, {2, 0}, {0, 0.5f}, {2, 0.5f}, {0, 1}, {2, 1}};
    // Four rows a third apart for the nine and the ten, where three rows would leave no room for
    // the middle pips.
    const std::vector<Pip> sides{{0, 0}, {2, 0}, {0, 1.0f / 3}, {2, 1.0f / 3}, {0, 2.0f / 3}, {2, 2.0f / 3}, {0, 1}, {2, 1}};
    std::vector<Pip> p;
    switch (rank) {
        case 1: return {{1, 0}, {1, 1}};
        case 2: return {{1, 0}, {1, 0.5f}, {1, 1}};
        case 3: return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
        case 4: return {{0, 0}, {2, 0}, {1, 0.5f}, {0, 1}, {2, 1}};
        case 5: return six;
        // The seven has a single extra pip, midway between the first two rows; the eight below
        // adds its mirror image.
        case 6: p = six; p.push_back({1, 0.25f}); return p;
        case 7: p = six; p.push_back({1, 0.25f}); p.push_back({1, 0.75f}); return p;
        case 8: p = sides; p.push_back({1, 0.5f}); return p;
        // The middle pips sit halfway between two rows: 1/6 lies between 0 and 1/3, and 5/6
        // between 2/3 and 1.
        case 9: p = sides; p.push_back({1, 1.0f / 6}); p.push_back({1, 5.0f / 6}); return p;
        default: return p;
    }
}

// The four limits bound the centres of the pips, not their edges, so the symbols reach about half
// a pip further out.
void draw_pips(Canvas& c, const FaceStyle& s, int suit, int rank, float top, float bottom, float left, float right) {
    for (const Pip& p : pip_layout(rank)) {
        // Column 0 falls on left, 1 on the middle and 2 on right, hence the factor of one half.
        const P at{left + (right - left) * p.col * 0.5f, top + (bottom - top) * p.y};
        // Only pips strictly below the middle are turned; those at exactly 0.5 stay upright.
        draw_suit(c, s, suit, at, s.pip_size, p.y > 0.5f);
    }
}

// ---- Court figures ----

struct CourtColours {
    Rgba robe, second, trim, hair, beard, line, fur;
};

// Picks the clothing from the suit and the paper, so both halves of a portrait can share one
// palette. The trim comes from the set's accent, while hair, beard, outline and fur are the same
// in every set.
CourtColours court_colours(const FaceStyle& s, int suit, bool dark_paper) {
    const bool red = suit == kDiamonds || suit == kHearts;
    const Rgba suit_col = suit_colour(s, suit);
    CourtColours k;
    // This tests the colour itself and not the set number. The limit on red keeps out the
    // near-white clubs and spades of the dark set, which have to take the blue robe below.
    const bool coloured = suit_col.g > 0.4f && suit_col.r < 0.4f;      // four-colour green clubs
    const bool blue = suit_col.b > 0.6f && suit_col.r < 0.4f;          // four-colour blue diamonds
    if (red || coloured || blue) {
        // The suit colours of the dark set are bright enough to read on dark paper; over the large
        // area of a robe they are toned down a little.
        k.robe = dark_paper ? darken(suit_col, 0.1f) : suit_col;
        k.second = red ? Rgba::hex(0x274C96) : Rgba::hex(0xC8102E);
    } else {
        // A black robe reads as a blot; the black suits wear deep blue trimmed with red.
        k.robe = dark_paper ? Rgba::hex(0x4F6DB3) : Rgba::hex(0x233A78);
        k.second = Rgba::hex(0xC8102E);
    }
    k.trim = s.accent;
    k.hair = Rgba::hex(0x4E3019);
    k.beard = Rgba::hex(0x8C8C8C);
    k.line = Rgba::hex(0x1E1A16);
    k.fur = Rgba::hex(0xFBFBF7);
    return k;
}

// One half figure in local units: origin at the bottom centre, y up is negative, 112 wide and
// 86 high. `t` maps local units to the picture.
void draw_figure(Canvas& c, const FaceStyle& s, int suit, int rank, const Affine& t, const CourtColours& k) {
    // The square root of the determinant is the scale of t, and it stays positive for the
    // half-turned figure, where both factors are negative. Stroke widths and suit sizes do not
    // pass through t, so they must be multiplied by this to match the rest.
    const float unit = std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
    // Each call starts a new path with the transform already set, so the shapes below can be
    // written in local units.
    auto path = [&] { return Path().set_transform(t); };
    auto line = [&] { return Polyline().set_transform(t); };
    auto draw_line = [&](const Polyline& l, float w, Rgba col, Cap cap = Cap::Round) { c.fill(stroke(l, w * unit, cap), col); };
    const Rgba skin = s.skin;
    // Any rank other than these two is drawn as the jack. From here on, later fills cover earlier
    // ones, so the order of the calls is the depth order: hair and robe at the back, then collar,
    // head, headwear and finally the hand over what it holds.
    const bool king = rank == 12, queen = rank == 11;

    // Long hair behind the queen's head.
    if (queen) c.fill(path().move_to({-19, -34}).cubic_to({-26, -56}, {-20, -74}, {0, -74}).cubic_to({20, -74}, {26, -56}, {19, -34}).close(), k.hair);
    // Robe over the shoulders.
    c.fill(path().move_to({-56, 0}).line_to({-56, -14}).cubic_to({-56, -30}, {-40, -38}, {-20, -40})
               .line_to({20, -40}).cubic_to({40, -38}, {56, -30}, {56, -14}).line_to({56, 0}).close(), k.robe);
    // Folds.
    for (float x : {-40.0f, -27.0f, 27.0f, 40.0f})
        draw_line(line().move_to({x, 0}).quad_to({x * 0.96f, -14}, {x * 0.9f, -26}), 1.1f, darken(k.robe, 0.3f));
    // Front panel in the second colour with trimmed edges.
    c.fill(path().polygon({{-9, -36}, {9, -36}, {16, 0}, {-16, 0}}), k.second);
    // Butt caps end the trim level with the hem at y = 0, where the two halves of a portrait meet.
    draw_line(line().move_to({-9, -36}).line_to({-16, 0}), 2.0f, k.trim, Cap::Butt);
    draw_line(line().move_to({9, -36}).line_to({16, 0}), 2.0f, k.trim, Cap::Butt);
    for (float y : {-28.0f, -18.0f, -8.0f}) c.fill(path().circle({0, y}, 1.8f), k.trim);
    // Collar: fur for the king and queen, a gold band for the jack.
    Path collar = path();
    collar.move_to({-48, -26}).cubic_to({-40, -37}, {-24, -41}, {-12, -41}).line_to({12, -41})
        .cubic_to({24, -41}, {40, -37}, {48, -26}).cubic_to({34, -30}, {18, -32}, {0, -24})
        .cubic_to({-18, -32}, {-34, -30}, {-48, -26}).close();
    c.fill(collar, king || queen ? k.fur : k.trim);
    if (king || queen)
        for (float x : {-36.0f, -22.0f, 22.0f, 36.0f}) c.fill(suit_shape(kSpades, t.apply({x, -32}), 4.2f * unit), k.line);
    // The suit on the chest.
    c.fill(suit_shape(suit, t.apply({-30, -14}), 13 * unit), k.trim);
    // Neck and head.
    c.fill(path().rect(-5.5f, -44, 11, 8), darken(skin, 0.1f));
    // The head spans y from -70.5 to -39.5 and so overlaps the top of the neck at -44, leaving no
    // gap between them.
    c.fill(path().ellipse({0, -55}, 13.5f, 15.5f), skin);
    draw_line(line().arc({0, -55}, 13.5f, 15.5f, 0, 2 * std::numbers::pi_v<float>), 1.0f, k.line);
    // Face.
    c.fill(path().circle({-5, -57}, 1.6f), k.line);
    c.fill(path().circle({5, -57}, 1.6f), k.line);
    draw_line(line().move_to({-8, -61.5f}).line_to({-3, -62}), 1.0f, k.line);
    draw_line(line().move_to({8, -61.5f}).line_to({3, -62}), 1.0f, k.line);
    draw_line(line().move_to({0, -56}).line_to({-1.4f, -51.5f}).line_to({0.8f, -51}), 0.9f, darken(skin, 0.4f));
    c.fill(path().ellipse({-7.5f, -51}, 2.6f, 1.8f), Rgba::hex(0xF2A7A0, 0.7f));
    c.fill(path().ellipse({7.5f, -51}, 2.6f, 1.8f), Rgba::hex(0xF2A7A0, 0.7f));

    if (king) {
        // Beard, moustache and a crown with three points.
        c.fill(path().move_to({-13.5f, -55}).cubic_to({-13, -40}, {-6, -36}, {0, -35}).cubic_to({6, -36}, {13, -40}, {13.5f, -55})
                   .cubic_to({9, -47}, {-9, -47}, {-13.5f, -55}).close(), k.beard);
        draw_line(line().move_to({-7, -48.5f}).quad_to({0, -51}, {7, -48.5f}), 2.2f, k.beard);
        draw_line(line().move_to({-3, -45}).line_to({3, -45}), 1.0f, Rgba::hex(0xA0403C));
        // The same points serve the fill and the outline, so the two cannot disagree. The middle
        // tip at -88 is the height that draw_portrait scales to.
        const std::vector<P> crown{{-15, -66}, {-17, -84}, {-8, -74}, {0, -88}, {8, -74}, {17, -84}, {15, -66}};
        c.fill(path().polygon(crown), k.trim);
        Polyline edge = line();
        edge.move_to(crown[0]);
        for (std::size_t i = 1; i < crown.size(); ++i) edge.line_to(crown[i]);
        // The stroked line has to return to its first point by itself, or the base of the crown
        // would have no outline.
        edge.line_to(crown[0]);
        draw_line(edge, 1.0f, darken(k.trim, 0.5f));
        // The band runs from -69.5 to -66, so its lower edge is flush with the base of the crown.
        c.fill(path().rect(-15, -69.5f, 30, 3.5f), darken(k.trim, 0.2f));
        c.fill(path().circle({0, -74}, 2.4f), k.second);
        for (P p : {P{-17, -84}, P{0, -88}, P{17, -84}}) c.fill(path().circle(p, 2.0f), k.trim);
        // Sceptre.
        draw_line(line().move_to({-42, 0}).line_to({-36, -62}), 3.2f, k.trim, Cap::Butt);
        c.fill(path().circle({-35.8f, -65}, 4.2f), k.trim);
        c.fill(path().circle({-35.8f, -65}, 1.8f), k.second);
        // The hand comes after the staff so that it seems to grip it. At y = -26 the staff passes
        // x = -39.5, which is where the hand is centred; move one and the other must follow.
        c.fill(path().ellipse({-39, -26}, 5.5f, 4.5f), skin);
    } else if (queen) {
        // Hair over the forehead, a tiara, and a flower held up.
        c.fill(path().move_to({-13.5f, -56}).cubic_to({-14, -70}, {-4, -71}, {0, -70}).cubic_to({-6, -66}, {-10, -62}, {-13.5f, -56}).close(), k.hair);
        // The mirror image of the lock above, with the sign of each x reversed; edit both
        // together.
        c.fill(path().move_to({13.5f, -56}).cubic_to({14, -70}, {4, -71}, {0, -70}).cubic_to({6, -66}, {10, -62}, {13.5f, -56}).close(), k.hair);
        c.fill(path().move_to({-14, -67}).cubic_to({-10, -78}, {10, -78}, {14, -67}).cubic_to({8, -71}, {-8, -71}, {-14, -67}).close(), k.trim);
        c.fill(path().polygon({{-4, -73}, {0, -83}, {4, -73}}), k.trim);
        c.fill(path().circle({0, -75}, 2.1f), k.second);
        draw_line(line().move_to({36, -14}).quad_to({38, -34}, {34, -50}), 1.6f, Rgba::hex(0x3C8D40));
        c.fill(path().ellipse({40, -34}, 5, 2.4f), Rgba::hex(0x3C8D40));
        for (int i = 0; i < 6; ++i) {
            // Six petals at 60 degree steps. On a circle of radius 5.5 neighbours are 5.5 apart,
            // less than twice their radius of 3.6, so they overlap into one flower.
            const float a = i * 2 * std::numbers::pi_v<float> / 6;
            c.fill(path().circle({34 + 5.5f * std::cos(a), -54 + 5.5f * std::sin(a)}, 3.6f), lighten(k.second, 0.45f));
        }
        // The petals stop 1.9 short of the centre, and this disc of radius 2.8 closes the hole.
        c.fill(path().circle({34, -54}, 2.8f), k.trim);
        c.fill(path().ellipse({36, -22}, 5.5f, 4.5f), skin);
    } else {
        // Short hair, a cap with a feather, and a halberd.
        c.fill(path().move_to({-14, -58}).cubic_to({-15, -69}, {-6, -71}, {0, -71}).cubic_to({6, -71}, {15, -69}, {14, -58})
                   .cubic_to({10, -64}, {-10, -64}, {-14, -58}).close(), k.hair);
        draw_line(line().move_to({-6, -48.5f}).quad_to({0, -50}, {6, -48.5f}), 1.8f, k.hair);
        c.fill(path().move_to({-18, -65}).cubic_to({-17, -79}, {17, -81}, {19, -66}).cubic_to({8, -69}, {-8, -69}, {-18, -65}).close(), k.second);
        c.fill(path().rect(-16, -67, 34, 2.4f), k.trim);
        c.fill(path().move_to({10, -74}).cubic_to({18, -86}, {28, -90}, {36, -88}).cubic_to({28, -84}, {20, -78}, {13, -71}).close(), k.robe);
        draw_line(line().move_to({11, -72}).cubic_to({18, -82}, {27, -87}, {35, -88}), 0.9f, k.trim);
        draw_line(line().move_to({42, 0}).line_to({40, -66}), 2.6f, Rgba::hex(0x8A5A2B), Cap::Butt);
        // The blade reaches down to -64 and the pole up to -66, so the blade, drawn later, hides
        // the end of the pole.
        c.fill(path().polygon({{40, -84}, {46, -70}, {40, -64}, {34, -70}}), Rgba::hex(0xB8C2CC));
        draw_line(line().move_to({40, -84}).line_to({46, -70}).line_to({40, -64}).line_to({34, -70}).line_to({40, -84}), 0.8f, k.line);
        // At y = -30 the pole is at x = 41.1, so the hand closes around it.
        c.fill(path().ellipse({41, -30}, 5.5f, 4.5f), skin);
    }
}

// The double-headed portrait of the classic sets, in a frame. Each half is drawn into a layer
// the size of that half, which clips it.
void draw_portrait(Canvas& c, const FaceStyle& s, int suit, int rank, bool dark_paper) {
    // The margins are 33 at each side and 62 above and below. The halves are whole numbers, so the
    // card height must be even for the two layers to fill the frame exactly.
    const int fx = 33, fy = 62, fw = kCardWidth - 66, fh = kCardHeight - 124, half = fh / 2;
    const Rgba suit_col = suit_colour(s, suit);
    const Rgba tint = dark_paper ? lighten(s.paper_top, 0.07f) : mix(s.paper_top, suit_col, 0.07f);
    if (s.frame) {
        // Ornate: a faint gold lattice behind the figure.
        const Rgba gold = s.frame_colour.with_alpha(0.22f);
        c.fill_with(Path().round_rect(fx, fy, fw, fh, 5), [&](float x, float y) {
            // Each term is the distance to the nearest diagonal of a family that repeats every 14
            // units. For x + y = 13, 413 modulo 14 is 7 and u is 0, right on a line. Adding 400
            // keeps the value positive where y exceeds x, since fmod keeps the sign of its input
            // and the pattern would break there.
            const float u = std::fabs(std::fmod(x + y + 400.0f, 14.0f) - 7.0f), v = std::fabs(std::fmod(x - y + 400.0f, 14.0f) - 7.0f);
            // Full strength within 0.2 of a line, fading to nothing at 1.2, which gives the
            // lattice soft edges.
            const float line = std::clamp(1.2f - std::min(u, v), 0.0f, 1.0f);
            // The alpha of gold serves as the mixing weight here, so gold itself goes in opaque;
            // even the middle of a line is only 22 percent gold.
            return mix(tint, gold.with_alpha(1), line * gold.a);
        });
    } else {
        c.fill(Path().round_rect(fx, fy, fw, fh, 5), tint);
    }
    const CourtColours k = court_colours(s, suit, dark_paper);
    // The figure is 88 units to the tip of the crown, so the tip lands 2 below the top of the
    // layer.
    const float sc = (half - 2) / 88.0f;
    Canvas layer(fw, half);
    // Puts the figure's origin at the bottom centre of the layer, which is the middle line of the
    // frame.
    draw_figure(layer, s, suit, rank, Affine::translate(fw * 0.5f, static_cast<float>(half)) * Affine::scale(sc, sc), k);
    c.draw(layer, fx, fy);
    Canvas turned(fw, half);
    // With both factors negative the figure is turned by half and hangs from the top of its layer,
    // so the two hems meet.
    draw_figure(turned, s, suit, rank, Affine::translate(fw * 0.5f, 0) * Affine::scale(-sc, -sc), k);
    c.draw(turned, fx, fy + half);
    // A bar 1.6 high, centred on the seam, covers the join of the two layers.
    c.fill(Path().rect(fx, fy + half - 0.8f, fw, 1.6f), mix(k.trim, suit_col, 0.3f));
    c.fill(Path().round_rect_outline(fx, fy, fw, fh, 5, 1.6f), s.frame ? s.frame_colour : suit_col);
    if (s.frame) c.fill(Path().round_rect_outline(fx - 3.5f, fy - 3.5f, fw + 7, fh + 7, 7, 1.0f), s.frame_colour);
    // The suit in the two free corners of the frame.
    draw_suit(c, s, suit, {fx + fw - 11.0f, fy + 12.0f}, 15, false);
    // The half-turn of the corner suit above, which keeps the whole portrait the same from either
    // end.
    draw_suit(c, s, suit, {fx + 11.0f, fy + fh - 12.0f}, 15, true);
}

// One upright figure standing on the lower part of the card, for the large-index sets.
void draw_bust(Canvas& c, const FaceStyle& s, int suit, int rank, bool dark_paper) {
    // Starts 16 below the rank so that the picture never runs under the index: 70 + 9 + 16 = 95 in
    // the large-index set.
    const int top = static_cast<int>(s.rank_height + s.rank_at.y + 16);
    const int fx = 18, fw = kCardWidth - 36, fy = top, fh = kCardHeight - 14 - top;
    const Rgba suit_col = suit_colour(s, suit);
    c.fill(Path().round_rect(fx, fy, fw, fh, 8), mix(s.paper_top, suit_col, 0.08f));
    Canvas layer(fw, fh);
    // Large enough to fill the frame; the shoulders may run past its sides.
    const float sc = std::min(fw / 100.0f, (fh - 6) / 90.0f);
    draw_figure(layer, s, suit, rank, Affine::translate(fw * 0.5f, static_cast<float>(fh)) * Affine::scale(sc, sc),
                court_colours(s, suit, dark_paper));
    // The layer clips only to a rectangle. The mask rounds the corners to match the frame and has
    // to be applied before the layer is drawn on the card.
    layer.mask(Path().round_rect(0, 0, fw, fh, 8));
    c.draw(layer, fx, fy);
    c.fill(Path().round_rect_outline(fx, fy, fw, fh, 8, 1.8f), suit_col);
}

// Minimal courts: a thin ring with the letter in it and a small line crown, hat or tiara.
void draw_monogram(Canvas& c, const FaceStyle& s, int suit, int rank) {
    const Rgba col = suit_colour(s, suit);
    const P centre{kW * 0.5f, kH * 0.56f};
    const float r = 52;
    Path ring;
    ring.ellipse_outline(centre, r, r, 2.2f);
    c.fill(ring, col);
    const float lh = 50;
    const RankFont f{0.09f, Cap::Round, 0};
    // rank_glyph places by the top-left corner, so half the width and half the height are taken
    // off to centre the letter, which then sits 4 lower.
    c.fill(rank_glyph(rank, {centre.x - rank_width(rank, lh) * 0.5f, centre.y - lh * 0.5f + 4}, lh, f), col);
    // Headwear on top of the ring.
    const float y = centre.y - r - 4;
    // One polyline collects the separate strokes, each begun by move_to, so whichever headwear is
    // chosen is drawn by the single stroke call at the end.
    Polyline l;
    if (rank == 12) {
        l.move_to({centre.x - 20, y}).line_to({centre.x - 24, y - 20}).line_to({centre.x - 10, y - 9})
            .line_to({centre.x, y - 26}).line_to({centre.x + 10, y - 9}).line_to({centre.x + 24, y - 20})
            .line_to({centre.x + 20, y}).line_to({centre.x - 20, y});
    } else if (rank == 11) {
        // A tiara: a low arch with three jewels.
        l.move_to({centre.x - 20, y}).cubic_to({centre.x - 14, y - 14}, {centre.x + 14, y - 14}, {centre.x + 20, y});
        l.move_to({centre.x - 20, y}).line_to({centre.x + 20, y});
        for (P p : {P{centre.x - 12, y - 12}, P{centre.x, y - 18}, P{centre.x + 12, y - 12}})
            c.fill(Path().circle(p, p.x == centre.x ? 3.6f : 2.6f), col);
    } else {
        // A hat: a tall crown on a wide brim, with a band and a feather.
        l.move_to({centre.x - 26, y}).line_to({centre.x + 26, y});
        l.move_to({centre.x - 15, y}).line_to({centre.x - 12, y - 20}).line_to({centre.x + 12, y - 20}).line_to({centre.x + 15, y});
        l.move_to({centre.x - 14, y - 6}).line_to({centre.x + 14, y - 6});
        l.move_to({centre.x + 10, y - 8}).cubic_to({centre.x + 20, y - 20}, {centre.x + 28, y - 30}, {centre.x + 36, y - 32});
    }
    c.fill(stroke(l, 2.4f), col);
    c.fill(suit_shape(suit, {centre.x, centre.y + r + 22}, 22), col);
}

// The lines lie 6 and 9.5 from the card edge. The corner radius shrinks with the inset, so the
// curves stay roughly parallel to the card's own corner.
void draw_frame(Canvas& c, const FaceStyle& s) {
    Path outer;
    outer.round_rect_outline(6, 6, kW - 12, kH - 12, kCardCorner - 5, 1.4f);
    c.fill(outer, s.frame_colour);
    Path inner;
    inner.round_rect_outline(9.5f, 9.5f, kW - 19, kH - 19, kCardCorner - 8, 0.8f);
    c.fill(inner, s.frame_colour);
}

// Flourishes in the free corners of ornate cards: two scrolls along the edges and a bud.
// Drawn for the top-left corner and mirrored into place.
void draw_flourish(Canvas& c, const FaceStyle& s, P at, float dir_x, float dir_y) {
    // A factor of -1 mirrors that axis, so at is the corner and the drawing grows from it towards
    // the card's inside.
    const Affine t = Affine::translate(at.x, at.y) * Affine::scale(dir_x, dir_y);
    Polyline l;
    l.set_transform(t);
    l.move_to({0, 0}).cubic_to({14, -2}, {30, 0}, {38, 6}).cubic_to({43, 10}, {38, 15}, {34, 12}).cubic_to({31, 10}, {33, 7}, {35.5f, 8.5f});
    // The first scroll with x and y swapped; change both together to keep the corner symmetrical
    // about its diagonal.
    l.move_to({0, 0}).cubic_to({-2, 14}, {0, 30}, {6, 38}).cubic_to({10, 43}, {15, 38}, {12, 34}).cubic_to({10, 31}, {7, 33}, {8.5f, 35.5f});
    c.fill(stroke(l, 1.5f), s.frame_colour);
    Path bud;
    bud.set_transform(t);
    bud.move_to({1, 1}).cubic_to({9, 2}, {12, 7}, {12, 12}).cubic_to({7, 12}, {2, 9}, {1, 1}).close();
    c.fill(bud, s.frame_colour);
    c.fill(Path().set_transform(t).circle({16, 16}, 2.2f), s.frame_colour);
}

}  // namespace

// The half-unit inset matches the rectangle of the border in face_base, so paper and border share
// one edge.
Path card_outline() {
    Path p;
    p.round_rect(0.5f, 0.5f, kW - 1, kH - 1, kCardCorner);
    return p;
}

// Paints what is the same for every card of a set: paper, frame and border. paint_face expects
// this underneath, so a caller drawing many cards can build it once and pass it to draw_face.
Canvas face_base(int set) {
    const FaceStyle s = style_of(set);
    Canvas c(kCardWidth, kCardHeight);
    c.fill(card_outline(), Paint::linear({0, 0}, s.paper_top, {0, kH}, s.paper_bottom));
    if (s.frame) draw_frame(c, s);
    Path border;
    border.round_rect_outline(0.5f, 0.5f, kW - 1, kH - 1, kCardCorner, s.border_width);
    c.fill(border, s.border);
    return c;
}

Canvas draw_face(int set, int value) { return draw_face(set, value, face_base(set)); }

// base must come from face_base with the same set, because the style is looked up again from set
// alone and a mismatch would mix two designs.
Canvas draw_face(int set, int value, const Canvas& base) {
    Canvas c = base;
    paint_face(c, set, value);
    return c;
}

// Draws one card on a finished base, the centre first and the index last so that nothing covers
// it. Values run from 0 to 51, thirteen to a suit: 37 gives suit 2 and rank 11, the queen of
// spades.
void paint_face(Canvas& c, int set, int value) {
    const FaceStyle s = style_of(set);
    const int suit = std::clamp(value / 13, 0, 3), rank = value % 13;
    // Tied to the number of the dark style in style_of; another set with dark paper must be added
    // here too.
    const bool dark = set == 3;

    const bool court = rank >= 10;
    if (court) {
        switch (s.court) {
            case Court::Portrait: draw_portrait(c, s, suit, rank, dark); break;
            case Court::Bust: draw_bust(c, s, suit, rank, dark); break;
            case Court::Monogram: draw_monogram(c, s, suit, rank); break;
        }
    } else if (s.centre == Centre::Pips) {
        if (rank == 0) {
            const float size = suit == kSpades ? 100.0f : 84.0f;
            if (set == 5) {
                const P mid{kW * 0.5f, kH * 0.5f};
                c.fill(Path().ellipse_outline(mid, 60, 60, 1.5f), s.frame_colour);
                c.fill(Path().ellipse_outline(mid, 56, 56, 0.8f), s.frame_colour);
                for (int i = 0; i < 32; ++i) {
                    const float a = i * 2 * kPi / 32;
                    // Large and small beads alternate, which needs an even count: bead 31 is small
                    // and meets the large bead 0.
                    c.fill(Path().circle({mid.x + 66 * std::cos(a), mid.y + 66 * std::sin(a)}, i % 2 ? 1.3f : 2.2f), s.frame_colour);
                }
            }
            draw_suit(c, s, suit, {kW * 0.5f, kH * 0.5f}, size, false);
        } else {
            draw_pips(c, s, suit, rank, 80, kH - 80, 49, kW - 49);
        }
    } else {
        // One big suit below the index.
        const float top = s.rank_at.y + s.rank_height;
        const float size = rank == 0 ? 112.0f : 96.0f;
        // Centred between the bottom of the index and the bottom of the card, then 4 lower.
        draw_suit(c, s, suit, {kW * 0.5f, (top + kH) * 0.5f + 4}, size, false);
    }
    if (set == 5) {
        // These are the two corners without an index; the ornate set uses the other two.
        draw_flourish(c, s, {kW - 16, 16}, -1, 1);
        draw_flourish(c, s, {16, kH - 16}, 1, -1);
    }
    draw_index(c, s, suit, rank, false);
    if (s.bottom_index) draw_index(c, s, suit, rank, true);
}

}  // namespace assets::art
