#pragma once
// The board's language component: the current language, the label table with the label array in
// use, the scene's text slots that receive the labels, and the message accessors. It chooses the
// language when the board scene comes into being and writes the labels again at every change.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "localization/font_steps.h"
#include "localization/label_table.h"
#include "localization/message_catalogue.h"
#include "localization/text_slots.h"

// The label array in use, read by label index. Until the labels are first written it reads the
// English array; a label index outside the table reads as the empty text.
class LabelTranslation {
public:
    std::string_view operator[](int label) const {
        if (label < 0 || label >= kLabelCount) return {};
        return (array_ ? *array_ : kLabelTable[0])[static_cast<std::size_t>(label)];
    }
    LabelTranslation& operator=(const LabelArray& labels) {
        array_ = &labels;
        return *this;
    }
    // The array itself once the labels have been written, else null.
    const LabelArray* array() const { return array_; }

private:
    const LabelArray* array_ = nullptr;
};

class LanguageScript : public engine::Component, public MessageCatalogue, public FontAdjustments {
public:
    // The slots are the scene's labelled texts as they stand once the scene is built.
    void on_create() override {
        allTexts = BoardTextSlots(object().world());
        ChooseLanguage();
    }

    // The stored language, else the device's; English for a name without a table, stored as such.
    void ChooseLanguage();
    // Writes `language`'s labels into allTexts after its font steps: label k into the k-th slot
    // that holds a place, with the Vietnamese or the Greek font while that language is current.
    void SetAllTexts();
    // Every text of allTexts at its size × delta, once per component (policeReduced).
    using FontAdjustments::ReduceSizeOfAllTexts;
    void ReduceSizeOfAllTexts(float delta);

    // What a slot shows now: its text, the label a kept place stands for, or "" for an empty slot
    // or one outside the list.
    std::string SlotText(int slot) const;
    // The store's word for its buy captions in the current language ("Buy" in English): the verb
    // of the language's BuyFor text, never the chest buttons' "Open".
    std::string_view StoreBuyWord() const;

    std::vector<TextSlot> allTexts;  // scene
    LabelTranslation translation;
    std::string vietnameseFont = "default";  // scene
    std::string normalFont = "default";      // scene

    // The label table, one array per language, each named after its language.
    const LabelArray& English = kLabelTable[0];
    const LabelArray& Spanish = kLabelTable[1];
    const LabelArray& Italian = kLabelTable[2];
    const LabelArray& French = kLabelTable[3];
    const LabelArray& Japanese = kLabelTable[4];
    const LabelArray& German = kLabelTable[5];
    const LabelArray& Korean = kLabelTable[6];
    const LabelArray& Russian = kLabelTable[7];
    const LabelArray& ChineseSimplified = kLabelTable[8];
    const LabelArray& ChineseTraditional = kLabelTable[9];
    const LabelArray& Portuguese = kLabelTable[10];
    const LabelArray& Turkish = kLabelTable[11];
    const LabelArray& Polish = kLabelTable[12];
    const LabelArray& Thai = kLabelTable[13];
    const LabelArray& Indonesian = kLabelTable[14];
    const LabelArray& Malay = kLabelTable[15];
    const LabelArray& Hungarian = kLabelTable[16];
    const LabelArray& Bulgarian = kLabelTable[17];
    const LabelArray& Romanian = kLabelTable[18];
    const LabelArray& Czech = kLabelTable[19];
    const LabelArray& Greek = kLabelTable[20];
    const LabelArray& Vietnamese = kLabelTable[21];
    const LabelArray& Croatian = kLabelTable[22];
};
