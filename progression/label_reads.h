#pragma once
// The fixed texts that the race screen and the daily challenge read from the labels. Until
// the scene's ordered list of label slots exists, both come from the label table in the
// current language; the slot list takes them over.
#include <string>

class LanguageScript;

namespace records {

// Label k of the current language (English without a language component or out of range).
std::string CurrentLabel(const LanguageScript* language, int label);

// The text that the scene's label slot `slot` shows. The race screen reads slot 21, laid out
// to show the race-points caption (label 18), and slots 115 + 4k, the tier names (labels
// 109 + 4k); any other slot shows its own label.
std::string LabelSlotText(const LanguageScript* language, int slot);

}  // namespace records
