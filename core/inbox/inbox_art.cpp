#include "core/inbox/inbox_art.h"

#include <cmath>

#include "assets/art/raster.h"
#include "engine/render/sprite.h"

namespace {

using assets::art::Canvas;
using assets::art::P;
using assets::art::Path;
using assets::art::Polyline;
using assets::art::Rgba;

using assets::art::add_picture;

void InboxButton() {
    Canvas c(96, 96);
    c.fill(Path().circle({48, 48}, 46), Rgba::hex(0x18603c));
    c.fill(Path().round_rect(20, 28, 56, 40, 6), Rgba::hex(0xfaf6e8));
    Polyline flap;
    flap.move_to({23, 31}).line_to({48, 52}).line_to({73, 31});
    c.fill(assets::art::stroke(flap, 4), Rgba::hex(0x18603c));
    add_picture(c, inbox_art::kInboxButton);
}

void Disc(const char* name, Rgba fill, Rgba rim, int size) {
    Canvas c(size, size);
    const float r = size / 2.0f;
    c.fill(Path().circle({r, r}, r - 1), rim);
    c.fill(Path().circle({r, r}, r - 1 - size / 12.0f), fill);
    add_picture(c, name);
}

void Clock() {
    Canvas c(64, 64);
    c.fill(Path().circle({32, 32}, 30), Rgba::hex(0xfaf6e8));
    c.fill(Path().ellipse_outline({32, 32}, 27, 27, 4), Rgba::hex(0x28200a));
    Polyline hands;
    hands.move_to({32, 14}).line_to({32, 32}).line_to({45, 39});
    c.fill(assets::art::stroke(hands, 5), Rgba::hex(0x28200a));
    add_picture(c, inbox_art::kClock);
}

}  // namespace

void inbox_art::generate() {
    if (engine::sprites().has(kInboxButton)) return;
    InboxButton();
    Disc(kBadge, Rgba::hex(0xd83a30), Rgba::hex(0xffffff), 40);
    Disc(kCorner, Rgba::hex(0xffffff), Rgba::hex(0xffffff), 64);
    Disc(kCoin, Rgba::hex(0xf2c440), Rgba::hex(0xb07818), 64);
    Clock();
}
