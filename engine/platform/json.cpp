#include "engine/platform/json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// nlohmann parses deep nesting fine but copies, compares and writes it recursively,
// so a hostile reply like "[[[[...]]]]" could exhaust the stack later on.
constexpr int kMaxDepth = 512;

bool too_deep(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

int clamp_to_int(double d, int fallback) {
    if (std::isnan(d)) return fallback;
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);  // truncates toward zero
}

std::string_view trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

bool int_from_text(std::string_view text, int* out) {
    std::string_view s = trim(text);
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    long long whole = 0;
    auto r = std::from_chars(s.data(), end, whole);
    if (r.ec == std::errc() && r.ptr == end) {
        if (whole > std::numeric_limits<int>::max())
            *out = std::numeric_limits<int>::max();
        else if (whole < std::numeric_limits<int>::min())
            *out = std::numeric_limits<int>::min();
        else
            *out = static_cast<int>(whole);
        return true;
    }
    // A decimal form, or an integer too long for long long.
    double d = 0;
    auto rd = std::from_chars(s.data(), end, d);
    if (rd.ptr != end) return false;
    if (rd.ec == std::errc::result_out_of_range) {
        // "1e-999" is tiny, "1e999" or a very long integer is huge.
        const auto e = s.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-')
            d = 0;
        else
            d = s[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    else if (rd.ec != std::errc() || !std::isfinite(d))
        return false;  // "nan", "inf"
    *out = clamp_to_int(d, 0);
    return true;
}

}  // namespace

Json parse_json(std::string_view text, Json fallback) {
    if (too_deep(text)) return fallback;
    try {
        Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (j.is_discarded()) return fallback;
        return j;
    } catch (...) {
        // Only allocation failure can get here.
        return fallback;
    }
}

int to_int(const Json& j, int fallback) {
    switch (j.type()) {
        case Json::value_t::number_integer: {
            const auto v = j.get<Json::number_integer_t>();
            if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
            if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
            return static_cast<int>(v);
        }
        case Json::value_t::number_unsigned: {
            const auto v = j.get<Json::number_unsigned_t>();
            if (v > static_cast<Json::number_unsigned_t>(std::numeric_limits<int>::max()))
                return std::numeric_limits<int>::max();
            return static_cast<int>(v);
        }
        case Json::value_t::number_float:
            return clamp_to_int(j.get<Json::number_float_t>(), fallback);
        case Json::value_t::string: {
            int v = 0;
            return int_from_text(j.get_ref<const Json::string_t&>(), &v) ? v : fallback;
        }
        default:
            return fallback;
    }
}

bool to_bool(const Json& j, bool fallback) {
    switch (j.type()) {
        case Json::value_t::boolean:
            return j.get<bool>();
        case Json::value_t::number_integer:
            return j.get<Json::number_integer_t>() != 0;
        case Json::value_t::number_unsigned:
            return j.get<Json::number_unsigned_t>() != 0;
        case Json::value_t::number_float: {
            const double d = j.get<Json::number_float_t>();
            return std::isnan(d) ? fallback : d != 0;
        }
        case Json::value_t::string: {
            const auto& s = j.get_ref<const Json::string_t&>();
            if (s == "true" || s == "True" || s == "1") return true;
            if (s == "false" || s == "False" || s == "0") return false;
            return fallback;
        }
        default:
            return fallback;
    }
}

std::string to_text(const Json& j, std::string_view fallback) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_number() || j.is_boolean()) return dump_json(j);
    return std::string(fallback);
}

const Json& member(const Json& j, std::string_view key) {
    static const Json null_value;
    if (!j.is_object()) return null_value;
    auto it = j.find(std::string(key));
    return it == j.end() ? null_value : *it;
}

const Json& element(const Json& j, std::size_t i) {
    static const Json null_value;
    if (!j.is_array() || i >= j.size()) return null_value;
    return j[i];
}

std::string dump_json(const Json& j) {
    try {
        return j.dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (...) {
        return "null";
    }
}

}  // namespace engine
