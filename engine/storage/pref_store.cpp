/*
 * Stores integer and text preferences as rows of one SQLite table, keeping a value's type with it.
 * Opening checks the file, moves a damaged one aside and tries once more, and otherwise falls back
 * to a database in memory, so callers get a working store or the process aborts. Reads and writes
 * share four prepared statements and one connection; the mutex covers the full sequence of bind,
 * step and reset. Database errors are printed, not returned: a failed read gives the fallback and
 * a failed write is dropped. The process-wide store is reached through prefs().
 */
#include "engine/storage/pref_store.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* kMemory = ":memory:";

// Damaged permits moving the file away and starting afresh; Unusable, such as a read-only file,
// leaves it where it is.
enum class OpenResult { Ok, Damaged, Unusable };

// SQLite takes a null pointer as NULL, so an empty view must still point somewhere.
const char* text_ptr(std::string_view s) { return s.data() ? s.data() : ""; }

// SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive the step
// that uses it. The byte length is passed, so the view needs no terminator.
int bind_text(sqlite3_stmt* st, int index, std::string_view s) {
    return sqlite3_bind_text(st, index, text_ptr(s), static_cast<int>(s.size()), SQLITE_STATIC);
}

bool is_damage(int rc) {
    // Extended codes carry the primary code in the low byte: 779, a corrupt index, gives 779 & 255
    // = 11, which is SQLITE_CORRUPT.
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// Runs a statement that returns at most one text row (pragmas); the row goes to *out.
int run(sqlite3* db, const char* sql, std::string* out = nullptr) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    // Steps to the end so the statement completes. quick_check can return a row for each problem;
    // only the first non-empty one is kept.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (out && out->empty()) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            *out = t ? reinterpret_cast<const char*>(t) : "";
        }
    }
    sqlite3_finalize(st);
    // Turns SQLITE_DONE into SQLITE_OK so that callers have one success value to test.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

OpenResult try_open(const std::string& path, sqlite3** out, std::string* why) {
    sqlite3* db = nullptr;
    // No URI flag: the path is always a plain file name.
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    // A failed open usually still yields a handle that must be closed. The message belongs to that
    // handle, so it is copied out before the close.
    auto fail = [&](OpenResult r, int code) {
        *why = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        sqlite3_close_v2(db);
        return r;
    };
    if (rc != SQLITE_OK) return fail(is_damage(rc) ? OpenResult::Damaged : OpenResult::Unusable, rc);
    // SQLite can silently open a write-protected file for reading only, even when asked for write
    // access. Catching it here avoids a store whose writes would each fail later.
    if (path != kMemory && sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close_v2(db);
        *why = "the file is read-only";
        return OpenResult::Unusable;
    }
    // Waits up to two seconds for a lock held by another connection before giving up with a busy
    // error.
    sqlite3_busy_timeout(db, 2000);
    // The first read of the file happens here, so a file that is not a database shows now.
    std::string mode;
    rc = run(db, "PRAGMA journal_mode=WAL", &mode);
    if (rc != SQLITE_OK) return fail(is_damage(rc) ? OpenResult::Damaged : OpenResult::Unusable, rc);
    // NORMAL syncs at checkpoints only; a commit is still in the log file before the call returns,
    // so a killed process keeps it (only a power cut could lose the last writes).
    run(db, "PRAGMA synchronous=NORMAL");
    std::string check;
    rc = run(db, "PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) return fail(is_damage(rc) ? OpenResult::Damaged : OpenResult::Unusable, rc);
    // A sound database answers with the single row "ok"; other text describes the first problem.
    if (check != "ok") {
        sqlite3_close_v2(db);
        *why = "integrity check failed: " + check;
        return OpenResult::Damaged;
    }
    // The value column has no type, so each row keeps the type it was written with.
    rc = run(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)");
    if (rc != SQLITE_OK) return fail(is_damage(rc) ? OpenResult::Damaged : OpenResult::Unusable, rc);
    *out = db;
    return OpenResult::Ok;
}

// Moves a damaged store and its log files out of the way, keeping them for inspection.
bool move_aside(const std::string& path, std::string* moved_to) {
    std::string target = path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::error_code ec;
    // Two moves within one second would collide, so -1, -2 and so on are appended until a free
    // name turns up.
    for (int n = 1; std::filesystem::exists(target, ec) && n < 1000; ++n)
        target = path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr))) + "-" +
                 std::to_string(n);
    // The main file goes first: if it cannot be moved, nothing has changed and the caller falls
    // back to memory.
    std::filesystem::rename(path, target, ec);
    if (ec) return false;
    // The log may hold the last commits of the moved database, and a new database at the old path
    // must not meet it. SQLite finds these files by name, so the suffix has to follow the new
    // name.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path + suffix, ignored))
            std::filesystem::rename(path + suffix, target + suffix, ignored);
    }
    *moved_to = target;
    return true;
}

std::string home_dir() {
    // An empty HOME counts as unset; next comes the password database, then the current directory.
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return ".";
}

std::unique_ptr<PrefStore>& installed() {
    static std::unique_ptr<PrefStore> store;
    return store;
}

}  // namespace

PrefStore::PrefStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

PrefStore::~PrefStore() {
    // Statements go before the connection, because sqlite3_close_v2 keeps a connection alive while
    // any of them is left.
    for (sqlite3_stmt* st : {select_, upsert_, delete_, clear_}) sqlite3_finalize(st);
    sqlite3_close_v2(db_);
}

// Doubles as a check of the table's shape: a missing key or value column, or a key without a
// unique constraint, makes one of these statements fail to compile.
bool PrefStore::prepare() {
    return sqlite3_prepare_v3(db_, "SELECT value FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &select_,
                              nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db_,
                              "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                              -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &delete_,
                              nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db_, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &clear_, nullptr) ==
               SQLITE_OK;
}

std::unique_ptr<PrefStore> PrefStore::open(const std::string& path) {
    // The store takes over the connection at once, so when prepare() fails its destructor closes
    // the handle.
    auto make = [](sqlite3* db, const std::string& p) -> std::unique_ptr<PrefStore> {
        std::unique_ptr<PrefStore> store(new PrefStore(db, p));
        if (!store->prepare()) return nullptr;
        return store;
    };
    auto in_memory = [&]() {
        sqlite3* db = nullptr;
        std::string why;
        if (try_open(kMemory, &db, &why) != OpenResult::Ok) {
            std::fprintf(stderr, "preference store: cannot open even in memory: %s\n", why.c_str());
            // Without even a memory database there is nothing to return, and callers are never
            // given null.
            std::abort();
        }
        auto store = make(db, kMemory);
        if (!store) std::abort();
        return store;
    };
    if (path.empty() || path == kMemory) return in_memory();

    sqlite3* db = nullptr;
    std::string why;
    OpenResult r = try_open(path, &db, &why);
    if (r == OpenResult::Ok) {
        // On failure make has already closed the connection, so the file is no longer open here
        // when it is moved below.
        if (auto store = make(db, path)) return store;
        // A database, but with a table of another shape: not ours to use as it is.
        why = "it holds a different prefs table";
        r = OpenResult::Damaged;
    }
    if (r == OpenResult::Damaged) {
        std::string moved_to;
        if (move_aside(path, &moved_to)) {
            std::fprintf(stderr, "preference store: %s was damaged (%s); moved it to %s and started afresh\n",
                         path.c_str(), why.c_str(), moved_to.c_str());
            // The old handle is closed by now and must not be used again. The second attempt is
            // the last one; if it fails, control falls through to the memory store.
            db = nullptr;
            if (try_open(path, &db, &why) == OpenResult::Ok)
                if (auto store = make(db, path)) return store;
        } else {
            std::fprintf(stderr, "preference store: %s is damaged (%s) and cannot be moved aside\n", path.c_str(),
                         why.c_str());
        }
    }
    std::fprintf(stderr, "preference store: cannot use %s (%s); this run keeps its preferences in memory only\n",
                 path.c_str(), why.c_str());
    return in_memory();
}

std::string PrefStore::default_path() {
    std::filesystem::path base;
    // The XDG rules ignore a relative value.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/')
        base = x;
    else
        base = std::filesystem::path(home_dir()) / ".local" / "share";
    std::filesystem::path dir = base / "quillmere";
    std::error_code ec;
    // A failure is ignored here: opening the file then fails too, and open() falls back to memory.
    std::filesystem::create_directories(dir, ec);
    return (dir / "prefs.sqlite3").string();
}

// sqlite3_errmsg describes the latest call on the connection, so this has to run under the lock
// and before the statement is reset.
void PrefStore::report(const char* what) const {
    std::fprintf(stderr, "preference store %s: %s failed: %s\n", path_.c_str(), what, sqlite3_errmsg(db_));
}

bool PrefStore::has(std::string_view key) const {
    std::lock_guard lock(mutex_);
    bind_text(select_, 1, key);
    const int rc = sqlite3_step(select_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) report("read");
    // Until it is reset, a statement that returned a row refuses new bindings and keeps its read
    // transaction open.
    sqlite3_reset(select_);
    // Any row counts, whatever the type of its value, so has() can be true where get_int still
    // returns its fallback.
    return rc == SQLITE_ROW;
}

int PrefStore::get_int(std::string_view key, int fallback) const {
    std::lock_guard lock(mutex_);
    bind_text(select_, 1, key);
    int result = fallback;
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        // There is no conversion between types: the text "7" under this key gives the fallback,
        // not 7.
        if (sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(select_, 0);
            // Only set_int writes integers, but the file is outside input all the same.
            if (v > std::numeric_limits<int>::max())
                result = std::numeric_limits<int>::max();
            else if (v < std::numeric_limits<int>::min())
                result = std::numeric_limits<int>::min();
            else
                result = static_cast<int>(v);
        }
    } else if (rc != SQLITE_DONE) {
        report("read");
    }
    sqlite3_reset(select_);
    return result;
}

std::string PrefStore::get_string(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    bind_text(select_, 1, key);
    std::string result(fallback);
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        if (sqlite3_column_type(select_, 0) == SQLITE_TEXT) {
            const unsigned char* t = sqlite3_column_text(select_, 0);
            // Asked for after the text call, which may convert the value and change its size.
            // Using the length preserves embedded zero bytes, and the copy is made before the
            // reset, which invalidates the pointer.
            const int n = sqlite3_column_bytes(select_, 0);
            result.assign(t ? reinterpret_cast<const char*>(t) : "", static_cast<std::size_t>(n));
        }
    } else if (rc != SQLITE_DONE) {
        report("read");
    }
    sqlite3_reset(select_);
    return result;
}

// A non-null number selects the integer form and text is then ignored. The upsert replaces value
// and type together, so set_string over an integer makes the row text. With no transaction open,
// each call commits by itself.
void PrefStore::write(std::string_view key, const int* number, std::string_view text) {
    std::lock_guard lock(mutex_);
    bind_text(upsert_, 1, key);
    if (number)
        sqlite3_bind_int64(upsert_, 2, *number);
    else
        bind_text(upsert_, 2, text);
    if (sqlite3_step(upsert_) != SQLITE_DONE) report("write");
    sqlite3_reset(upsert_);
    // Drops the pointers to the caller's text, which may be gone after the return.
    sqlite3_clear_bindings(upsert_);
}

void PrefStore::set_int(std::string_view key, int value) { write(key, &value, {}); }

void PrefStore::set_string(std::string_view key, std::string_view value) { write(key, nullptr, value); }

void PrefStore::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    bind_text(delete_, 1, key);
    // Removing a key that does not exist also ends in SQLITE_DONE, so it is not reported.
    if (sqlite3_step(delete_) != SQLITE_DONE) report("delete");
    sqlite3_reset(delete_);
}

void PrefStore::remove_all() {
    std::lock_guard lock(mutex_);
    if (sqlite3_step(clear_) != SQLITE_DONE) report("delete all");
    sqlite3_reset(clear_);
}

PrefStore& prefs() {
    auto& store = installed();
    // Before set_prefs has run, or after it was given null, values live in memory and are lost on
    // exit; a store installed later does not receive them.
    if (!store) store = PrefStore::open(kMemory);
    return *store;
}

// The previous store is closed and destroyed here, so references obtained from prefs() earlier
// must not be used afterwards.
void set_prefs(std::unique_ptr<PrefStore> store) { installed() = std::move(store); }

}  // namespace engine
