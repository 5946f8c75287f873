#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "app/options.h"
#include "engine/backend/headless/script.h"

namespace {

TEST(ScriptTest, ParsesEveryCommand) {
    std::string error;
    auto s = engine::parse_script("# a comment\n\ndown 10 20.5\nmove 11 21\nup\nback\ntype hello world\n"
                                  "wait 0.5\nframes 3\nshot out.png\ncancel\nquit\n",
                                  &error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->commands.size(), 10u);
    EXPECT_EQ(s->commands[0].position.y, 20.5f);
    EXPECT_EQ(s->commands[0].line, 3);
    EXPECT_EQ(s->commands[4].text, "hello world");
    EXPECT_EQ(s->commands[5].seconds, 0.5);
    EXPECT_EQ(s->commands[6].frames, 3);
    EXPECT_EQ(s->commands[7].text, "out.png");
}

TEST(ScriptTest, BadLinesAreNamed) {
    const struct { const char* source; const char* expect; } cases[] = {
        {"down 1\n", "line 1"},
        {"up\nfly 3\n", "line 2: unknown command \"fly\""},
        {"wait -1\n", "line 1"},
        {"frames 2.5\n", "line 1"},
        {"down 1 nan\n", "line 1"},
        {"up now\n", "takes no argument"},
        {"shot\n", "expected shot"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::parse_script(c.source, &error)) << c.source;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.source << " gave: " << error;
    }
}

TEST(OptionsTest, GoodAndBadCommandLines) {
    std::string error;
    auto o = app::parse_options({"--headless", "--size", "1536x2048", "--seed", "7", "--frames", "10"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->width, 1536);
    EXPECT_EQ(o->height, 2048);
    EXPECT_EQ(*o->seed, 7u);
    EXPECT_EQ(o->frames, 10);
    for (auto bad : std::vector<std::vector<std::string>>{
             {"--size", "big"}, {"--size", "10x10"}, {"--frames"}, {"--frames", "-3"}, {"--seed", "x"}, {"--wat"}}) {
        EXPECT_FALSE(app::parse_options(bad, &error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}

// Bad input to the headless runner gets a short message: a folder named as the script, a huge
// bad line (quoted by its start only), an empty store path. A leading byte-order mark is skipped.
TEST(ScriptTest, BadInputGetsAShortMessage) {
    std::string error;
    EXPECT_FALSE(engine::load_script(std::filesystem::temp_directory_path().string(), &error));
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;

    const std::string huge = "fly " + std::string(10 << 20, 'x') + "\n";
    EXPECT_FALSE(engine::parse_script(huge, &error));
    EXPECT_LT(error.size(), 200u);
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    EXPECT_FALSE(engine::parse_script("down 1 " + std::string(10 << 20, '9') + "\n", &error));
    EXPECT_LT(error.size(), 200u);

    auto s = engine::parse_script("\xEF\xBB\xBF" "down 1 2\nup\n", &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->commands.size(), 2u);

    EXPECT_FALSE(app::parse_options({"--headless", "--prefs", ""}, &error));
    EXPECT_EQ(error, "--prefs needs a path");
}

// A script's wait may be any finite number the loader accepts; its frame count must stay an int.
TEST(OptionsTest, WaitFramesStayInRange) {
    const double dt = 1.0 / 60;
    const struct { double seconds; int frames; } cases[] = {
        {0, 0}, {0.5, 30}, {1.0 / 60, 1}, {0.001, 1}, {1e30, std::numeric_limits<int>::max()},
        {3.4e38, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) EXPECT_EQ(app::wait_frames(c.seconds, dt), c.frames) << c.seconds;
    auto s = engine::parse_script("wait 1e30\n", nullptr);
    ASSERT_TRUE(s);
    EXPECT_EQ(app::wait_frames(s->commands[0].seconds, dt), std::numeric_limits<int>::max());
}

}  // namespace
