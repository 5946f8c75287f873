// The inbox on "CoreCanvas": the chat panel (backdrop, body, the scroll view of bubbles, the input
// field and send button, the no-more-messages button), the bubble templates, the debug screen,
// and on the board's canvas the inbox button with its badge.
#include "core/art/core_art.h"
#include "core/core_board.h"
#include "core/core_menu_manager.h"
#include "core/inbox/core_message_quillmere.h"
#include "core/inbox/inbox_art.h"
#include "core/ui_build.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "scenes/board/board_scene.h"
#include "scenes/board/core_canvas.h"
#include "scenes/board/screen_parts.h"
#include "table/game_manager_script.h"

namespace {

const engine::Color kText = engine::Color::rgb(250, 246, 232);
const engine::Color kDark = engine::Color::rgb(40, 30, 10);
const engine::Color kHint = engine::Color::rgb(120, 112, 96);
const engine::Color kStudioBubble = engine::Color::rgb(250, 246, 232);
const engine::Color kPlayerBubble = engine::Color::rgb(255, 214, 120);

const ui::TextStyle kBubbleText{.size = 30, .color = kDark, .align = engine::TextAlign::MiddleLeft};
const ui::TextStyle kCaption{.size = 28, .color = kDark, .weight = engine::FontStyle::Bold, .shrink = true};
const ui::TextStyle kSmallCaption{.size = 23, .color = kDark, .weight = engine::FontStyle::Bold, .shrink = true};
const ui::TextStyle kField{.size = 28, .color = kDark, .align = engine::TextAlign::MiddleLeft, .wrap = false};
const ui::TextStyle kValue{.size = 44, .color = kText, .weight = engine::FontStyle::Bold};

constexpr float kCornerRadius = 22;

// A bubble: a rounded rectangle of two crossed fills and four discs, and the message's label,
// 600 units wide from 30 units inside the left edge. The player's stand at the list's right.
engine::Object* Bubble(engine::World& w, engine::Object* list, bool fromUser) {
    const engine::Vec2 corner{fromUser ? 1.0f : 0.0f, 1};
    engine::Object* b = w.create_ui(fromUser ? "MsgUser" : "MsgMivra", list);
    b->rect.anchor_min = b->rect.anchor_max = b->rect.pivot = corner;
    const engine::Color color = fromUser ? kPlayerBubble : kStudioBubble;
    const float d = 2 * kCornerRadius;
    for (const engine::Vec2 shrink : {engine::Vec2{0, -d}, engine::Vec2{-d, 0}}) {
        engine::Object* band = ui::Stretch(w, b, "Fill");
        band->rect.size_delta = shrink;
        ui::Fill(band, color);
    }
    for (const engine::Vec2 at : {engine::Vec2{0, 0}, engine::Vec2{1, 0}, engine::Vec2{0, 1}, engine::Vec2{1, 1}}) {
        engine::Object* c = ui::Rect(w, b, "Corner", at,
                                     {at.x ? -kCornerRadius : kCornerRadius, at.y ? -kCornerRadius : kCornerRadius},
                                     {d, d});
        ui::Picture(c, inbox_art::kCorner)->color = color;
    }
    engine::Text* label = ui::Label(w, b, "Text", {0, 0.5f}, {30, 0}, {600, 40}, "", ui::kNoLabel, kBubbleText);
    label->object().rect.pivot = {0, 0.5f};
    return b;
}

// A picture button with a caption in its row of the label table.
engine::Object* CaptionButton(engine::World& w, engine::Object* parent, const char* name, engine::Vec2 anchor,
                              engine::Vec2 at, engine::Vec2 size, const char* caption, int label,
                              const ui::TextStyle& style, engine::Text** captionOut = nullptr) {
    engine::Object* o = ui::Rect(w, parent, name, anchor, at, size);
    ui::PictureButton(o, core_art::kButton, nullptr);
    engine::Text* t = screen_parts::PillCaption(w, o, caption, label, style);
    if (captionOut) *captionOut = t;
    return o;
}

void BuildDebugScreen(engine::World& w, engine::Object* canvas, CoreMessageQuillmere& inbox, GameManagerScript& hub) {
    inbox.debugScreenBg = ui::Stretch(w, canvas, "DebugScreenBg");
    ui::Fill(inbox.debugScreenBg, {0, 0, 0, 0.6f}, true);
    engine::Object* screen = ui::Rect(w, canvas, "DebugScreen", {0.5f, 0.5f}, {0, 0}, {560, 600});
    inbox.debugScreen = screen;
    ui::Picture(screen, core_art::kPopUp, true);
    hub.debugText = ui::Label(w, screen, "DebugText", {0.5f, 1}, {0, -80}, {420, 70}, "0", ui::kNoLabel, kValue);
    engine::Object* close = ui::Rect(w, screen, "CloseBtn", {1, 1}, {-50, -50}, {64, 64});
    ui::PictureButton(close, core_art::kClose, [&inbox] { inbox.CloseDebugScreen(); });

    // One row a value: its picture, then "-100" and "+100".
    struct Row {
        const char* name;
        const char* picture;
        void (CoreMessageQuillmere::*decrease)();
        void (CoreMessageQuillmere::*increase)();
    };
    const Row rows[] = {
        {"Seconds", inbox_art::kClock, &CoreMessageQuillmere::DecreaseSeconds, &CoreMessageQuillmere::IncreaseSeconds},
        {"Coins", inbox_art::kCoin, &CoreMessageQuillmere::DecreaseCoins, &CoreMessageQuillmere::IncreaseCoins},
        {"Race", core_art::kStar, &CoreMessageQuillmere::DecreaseRace, &CoreMessageQuillmere::IncreaseRace},
    };
    float y = 100;
    for (const Row& r : rows) {
        engine::Object* row = ui::Rect(w, screen, r.name, {0.5f, 0.5f}, {0, y}, {480, 90});
        ui::Picture(ui::Rect(w, row, "Picture", {0.5f, 0.5f}, {-190, 0}, {72, 72}), r.picture);
        engine::Object* less = CaptionButton(w, row, "Decrease", {0.5f, 0.5f}, {-20, 0}, {150, 76}, "-100",
                                             ui::kNoLabel, kCaption);
        less->get_component<engine::Button>()->add_listener([&inbox, f = r.decrease] { (inbox.*f)(); });
        engine::Object* more = CaptionButton(w, row, "Increase", {0.5f, 0.5f}, {160, 0}, {150, 76}, "+100",
                                             ui::kNoLabel, kCaption);
        more->get_component<engine::Button>()->add_listener([&inbox, f = r.increase] { (inbox.*f)(); });
        y -= 110;
    }
    // Nothing here signs in or out; the button only shows for a device that did elsewhere.
    inbox.logOutFb = CaptionButton(w, screen, "LogOutFb", {0.5f, 0}, {0, 70}, {240, 76}, "Log Out", 43, kCaption);
    inbox.logOutFb->set_active(false);
    screen->set_active(false);
    inbox.debugScreenBg->set_active(false);
}

}  // namespace

void game::build_inbox_button(engine::World& world, engine::Object* boardCanvas, GameManagerScript& hub) {
    inbox_art::generate();
    engine::Object* button = ui::Rect(world, boardCanvas, "MsgBtn", {0, 1}, {62, -218}, {96, 96});
    ui::PictureButton(button, inbox_art::kInboxButton, [&hub] { hub.ClickOnChatButton(0); });
    engine::Object* badge = ui::Rect(world, button, "Notification", {1, 1}, {-12, -12}, {34, 34});
    ui::Picture(badge, inbox_art::kBadge);
    badge->set_active(false);
    hub.msgBtn = button;
}

void build_inbox(engine::World& world, engine::Object* canvas, GameManagerScript& hub) {
    inbox_art::generate();
    engine::Object* root = world.create_ui("CoreMessage", canvas);
    root->rect.size_delta = {0, 0};
    auto* inbox = root->add_component<CoreMessageQuillmere>();
    hub.coreMessageQuillmereScript = inbox;
    inbox->gameManagerScript = &hub;
    inbox->menu = canvas->get_component<CoreMenuManagerQuillmere>();
    inbox->coreBoardScript = canvas->get_component<CoreBoard>();
    inbox->notification = hub.msgBtn ? hub.msgBtn->find_child("Notification") : nullptr;
    inbox->templateMsgUser = [](engine::World& w, engine::Object* list) { return Bubble(w, list, true); };
    inbox->templateMsgMivra = [](engine::World& w, engine::Object* list) { return Bubble(w, list, false); };

    engine::Object* container = ui::Stretch(world, canvas, "MsgContainer");
    inbox->MsgContainer = container;
    inbox->MsgBg = ui::Stretch(world, container, "MsgBg");
    ui::Fill(inbox->MsgBg, {0, 0, 0, 0}, true);  // takes the touches behind the panel

    // The body at rest; the slides move its corners.
    engine::Object* body = ui::Inset(world, container, "MsgBody", {20, 280}, {-20, -20});
    inbox->MsgBody = body;
    ui::Picture(body, core_art::kPanel, true);

    engine::Object* header = ui::Band(world, body, "Header", 1, 110);
    inbox->noMoreMessage = CaptionButton(world, header, "NoMoreMessage", {0, 0.5f}, {190, -4}, {330, 82},
                                         "I don't want\nany more messages", 174, kSmallCaption,
                                         &inbox->noMoreMessageText)
                               ->get_component<engine::Button>();
    inbox->noMoreMessage->add_listener([inbox] { inbox->ClickOnNoMoreMessage(); });
    engine::Object* close = ui::Rect(world, header, "CloseBtn", {1, 0.5f}, {-56, -4}, {72, 72});
    ui::PictureButton(close, core_art::kClose, [inbox] { inbox->CloseMsg(); });

    // The visible part of the list, max_ListOfMsg tall once the panel is open.
    engine::Object* view = ui::Inset(world, body, "MsgScroll", {24, 140}, {-24, -110});
    ui::Fill(view, {0, 0, 0, 0}, true);  // drags anywhere in it scroll the list
    auto* scroll = view->add_component<engine::ScrollView>();
    engine::Object* list = ui::Band(world, view, "ListOfMsg", 1, 0);
    inbox->ListOfMsg = list;
    scroll->content = list;

    // The input row.
    engine::Object* row = ui::Band(world, body, "InputRow", 0, 130);
    row->rect.anchored_position = {0, 6};
    engine::Object* field = ui::Rect(world, row, "InputMsg", {0, 0.5f}, {295, 0}, {530, 84});
    ui::Fill(field, kStudioBubble, true);
    auto* input = field->add_component<engine::InputField>();
    input->character_limit = 500;  // keeps the send's address within what servers take
    // The typed text stays inside the field: a scroll view that only clips, and the text's end in
    // sight once it is wider than the field.
    engine::Object* clip = ui::Inset(world, field, "Clip", {20, 4}, {-20, -4});
    clip->add_component<engine::ScrollView>();
    engine::Text* typed = ui::TextOn(ui::Stretch(world, clip, "Text"), "", ui::kNoLabel, kField);
    input->text_component = typed;
    input->on_value_changed.add_listener([typed](const std::string& value) {
        typed->text = value;
        const bool overflows = typed->preferred_width() > typed->object().rect.size().x;
        typed->alignment = overflows ? engine::TextAlign::MiddleRight : engine::TextAlign::MiddleLeft;
    });
    input->placeholder = ui::TextOn(ui::Inset(world, field, "Placeholder", {20, 4}, {-20, -4}),
                                    "Click here and type your message...", 2,
                                    {.size = 24, .color = kHint, .align = engine::TextAlign::MiddleLeft});
    inbox->InputMsg = input;
    engine::Object* send = CaptionButton(world, row, "SendBtn", {1, 0.5f}, {-95, 0}, {150, 84}, "Send", 1, kCaption);
    send->get_component<engine::Button>()->add_listener([inbox] { inbox->SendMsg(); });

    body->set_active(false);
    container->set_active(false);
    BuildDebugScreen(world, canvas, *inbox, hub);
}
