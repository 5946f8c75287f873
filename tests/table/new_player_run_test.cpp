// The executable itself, headless, replaying what script_writer wrote for a new player on a
// phone: the rules closed, the first deal won, Continue, the coins counted, New Game. The store
// it leaves holds that one won game and the coins it brought.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/store_keys.h"
#include "engine/storage/pref_store.h"
#include "tests/platform/run_program.h"
#include "tests/platform/temp_dir.h"

namespace {

TEST(NewPlayerRun, TheFirstGameWonIsCountedAndItsCoinsCreditedOnLeavingIt) {
    TempDir dir;
    const std::string script = dir.file("win.txt"), prefs = dir.file("prefs.sqlite3"), none = dir.file("none.json");
    std::ofstream(none) << R"({"plugin": "none"})";
    ASSERT_EQ(RunProgram({SCRIPT_WRITER, "win", script, "1080x1920"}, 60), 0);
    ASSERT_EQ(RunProgram({QUILLMERE_EXECUTABLE, "--headless", "--size", "1080x1920", "--script", script, "--prefs",
                          prefs, "--settings", none},
                         60),
              0);
    auto store = engine::PrefStore::open(prefs);
    EXPECT_EQ(store->get_int(keys::kNumberOfGamesWonSinceTheInstal, 0), 1);
    EXPECT_FALSE(store->has(keys::kNumberOfGamesLostSinceTheInstal)) << "the next game is left untouched";
    EXPECT_GT(store->get_int(keys::kCoinsCount, 0), 0);
}

}  // namespace
