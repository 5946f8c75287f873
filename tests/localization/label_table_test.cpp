// The generated label table against an independent copy of the labels the game's design
// gives (expected_labels.txt), and its lookup by language.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "accessor_table.h"
#include "expectations_file.h"
#include "localization/label_table.h"
#include "localization/languages.h"
#include "localization/message_catalogue.h"

namespace {

constexpr std::string_view kTextOf = "the text of ";

struct Expectation {
    int line = 0;
    int label = 0;
    std::string language;
    std::string notation;
};

std::vector<Expectation> ReadExpectations() {
    std::vector<Expectation> out;
    for (auto& l : expectations::Read(QUILLMERE_EXPECTED_LABELS))
        out.push_back({l.number, std::stoi(l.what), std::move(l.language), std::move(l.notation)});
    return out;
}

// A quoted text, "\n" inside the quotes a line break.
std::string Unquote(std::string_view notation) {
    if (notation.size() < 2 || notation.front() != '"' || notation.back() != '"')
        throw std::runtime_error("not a quoted text");
    std::string out;
    for (std::size_t k = 1; k + 1 < notation.size(); ++k) {
        if (notation[k] == '\\' && notation[k + 1] == 'n') {
            out += '\n';
            ++k;
        } else {
            out += notation[k];
        }
    }
    return out;
}

// What the expectation says the label holds in its language.
std::string Expected(const Expectation& e) {
    if (!std::string_view(e.notation).starts_with(kTextOf)) return Unquote(e.notation);
    const std::string_view name = std::string_view(e.notation).substr(kTextOf.size());
    for (const catalogue_test::Accessor& a : catalogue_test::AllAccessors()) {
        if (a.name != name) continue;
        if (!a.params.empty()) throw std::runtime_error("a message with parameters");
        MessageCatalogue catalogue;
        catalogue.language = e.language;
        return a.call(catalogue, {});
    }
    throw std::runtime_error("no message " + std::string(name));
}

TEST(LabelTable, ExpectationsCoverEveryEnglishLabelOnce) {
    std::set<std::pair<int, std::string>> seen;
    std::set<int> english;
    for (const Expectation& e : ReadExpectations()) {
        SCOPED_TRACE("expected_labels.txt:" + std::to_string(e.line));
        EXPECT_TRUE(e.label >= 0 && e.label < kLabelCount) << e.label;
        EXPECT_EQ(SupportedLanguages[LanguageIndex(e.language)], e.language) << "not a language";
        EXPECT_TRUE(seen.emplace(e.label, e.language).second) << "listed twice";
        if (e.language == "English") english.insert(e.label);
    }
    EXPECT_EQ(english.size(), static_cast<std::size_t>(kLabelCount));
}

// Every text the design gives, in every language it gives, stands in its row exactly:
// line breaks and blanks included, and the rules rows as their messages give them.
TEST(LabelTable, EveryGivenLabelIsInTheTableExactly) {
    const std::vector<Expectation> expectations = ReadExpectations();
    ASSERT_FALSE(expectations.empty());
    for (const Expectation& e : expectations) {
        SCOPED_TRACE("label " + std::to_string(e.label) + " in " + e.language + " (line " +
                     std::to_string(e.line) + ")");
        if (e.label < 0 || e.label >= kLabelCount) continue;  // reported above
        std::string expected;
        try {
            expected = Expected(e);
        } catch (const std::exception& ex) {
            ADD_FAILURE() << "bad expectation: " << ex.what();
            continue;
        }
        EXPECT_EQ(kLabelTable[LanguageIndex(e.language)][e.label], expected);
    }
}

// A cell that is not translated yet answers with the English label, which is never empty:
// the only empty labels are those the design makes empty.
TEST(LabelTable, OnlyTheGivenEmptyLabelsAreEmpty) {
    std::set<std::pair<int, std::string>> given;
    for (const Expectation& e : ReadExpectations())
        if (e.notation == "\"\"") given.emplace(e.label, e.language);
    EXPECT_EQ(given.size(), 6u);
    std::set<std::pair<int, std::string>> empty;
    for (int language = 0; language < kLanguageCount; ++language)
        for (int label = 0; label < kLabelCount; ++label)
            if (kLabelTable[language][label].empty()) empty.emplace(label, SupportedLanguages[language]);
    EXPECT_EQ(empty, given);
}

TEST(LabelTable, LabelsForPicksTheExactLanguageElseEnglish) {
    static_assert(std::tuple_size_v<LabelArray> == 177);
    static_assert(std::tuple_size_v<decltype(kLabelTable)> == kLanguageCount);
    for (int i = 0; i < kLanguageCount; ++i)
        EXPECT_EQ(&LabelsFor(SupportedLanguages[i]), &kLabelTable[i]) << SupportedLanguages[i];
    for (const char* name : {"", "Dutch", "Chinese", "german", "Greek ", "Croatia"})
        EXPECT_EQ(&LabelsFor(name), &kLabelTable[0]) << '"' << name << '"';
    EXPECT_EQ(LabelsFor("Croatian")[130], "Otvori ");
    EXPECT_EQ(LabelsFor("Croatian ")[130], "Open");
}

}  // namespace
