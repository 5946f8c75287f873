#include "localization/message_catalogue.h"

#include <charconv>
#include <initializer_list>
#include <span>

namespace {

// One piece of a template: a literal text, or the place of argument `arg`.
struct Piece {
    std::string_view text;
    int arg = -1;
};

// A language's template; empty where the language has no text of its own.
using Template = std::span<const Piece>;

// An int as plain decimal digits, with a minus sign when negative.
class Decimal {
public:
    explicit Decimal(int value) {
        end_ = std::to_chars(digits_, digits_ + sizeof digits_, value).ptr;
    }
    std::string_view view() const { return {digits_, static_cast<std::size_t>(end_ - digits_)}; }

private:
    char digits_[12];  // "-2147483648" is the longest
    char* end_;
};

std::string Pick(const std::string_view (&row)[kLanguageCount], std::string_view language) {
    std::string_view text = row[LanguageIndex(language)];
    return std::string(text.empty() ? row[0] : text);
}

std::string Fill(const Template (&row)[kLanguageCount], std::string_view language,
                 std::initializer_list<std::string_view> args) {
    Template pieces = row[LanguageIndex(language)];
    if (pieces.empty()) pieces = row[0];
    auto text_of = [&](const Piece& p) { return p.arg < 0 ? p.text : args.begin()[p.arg]; };
    std::size_t size = 0;
    for (const Piece& p : pieces) size += text_of(p).size();
    std::string out;
    out.reserve(size);
    for (const Piece& p : pieces) {
        // A missing argument is a null view; append() is not given its null pointer.
        if (std::string_view t = text_of(p); !t.empty()) out.append(t);
    }
    return out;
}

}  // namespace

#include "message_catalogue_tables.inc"
