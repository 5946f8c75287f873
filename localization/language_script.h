#pragma once
// The board's language component: the current language and the message accessors.
// It takes the stored language when the board starts.
// Later: the language choice — the device language, the picker and the label tables come in here.
#include "core/store_keys.h"
#include "engine/scene/component.h"
#include "engine/storage/pref_store.h"
#include "localization/message_catalogue.h"

class LanguageScript : public engine::Component, public MessageCatalogue {
public:
    void on_create() override {
        // A stored name without a table reads as English in the catalogue.
        language = engine::prefs().get_string(keys::kLanguage, "English");
        if (language.empty()) language = "English";
    }
};
