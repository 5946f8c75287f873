#pragma once
// The store screen's own parts that the hub reads besides the fields of its Part: the price-tag
// template, the tags made from it, the store's copy of the coin balance and its preview pictures.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct StoreScene {
    engine::Template priceTag;                 // a tag with the word "Buy" and a "Price" text
    std::array<engine::Object*, 36> priceTags{};  // by storeItemIndex; none for an item owned at the first opening
    engine::Text* balanceText = nullptr;          // the balance shown in the store's header
    int buyOffer = 0;  // counts the coins pop-up's offers: only the newest binds the buy button
    // Pictures of looks not in use (the face sets' aces and kings), given at the first opening so
    // that a board makes only the looks it shows.
    std::vector<std::pair<engine::Image*, std::string>> previews;
};
