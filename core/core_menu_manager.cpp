#include "core/core_menu_manager.h"

#include "core/core_sound_manager.h"
#include "engine/platform/screen.h"

void CoreMenuManagerQuillmere::on_create() { screenHeight = engine::Screen::canvas_height(); }

void CoreMenuManagerQuillmere::PlaySound(const std::string& sound) {
    if (auto* sm = CoreSoundManager::Instance()) sm->PlaySound(sound);
}
