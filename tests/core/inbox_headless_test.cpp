// The game itself, headless, against a message server on the loopback address: it polls once,
// shows the studio's message with the badge, and sends what the player types.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/store_keys.h"
#include "engine/platform/json.h"
#include "engine/storage/pref_store.h"
#include "tests/core/message_server_fixture.h"
#include "tests/platform/run_program.h"
#include "tests/platform/temp_dir.h"

namespace {

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(InboxHeadless, ThePlayerReadsTheStudioAndWritesBack) {
    FakeMessageServer server;
    server.AnswerPoll({200, R"([{"msg":"Tip: a double tap sends a card home.","mid":41}])"});
    TempDir dir;
    const std::string prefs = dir.file("prefs.sqlite3");
    {
        // A player who has played before keeps the inbox on, and gave consent then: no consent
        // dialog covers the board.
        auto store = engine::PrefStore::open(prefs);
        store->set_int(keys::kPlayerHasPlayedOnceVersion150, 1);
        store->set_int(keys::kGdprConsent, 1);
    }
    Write(dir.file("settings.json"), R"({"message_server": ")" + server.base() + "\"}");
    // Phone pixels: the inbox button, the input field, the send button. Frames run far faster than
    // the loopback answers, so the waits are long in frames.
    Write(dir.file("script.txt"),
          "wait 2\nframes 30000\n"
          "down 84 294\nup\nwait 1\n"
          "down 425 1450\nup\ntype Hello studio & friends?\ndown 925 1450\nup\n"
          "frames 30000\nquit\n");
    const int status = RunProgram({QUILLMERE_EXECUTABLE, "--headless", "--size", "1080x1920", "--prefs", prefs, "--settings",
                            dir.file("settings.json"), "--script", dir.file("script.txt")},
                           60);
    ASSERT_EQ(status, 0);

    auto store = engine::PrefStore::open(prefs);
    const engine::Json doc = engine::parse_json(store->get_string(keys::kMsg));
    ASSERT_EQ(doc.size(), 3u) << engine::dump_json(doc);
    EXPECT_EQ(doc[0]["from"], "mivra");  // the welcome
    EXPECT_EQ(doc[1], (engine::Json{{"from", "mivra"}, {"msg", "Tip: a double tap sends a card home."}, {"mid", 41}}));
    EXPECT_EQ(doc[2], (engine::Json{{"from", "user"}, {"msg", "Hello studio & friends?"}, {"sent", "yes"}}));
    EXPECT_FALSE(store->has(keys::kNotification)) << "the player opened the inbox";

    const auto polls = server.Polls();
    const auto sends = server.Sends();
    ASSERT_EQ(polls.size(), 1u);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(polls[0].mid, "0");
    EXPECT_EQ(polls[0].u, store->get_string(keys::kDeviceId));
    EXPECT_EQ(sends[0].target, "/messages/msgfromuser.php?u=" + store->get_string(keys::kDeviceId) +
                                   "&m=Hello+studio+%26+friends%3f&g=klondike");
}

}  // namespace
