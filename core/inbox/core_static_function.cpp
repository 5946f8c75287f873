#include "core/inbox/core_static_function.h"

#include <charconv>
#include <random>
#include <string_view>

#include "core/store_keys.h"
#include "engine/storage/pref_store.h"

std::string CoreStaticFunction::Get_device_id() {
    auto& p = engine::prefs();
    if (p.has(keys::kDeviceId)) return p.get_string(keys::kDeviceId);
    std::string id = RandomString();
    p.set_string(keys::kDeviceId, id);
    return id;
}

std::string CoreStaticFunction::RandomString() {
    static constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
    std::string id;
    for (int i = 0; i < 10; ++i) id += alphabet[pick(source)];
    id += '_';
    id += SecondsSinceIdEpoch(engine::clock().now_utc());
    return id;
}

std::string CoreStaticFunction::SecondsSinceIdEpoch(const engine::DateTime& utc) {
    constexpr long long eightHours = 8 * 3600;
    const double seconds =
        static_cast<double>(engine::to_unix_seconds(utc) - eightHours) + utc.millisecond / 1000.0;
    char text[32];
    // to_chars ignores the locale, so the separator is always a full stop.
    const auto end = std::to_chars(text, text + sizeof text, seconds, std::chars_format::general, 15).ptr;
    return std::string(text, end);
}
