#include "progression/art/store_art.h"

#include <cmath>
#include <numbers>

#include "assets/art/raster.h"
#include "engine/render/sprite.h"

namespace {

using assets::art::Affine;
using assets::art::Canvas;
using assets::art::P;
using assets::art::Paint;
using assets::art::Path;
using assets::art::Polyline;
using assets::art::Rgba;

constexpr float kPi = std::numbers::pi_v<float>;

const Rgba kGold = Rgba::hex(0xf2c440);
const Rgba kGoldDark = Rgba::hex(0xb07818);
const Rgba kGoldLight = Rgba::hex(0xffe89a);
const Rgba kCream = Rgba::hex(0xfaf6e8);
const Rgba kInk = Rgba::hex(0x28200a);

// A coin face seen from the front, of radius r around c.
void PaintCoin(Canvas& c, P at, float r) {
    c.fill(Path().circle(at, r), kGoldDark);
    c.fill(Path().circle(at, r * 0.9f), Paint::linear({at.x - r, at.y - r}, kGoldLight, {at.x + r, at.y + r}, kGold));
    c.fill(Path().ellipse_outline(at, r * 0.7f, r * 0.7f, r * 0.08f), kGoldDark.with_alpha(0.7f));
    c.fill(assets::art::star_path(at, r * 0.42f, r * 0.18f), kGoldDark);
}

// A coin lying flat: an ellipse with its edge below.
void PaintFlatCoin(Canvas& c, P at, float rx, float ry) {
    c.fill(Path().ellipse({at.x, at.y + ry * 0.35f}, rx, ry), kGoldDark);
    c.fill(Path().ellipse(at, rx, ry), Paint::linear({at.x - rx, at.y}, kGoldLight, {at.x + rx, at.y}, kGold));
    c.fill(Path().ellipse_outline(at, rx * 0.72f, ry * 0.72f, ry * 0.12f), kGoldDark.with_alpha(0.6f));
}

void Coin() {
    Canvas c(64, 64);
    PaintCoin(c, {32, 32}, 30);
    assets::art::add_picture(c, store_art::kCoin);
}

void CoinHeap() {
    Canvas c(128, 104);
    for (int i = 0; i < 5; ++i) PaintFlatCoin(c, {34, 90.0f - i * 9.0f}, 26, 9);
    for (int i = 0; i < 3; ++i) PaintFlatCoin(c, {92, 90.0f - i * 9.0f}, 26, 9);
    PaintCoin(c, {64, 44}, 30);
    assets::art::add_picture(c, store_art::kCoinHeap);
}

void Lock() {
    Canvas c(96, 112);
    c.fill(assets::art::stroke(Polyline().arc({48, 46}, 24, 26, kPi, 2 * kPi), 11), Rgba::hex(0xc8ccd4));
    c.fill(Path().rect(24, 44, 11, 10), Rgba::hex(0xc8ccd4));
    c.fill(Path().rect(61, 44, 11, 10), Rgba::hex(0xc8ccd4));
    c.fill(Path().round_rect(12, 50, 72, 56, 10), Paint::linear({0, 50}, kGold, {0, 106}, kGoldDark));
    c.fill(Path().circle({48, 72}, 8), kInk);
    c.fill(Path().round_rect(45, 74, 6, 18, 3), kInk);
    assets::art::add_picture(c, store_art::kLock);
}

void Gift() {
    Canvas c(128, 128);
    const Rgba box = Rgba::hex(0xd8443a), boxDark = Rgba::hex(0x9c2a24), ribbon = kGold;
    c.fill(Path().round_rect(18, 56, 92, 64, 6), Paint::linear({0, 56}, box, {0, 120}, boxDark));
    c.fill(Path().round_rect(10, 40, 108, 22, 6), box);
    c.fill(Path().rect(56, 40, 16, 80), ribbon);
    c.fill(Path().rect(10, 48, 108, 6), kGoldDark.with_alpha(0.35f));
    // The bow: two loops and a knot.
    Path bow;
    bow.move_to({64, 40}).cubic_to({40, 8}, {18, 22}, {36, 38}).close();
    bow.move_to({64, 40}).cubic_to({88, 8}, {110, 22}, {92, 38}).close();
    c.fill(bow, ribbon);
    c.fill(Path().circle({64, 38}, 8), kGoldDark);
    assets::art::add_picture(c, store_art::kGift);
}

void Check() {
    Canvas c(64, 64);
    c.fill(Path().circle({32, 32}, 30), Rgba::hex(0xffffff));
    c.fill(Path().circle({32, 32}, 26), Rgba::hex(0x2f9a52));
    Polyline tick;
    tick.move_to({19, 33}).line_to({28, 42}).line_to({45, 23});
    c.fill(assets::art::stroke(tick, 7), Rgba::hex(0xffffff));
    assets::art::add_picture(c, store_art::kCheck);
}

void Frame() {
    Canvas c(150, 224);
    c.fill(Path().round_rect_outline(1, 1, 148, 222, 14, 7), kGold);
    assets::art::add_picture(c, store_art::kFrame);
}

void Tag() {
    Canvas c(160, 72);
    c.fill(Path().round_rect(0, 0, 160, 72, 20), kGoldDark);
    c.fill(Path().round_rect(3, 3, 154, 66, 17), Rgba::hex(0x1c3a2a));
    assets::art::add_picture(c, store_art::kTag);
}

void MagicHand() {
    Canvas c(128, 128);
    const Rgba skin = Rgba::hex(0xf4cfa4), skinDark = Rgba::hex(0xc9936a);
    Path hand;
    // Four fingers, the thumb and the palm, merged into one shape.
    const float fingers[4][3] = {{38, 30, 50}, {54, 20, 60}, {70, 22, 58}, {86, 34, 46}};
    for (const auto& f : fingers) hand.round_rect(f[0] - 7, f[1], 14, f[2], 7);
    hand.set_transform(Affine::rotate_about(-0.7f, {40, 86}));
    hand.round_rect(22, 70, 14, 40, 7);
    hand.set_transform({});
    hand.round_rect(30, 62, 64, 52, 18);
    c.fill(hand, skinDark);
    c.fill(hand.transformed(Affine::translate(-2, -2)), skin);
    // Sparkles of the magic.
    c.fill(assets::art::star_path({104, 18}, 14, 4), kGold);
    c.fill(assets::art::star_path({18, 30}, 9, 3), kGold);
    c.fill(assets::art::star_path({110, 66}, 8, 3), kGoldLight);
    assets::art::add_picture(c, store_art::kMagicHand);
}

}  // namespace

void store_art::generate() {
    if (engine::sprites().has(kCoin)) return;
    Coin();
    CoinHeap();
    Lock();
    Gift();
    Check();
    Frame();
    Tag();
    MagicHand();
}
