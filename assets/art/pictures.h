#pragma once
// The picture and sound makers behind generate_all(); each returns a fresh, named picture.
#include <functional>
#include <memory>
#include <vector>

#include "assets/art/raster.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"

namespace assets::art {

// The card outline shared by faces, backs and places.
inline constexpr float kCardCorner = 13.0f;
Path card_outline();

Canvas face_base(int set);  // the blank card of a face set
Canvas draw_face(int set, int value, const Canvas& base);
void paint_face(Canvas& blank, int set, int value);  // draws onto a copy of face_base(set)
Canvas draw_face(int set, int value);
Canvas draw_back(int k);
engine::SpriteRef draw_background(int k);  // named background_name(k)
Canvas draw_pile_with_cards();
Canvas draw_pile_empty();
Canvas draw_pile_really_empty();
Canvas draw_place_foundation();
Canvas draw_place_column();
Canvas draw_card_shadow();

// Each job synthesises one clip; make_sounds() runs them all in order.
std::vector<std::function<engine::AudioClipRef()>> sound_jobs();
std::vector<engine::AudioClipRef> make_sounds();
// Each job synthesises one of the board's music clips, board_music_name(k) for k in order.
std::vector<std::function<engine::AudioClipRef()>> music_jobs();

}  // namespace assets::art
