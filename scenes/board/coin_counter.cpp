// The board's coin counter under the top bar, and the store button's badge of a ready gift.
#include "core/inbox/inbox_art.h"
#include "engine/audio/audio.h"
#include "scenes/board/board_scene.h"
#include "scenes/board/coins_ui.h"
#include "table/game_manager_script.h"

void game::build_coin_counter(engine::World& world, engine::Object* boardCanvas, GameManagerScript& hub) {
    store_art::generate();
    hub.coinsSprite = {engine::sprites().get(store_art::kCoin), engine::sprites().get(store_art::kCoinHeap)};
    hub.cashSound = engine::audio_clips().get("cashSound");

    // Under the race points on the right.
    engine::Object* counter = ui::Rect(world, boardCanvas, "CoinsTop", {1, 1}, {-95, -258}, {170, 60});
    ui::Picture(counter, store_art::kTag);
    hub.coinsTopText = coins_ui::CoinAmount(world, counter, "CoinsTopText", {0.5f, 0.5f}, {4, 0}, 146, "0",
                                            {.size = 32, .color = coins_ui::kGold, .weight = engine::FontStyle::Bold,
                                             .wrap = false},
                                            44);

    if (!hub.storeBtn) return;
    engine::Object* badge = ui::Rect(world, hub.storeBtn, "NotificationStore", {1, 1}, {-10, -10}, {36, 36});
    inbox_art::generate();
    ui::Picture(badge, inbox_art::kBadge);  // the same dot as the inbox's unread badge
    badge->set_active(false);
    hub.notificationStore = badge;
}
