#include "progression/label_reads.h"

#include "localization/label_table.h"
#include "localization/language_script.h"

namespace records {

std::string CurrentLabel(const LanguageScript* language, int label) {
    if (label < 0 || label >= kLabelCount) return {};
    return std::string(LabelsFor(language ? language->language : "English")[label]);
}

std::string LabelSlotText(const LanguageScript* language, int slot) {
    if (slot == 21) return CurrentLabel(language, 18);
    if (slot >= 115 && slot <= 135 && (slot - 115) % 4 == 0) return CurrentLabel(language, slot - 6);
    return CurrentLabel(language, slot);
}

}  // namespace records
