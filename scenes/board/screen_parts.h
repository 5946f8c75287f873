#pragma once
// Parts that the board's pop-ups share: the dimming backdrop, the panel with its title and
// close button, caption buttons and the screens' colours.
#include <algorithm>
#include <functional>
#include <string>

#include "core/art/core_art.h"
#include "core/ui_build.h"
#include "engine/platform/screen.h"
#include "scenes/board/board_scene.h"

namespace screen_parts {

inline const engine::Color kText = engine::Color::rgb(250, 246, 232);
inline const engine::Color kDark = engine::Color::rgb(40, 30, 10);
inline const engine::Color kGold = engine::Color::rgb(242, 192, 74);

// Longer translations shrink to fit. A title's place has room for the line its trailing break adds.
inline const ui::TextStyle kTitle{.size = 44, .color = kText, .weight = engine::FontStyle::Bold, .shrink = true};
inline const ui::TextStyle kBody{.size = 30, .color = kText, .shrink = true};
inline const ui::TextStyle kCaption{.size = 28, .color = kDark, .weight = engine::FontStyle::Bold, .shrink = true};

// A full-screen image that dims the board under a pop-up; it starts hidden and clear.
inline engine::Object* Backdrop(engine::World& w, engine::Object* canvas, const std::string& name) {
    engine::Object* bg = ui::Stretch(w, canvas, name);
    ui::Fill(bg, {0, 0, 0, 0}, true);
    bg->set_active(false);
    return bg;
}

// The caption of a gold button, clear of its rim and rounded ends. A caption of several words on
// one line may wrap; one word, or lines that the label breaks, shrink instead. The blank line a
// label may end in (it keeps it in every language) hangs below, so that the words sit in the middle.
inline engine::Text* PillCaption(engine::World& w, engine::Object* button, const std::string& caption, int label,
                                 ui::TextStyle style) {
    const engine::Vec2 size = button->rect.size();
    const std::string words = caption.substr(0, caption.find_last_not_of("\n ") + 1);
    style.wrap = words.find('\n') == std::string::npos && words.find(' ') != std::string::npos;
    engine::Text* t = ui::Label(w, button, "Caption", {0.5f, 0.5f}, {0, 0}, {size.x - 40, size.y - 12}, caption, label, style);
    t->hang_trailing_blanks = true;
    return t;
}

// A gold button with a caption label; `onClick` nullptr leaves it unbound.
inline engine::Object* CaptionButton(engine::World& w, engine::Object* parent, const std::string& name,
                                     engine::Vec2 anchor, engine::Vec2 at, const std::string& caption, int label,
                                     engine::Text** captionOut = nullptr, engine::Vec2 size = {280, 80},
                                     std::function<void()> onClick = nullptr) {
    engine::Object* o = ui::Rect(w, parent, name, anchor, at, size);
    engine::Button* b = ui::PictureButton(o, core_art::kButton, nullptr);
    if (onClick) b->add_listener(std::move(onClick));
    engine::Text* t = PillCaption(w, o, caption, label, kCaption);
    if (captionOut) *captionOut = t;
    return o;
}

// A pop-up that covers the screen and holds a centred panel of `size` with a title at its top
// and a close button in its top-right corner. Returns the panel; the pop-up is *popUpOut.
inline engine::Object* TitledPanel(engine::World& w, engine::Object* canvas, const std::string& name,
                                   engine::Vec2 size, const std::string& title, int titleLabel,
                                   std::function<void()> close, engine::Object** popUpOut,
                                   engine::Text** titleOut = nullptr) {
    engine::Object* popUp = ui::Stretch(w, canvas, name);
    engine::Object* panel = ui::Rect(w, popUp, "Panel", {0.5f, 0.5f}, {0, 0}, size);
    ui::Picture(panel, core_art::kPanel, true);
    // The title keeps clear of the close button on both sides, so that it stays centred, and
    // shrinks rather than wrapping down onto what the panel shows under it.
    ui::TextStyle style = kTitle;
    style.wrap = false;
    engine::Text* t = ui::Label(w, panel, "Title", {0.5f, 1}, {0, -55}, {size.x - 220, 110}, title, titleLabel, style);
    if (titleOut) *titleOut = t;
    engine::Object* closeBtn = ui::Rect(w, panel, "CloseBtn", {1, 1}, {-55, -55}, {72, 72});
    ui::PictureButton(closeBtn, core_art::kClose, std::move(close));
    *popUpOut = popUp;
    return panel;
}

// A framed panel centred on `popUp`, for the pop-ups laid out around their centre.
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
    // Between the bars, with a margin; on a tablet's shorter screen the panel is scaled down to fit.
    constexpr float kMargin = 16;
    const float room = engine::Screen::canvas_height() - game::kTopBarHeight - game::kBottomBarHeight - 2 * kMargin;
    panel->rect.anchored_position = {0, (game::kBottomBarHeight - game::kTopBarHeight) / 2};
    const float fit = std::min(1.0f, room / size.y);
    panel->rect.local_scale = {fit, fit};
    // Clear of the close cross that most of these panels carry in their corner.
    ui::Label(w, panel, "Title", {0.5f, 0.5f}, {0, titleY}, {size.x - 180, 110}, title, titleLabel, titleStyle);
    popUp->set_active(false);
    return panel;
}

// A round gold button with an icon, centred at `at` on its parent.
inline engine::Object* IconButton(engine::World& w, engine::Object* parent, const char* name, engine::Vec2 at,
                                  const std::string& icon, std::function<void()> click) {
    engine::Object* o = ui::Rect(w, parent, name, {0.5f, 0.5f}, at, {120, 120});
    ui::PictureButton(o, core_art::kRoundButton, std::move(click));
    ui::Picture(ui::Rect(w, o, "Icon", {0.5f, 0.5f}, {0, 0}, {84, 84}), icon);
    return o;
}

// The red cross in a panel's upper-right corner.
inline engine::Object* CloseCross(engine::World& w, engine::Object* panel, std::function<void()> click) {
    engine::Object* close = ui::Rect(w, panel, "CloseBtn", {1, 1}, {-46, -46}, {64, 64});
    ui::PictureButton(close, core_art::kClose, std::move(click));
    return close;
}

}  // namespace screen_parts
