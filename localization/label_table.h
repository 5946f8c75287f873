#pragma once
// The label table: every fixed text of the board's screens (captions, titles, headings,
// sample values), 177 labels in each of the 23 languages. Label k of the current language
// is written into the k-th non-empty text slot of the scene, so row k is the same text in
// every language. The texts live in localization/data/labels.tsv and are compiled into
// this table at build time; nothing is read or parsed when the game runs.
#include <array>
#include <string_view>

#include "localization/languages.h"

inline constexpr int kLabelCount = 177;

using LabelArray = std::array<std::string_view, kLabelCount>;

// One array per language, in SupportedLanguages order. Texts keep their line breaks and
// their trailing blanks, which shape the text they land in. A row not yet translated into
// a language holds the English text.
extern const std::array<LabelArray, kLanguageCount> kLabelTable;

// The array of `language`: exact, case-sensitive name; English for any other value.
inline const LabelArray& LabelsFor(std::string_view language) { return kLabelTable[LanguageIndex(language)]; }
