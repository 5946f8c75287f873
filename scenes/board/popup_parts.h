#pragma once
// The parts every pop-up over the board is made of: the dimming backdrop, the framed panel,
// the close cross, the captioned buttons, and the colours and text styles they share.
#include <functional>
#include <string>

#include "core/art/core_art.h"
#include "core/ui_build.h"

namespace popup_parts {

inline const engine::Color kText = engine::Color::rgb(250, 246, 232);
inline const engine::Color kDark = engine::Color::rgb(40, 30, 10);
inline const engine::Color kGold = engine::Color::rgb(255, 214, 102);

// Longer translations shrink to fit. A title's place has room for the line its trailing break adds.
inline const ui::TextStyle kTitle{.size = 44, .color = kText, .weight = engine::FontStyle::Bold, .shrink = true};
inline const ui::TextStyle kBody{.size = 30, .color = kText, .shrink = true};
inline const ui::TextStyle kCaption{.size = 28, .color = kDark, .weight = engine::FontStyle::Bold, .shrink = true};

// A full-screen image, clear and hidden until a pop-up dims it in; it takes the touches behind it.
inline engine::Object* Backdrop(engine::World& w, engine::Object* canvas, const char* name) {
    engine::Object* bg = ui::Stretch(w, canvas, name);
    ui::Fill(bg, {0, 0, 0, 0}, true);
    bg->set_active(false);
    return bg;
}

// The framed panel of a pop-up, centred on it.
inline engine::Object* Panel(engine::World& w, engine::Object* popUp, engine::Vec2 size) {
    engine::Object* panel = ui::Rect(w, popUp, "Panel", {0.5f, 0.5f}, {0, 0}, size);
    ui::Picture(panel, core_art::kPopUp, true);
    return panel;
}

// A pop-up as the hub slides it: its backdrop and the full-screen object that slides (both
// hidden until shown, and kept in the hub's fields), with the framed panel and its title on it.
// Returns the panel.
inline engine::Object* MakePopUp(engine::World& w, engine::Object* canvas, engine::Object*& popUp, const char* name,
                                 engine::Object*& backdrop, const char* backdropName, engine::Vec2 size, float titleY,
                                 const char* title, int titleLabel, const ui::TextStyle& titleStyle = kTitle) {
    backdrop = Backdrop(w, canvas, backdropName);
    popUp = ui::Stretch(w, canvas, name);
    engine::Object* panel = Panel(w, popUp, size);
    ui::Label(w, panel, "Title", {0.5f, 0.5f}, {0, titleY}, {size.x - 100, 110}, title, titleLabel, titleStyle);
    popUp->set_active(false);
    return panel;
}

// A button with a caption of its row of the label table; `click` may be empty (unbound).
inline engine::Object* CaptionButton(engine::World& w, engine::Object* parent, const char* name, engine::Vec2 anchor,
                                     engine::Vec2 at, const char* caption, int label,
                                     engine::Text** captionOut = nullptr, std::function<void()> click = {},
                                     engine::Vec2 size = {280, 80}) {
    engine::Object* o = ui::Rect(w, parent, name, anchor, at, size);
    engine::Button* b = ui::PictureButton(o, core_art::kButton, nullptr);
    if (click) b->add_listener(std::move(click));
    auto* t = ui::Label(w, o, "Caption", {0.5f, 0.5f}, {0, 0}, {size.x - 10, size.y - 8}, caption, label, kCaption);
    if (captionOut) *captionOut = t;
    return o;
}

// The red cross in the panel's upper-right corner.
inline engine::Object* CloseCross(engine::World& w, engine::Object* panel, std::function<void()> click) {
    engine::Object* close = ui::Rect(w, panel, "CloseBtn", {1, 1}, {-46, -46}, {64, 64});
    ui::PictureButton(close, core_art::kClose, std::move(click));
    return close;
}

}  // namespace popup_parts
