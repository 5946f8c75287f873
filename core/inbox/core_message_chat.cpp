// The chat's hidden commands and keyword replies, and the debug screen they open.
#include <algorithm>
#include <string>

#include "core/inbox/chat_commands.h"
#include "core/inbox/core_message_quillmere.h"
#include "core/store_keys.h"
#include "engine/storage/pref_store.h"
#include "localization/language_script.h"
#include "table/game_manager_script.h"

bool CoreMessageQuillmere::DebugMsg(const std::string& msg) {
    auto& p = engine::prefs();
    switch (chat::CommandOf(msg)) {
        case chat::Command::ResetConsent:
            p.remove(keys::kGdprConsent);
            p.remove(keys::kSetCountry);
            return true;
        case chat::Command::ResetConsentKeepCountry:
            p.remove(keys::kGdprConsent);
            p.set_int(keys::kSetCountry, 1);
            return true;
        case chat::Command::OpenDebugScreen:
            OpenDebugScreen();
            return true;
        case chat::Command::OpenLanguagePopUp:
            if (gameManagerScript) gameManagerScript->OpenLanguagePopUp();
            return true;
        case chat::Command::None:
            break;
    }
    if (!gameManagerScript || !gameManagerScript->lgScript) return false;
    const LanguageScript& lg = *gameManagerScript->lgScript;
    switch (chat::ReplyOf(msg)) {
        case chat::Reply::Exit: SendMsgDirectly(lg.DirectMsgExit()); break;
        case chat::Reply::ThreeCards: SendMsgDirectly(lg.DirectMsgThreeCards()); break;
        case chat::Reply::None: return false;
    }
    CreateMsgFeed(true);
    return false;
}

void CoreMessageQuillmere::OpenDebugScreen() {
    if (debugScreen) debugScreen->set_active(true);
    if (debugScreenBg) debugScreenBg->set_active(true);
    if (gameManagerScript) gameManagerScript->UpdateDebugText();
    if (logOutFb && engine::prefs().has(keys::kFBconnected)) logOutFb->set_active(true);
}

void CoreMessageQuillmere::CloseDebugScreen() {
    if (debugScreen) debugScreen->set_active(false);
    if (debugScreenBg) debugScreenBg->set_active(false);
}

// The debug buttons move a value by 100 but never below zero.
void CoreMessageQuillmere::AddInstallSeconds(int delta) {
    auto& p = engine::prefs();
    if (p.has(keys::kNumberOfSecondsSinceTheInstal))
        p.set_int(keys::kNumberOfSecondsSinceTheInstal, std::max(0, p.get_int(keys::kNumberOfSecondsSinceTheInstal) + delta));
    if (gameManagerScript) gameManagerScript->UpdateDebugText();
}

void CoreMessageQuillmere::IncreaseSeconds() { AddInstallSeconds(100); }
void CoreMessageQuillmere::DecreaseSeconds() { AddInstallSeconds(-100); }

void CoreMessageQuillmere::IncreaseCoins() {
    if (gameManagerScript) gameManagerScript->GetAddSaveCoinsAndUpdateTextCoinTop(100);
}

void CoreMessageQuillmere::DecreaseCoins() {
    if (!gameManagerScript) return;
    const int balance = engine::prefs().get_int(keys::kCoinsCount);
    gameManagerScript->GetAddSaveCoinsAndUpdateTextCoinTop(-std::clamp(balance, 0, 100));
}

void CoreMessageQuillmere::AddRacePoints(int delta) {
    if (!gameManagerScript) return;
    GameManagerScript& hub = *gameManagerScript;
    hub.totalEarnPoints = std::max(0, hub.totalEarnPoints + delta);
    engine::prefs().set_int(keys::kTotalEarnPoints, hub.totalEarnPoints);
    hub.UpdateScoreRaceAtTheTopText();
}

void CoreMessageQuillmere::IncreaseRace() { AddRacePoints(100); }
void CoreMessageQuillmere::DecreaseRace() { AddRacePoints(-100); }
