#include "progression/store_owned.h"

#include "engine/platform/json.h"
#include "progression/store_items.h"

namespace store {

namespace {
constexpr std::string_view kMember = "deckAndBackgroundsAlreadyBought";
}  // namespace

std::vector<int> ReadOwnedItems(std::string_view document) {
    const engine::Json doc = engine::parse_json(document);
    const engine::Json& list = engine::member(doc, kMember);
    std::vector<int> owned;
    if (!list.is_array()) return owned;
    for (const engine::Json& e : list) {
        const int item = engine::to_int(e, -1);
        if (IsItem(item)) owned.push_back(item);
    }
    return owned;
}

std::string WriteOwnedItems(const std::vector<int>& owned) {
    engine::Json doc = engine::Json::object();
    doc[std::string(kMember)] = owned;
    return engine::dump_json(doc);
}

std::vector<int> FirstRunItems(bool playedAnOldVersion, bool migratedInstall) {
    if (playedAnOldVersion) {
        std::vector<int> items;
        for (int i = 0; i < kFirstFace; ++i)
            if (i != 18 && i != 19 && i != 22 && i != 23) items.push_back(i);
        return items;
    }
    if (migratedInstall) return {0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21, 24, 30};
    return {0, 1, kFirstBackground, kFirstFace};
}

}  // namespace store
