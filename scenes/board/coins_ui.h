#pragma once
// Pieces shared by the screens of coins and what they buy: the store, the gift and start-gift
// pop-ups, the win screen's coin panel and the lose screen's magic hand.
#include <string>

#include "core/art/core_art.h"
#include "core/ui_build.h"
#include "progression/art/store_art.h"

namespace coins_ui {

inline const engine::Color kText = engine::Color::rgb(250, 246, 232);
inline const engine::Color kDark = engine::Color::rgb(40, 30, 10);
inline const engine::Color kGold = engine::Color::rgb(255, 214, 102);
inline const engine::Color kDim = engine::Color::rgb(200, 222, 206);

inline const ui::TextStyle kTitle{.size = 48, .color = kText, .weight = engine::FontStyle::Bold};
inline const ui::TextStyle kBody{.size = 30, .color = kText};
inline const ui::TextStyle kCaption{.size = 28, .color = kDark, .weight = engine::FontStyle::Bold};
// The "x 3" on the buttons that triple coins with a video.
inline const ui::TextStyle kTimes3{.size = 28, .color = engine::Color::rgb(196, 40, 30),
                                   .weight = engine::FontStyle::Bold, .wrap = false};
inline const ui::TextStyle kAmount{.size = 34, .color = kGold, .weight = engine::FontStyle::Bold, .wrap = false};

// A button on the shared button picture with a caption on it.
inline engine::Object* CaptionButton(engine::World& w, engine::Object* parent, std::string name, engine::Vec2 anchor,
                                     engine::Vec2 at, engine::Vec2 size, std::string caption, int label,
                                     engine::Text** captionOut = nullptr, const ui::TextStyle& style = kCaption) {
    engine::Object* o = ui::Rect(w, parent, std::move(name), anchor, at, size);
    ui::PictureButton(o, core_art::kButton, nullptr);
    engine::Text* t = ui::Label(w, o, "Caption", {0.5f, 0.5f}, {0, 0}, {size.x - 12, size.y - 8}, std::move(caption),
                                label, style);
    if (captionOut) *captionOut = t;
    return o;
}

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
