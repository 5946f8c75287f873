#pragma once
// The preference store: integers and strings by key, kept in SQLite.
// Every change is committed when it happens, so nothing needs saving at exit
// and a killed process loses nothing it had written.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefStore {
public:
    // Opens or creates the store at path; ":memory:" keeps it in memory. Never fails:
    // a damaged file is renamed aside ("<path>.damaged-<unix time>") and a fresh store
    // opens in its place; a path that cannot be used at all gives an in-memory store.
    // Either case is reported with one line on stderr.
    static std::unique_ptr<PrefStore> open(const std::string& path);

    // $XDG_DATA_HOME/quillmere/prefs.sqlite3, else ~/.local/share/quillmere/prefs.sqlite3;
    // the folder is created.
    static std::string default_path();

    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    bool has(std::string_view key) const;
    // A key holding a string reads as the fallback here, and an int one in get_string.
    int get_int(std::string_view key, int fallback = 0) const;
    std::string get_string(std::string_view key, std::string_view fallback = {}) const;
    void set_int(std::string_view key, int value);
    void set_string(std::string_view key, std::string_view value);
    void remove(std::string_view key);
    void remove_all();

    // Where the store lives: the path given to open, or ":memory:" after a fall-back.
    const std::string& path() const { return path_; }

private:
    PrefStore(sqlite3* db, std::string path);
    bool prepare();
    void report(const char* what) const;
    // Writes an int when number is given, else the text.
    void write(std::string_view key, const int* number, std::string_view text);

    sqlite3* db_ = nullptr;
    std::string path_;
    mutable std::mutex mutex_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
};

// The process-wide store. Until set_prefs installs one it is an in-memory store.
PrefStore& prefs();
// Installed by the executable and by test fixtures; null brings back a fresh in-memory store.
void set_prefs(std::unique_ptr<PrefStore> store);

}  // namespace engine
