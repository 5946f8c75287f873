// The table: camera, background, the templates of cards, places and the draw pile,
// the face pictures, the deal lists, the flight curves and the table's sounds.
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "assets/deals/winnable_deals.h"
#include "core/store_keys.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/pref_store.h"
#include "scenes/board/board_scene.h"
#include "table/card_manager_script.h"
#include "table/game_manager_script.h"
#include "table/pile_manager_script.h"

namespace game {

namespace {

// Card pictures are 1 unit wide (5:7); the table is laid out for cards of 1.2 x 1.79 at scale 1.
constexpr float kCardWidth = 1.2f;
constexpr float kCardHeight = 1.79f;

engine::SpriteRef Picture(const std::string& name) { return engine::sprites().get(name); }

// A child that draws `sprite` at the card size, whatever the picture's own size.
engine::SpriteRenderer* AddPicture(engine::World& w, engine::Object* parent, engine::SpriteRef sprite) {
    engine::Object* o = w.create("Picture", parent);
    auto* r = o->add_component<engine::SpriteRenderer>();
    r->sprite = sprite;
    engine::Vec2 size{1.0f, 1.4f};
    if (sprite && sprite->width > 0 && sprite->height > 0) size = sprite->world_size();
    o->transform.local_scale = {kCardWidth / size.x, kCardHeight / size.y, 1};
    return r;
}

void AddCollider(engine::Object* o, const char* tag) {
    o->tag = tag;
    auto* box = o->add_component<engine::BoxCollider>();
    box->size = {kCardWidth, kCardHeight, 0.01f};
}

int StoredIndex(std::string_view key, int count) {
    const int v = engine::prefs().get_int(key, 0);
    return v >= 0 && v < count ? v : 0;  // a value that names nothing reads as the default look
}

}  // namespace

BoardLooks stored_board_looks() {
    return {StoredIndex(keys::kCurrentDeckSelectedNumber, 24),
            StoredIndex(keys::kCurrentBackgroundSelectedNumber, 6),
            StoredIndex(keys::kCurrentFaceSelectedNumber, 6)};
}

void build_table(engine::World& world, GameManagerScript& hub) {
    const BoardLooks looks = stored_board_looks();

    engine::Object* cameraObject = world.create("Main Camera");
    cameraObject->transform.local_position = {3, 0, -800};
    hub.mainCamera = cameraObject->add_component<engine::Camera>();
    hub.mainCamera->background = engine::Color::rgb(17, 84, 48);

    engine::Object* background = world.create("MapBackground");
    background->add_component<engine::SpriteRenderer>()->sprite = Picture("background" + std::to_string(looks.background));
    hub.mapBackground = background;

    hub.cardStore.assign(54, nullptr);  // 52 and 53, the magic kinds, have no picture: no deal has them
    for (int v = 0; v < 52; ++v)
        hub.cardStore[v] = Picture("face" + std::to_string(looks.face) + "_" + std::to_string(v));
    const engine::SpriteRef back = Picture("back" + std::to_string(looks.deck));

    hub.card = [back](engine::World& w, engine::Object* parent) {
        engine::Object* o = w.create("Card", parent);
        AddCollider(o, "card");
        auto* script = o->add_component<CardManagerScript>();
        script->spriteRenderer = AddPicture(w, o, back);
        script->hiddenCard = back;
        return o;
    };
    hub.horizontalPlacement = [](engine::World& w, engine::Object* parent) {
        engine::Object* o = w.create("HorizontalPlacement", parent);
        AddCollider(o, "hp");
        AddPicture(w, o, Picture("place_foundation"));
        return o;
    };
    hub.verticalPlacement = [](engine::World& w, engine::Object* parent) {
        engine::Object* o = w.create("VerticalPlacement", parent);
        AddCollider(o, "vp");
        AddPicture(w, o, Picture("place_column"));
        return o;
    };
    hub.pile = [](engine::World& w, engine::Object* parent) {
        engine::Object* o = w.create("Pile", parent);
        AddCollider(o, "pile");
        auto* pileScript = o->add_component<PileManagerScript>();
        pileScript->pileIsNotOutSprite = Picture("pile_with_cards");
        pileScript->pileIsOutSprite = Picture("pile_empty");
        pileScript->pileIsReallyOutSprite = Picture("pile_really_empty");
        pileScript->pileRenderer = AddPicture(w, o, pileScript->pileIsNotOutSprite);
        return o;
    };

    hub.winableAllGameType = {assets::winnable_deals_json(false), assets::winnable_deals_json(true)};

    // Flights ease in and out from 0 to 1; shakes and wobbles swing once and come back to 0.
    hub.moveCurve = [](float t) { return t * t * (3 - 2 * t); };
    hub.shakeCurve = [](float t) { return std::sin(2 * std::numbers::pi_v<float> * t); };

    hub.startAGame = engine::audio_clips().get("startAGame");
    hub.moveCardToHPSound = engine::audio_clips().get("moveCardToHPSound");
    hub.tiltSound = engine::audio_clips().get("tiltSound");
    hub.pileSound = engine::audio_clips().get("pileSound");
    for (std::size_t k = 0; k < hub.multiplierSound.size(); ++k)
        hub.multiplierSound[k] = engine::audio_clips().get("multiplierSound" + std::to_string(k));
}

}  // namespace game
