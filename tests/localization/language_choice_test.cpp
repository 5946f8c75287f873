// The board's language choice: the stored name or the device's, and English for any name
// without a table.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/storage/pref_store.h"
#include "localization/language_choice.h"

namespace {

struct ChoiceCase {
    const char* name;
    std::optional<std::string> stored;  // nullopt: no "language" yet
    std::string device;
    std::string chosen;
    std::string stored_at_labels;  // what "language" holds while the labels are written
    std::string stored_after;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

const ChoiceCase kChoiceCases[] = {
    {"StoredLanguage", "German", "French", "German", "German", "German"},
    {"StoredEnglish", "English", "French", "English", "English", "English"},
    {"StoredMalayFromThePicker", "Malay", "English", "Malay", "Malay", "Malay"},
    {"StoredCroatianFromThePicker", "Croatian", "English", "Croatian", "Croatian", "Croatian"},
    {"StoredChineseFromTheSplash", "Chinese", "Chinese", "English", "Chinese", "English"},
    {"StoredDutchFromTheSplash", "Dutch", "Dutch", "English", "Dutch", "English"},
    {"StoredInLowerCase", "english", "French", "English", "english", "English"},
    {"StoredWithTrailingBlank", "German ", "French", "English", "German ", "English"},
    {"StoredEmpty", "", "French", "English", "", "English"},
    {"DeviceLanguage", std::nullopt, "Vietnamese", "Vietnamese", "Vietnamese", "Vietnamese"},
    {"DeviceEnglish", std::nullopt, "English", "English", "English", "English"},
    {"DeviceChinese", std::nullopt, "Chinese", "ChineseSimplified", "ChineseSimplified", "ChineseSimplified"},
    {"DeviceChineseTraditional", std::nullopt, "ChineseTraditional", "ChineseTraditional", "ChineseTraditional",
     "ChineseTraditional"},
    {"DeviceDutch", std::nullopt, "Dutch", "English", "Dutch", "English"},
    {"DeviceWithoutName", std::nullopt, "Unknown", "English", "Unknown", "English"},
};

class LanguageChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, TakesTheStoredOrDeviceLanguageAndEnglishWithoutATable) {
    const ChoiceCase& c = GetParam();
    auto prefs = engine::PrefStore::open(":memory:");
    if (c.stored) prefs->set_string("language", *c.stored);
    int device_asked = 0;
    std::vector<std::string> applied;
    std::string stored_at_labels;
    const std::string chosen = ChooseBoardLanguage(
        *prefs,
        [&] {
            ++device_asked;
            return c.device;
        },
        [&](const std::string& language) {
            applied.push_back(language);
            stored_at_labels = prefs->get_string("language", "(none)");
        });
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(applied, std::vector<std::string>{c.chosen}) << "labels applied once, in the chosen language";
    EXPECT_EQ(stored_at_labels, c.stored_at_labels);
    EXPECT_EQ(prefs->get_string("language"), c.stored_after);
    EXPECT_EQ(device_asked, c.stored ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageChoice, testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
