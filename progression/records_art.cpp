#include "progression/records_art.h"

#include <cmath>
#include <vector>

#include "assets/art/raster.h"
#include "engine/render/sprite.h"

namespace {

using assets::art::Canvas;
using assets::art::P;
using assets::art::Paint;
using assets::art::Path;
using assets::art::Polyline;
using assets::art::Rgba;

const Rgba kGold = Rgba::hex(0xF2C04A);
const Rgba kGoldDark = Rgba::hex(0xA8731C);
const Rgba kWood = Rgba::hex(0x9A5B2E);
const Rgba kWoodDark = Rgba::hex(0x5E3418);

void keep(const Canvas& c, const char* name) { engine::sprites().add(c.to_sprite(name, static_cast<float>(c.width()))); }

Path star(P c, float outer, float inner) {
    std::vector<P> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(-M_PI / 2 + i * M_PI / 5);
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    Path p;
    p.polygon(pts);
    return p;
}

void draw_unlit_star() {
    Canvas c(128, 128);
    c.fill(star({64, 68}, 60, 25), Rgba::hex(0x6E7A72, 0.9f));
    c.fill(star({64, 68}, 48, 20), Rgba::hex(0x3C4A42, 0.9f));
    keep(c, records_art::kStarUnlit);
}

// A chest seen from the front; open, its lid stands up behind a glow of coins.
void draw_chest(bool open) {
    Canvas c(160, 140);
    if (open) {
        Path lid;
        lid.round_rect(22, 6, 116, 44, 12);
        c.fill(lid, Paint::linear({0, 6}, kWood, {0, 50}, kWoodDark));
        Path glow;
        glow.ellipse({80, 62}, 54, 16);
        c.fill(glow, Rgba::hex(0xFFE27A));
        for (int i = 0; i < 5; ++i) {
            Path coin;
            coin.circle({44.0f + 18.0f * i, 58.0f - (i % 2) * 6.0f}, 9);
            c.fill(coin, kGold);
        }
    } else {
        Path lid;
        lid.round_rect(14, 26, 132, 44, 16);
        c.fill(lid, Paint::linear({0, 26}, kWood, {0, 70}, kWoodDark));
    }
    Path body;
    body.round_rect(14, 62, 132, 70, 10);
    c.fill(body, Paint::linear({0, 62}, kWood, {0, 132}, kWoodDark));
    for (float x : {34.0f, 118.0f}) {
        Path band;
        band.rect(x, open ? 62 : 26, 10, open ? 70 : 106);
        c.fill(band, kGoldDark);
    }
    Path lock;
    lock.round_rect(68, 56, 24, 28, 5);
    c.fill(lock, kGold);
    Path hole;
    hole.circle({80, 68}, 4);
    c.fill(hole, kWoodDark);
    keep(c, open ? records_art::kChestOpen : records_art::kChestClosed);
}

void draw_cup() {
    Canvas c(96, 96);
    Path bowl;
    bowl.move_to({22, 14}).line_to({74, 14}).cubic_to({74, 50}, {62, 62}, {48, 62}).cubic_to({34, 62}, {22, 50}, {22, 14});
    bowl.close();
    c.fill(bowl, Paint::linear({22, 0}, Rgba::hex(0xFFE9A0), {74, 0}, kGoldDark));
    Polyline handles;
    handles.move_to({22, 40}).arc({22, 28}, 12, 12, static_cast<float>(M_PI / 2), static_cast<float>(3 * M_PI / 2));
    handles.move_to({74, 16}).arc({74, 28}, 12, 12, static_cast<float>(-M_PI / 2), static_cast<float>(M_PI / 2));
    c.fill(assets::art::stroke(handles, 6), kGold);
    Path stem;
    stem.rect(43, 60, 10, 16);
    stem.round_rect(28, 74, 40, 10, 4);
    c.fill(stem, kGoldDark);
    keep(c, records_art::kCup);
}

void draw_cell() {
    Canvas c(64, 64);
    Path p;
    p.round_rect(2, 2, 60, 60, 12);
    c.fill(p, Rgba{1, 1, 1, 1});
    keep(c, records_art::kCell);
}

void draw_arrow(bool right) {
    Canvas c(64, 64);
    Path p;
    if (right) p.polygon({{20, 10}, {50, 32}, {20, 54}});
    else p.polygon({{44, 10}, {14, 32}, {44, 54}});
    c.fill(p, kGold);
    keep(c, right ? records_art::kArrowRight : records_art::kArrowLeft);
}

void draw_dot() {
    Canvas c(32, 32);
    Path p;
    p.circle({16, 16}, 14);
    c.fill(p, Rgba{1, 1, 1, 1});
    keep(c, records_art::kDot);
}

}  // namespace

void records_art::generate() {
    if (engine::sprites().has(kStarUnlit)) return;
    draw_unlit_star();
    draw_chest(false);
    draw_chest(true);
    draw_cup();
    draw_cell();
    draw_arrow(false);
    draw_arrow(true);
    draw_dot();
}
