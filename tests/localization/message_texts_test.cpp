// The generated tables against an independent copy of the game's texts
// (expected_messages.txt), and every accessor against every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "accessor_table.h"
#include "expectations_file.h"
#include "localization/languages.h"
#include "localization/message_catalogue.h"

namespace {

using catalogue_test::Accessor;
using catalogue_test::AllAccessors;
using catalogue_test::Arg;
using catalogue_test::Kind;

constexpr std::string_view kEnglishText = "the English text";
constexpr std::string_view kDoubleQuote = "a double-quote character";

struct Expectation {
    int line = 0;
    std::string accessor;
    std::string language;
    std::string notation;
};

std::vector<Expectation> ReadExpectations() {
    std::vector<Expectation> out;
    for (auto& l : expectations::Read(QUILLMERE_EXPECTED_MESSAGES))
        out.push_back({l.number, std::move(l.what), std::move(l.language), std::move(l.notation)});
    return out;
}

// A template as written: "literal" + `param` + a double-quote character + ..., with \n
// inside quotes a line break. Parameters take their value from `values` by name.
std::string Render(std::string_view notation, const std::map<std::string, std::string>& values) {
    std::string out;
    std::size_t i = 0;
    while (i < notation.size()) {
        if (notation[i] == '"') {
            std::size_t end = notation.find('"', i + 1);
            if (end == std::string_view::npos) throw std::runtime_error("unclosed quote");
            std::string_view piece = notation.substr(i + 1, end - i - 1);
            for (std::size_t k = 0; k < piece.size(); ++k) {
                if (piece[k] == '\\' && k + 1 < piece.size() && piece[k + 1] == 'n') {
                    out += '\n';
                    ++k;
                } else {
                    out += piece[k];
                }
            }
            i = end + 1;
        } else if (notation[i] == '`') {
            std::size_t end = notation.find('`', i + 1);
            if (end == std::string_view::npos) throw std::runtime_error("unclosed backtick");
            auto it = values.find(std::string(notation.substr(i + 1, end - i - 1)));
            if (it == values.end()) throw std::runtime_error("unknown parameter");
            out += it->second;
            i = end + 1;
        } else if (notation.substr(i, kDoubleQuote.size()) == kDoubleQuote) {
            out += '"';
            i += kDoubleQuote.size();
        } else {
            throw std::runtime_error("unexpected text at " + std::string(notation.substr(i)));
        }
        if (i < notation.size()) {
            if (notation.substr(i, 3) != " + ") throw std::runtime_error("expected ' + '");
            i += 3;
        }
    }
    return out;
}

const Accessor* Find(std::string_view name) {
    for (const Accessor& a : AllAccessors())
        if (a.name == name) return &a;
    return nullptr;
}

// Argument sets that each show a different fault: a number written with grouping or in
// the wrong place, a text reformatted, a missing text not treated as empty.
struct ArgSet {
    const char* what;
    int numbers[2];
    std::string_view text;
};
constexpr ArgSet kArgSets[] = {
    {"ordinary", {17, 34}, "«Ace of Hearts»"},
    {"extremes", {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}, ""},
    {"missing text", {1200, 0}, std::string_view{}},
};

std::vector<Arg> ArgsFor(const Accessor& a, const ArgSet& set, std::map<std::string, std::string>* values) {
    std::vector<Arg> args;
    int next_number = 0;
    for (const auto& p : a.params) {
        Arg arg;
        if (p.kind == Kind::Int) {
            arg.number = set.numbers[next_number++];
            (*values)[std::string(p.name)] = std::to_string(arg.number);
        } else {
            arg.text = set.text;
            (*values)[std::string(p.name)] = std::string(set.text);
        }
        args.push_back(arg);
    }
    return args;
}

TEST(MessageAccessors, ListHasEveryAccessorOnce) {
    std::set<std::string_view> names;
    int with_int = 0, with_text = 0;
    for (const Accessor& a : AllAccessors()) {
        EXPECT_TRUE(names.insert(a.name).second) << a.name;
        if (std::any_of(a.params.begin(), a.params.end(), [](auto& p) { return p.kind == Kind::Int; }))
            ++with_int;
        if (std::any_of(a.params.begin(), a.params.end(), [](auto& p) { return p.kind == Kind::Text; }))
            ++with_text;
    }
    EXPECT_EQ(names.size(), 135u);
    EXPECT_EQ(with_int, 9);
    EXPECT_EQ(with_text, 8);
}

TEST(MessageTexts, ExpectationsNameKnownAccessorsAndCoverEveryEnglishText) {
    std::set<std::pair<std::string, std::string>> seen;
    std::set<std::string> english;
    for (const Expectation& e : ReadExpectations()) {
        SCOPED_TRACE("expected_messages.txt:" + std::to_string(e.line));
        EXPECT_NE(Find(e.accessor), nullptr) << e.accessor;
        EXPECT_NE(std::find(SupportedLanguages.begin(), SupportedLanguages.end(), e.language),
                  SupportedLanguages.end())
            << e.language;
        EXPECT_TRUE(seen.emplace(e.accessor, e.language).second) << "listed twice";
        if (e.language == "English") {
            EXPECT_NE(e.notation, kEnglishText);
            english.insert(e.accessor);
        }
    }
    for (const Accessor& a : AllAccessors()) EXPECT_TRUE(english.count(std::string(a.name))) << a.name;
}

// Every text the design gives, in every language it gives, comes back exactly.
TEST(MessageTexts, EveryGivenTextIsReturnedExactly) {
    std::vector<Expectation> expectations = ReadExpectations();
    std::map<std::string, std::string> english;
    for (const Expectation& e : expectations)
        if (e.language == "English") english[e.accessor] = e.notation;
    ASSERT_FALSE(expectations.empty());

    MessageCatalogue catalogue;
    for (const Expectation& e : expectations) {
        const Accessor* a = Find(e.accessor);
        if (!a) continue;  // reported by the test above
        catalogue.language = e.language;
        const std::string& notation = e.notation == kEnglishText ? english[e.accessor] : e.notation;
        for (const ArgSet& set : kArgSets) {
            SCOPED_TRACE(e.accessor + " in " + e.language + " with " + set.what + " arguments (line " +
                         std::to_string(e.line) + ")");
            std::map<std::string, std::string> values;
            std::vector<Arg> args = ArgsFor(*a, set, &values);
            std::string expected;
            try {
                expected = Render(notation, values);
            } catch (const std::exception& ex) {
                ADD_FAILURE() << "bad template: " << ex.what();
                continue;
            }
            EXPECT_EQ(a->call(catalogue, args), expected);
            if (a->params.empty()) break;
        }
    }
}

// Rows whose other languages are not written yet still answer every language: with a
// text that holds each argument once, unchanged.
TEST(MessageTexts, EveryAccessorAnswersEveryLanguage) {
    const ArgSet set{"distinct", {90817, -70615}, "⟨x⟩"};
    MessageCatalogue catalogue;
    for (const Accessor& a : AllAccessors()) {
        for (std::string_view language : SupportedLanguages) {
            SCOPED_TRACE(std::string(a.name) + " in " + std::string(language));
            catalogue.language = language;
            std::map<std::string, std::string> values;
            std::vector<Arg> args = ArgsFor(a, set, &values);
            std::string text = a.call(catalogue, args);
            EXPECT_FALSE(text.empty());
            for (const auto& [name, value] : values) {
                std::size_t at = text.find(value);
                ASSERT_NE(at, std::string::npos) << name;
                EXPECT_EQ(text.find(value, at + 1), std::string::npos) << name << " twice";
            }
            EXPECT_EQ(a.call(catalogue, args), text) << "a second call differs";
            EXPECT_EQ(catalogue.language, language);
        }
    }
}

}  // namespace
