#include "core/inbox/core_message_quillmere.h"

#include <algorithm>
#include <cmath>

#include "core/core_board.h"
#include "core/core_menu_manager.h"
#include "core/core_pause_menu.h"
#include "core/core_static_move.h"
#include "core/inbox/inbox_document.h"
#include "core/inbox/message_server.h"
#include "core/store_keys.h"
#include "core/ui_build.h"
#include "engine/platform/time.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/animation_curve.h"
#include "engine/ui/scroll_view.h"
#include "localization/language_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace {

CoreMessageQuillmere* g_current = nullptr;

}  // namespace

CoreMessageQuillmere* CoreMessageQuillmere::Current() { return g_current; }

void CoreMessageQuillmere::on_create() {
    g_current = this;
    if (!CoreStaticData::gameHasStared && CoreStaticData::hasNotifications) {
        CoreStaticData::gameHasStared = true;
        FirstMessageEver();
        SendNeedHelpMsg();
        CheckForMessages();
    }
    if (notification) notification->set_active(engine::prefs().has(keys::kNotification));
}

void CoreMessageQuillmere::on_destroy() {
    if (g_current == this) g_current = nullptr;
}

// ---- Studio messages ----

namespace {

void PostFromTheStudio(const std::string& text, bool withBadge) {
    inbox::AppendStudioMessage(text);
    if (withBadge) engine::prefs().set_int(keys::kNotification, 1);
}

}  // namespace

void CoreMessageQuillmere::FirstMessageEver() {
    if (engine::prefs().has(keys::kMsg) || !gameManagerScript || !gameManagerScript->lgScript) return;
    PostFromTheStudio(gameManagerScript->lgScript->MsgHello(), true);
}

void CoreMessageQuillmere::SendNeedHelpMsg() {
    auto& p = engine::prefs();
    if (!p.has(keys::kNumberOfTimeTheAppWasLaunched) || p.get_int(keys::kNumberOfTimeTheAppWasLaunched) != 6) return;
    if (p.has(keys::kNeedHelpMsgSent) || !gameManagerScript || !gameManagerScript->lgScript) return;
    p.set_int(keys::kNeedHelpMsgSent, 1);
    PostFromTheStudio(gameManagerScript->lgScript->MsgHelp(), true);
}

void CoreMessageQuillmere::CongratulateUserThroughInbox(int howmanywongames) {
    if (!gameManagerScript || !gameManagerScript->lgScript) return;
    const LanguageScript& lg = *gameManagerScript->lgScript;
    std::string text;
    switch (howmanywongames) {
        case 10: text = lg.MsgCongrats2(); break;
        case 50: text = lg.MsgCongrats3(); break;
        case 100: text = lg.MsgCongrats4(); break;
        case 200: text = lg.MsgCongrats5(); break;
        case 300: text = lg.MsgCongrats6(); break;
        case 400: text = lg.MsgCongrats7(); break;
        case 500: text = lg.MsgCongrats8(); break;
        default: return;
    }
    PostFromTheStudio(text, true);
}

void CoreMessageQuillmere::Purchase(int howmanypurchase) {
    auto& p = engine::prefs();
    if (howmanypurchase > 1 || p.has(keys::kMsgPurchaseSent) || !gameManagerScript || !gameManagerScript->lgScript)
        return;
    p.set_int(keys::kMsgPurchaseSent, 1);
    PostFromTheStudio(gameManagerScript->lgScript->MsgPurchase(), true);
}

void CoreMessageQuillmere::SendMsgDirectly(const std::string& directAnswer) { PostFromTheStudio(directAnswer, false); }

// ---- The feed ----

void CoreMessageQuillmere::PlaceBubble(bool fromUser, const std::string& text, bool setLabelHeight) {
    const engine::Template& t = fromUser ? templateMsgUser : templateMsgMivra;
    if (!t || !ListOfMsg) return;
    engine::Object* bubble = object().world().instantiate(t, ListOfMsg);
    if (!bubble) return;
    auto* label = bubble->get_component_in_children<engine::Text>(true);
    float w = 0, h = 0;
    if (label) {
        label->text = text;
        w = label->preferred_width();
        h = label->preferred_height();
        if (setLabelHeight) label->object().rect.size_delta.y = h;
    }
    bubble->rect.size_delta = {std::min(w, max_width_msg) + 60, h + 60};
    bubble->rect.anchored_position = {0, padding_top};
    padding_top -= h + 70;
}

void CoreMessageQuillmere::ShowNewestAtTheBottom() {
    if (!ListOfMsg) return;
    const float height = std::abs(padding_top);
    if (height <= max_ListOfMsg) return;
    ListOfMsg->rect.anchored_position = {0, height - max_ListOfMsg + 80};
    // The scroll view keeps the list's end at its bottom edge, never above it.
    if (auto* scroll = ListOfMsg->parent() ? ListOfMsg->parent()->get_component<engine::ScrollView>() : nullptr)
        scroll->clamp();
}

void CoreMessageQuillmere::FitList(float width) {
    if (!ListOfMsg) return;
    ListOfMsg->rect.size_delta = {width, std::abs(padding_top)};
    ShowNewestAtTheBottom();
}

void CoreMessageQuillmere::CreateMsgFeed(bool sendMsgDirectly) {
    if (msgFeedCreated && !sendMsgDirectly) return;
    if (menu) max_ListOfMsg = menu->screenHeight - 290 - 20 - 110 - 130;
    const float width = ListOfMsg ? ListOfMsg->rect.size_delta.x : 0;
    msgFeedCreated = true;
    if (sendMsgDirectly && ListOfMsg)
        for (const auto& bubble : ListOfMsg->children()) object().world().destroy(bubble.get());
    padding_top = 0;
    for (const inbox::Bubble& b : inbox::FeedTail(inbox::ReadDocument(), kFeedLimit)) PlaceBubble(b.fromUser, b.text, true);
    FitList(width);
}

// ---- Opening and closing ----

void CoreMessageQuillmere::OpenMessage() {
    if (onMessage) return;
    CreateMsgFeed(false);
    onMessage = true;
    engine::prefs().remove(keys::kNotification);
    if (notification) notification->set_active(false);
    start_routine(OpeningMessage(false));
    if (coreBoardScript) coreBoardScript->gamePaused = true;
}

void CoreMessageQuillmere::SetBodyOffsets(float c) {
    if (MsgBody) ui::SetOffsets(MsgBody->rect, {300 - 280 * c, 280}, {-20, 480 * c - 500});
}

engine::Routine CoreMessageQuillmere::OpeningMessage(bool initialization) {
    if (initialization) co_return;
    while (menu && menu->movingAnimation) co_await engine::next_frame();
    if (menu) menu->movingAnimation = true;
    if (MsgContainer) MsgContainer->set_active(true);
    if (MsgBg) start_routine(CoreStaticMove::ChangeObjectOpacity(MsgBg, true, 0.6f, 0.7f));
    if (MsgBody) MsgBody->set_active(true);
    SetBodyOffsets(0);
    float t = 0;
    do {
        t += static_cast<float>(engine::Time::delta()) / 0.3f;
        SetBodyOffsets(engine::evaluate(menu ? menu->MoveWithBounce : engine::AnimationCurveFn(), t));
        ShowNewestAtTheBottom();
        co_await engine::next_frame();
    } while (t < 1);
    co_await engine::seconds(0.4);
    if (menu) menu->movingAnimation = false;
}

void CoreMessageQuillmere::CloseMsg() {
    if (menu && menu->movingAnimation) return;
    if (menu) menu->PlaySound("close");
    if (coreBoardScript) coreBoardScript->gamePaused = false;
    start_routine(ClosingMsg());
    if (hasClickOnNoMoreMessage && noMoreMessage) noMoreMessage->object().set_active(false);
}

engine::Routine CoreMessageQuillmere::ClosingMsg() {
    if (menu) menu->movingAnimation = true;
    if (MsgBg) start_routine(CoreStaticMove::ChangeObjectOpacity(MsgBg, false, 0, 0.7f));
    float t = 0;
    do {
        t += static_cast<float>(engine::Time::delta()) / 0.3f;
        SetBodyOffsets(engine::evaluate(menu ? menu->MoveWithBounce : engine::AnimationCurveFn(), 1 - t));
        co_await engine::next_frame();
    } while (t < 1);
    if (MsgBody) MsgBody->set_active(false);
    co_await engine::seconds(0.4);
    if (menu) menu->movingAnimation = false;
    if (MsgContainer) MsgContainer->set_active(false);
    onMessage = false;
}

// ---- The player's messages ----

void CoreMessageQuillmere::SendMsg() {
    if (!InputMsg || InputMsg->text.empty()) return;
    const std::string text = InputMsg->text;
    if (menu) menu->PlaySound("open");
    InputMsg->set_text("");
    PlaceBubble(true, text, false);
    FitList(ListOfMsg ? ListOfMsg->rect.size_delta.x : 0);
    SaveThenSend(text);
    DebugMsg(text);
}

void CoreMessageQuillmere::SaveThenSend(const std::string& msg) { SendToServer(msg, inbox::AppendPlayerMessage(msg)); }

void CoreMessageQuillmere::ClickOnNoMoreMessage() {
    hasClickOnNoMoreMessage = true;
    if (noMoreMessageText && gameManagerScript && gameManagerScript->lgScript)
        noMoreMessageText->text = gameManagerScript->lgScript->MsgUnderstood();
    if (noMoreMessage) noMoreMessage->interactable = false;
    if (gameManagerScript && gameManagerScript->corePauseMenuScript)
        gameManagerScript->corePauseMenuScript->ToggleNotifications();
}

// ---- The message server ----

void CoreMessageQuillmere::CheckForMessages() {
    MessageServerClient& client = MessageServerClient::Instance();
    client.start_routine(client.CheckForMessages());
}

void CoreMessageQuillmere::SendToServer(const std::string& msg, int idx) {
    MessageServerClient::Instance().StartSend(msg, idx);
}

void CoreMessageQuillmere::SendRemainingMsg() { MessageServerClient::Instance().SendRemainingMsg(); }
