#include "localization/language_script.h"

#include <array>

#include "engine/platform/application.h"
#include "engine/render/fonts.h"
#include "engine/storage/pref_store.h"
#include "localization/language_choice.h"
#include "localization/languages.h"

namespace {

// allTexts as the font steps see it: a slot has a text while its text lives.
class SlotSizes final : public FontSizeSlots {
public:
    explicit SlotSizes(const std::vector<TextSlot>& slots) : slots_(slots) {}
    int SlotCount() const override { return static_cast<int>(slots_.size()); }
    bool HasText(int slot) const override { return TextAt(slot) != nullptr; }
    int FontSize(int slot) const override { return TextAt(slot)->font_size; }
    void SetFontSize(int slot, int size) override { TextAt(slot)->font_size = size; }

private:
    engine::Text* TextAt(int slot) const {
        return slot >= 0 && slot < SlotCount() ? slots_[static_cast<std::size_t>(slot)].text() : nullptr;
    }
    const std::vector<TextSlot>& slots_;
};

// In SupportedLanguages order: the verb each language's BuyFor text uses.
constexpr std::array<std::string_view, kLanguageCount> kStoreBuyWords = {
    "Buy",      "Comprar", "Acquista", "Acheter",  "購入",  "Kaufen",   "구입",     "Купить",
    "购买",     "購買",    "Comprar",  "Satın al", "Kup",   "ซื้อ",       "Beli",     "Beli",
    "Vásárlás", "Купи",    "Cumpără",  "Koupit",   "Αγόρασε", "Mua",    "Kupi",
};

}  // namespace

void LanguageScript::ChooseLanguage() {
    ChooseBoardLanguage(
        engine::prefs(), [] { return engine::Application::instance().system_language(); },
        [this](const std::string& chosen) {
            language = chosen;
            SetAllTexts();
        });
}

void LanguageScript::SetAllTexts() {
    const LabelArray& labels = LabelsFor(language);
    SlotSizes sizes(allTexts);
    RunFontSteps(language, sizes);
    translation = labels;
    // Han is drawn in the regional face of the language shown.
    engine::set_text_language(language);
    const bool vietnamese = language == "Vietnamese", greek = language == "Greek";
    int k = 0;
    for (const TextSlot& slot : allTexts) {
        if (k == kLabelCount) break;
        if (!slot.HoldsPlace()) continue;
        if (engine::Text* t = slot.text()) {
            t->text = labels[static_cast<std::size_t>(k)];
            if (vietnamese) t->font = vietnameseFont;
            if (greek) t->font = normalFont;
        }
        ++k;
    }
}

void LanguageScript::ReduceSizeOfAllTexts(float delta) {
    SlotSizes sizes(allTexts);
    ReduceSizeOfAllTexts(sizes, delta);
}

std::string LanguageScript::SlotText(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(allTexts.size())) return {};
    const TextSlot& s = allTexts[static_cast<std::size_t>(slot)];
    if (const engine::Text* t = s.text()) return t->text;
    if (!s.HoldsPlace()) return {};
    int label = 0;
    for (int i = 0; i < slot; ++i) label += allTexts[static_cast<std::size_t>(i)].HoldsPlace() ? 1 : 0;
    return std::string(translation[label]);
}

std::string_view LanguageScript::StoreBuyWord() const { return kStoreBuyWords[static_cast<std::size_t>(LanguageIndex(language))]; }
