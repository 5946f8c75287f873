// Every code point of every label and every message, in every language, has a face in the
// text layer's fall-back chain, and Han, kana and Hangul come from the face of the language's
// own region.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "accessor_table.h"
#include "engine/render/fonts.h"
#include "localization/label_table.h"
#include "localization/languages.h"
#include "localization/message_catalogue.h"

namespace {

bool IsCjk(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// The regional face each CJK language draws its own script with.
const std::map<std::string_view, std::string_view> kRegionalFace = {
    {"ChineseSimplified", "Noto Sans CJK SC"},
    {"ChineseTraditional", "Noto Sans CJK TC"},
    {"Japanese", "Noto Sans CJK JP"},
    {"Korean", "Noto Sans CJK KR"},
};

// Every text a language shows: its 177 labels and its 133 messages.
std::vector<std::pair<std::string, std::string>> TextsOf(int language) {
    std::vector<std::pair<std::string, std::string>> out;
    for (int k = 0; k < kLabelCount; ++k)
        out.emplace_back("label " + std::to_string(k), std::string(kLabelTable[language][k]));
    MessageCatalogue catalogue;
    catalogue.language = SupportedLanguages[language];
    const catalogue_test::Arg args[2] = {};
    for (const catalogue_test::Accessor& a : catalogue_test::AllAccessors())
        out.emplace_back(std::string(a.name), a.call(catalogue, args));
    return out;
}

std::string Hex(char32_t c) {
    std::ostringstream s;
    s << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
    return s.str();
}

class GlyphCoverage : public testing::Test {
protected:
    void SetUp() override {
        fonts_ = engine::Fonts::get();
        ASSERT_NE(fonts_, nullptr) << "no fonts found through fontconfig";
    }
    void TearDown() override {
        if (fonts_) fonts_->set_language("English");
    }

    // Fails on each code point of `text` that no face has, or that is CJK and drawn by
    // another face than `regional` (when given).
    void ExpectCovered(const std::string& where, const std::string& text, std::string_view regional) {
        std::size_t i = 0;
        while (i < text.size()) {
            const char32_t c = engine::next_code_point(text, i);
            if (c < 0x20) continue;  // line breaks and tabs are not drawn
            const int face = fonts_->face_for(c);
            if (face < 0) {
                ADD_FAILURE() << where << ": no face has " << Hex(c);
            } else if (!regional.empty() && IsCjk(c) && fonts_->face_name(face) != regional) {
                ADD_FAILURE() << where << ": " << Hex(c) << " drawn by " << fonts_->face_name(face) << ", not "
                              << regional;
            }
        }
    }

    engine::Fonts* fonts_ = nullptr;
};

TEST_F(GlyphCoverage, EveryLabelAndMessageOfEveryLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::string_view name = SupportedLanguages[language];
        fonts_->set_language(name);
        const auto regional = kRegionalFace.find(name);
        for (const auto& [what, text] : TextsOf(language))
            ExpectCovered(std::string(name) + " " + what, text,
                          regional == kRegionalFace.end() ? std::string_view{} : regional->second);
    }
}

TEST_F(GlyphCoverage, ThePickersCaptionsWhateverTheLanguage) {
    for (std::string_view language : SupportedLanguages) {
        fonts_->set_language(language);
        for (std::string_view name : LanguageOwnNames) ExpectCovered(std::string(language), std::string(name), {});
    }
}

// Letters the translations still to come will bring, beyond those the texts hold today.
TEST_F(GlyphCoverage, LettersOfTheTextsStillToBeTranslated) {
    const char* samples[] = {
        "ș ț Ș Ț ş ţ Ş Ţ ă â î",                    // Romanian, comma and cedilla forms
        "ặ ẫ ệ ở ữ ỳ ỹ Ậ Ợ đ Đ e\u0323\u0302",     // Vietnamese, stacked marks, also decomposed
        "ё й ї є ў Ъ Ы Щ",                          // Cyrillic
        "ά έ ή ί ό ύ ώ ΐ ΰ ϊ ϋ ς Ω",                // Greek
        "กำ กั กิ กี กึ กื กุ กู ก่ ก้ ก๊ ก๋ ก็ ก์ ฤ ฦ ฿",  // Thai with its combining marks
        "ő ű ł ń ś ź ż ę ą ř ů ě č š ž ğ ı İ ç ñ ã õ",  // Hungarian, Polish, Czech, Turkish, Iberian
        "「」、。！？ー・",                           // CJK punctuation
    };
    for (const char* s : samples) ExpectCovered(s, s, {});
    for (const auto& [language, face] : kRegionalFace) {
        fonts_->set_language(language);
        ExpectCovered(std::string(language), "简体繁體日本語ひらがなカタカナ한국어", face);
    }
}

}  // namespace
