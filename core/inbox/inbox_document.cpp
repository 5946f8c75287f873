#include "core/inbox/inbox_document.h"

#include <cstdio>

#include "core/store_keys.h"
#include "engine/storage/pref_store.h"
#include "table/core_static_data.h"

namespace inbox {

namespace {

// The stored document, and whether a stored text failed to read as an array.
engine::Json Load(bool* unreadable) {
    auto& p = engine::prefs();
    *unreadable = false;
    if (!p.has(keys::kMsg)) return engine::parse_json(CoreStaticData::init_json_msg, engine::Json::array());
    engine::Json doc = engine::parse_json(p.get_string(keys::kMsg));
    if (doc.is_array()) return doc;
    *unreadable = true;
    return engine::Json::array();
}

void Store(const engine::Json& doc) { engine::prefs().set_string(keys::kMsg, engine::dump_json(doc)); }

// Keeps the unreadable stored text beside the older ones before the document is rewritten.
void KeepUnreadable() {
    auto& p = engine::prefs();
    engine::Json kept = engine::parse_json(p.get_string(keys::kMsgUnreadable), engine::Json::array());
    if (!kept.is_array()) kept = engine::Json::array();
    kept.push_back(p.get_string(keys::kMsg));
    p.set_string(keys::kMsgUnreadable, engine::dump_json(kept));
    std::fprintf(stderr, "quillmere: the stored inbox could not be read; it was kept under \"%s\"\n",
                 std::string(keys::kMsgUnreadable).c_str());
}

}  // namespace

engine::Json ReadDocument() {
    bool unreadable = false;
    return Load(&unreadable);
}

int Append(engine::Json element) {
    bool unreadable = false;
    engine::Json doc = Load(&unreadable);
    if (unreadable) KeepUnreadable();
    doc.push_back(std::move(element));
    Store(doc);
    return static_cast<int>(doc.size()) - 1;
}

int AppendStudioMessage(std::string_view text) {
    engine::Json m = engine::Json::object();
    m["from"] = "mivra";
    m["msg"] = std::string(text);
    return Append(std::move(m));
}

int AppendPlayerMessage(std::string_view text) {
    engine::Json m = engine::Json::object();
    m["from"] = "user";
    m["msg"] = std::string(text);
    m["sent"] = "no";
    return Append(std::move(m));
}

bool MarkSent(int idx, std::string_view mark) {
    if (idx < 0 || !engine::prefs().has(keys::kMsg)) return false;
    bool unreadable = false;
    engine::Json doc = Load(&unreadable);
    if (unreadable || static_cast<std::size_t>(idx) >= doc.size()) return false;
    engine::Json& element = doc[static_cast<std::size_t>(idx)];
    if (!element.is_object() || !element.contains("sent")) return false;
    element["sent"] = std::string(mark);
    Store(doc);
    return true;
}

int NewestServerId(const engine::Json& document) {
    if (!document.is_array()) return 0;
    for (auto it = document.rbegin(); it != document.rend(); ++it) {
        const engine::Json& mid = engine::member(*it, "mid");
        if (!mid.is_null()) return engine::to_int(mid, 0);
    }
    return 0;
}

std::vector<Unsent> UnsentMessages(const engine::Json& document) {
    std::vector<Unsent> out;
    if (!document.is_array()) return out;
    for (std::size_t i = 0; i < document.size(); ++i) {
        const engine::Json& sent = engine::member(document[i], "sent");
        if (sent.is_string() && sent.get_ref<const std::string&>() == "no")
            out.push_back({static_cast<int>(i), engine::to_text(engine::member(document[i], "msg"))});
    }
    return out;
}

bool IsFromUser(const engine::Json& element) {
    const engine::Json& from = engine::member(element, "from");
    return from.is_string() && from.get_ref<const std::string&>() == "user";
}

std::vector<Bubble> FeedTail(const engine::Json& document, std::size_t limit) {
    std::vector<Bubble> out;
    if (!document.is_array()) return out;
    std::size_t first = document.size();
    // Walks back from the newest until `limit` showable messages are found.
    for (std::size_t shown = 0; first > 0 && shown < limit;)
        if (document[--first].is_object()) ++shown;
    for (std::size_t i = first; i < document.size(); ++i)
        if (document[i].is_object())
            out.push_back({IsFromUser(document[i]), engine::to_text(engine::member(document[i], "msg"))});
    return out;
}

}  // namespace inbox
