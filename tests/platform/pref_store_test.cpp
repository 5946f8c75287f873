/*
 * Checks a key-value store for ints and strings that is kept in an SQLite file. The tests cover
 * the values and their types, then what happens across reopening, a killed process, a damaged file
 * and an unusable path, and last the default location and the store shared by the whole process.
 * Tests of plain behaviour use an in-memory database, while those about files work in a temporary
 * folder and close one store before they open the next on the same path. Opening is expected to
 * yield a working store in each case here, if need be a fresh or an in-memory one.
 */
#include "engine/storage/pref_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/platform/temp_dir.h"

namespace fs = std::filesystem;
using engine::PrefStore;

namespace {

// Lists the names in the folder that begin with the store's file name and ".damaged-"; rfind()
// with position 0 tests just the beginning. Side files moved along with a database would be listed
// too, so callers that count databases must filter them out.
std::vector<std::string> damaged_copies(const TempDir& dir, const std::string& name) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        const std::string f = e.path().filename().string();
        if (f.rfind(name + ".damaged-", 0) == 0) found.push_back(f);
    }
    return found;
}

// Asks through a separate connection, which works because WAL mode is recorded in the database
// file itself. Opening read-only keeps the check from creating a missing file. If a step fails,
// the result is an empty string.
std::string journal_mode(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // The column text belongs to the statement and is gone after this call, so it has been copied
    // into mode before.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return mode;
}

}  // namespace

TEST(PrefStore, ValuesRoundTripWithTheirTypes) {
    struct Case {
        std::string key;
        std::optional<int> number;
        std::string text;
    };
    // A case with a number is stored as an int, and one without as a string. The key with the
    // quote and DROP TABLE would break the statement if keys were pasted into the SQL text, and
    // the empty key must work like any other.
    const Case cases[] = {
        {"coinsCount", 250, ""},
        {"negative", -20, ""},
        {"max", INT_MAX, ""},
        {"min", INT_MIN, ""},
        {"zero", 0, ""},
        {"language", std::nullopt, "ChineseSimplified"},
        {"empty", std::nullopt, ""},
        {"msg", std::nullopt, R"([{"from":"mivra","msg":"Hi","mid":"12"}])"},
        {"ключ", std::nullopt, "значение 日本語 🂡"},
        {"'; DROP TABLE prefs; --", std::nullopt, "\" OR 1=1 --"},
        {"", 7, ""},
    };
    auto store = PrefStore::open(":memory:");
    for (const auto& c : cases) {
        if (c.number)
            store->set_int(c.key, *c.number);
        else
            store->set_string(c.key, c.text);
    }
    // Reading starts only after all the cases are written, so a key that overwrote another one
    // would be noticed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(store->has(c.key));
        if (c.number) {
            // The fallback 99 is not among the stored numbers, so it cannot be taken for a value
            // that was read.
            EXPECT_EQ(store->get_int(c.key, 99), *c.number);
            EXPECT_EQ(store->get_string(c.key, "fallback"), "fallback") << "an int key reads as the fallback";
        } else {
            EXPECT_EQ(store->get_string(c.key, "fallback"), c.text);
            EXPECT_EQ(store->get_int(c.key, 99), 99) << "a string key reads as the fallback";
        }
    }
    // A string that looks like a number is still a string.
    store->set_string("digits", "42");
    EXPECT_EQ(store->get_int("digits", -1), -1);
}

TEST(PrefStore, MissingKeysGiveFallbacksAndRewritesReplace) {
    auto store = PrefStore::open(":memory:");
    EXPECT_FALSE(store->has("nosound"));
    EXPECT_EQ(store->get_int("nosound"), 0);
    EXPECT_EQ(store->get_int("nosound", -1), -1);
    EXPECT_EQ(store->get_string("nosound"), "");
    EXPECT_EQ(store->get_string("nosound", "x"), "x");

    store->set_int("k", 1);
    store->set_int("k", 2);
    EXPECT_EQ(store->get_int("k"), 2);
    // A key holds one value of one type: writing text replaces the int, after which get_int()
    // gives its fallback, and writing an int switches it back.
    store->set_string("k", "now text");
    EXPECT_EQ(store->get_string("k"), "now text");
    EXPECT_EQ(store->get_int("k", -5), -5);
    store->set_int("k", 3);
    EXPECT_EQ(store->get_int("k"), 3);
}

TEST(PrefStore, RemoveAndRemoveAll) {
    auto store = PrefStore::open(":memory:");
    store->set_int("a", 1);
    store->set_string("b", "two");
    store->set_int("c", 3);
    store->remove("a");
    // Removing an unknown key does nothing and is no error.
    store->remove("never there");
    EXPECT_FALSE(store->has("a"));
    EXPECT_EQ(store->get_int("a", -1), -1);
    EXPECT_TRUE(store->has("b"));
    store->remove_all();
    EXPECT_FALSE(store->has("b"));
    EXPECT_FALSE(store->has("c"));
    store->set_int("a", 5);  // still usable afterwards
    EXPECT_EQ(store->get_int("a"), 5);
}

TEST(PrefStore, ValuesSurviveReopenAndDeletedKeysStayGone) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    {
        // The inner blocks end the life of each store, so the next open() has to get its values
        // from the file and not from a connection that is still open.
        auto store = PrefStore::open(path);
        store->set_int("coinsCount", 1200);
        store->set_string("language", "Français");
        store->set_int("gone", 1);
        store->remove("gone");
    }
    EXPECT_EQ(journal_mode(path), "wal");
    {
        auto store = PrefStore::open(path);
        EXPECT_EQ(store->path(), path);
        EXPECT_EQ(store->get_int("coinsCount"), 1200);
        EXPECT_EQ(store->get_string("language"), "Français");
        EXPECT_FALSE(store->has("gone"));
        store->remove_all();
    }
    auto store = PrefStore::open(path);
    EXPECT_FALSE(store->has("coinsCount"));
}

TEST(PrefStore, AWriteJustBeforeSigkillIsKept) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    // The temporary store is closed at the end of this statement, before the fork. SQLite
    // connections must not be carried into a child process, so the child opens its own.
    PrefStore::open(path)->set_int("before", 1);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = PrefStore::open(path);
        store->set_int("coinsCount", 777);
        store->set_string("msg", "[1,2,3]");
        // SIGKILL cannot be caught, so no destructor or exit handler gets to write anything. The
        // two values survive only if each set call has already handed its data to the system when
        // it returns.
        raise(SIGKILL);
        // Reached only if the signal could not be raised; _exit() then keeps the child from
        // running on into the rest of the test program.
        _exit(0);
    }
    int status = 0;
    // Waits until the child is gone before the file is opened again. The checks on the signal then
    // prove that it got as far as raise() and did not end in some other way.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    auto store = PrefStore::open(path);
    EXPECT_EQ(store->get_int("before"), 1);
    EXPECT_EQ(store->get_int("coinsCount"), 777);
    EXPECT_EQ(store->get_string("msg"), "[1,2,3]");
}

TEST(PrefStore, ACorruptFileIsMovedAsideAndAFreshStoreOpens) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    // Two pages' worth of one repeated byte, which has no SQLite header and so cannot be opened as
    // a database.
    const std::string garbage(8192, '\x5a');
    std::ofstream(path, std::ios::binary) << garbage;
    // A log left beside a new database could be taken for its own, so it has to go when the
    // damaged file does.
    std::ofstream(path + "-wal", std::ios::binary) << "stale log";

    testing::internal::CaptureStderr();
    auto store = PrefStore::open(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("damaged"), std::string::npos) << err;

    EXPECT_EQ(store->path(), path);
    EXPECT_FALSE(store->has("anything"));
    store->set_int("coinsCount", 5);
    // Closes the store, so that the value below is read from the file by a new one.
    store.reset();
    EXPECT_EQ(PrefStore::open(path)->get_int("coinsCount"), 5);

    // The damaged file is kept for inspection; its stale log is not left beside the fresh store.
    std::vector<std::string> copies;
    // Only the database copies are counted; a log or shared memory file that was moved along does
    // not matter.
    for (const auto& c : damaged_copies(dir, "prefs.sqlite3"))
        if (c.find("-wal") == std::string::npos && c.find("-shm") == std::string::npos) copies.push_back(c);
    ASSERT_EQ(copies.size(), 1u);
    std::ifstream kept(dir.file(copies[0]), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
    // The fresh store may or may not have a log of its own at this point. A missing file reads as
    // empty text, so the check holds in both cases.
    std::ifstream log(path + "-wal", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(log), {}).find("stale log"), std::string::npos);
}

TEST(PrefStore, ADatabaseWithAnotherPrefsTableIsMovedAside) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite3");
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // This file is a sound database, but its prefs table has other columns. Opening it must
    // therefore look at the table and not only at whether SQLite accepts the file.
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, amount REAL)", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    testing::internal::CaptureStderr();
    auto store = PrefStore::open(path);
    // Ends the capture begun above, which keeps the expected warning out of the test output; its
    // text is not checked here.
    testing::internal::GetCapturedStderr();
    store->set_string("k", "v");
    EXPECT_EQ(store->get_string("k"), "v");
    EXPECT_EQ(store->path(), path);
    EXPECT_EQ(damaged_copies(dir, "prefs.sqlite3").size(), 1u);
}

TEST(PrefStore, AnUnusablePathFallsBackToMemory) {
    TempDir dir;
    const std::string as_dir = dir.file("prefs.sqlite3");
    fs::create_directory(as_dir);
    // Two ways for a path to fail: a folder stands where the file should be, or the parent folders
    // do not exist. The store then reports ":memory:" as its path, by which a caller can tell that
    // nothing will be kept.
    for (const std::string& path : {as_dir, dir.file("no/such/folder/prefs.sqlite3")}) {
        SCOPED_TRACE(path);
        testing::internal::CaptureStderr();
        auto store = PrefStore::open(path);
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->path(), ":memory:");
        EXPECT_NE(err.find("memory"), std::string::npos) << err;
        store->set_int("k", 1);
        EXPECT_EQ(store->get_int("k"), 1);
    }
    EXPECT_TRUE(fs::is_directory(as_dir)) << "a folder in the way is left alone";
}

TEST(PrefStore, DefaultPathFollowsXdgDataHome) {
    TempDir dir;
    const char* old_xdg = std::getenv("XDG_DATA_HOME");
    const char* old_home = std::getenv("HOME");
    // Copied at once, because the pointers from getenv() may no longer hold the old text after
    // setenv().
    const std::string saved_xdg = old_xdg ? old_xdg : "", saved_home = old_home ? old_home : "";

    setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
    const std::string with_xdg = PrefStore::default_path();
    // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
    setenv("XDG_DATA_HOME", "relative/data", 1);
    setenv("HOME", dir.file("home").c_str(), 1);
    const std::string with_home = PrefStore::default_path();

    // A variable that was not set before is removed again and not left as an empty string, so the
    // later tests see the same environment as before.
    old_xdg ? setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    old_home ? setenv("HOME", saved_home.c_str(), 1) : unsetenv("HOME");

    EXPECT_EQ(with_xdg, dir.file("data/quillmere/prefs.sqlite3"));
    // default_path() creates the folders as well as naming the file: no store has been opened
    // here, yet the folder exists.
    EXPECT_TRUE(fs::is_directory(dir.file("data/quillmere")));
    EXPECT_EQ(with_home, dir.file("home/.local/share/quillmere/prefs.sqlite3"));
    EXPECT_TRUE(fs::is_directory(dir.file("home/.local/share/quillmere")));
}

TEST(PrefStore, ProcessWideStoreIsReplaceable) {
    // Clears whatever an earlier test installed; the next prefs() call then supplies an in-memory
    // store by itself.
    engine::set_prefs(nullptr);
    engine::prefs().set_int("x", 1);
    EXPECT_EQ(engine::prefs().path(), ":memory:");
    EXPECT_EQ(engine::prefs().get_int("x"), 1);

    auto mine = PrefStore::open(":memory:");
    mine->set_string("who", "fixture");
    // Ownership passes to the process-wide slot and the previous store is replaced, so the key x
    // written above is gone.
    engine::set_prefs(std::move(mine));
    EXPECT_EQ(engine::prefs().get_string("who"), "fixture");
    EXPECT_FALSE(engine::prefs().has("x"));

    // Also leaves no fixture store behind for the tests that follow.
    engine::set_prefs(nullptr);
    EXPECT_FALSE(engine::prefs().has("who")) << "a reset gives a fresh store";
}
