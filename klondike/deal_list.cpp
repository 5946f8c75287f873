#include "klondike/deal_list.h"

#include <cctype>

#include <nlohmann/json.hpp>

namespace klondike {

namespace {

using nlohmann::json;

// Follows the syntax only, to tell which element a syntax error falls in.
class ElementCounter : public nlohmann::json_sax<json> {
public:
    std::size_t elements = 0;  // elements begun in the top array
    int depth = 0;
    bool topIsArray = false;
    std::size_t errorAt = 0;
    std::string errorText;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(false); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        errorAt = position;
        errorText = e.what();
        return false;
    }

private:
    bool value() {
        if (depth == 1) ++elements;
        return true;
    }
    bool open(bool array) {
        if (depth == 0) topIsArray = array;
        if (depth == 1) ++elements;
        ++depth;
        return true;
    }
    bool close() {
        --depth;
        return true;
    }
};

bool read_id(const json& element, std::int64_t& id) {
    const auto it = element.find("id");
    if (it == element.end() || !it->is_number_integer()) return false;
    id = it->get<std::int64_t>();
    return true;
}

std::string read_cards(const json& element, std::array<int, kCards>& out) {
    const auto it = element.find("cr");
    if (it == element.end()) return "no \"cr\"";
    if (!it->is_array()) return "\"cr\" is not an array";
    if (it->size() != kCards)
        return "\"cr\" holds " + std::to_string(it->size()) + " values, not " + std::to_string(kCards);
    std::array<int, kCards> count{};
    for (std::size_t i = 0; i < kCards; ++i) {
        const json& v = (*it)[i];
        if (!v.is_number_integer()) return "\"cr\"[" + std::to_string(i) + "] is not an integer";
        const auto value = v.get<std::int64_t>();
        if (value < 0 || value >= kCards)
            return "\"cr\"[" + std::to_string(i) + "] is " + std::to_string(value) + ", outside 0 to 51";
        out[i] = static_cast<int>(value);
        if (count[value]++)
            return "\"cr\"[" + std::to_string(i) + "] repeats card value " + std::to_string(value);
    }
    return {};
}

}  // namespace

std::string element_prefix(std::size_t index) { return "element " + std::to_string(index) + ": "; }

std::vector<DealEntry> parse_deal_list(std::string_view text, std::vector<std::string>& errors) {
    std::vector<DealEntry> deals;
    ElementCounter counter;
    if (!json::sax_parse(text.begin(), text.end(), &counter)) {
        // Inside an element the error is that element's; between elements it
        // is the one that should have come next (a cut-off list ends there).
        const std::size_t element = counter.depth >= 2 ? counter.elements - 1 : counter.elements;
        const bool cutOff = counter.errorAt >= text.size();
        if (counter.depth == 0 && counter.elements == 0 && !counter.topIsArray)
            errors.push_back("the list is not a JSON array: " + counter.errorText);
        else
            errors.push_back(element_prefix(element) + (cutOff ? "the list is cut off at byte " : "malformed JSON at byte ") +
                             std::to_string(counter.errorAt) + " (" + counter.errorText + ")");
        return deals;
    }
    const json doc = json::parse(text.begin(), text.end());
    if (!doc.is_array()) {
        errors.push_back("the list is not a JSON array");
        return deals;
    }
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const json& element = doc[i];
        if (!element.is_object()) {
            errors.push_back(element_prefix(i) + "not an object");
            continue;
        }
        DealEntry entry;
        if (!read_id(element, entry.id)) {
            errors.push_back(element_prefix(i) + "no integer \"id\"");
            continue;
        }
        if (const std::string problem = read_cards(element, entry.cardRefValues); !problem.empty()) {
            errors.push_back(element_prefix(i) + problem);
            continue;
        }
        deals.push_back(entry);
    }
    return deals;
}

std::string write_deal_list(const std::vector<DealEntry>& deals) {
    std::string s = "[\n";
    for (std::size_t i = 0; i < deals.size(); ++i) {
        s += "{\"id\":" + std::to_string(deals[i].id) + ",\"cr\":[";
        for (int r = 0; r < kCards; ++r) {
            if (r) s += ',';
            s += std::to_string(deals[i].cardRefValues[r]);
        }
        s += i + 1 < deals.size() ? "]},\n" : "]}\n";
    }
    s += "]\n";
    return s;
}

std::vector<SolutionLine> parse_solutions(std::string_view text, std::vector<std::string>& errors) {
    std::vector<SolutionLine> lines;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
        if (line.empty()) continue;
        SolutionLine entry;
        std::size_t i = 0;
        bool negative = i < line.size() && line[i] == '-';
        if (negative) ++i;
        const std::size_t digits = i;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) && i - digits < 18) {
            entry.id = entry.id * 10 + (line[i] - '0');
            ++i;
        }
        if (i == digits || (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))) {
            errors.push_back("solutions line " + std::to_string(lineNumber) + ": no id first");
            continue;
        }
        if (negative) entry.id = -entry.id;
        std::string why;
        if (!parse_moves(line.substr(i), entry.moves, &why)) {
            errors.push_back("solutions line " + std::to_string(lineNumber) + ": " + why);
            continue;
        }
        lines.push_back(std::move(entry));
    }
    return lines;
}

std::string write_solutions(const std::vector<SolutionLine>& lines) {
    std::string s;
    for (const SolutionLine& line : lines) {
        s += std::to_string(line.id);
        for (const Move& m : line.moves) {
            s += ' ';
            s += to_string(m);
        }
        s += '\n';
    }
    return s;
}

}  // namespace klondike
