#include "core/core_menu_manager.h"

#include "core/core_sound_manager.h"
#include "core/mivra_manager.h"
#include "engine/platform/screen.h"

void CoreMenuManagerQuillmere::on_create() {
    screenHeight = engine::Screen::canvas_height();
    // Lets a waiting consent dialog appear; a board without the services has no bridge to tell.
    if (MivraManager* bridge = MivraManager::instance) bridge->BoardLoaded();
}

void CoreMenuManagerQuillmere::OpenPrivacy() {
    if (MivraManager* bridge = MivraManager::instance) bridge->VisitPrivacyPolicy();
}

void CoreMenuManagerQuillmere::PlaySound(const std::string& sound) {
    if (auto* sm = CoreSoundManager::Instance()) sm->PlaySound(sound);
}
