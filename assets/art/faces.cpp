// The six face sets. Each card shows its rank and suit large in the top-left corner (the only
// part visible in a fanned column), then pips, one big suit or a court figure below.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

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

struct FaceStyle {
    Rgba paper_top, paper_bottom;
    Rgba border;
    float border_width;
    std::array<Rgba, 4> suit;  // by suit: clubs, diamonds, spades, hearts
    RankFont font;
    float rank_height;
    P rank_at;           // top-left of the rank glyph
    float index_suit;    // size of the suit beside the rank
    bool suit_top_right; // the index suit sits in the top-right corner instead of beside the rank
    bool bottom_index;   // a turned copy of the index in the bottom-right corner
    Centre centre;
    Court court;
    float pip_size;
    bool pip_outline;    // pips with a dark rim
    bool frame;          // double inner frame lines
    Rgba frame_colour;
    Rgba accent;         // gold details
    Rgba skin;
};

Rgba suit_colour(const FaceStyle& s, int suit) { return s.suit[suit]; }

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
            s.rank_height = 48;
            s.index_suit = 30;
            s.suit_top_right = true;
            s.bottom_index = false;
            s.centre = Centre::BigSuit;
            s.court = Court::Bust;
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
            s.font = {0.1f, Cap::Round, 0.0f};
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
            s.font = {0.13f, Cap::Butt, 0.1f};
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

Affine turn_half(P about) { return Affine::rotate_about(kPi, about); }

// A suit symbol, optionally with a dark rim (the rim is a larger copy underneath).
void draw_suit(Canvas& c, const FaceStyle& s, int suit, P at, float size, bool upside_down) {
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
    const Rgba col = suit_colour(s, suit);
    const float h = s.rank_height;
    const float rw = rank_width(rank, h);
    Path glyph = rank_glyph(rank, s.rank_at, h, s.font);
    P suit_at;
    float suit_size = s.index_suit;
    if (s.suit_top_right) {
        suit_at = {kW - s.rank_at.x - suit_size * 0.5f, s.rank_at.y + suit_size * 0.52f};
    } else if (s.bottom_index) {
        // Classic: the small suit right below the rank, centred on it.
        suit_size = std::min(s.index_suit, h * 0.62f);
        suit_at = {s.rank_at.x + std::max(rw, h * 0.6f) * 0.5f, s.rank_at.y + h + 6 + suit_size * 0.5f};
    } else {
        suit_at = {s.rank_at.x + rw + 5 + suit_size * 0.5f, s.rank_at.y + h * 0.5f};
    }
    Path suit_path = suit_shape(suit, suit_at, suit_size);
    if (turned) {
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
std::vector<Pip> pip_layout(int rank) {
    const std::vector<Pip> six{{0, 0}, {2, 0}, {0, 0.5f}, {2, 0.5f}, {0, 1}, {2, 1}};
    const std::vector<Pip> sides{{0, 0}, {2, 0}, {0, 1.0f / 3}, {2, 1.0f / 3}, {0, 2.0f / 3}, {2, 2.0f / 3}, {0, 1}, {2, 1}};
    std::vector<Pip> p;
    switch (rank) {
        case 1: return {{1, 0}, {1, 1}};
        case 2: return {{1, 0}, {1, 0.5f}, {1, 1}};
        case 3: return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
        case 4: return {{0, 0}, {2, 0}, {1, 0.5f}, {0, 1}, {2, 1}};
        case 5: return six;
        case 6: p = six; p.push_back({1, 0.25f}); return p;
        case 7: p = six; p.push_back({1, 0.25f}); p.push_back({1, 0.75f}); return p;
        case 8: p = sides; p.push_back({1, 0.5f}); return p;
        case 9: p = sides; p.push_back({1, 1.0f / 6}); p.push_back({1, 5.0f / 6}); return p;
        default: return p;
    }
}

void draw_pips(Canvas& c, const FaceStyle& s, int suit, int rank, float top, float bottom, float left, float right) {
    for (const Pip& p : pip_layout(rank)) {
        const P at{left + (right - left) * p.col * 0.5f, top + (bottom - top) * p.y};
        draw_suit(c, s, suit, at, s.pip_size, p.y > 0.5f);
    }
}

// ---- Court figures ----

struct CourtColours {
    Rgba robe, robe_dark, trim, second, hair, line;
};

CourtColours court_colours(const FaceStyle& s, int suit, bool dark_paper) {
    const bool red = suit == kDiamonds || suit == kHearts;
    CourtColours k;
    const Rgba suit_col = suit_colour(s, suit);
    if (red) {
        k.robe = suit_col;
        k.second = Rgba::hex(0x2F5DA8);
    } else {
        // Black robes read as a dark blot; the black suits wear deep blue with black trim.
        k.robe = dark_paper ? Rgba::hex(0x5B7BC0) : mix(Rgba::hex(0x243B73), suit_col, 0.25f);
        k.second = red ? Rgba::hex(0x2F5DA8) : Rgba::hex(0xC8102E);
    }
    if (suit == kClubs && s.suit[kClubs].g > 0.4f) k.robe = suit_col;      // four-colour clubs
    if (suit == kDiamonds && s.suit[kDiamonds].b > 0.6f) k.robe = suit_col;  // four-colour diamonds
    k.robe_dark = darken(k.robe, 0.3f);
    k.trim = s.accent;
    k.hair = Rgba::hex(0x5A3A1E);
    k.line = dark_paper ? Rgba::hex(0x101114) : Rgba::hex(0x2A2118);
    return k;
}

// One half figure in local units: origin at the bottom centre, y up is negative, about
// 110 wide and 84 high. `t` maps local units to the picture.
void draw_figure(Canvas& c, const FaceStyle& s, int suit, int rank, const Affine& t, const CourtColours& k) {
    auto fill = [&](const Path& p, Rgba col) { c.fill(p.transformed(t), col); };
    auto line = [&](const Polyline& l, float w, Rgba col) { c.fill(stroke(l.transformed(t), w * std::sqrt(std::fabs(t.a * t.d - t.b * t.c))), col); };
    const Rgba skin = s.skin;

    // Hair behind the head.
    if (rank == 11) {
        fill(Path().move_to({-17, -30}).cubic_to({-24, -50}, {-20, -72}, {0, -72})
                 .cubic_to({20, -72}, {24, -50}, {17, -30}).close(), k.hair);
    }
    // Shoulders and robe.
    Path robe;
    robe.move_to({-52, 0}).line_to({-52, -12}).cubic_to({-52, -28}, {-36, -34}, {-18, -36})
        .line_to({18, -36}).cubic_to({36, -34}, {52, -28}, {52, -12}).line_to({52, 0}).close();
    fill(robe, k.robe);
    // A band of the second colour across the chest and the trim around it.
    Path band;
    band.move_to({-52, -8}).line_to({-52, -16}).line_to({52, -16}).line_to({52, -8}).close();
    fill(band, k.second);
    fill(Path().rect(-52, -17.5f, 104, 2.2f), k.trim);
    fill(Path().rect(-52, -8.5f, 104, 2.2f), k.trim);
    // Collar.
    fill(Path().polygon({{-18, -36}, {0, -18}, {18, -36}, {12, -36}, {0, -25}, {-12, -36}}), k.trim);
    fill(Path().polygon({{-12, -36}, {0, -25}, {12, -36}}), lighten(k.robe, 0.85f));
    // The suit on the shoulder.
    fill(suit_shape(suit, {-33, -25}, 12), k.trim);
    // Neck and head.
    fill(Path().rect(-5.5f, -42, 11, 7), darken(skin, 0.08f));
    fill(Path().ellipse({0, -52}, 12.5f, 14.5f), skin);
    line(Polyline().arc({0, -52}, 12.5f, 14.5f, 0, 2 * kPi), 1.1f, k.line);
    // Face.
    fill(Path().circle({-4.6f, -53}, 1.5f), k.line);
    fill(Path().circle({4.6f, -53}, 1.5f), k.line);
    line(Polyline().move_to({-3, -45.5f}).quad_to({0, -44}, {3, -45.5f}), 1.1f, Rgba::hex(0xB0413E));
    line(Polyline().move_to({0, -52}).line_to({-1, -48.5f}).line_to({0.6f, -48.2f}), 0.9f, darken(skin, 0.35f));

    if (rank == 12) {
        // King: beard and a three-pointed crown.
        Path beard;
        beard.move_to({-12, -50}).cubic_to({-12, -36}, {-6, -33}, {0, -32}).cubic_to({6, -33}, {12, -36}, {12, -50})
            .cubic_to({8, -44}, {-8, -44}, {-12, -50}).close();
        fill(beard, Rgba::hex(0x8A5A2B));
        line(Polyline().move_to({-6, -47}).quad_to({0, -49}, {6, -47}), 1.6f, Rgba::hex(0x8A5A2B));
        Path crown;
        crown.polygon({{-14, -62}, {-16, -80}, {-8, -70}, {0, -84}, {8, -70}, {16, -80}, {14, -62}});
        fill(crown, k.trim);
        line(Polyline().move_to({-14, -62}).line_to({-16, -80}).line_to({-8, -70}).line_to({0, -84})
                 .line_to({8, -70}).line_to({16, -80}).line_to({14, -62}).line_to({-14, -62}), 1.1f, k.line);
        fill(Path().circle({0, -66}, 2.2f), k.second);
        fill(Path().circle({-16, -80}, 1.8f), k.trim);
        fill(Path().circle({16, -80}, 1.8f), k.trim);
        fill(Path().circle({0, -84}, 1.8f), k.trim);
    } else if (rank == 11) {
        // Queen: a tiara and a flower.
        Path tiara;
        tiara.move_to({-13, -62}).cubic_to({-10, -72}, {10, -72}, {13, -62}).cubic_to({8, -66}, {-8, -66}, {-13, -62}).close();
        fill(tiara, k.trim);
        fill(Path().polygon({{-4, -68}, {0, -78}, {4, -68}}), k.trim);
        fill(Path().circle({0, -70}, 2.0f), k.second);
        for (int i = 0; i < 5; ++i) {
            const float a = i * 2 * kPi / 5;
            fill(Path().circle({28 + 5 * std::cos(a), -25 + 5 * std::sin(a)}, 3.4f), lighten(k.second, 0.5f));
        }
        fill(Path().circle({28, -25}, 2.6f), k.trim);
        // Hair framing the face.
        fill(Path().move_to({-12.5f, -52}).cubic_to({-13, -66}, {-4, -67}, {0, -66}).cubic_to({-6, -62}, {-9, -58}, {-12.5f, -52}).close(), k.hair);
        fill(Path().move_to({12.5f, -52}).cubic_to({13, -66}, {4, -67}, {0, -66}).cubic_to({6, -62}, {9, -58}, {12.5f, -52}).close(), k.hair);
    } else {
        // Jack: a cap with a feather.
        fill(Path().move_to({-13, -56}).cubic_to({-14, -66}, {-6, -68}, {0, -68}).cubic_to({6, -68}, {14, -66}, {13, -56}).close(), k.hair);
        Path cap;
        cap.move_to({-17, -62}).cubic_to({-16, -74}, {16, -76}, {18, -63}).cubic_to({8, -66}, {-8, -66}, {-17, -62}).close();
        fill(cap, k.second);
        fill(Path().rect(-15, -63.5f, 32, 2.2f), k.trim);
        Path feather;
        feather.move_to({10, -70}).cubic_to({18, -82}, {28, -86}, {34, -84}).cubic_to({28, -80}, {20, -74}, {12, -67}).close();
        fill(feather, k.robe);
        line(Polyline().move_to({11, -68}).cubic_to({18, -78}, {26, -83}, {33, -84}), 0.9f, k.trim);
    }
}

// The double-headed portrait of the classic sets, in a frame.
void draw_portrait(Canvas& c, const FaceStyle& s, int suit, int rank, bool dark_paper) {
    const float fx = 33, fy = 62, fw = kW - 66, fh = kH - 124;
    const P centre{kW * 0.5f, kH * 0.5f};
    const Rgba suit_col = suit_colour(s, suit);
    const Rgba tint = dark_paper ? lighten(s.paper_top, 0.06f) : mix(s.paper_top, suit_col, 0.07f);
    Path frame;
    frame.round_rect(fx, fy, fw, fh, 5);
    c.fill(frame, tint);
    const CourtColours k = court_colours(s, suit, dark_paper);
    const float sc = (fh * 0.5f - 3) / 86.0f;
    // Both halves, the lower one turned; each is clipped to its half by drawing into a layer.
    for (int half = 0; half < 2; ++half) {
        Canvas layer(c.width(), c.height());
        Affine t = Affine::translate(centre.x, centre.y) * Affine::scale(sc, sc);
        if (half == 1) t = turn_half(centre) * t;
        draw_figure(layer, s, suit, rank, t, k);
        Path clip;
        if (half == 0) clip.rect(fx, fy, fw, fh * 0.5f);
        else clip.rect(fx, fy + fh * 0.5f, fw, fh * 0.5f);
        layer.mask(clip);
        c.draw(layer, 0, 0);
    }
    Path mid;
    mid.rect(fx, centre.y - 0.8f, fw, 1.6f);
    c.fill(mid, mix(k.trim, suit_col, 0.2f));
    Path edge;
    edge.round_rect_outline(fx, fy, fw, fh, 5, 1.6f);
    c.fill(edge, suit_col);
    // The letter's suit in the two free corners of the frame.
    draw_suit(c, s, suit, {fx + fw - 12, fy + 13}, 16, false);
    draw_suit(c, s, suit, {fx + 12, fy + fh - 13}, 16, true);
}

// One upright figure standing on the lower part of the card, for the large-index sets.
void draw_bust(Canvas& c, const FaceStyle& s, int suit, int rank, bool dark_paper) {
    const float top = s.rank_height + s.rank_at.y + 16;
    const float fx = 18, fw = kW - 36, fy = top, fh = kH - 14 - top;
    const Rgba suit_col = suit_colour(s, suit);
    Path frame;
    frame.round_rect(fx, fy, fw, fh, 8);
    c.fill(frame, mix(s.paper_top, suit_col, 0.08f));
    Canvas layer(c.width(), c.height());
    const float sc = fw / 118.0f;
    const Affine t = Affine::translate(kW * 0.5f, fy + fh) * Affine::scale(sc, sc);
    draw_figure(layer, s, suit, rank, t, court_colours(s, suit, dark_paper));
    layer.mask(frame);
    c.draw(layer, 0, 0);
    Path edge;
    edge.round_rect_outline(fx, fy, fw, fh, 8, 1.8f);
    c.fill(edge, suit_col);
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
    c.fill(rank_glyph(rank, {centre.x - rank_width(rank, lh) * 0.5f, centre.y - lh * 0.5f + 4}, lh, f), col);
    // Headwear on top of the ring.
    const float y = centre.y - r - 4;
    Polyline l;
    if (rank == 12) {
        l.move_to({centre.x - 20, y}).line_to({centre.x - 24, y - 20}).line_to({centre.x - 10, y - 9})
            .line_to({centre.x, y - 26}).line_to({centre.x + 10, y - 9}).line_to({centre.x + 24, y - 20})
            .line_to({centre.x + 20, y}).line_to({centre.x - 20, y});
    } else if (rank == 11) {
        l.move_to({centre.x - 20, y}).cubic_to({centre.x - 14, y - 18}, {centre.x + 14, y - 18}, {centre.x + 20, y});
        l.move_to({centre.x, y - 13}).line_to({centre.x, y - 24});
        c.fill(Path().circle({centre.x, y - 26}, 3.2f), col);
    } else {
        l.move_to({centre.x - 22, y}).cubic_to({centre.x - 20, y - 20}, {centre.x + 18, y - 22}, {centre.x + 22, y});
        l.move_to({centre.x + 12, y - 14}).cubic_to({centre.x + 20, y - 26}, {centre.x + 30, y - 30}, {centre.x + 38, y - 28});
    }
    c.fill(stroke(l, 2.4f), col);
    c.fill(suit_shape(suit, {centre.x, centre.y + r + 22}, 22), col);
}

void draw_frame(Canvas& c, const FaceStyle& s) {
    Path outer;
    outer.round_rect_outline(6, 6, kW - 12, kH - 12, kCardCorner - 5, 1.4f);
    c.fill(outer, s.frame_colour);
    Path inner;
    inner.round_rect_outline(9.5f, 9.5f, kW - 19, kH - 19, kCardCorner - 8, 0.8f);
    c.fill(inner, s.frame_colour);
}

// Flourishes in the free corners of ornate cards: a curl of diminishing circles.
void draw_flourish(Canvas& c, const FaceStyle& s, P at, float dir_x, float dir_y) {
    Polyline l;
    l.move_to(at).cubic_to({at.x + 22 * dir_x, at.y}, {at.x + 24 * dir_x, at.y + 14 * dir_y}, {at.x + 14 * dir_x, at.y + 14 * dir_y});
    l.move_to(at).cubic_to({at.x, at.y + 22 * dir_y}, {at.x + 14 * dir_x, at.y + 24 * dir_y}, {at.x + 14 * dir_x, at.y + 14 * dir_y});
    c.fill(stroke(l, 1.3f), s.frame_colour);
    c.fill(Path().circle({at.x + 14 * dir_x, at.y + 14 * dir_y}, 2.4f), s.frame_colour);
}

}  // namespace

Path card_outline() {
    Path p;
    p.round_rect(0.5f, 0.5f, kW - 1, kH - 1, kCardCorner);
    return p;
}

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

Canvas draw_face(int set, int value, const Canvas& base) {
    const FaceStyle s = style_of(set);
    const int suit = std::clamp(value / 13, 0, 3), rank = value % 13;
    const bool dark = set == 3;
    Canvas c = base;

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
                Path ring;
                ring.ellipse_outline({kW * 0.5f, kH * 0.5f}, 60, 60, 1.5f);
                c.fill(ring, s.frame_colour);
            }
            draw_suit(c, s, suit, {kW * 0.5f, kH * 0.5f}, size, false);
        } else {
            draw_pips(c, s, suit, rank, 80, kH - 80, 49, kW - 49);
        }
    } else {
        // One big suit below the index.
        const float top = s.rank_at.y + s.rank_height;
        const float size = rank == 0 ? 112.0f : 96.0f;
        draw_suit(c, s, suit, {kW * 0.5f, (top + kH) * 0.5f + 4}, size, false);
    }
    if (set == 5) {
        draw_flourish(c, s, {kW - 16, 16}, -1, 1);
        draw_flourish(c, s, {16, kH - 16}, 1, -1);
    }
    draw_index(c, s, suit, rank, false);
    if (s.bottom_index) draw_index(c, s, suit, rank, true);
    return c;
}

}  // namespace assets::art
