#pragma once
// Pieces shared by the screens of coins and what they buy, beside the board's screen parts: the store, the gift and start-gift
// pop-ups, the win screen's coin panel and the lose screen's magic hand.
#include <string>

#include "core/ui_build.h"
#include "progression/art/store_art.h"
#include "scenes/board/screen_parts.h"

namespace coins_ui {

using screen_parts::kBody;
using screen_parts::kCaption;
using screen_parts::kDark;
using screen_parts::kText;
using screen_parts::kTitle;
inline const engine::Color kGold = engine::Color::rgb(255, 214, 102);
inline const engine::Color kDim = engine::Color::rgb(200, 222, 206);

// The "x 3" on the buttons that triple coins with a video.
inline const ui::TextStyle kTimes3{.size = 28, .color = engine::Color::rgb(196, 40, 30),
                                   .weight = engine::FontStyle::Bold, .wrap = false};
inline const ui::TextStyle kAmount{.size = 34, .color = kGold, .weight = engine::FontStyle::Bold, .wrap = false};

// A coin followed by an amount, centred on `at` within a row `width` wide; returns the amount's text.
inline engine::Text* CoinAmount(engine::World& w, engine::Object* parent, std::string name, engine::Vec2 anchor,
                                engine::Vec2 at, float width, std::string amount, const ui::TextStyle& style,
                                float coin = 40) {
    engine::Object* row = ui::Rect(w, parent, std::move(name), anchor, at, {width, coin});
    engine::Object* icon = ui::Rect(w, row, "Coin", {0, 0.5f}, {coin / 2, 0}, {coin, coin});
    ui::Picture(icon, store_art::kCoin);
    ui::TextStyle left = style;
    left.align = engine::TextAlign::MiddleLeft;
    engine::Object* text = ui::Inset(w, row, "Amount", {coin + 8, -coin}, {0, coin});
    return ui::TextOn(text, std::move(amount), ui::kNoLabel, left);
}

}  // namespace coins_ui
