// The music player: its playlist order, the gap between clips and the music option, through the
// real services of a process and clips of chosen lengths.
#include <gtest/gtest.h>

#include "core/core_music_manager.h"
#include "core/core_pause_menu.h"
#include "core/store_keys.h"
#include "tests/core/services_fixture.h"

namespace {

class MusicTest : public ServicesTest {
protected:
    // A process whose playlist is clips "m0", "m1", ... of the given lengths, first clip `first`.
    void StartWithPlaylist(const std::vector<float>& lengths, int first) {
        StartProcess(false);
        CoreMusicManager& m = music();
        m.boardMusics.clear();
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            auto c = std::make_shared<engine::AudioClip>();
            c->name = "m" + std::to_string(i);
            c->sample_rate = 100;
            c->samples.resize(static_cast<std::size_t>(lengths[i] * 100));
            engine::audio_clips().add(c);
            m.boardMusics.push_back(c->name);
        }
        Frames(1);  // the player's start: the first clip is one second away
        m.currentBoardClip = first;
        startedAt_ = engine::Time::since_start();
        engine::recording_audio().clear();
    }
    static CoreMusicManager& music() { return *CoreMusicManager::instance; }
    // The music clips started so far, with their times from the player's start.
    std::vector<std::pair<std::string, double>> Played() const {
        std::vector<std::pair<std::string, double>> out;
        for (const auto& p : engine::recording_audio().log)
            if (p.clip.size() == 2 && p.clip[0] == 'm') out.push_back({p.clip, p.at - startedAt_});
        return out;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& [name, at] : Played()) out.push_back(name);
        return out;
    }
    static void SetMusic(bool on) {
        if (CoreStaticData::hasMusic != on) engine::world().find("GameManager")->get_component<GameManagerScript>()
                                                ->corePauseMenuScript->ToggleMusic();
    }
    double startedAt_ = 0;
};

TEST_F(MusicTest, ThePlaylistLoopsFromItsFirstClipWithASecondBetweenClips) {
    StartWithPlaylist({10, 20, 5}, 2);
    RunUntilBoard();
    engine::recording_audio().clear();
    startedAt_ = engine::Time::since_start();
    SetMusic(true);  // a fresh install starts with the music off; the player switches it on
    AdvanceSeconds(60);
    // Switched on: clip 2 at once, then 0 after 5 + 1 s, 1 after 10 + 1 s, 2 after 20 + 1 s...
    const auto played = Played();
    ASSERT_GE(played.size(), 4u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"m2", "m0", "m1", "m2", "m0", "m1"}));
    EXPECT_NEAR(played[1].second, 6, 0.02);
    EXPECT_NEAR(played[2].second, 17, 0.02);
    EXPECT_NEAR(played[3].second, 38, 0.02);
    EXPECT_EQ(engine::recording_audio().log.front().volume, 0.6f);
    EXPECT_FALSE(engine::recording_audio().log.front().loop);
}

TEST_F(MusicTest, WithTheMusicOnTheFirstClipStartsOneSecondAfterThePlayer) {
    engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 1);  // a returning player, music left on
    StartWithPlaylist({95, 30}, 0);
    AdvanceSeconds(97.5);
    const auto played = Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_NEAR(played[0].second, 1, 0.02);
    EXPECT_NEAR(played[1].second, 97, 0.02) << "a 95-second clip is followed 96 seconds after it started";
}

TEST_F(MusicTest, SwitchingOffStopsAtOnceAndOnStartsTheNextClip) {
    engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 1);
    StartWithPlaylist({10, 10, 10}, 0);
    RunUntilBoard();
    AdvanceSeconds(3);
    ASSERT_EQ(Names(), (std::vector<std::string>{"m0"}));
    SetMusic(false);
    EXPECT_FALSE(music().AS->is_playing());
    EXPECT_EQ(music().currentBoardClip, 1) << "switching off leaves the next clip as it was";
    AdvanceSeconds(30);
    EXPECT_EQ(Names().size(), 1u) << "the pending wait ends without effect";
    SetMusic(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"m0", "m1"}));
    SetMusic(false);
    SetMusic(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"m0", "m1", "m2"}));
    const double switched = engine::Time::since_start() - startedAt_;
    AdvanceSeconds(22.5);
    const auto played = Played();
    ASSERT_EQ(played.size(), 5u) << "one change per clip length plus a second, no extra one";
    EXPECT_NEAR(played[3].second - switched, 11, 0.02);
    EXPECT_NEAR(played[4].second - switched, 22, 0.02);
}

TEST_F(MusicTest, AnEmptyPlaylistPlaysNothingAndBreaksNothing) {
    engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 1);
    StartWithPlaylist({}, 0);
    RunUntilBoard();
    SetMusic(false);
    SetMusic(true);
    music().PlayMusic();
    AdvanceSeconds(5);
    EXPECT_TRUE(Played().empty());
}

TEST_F(MusicTest, OnePlayerForTheWholeProcess) {
    StartProcess();
    CoreMusicManager* first = CoreMusicManager::instance;
    ReloadBoardKeepingServices();
    engine::world().load_scene_now("splash");  // its copy removes itself
    RunUntilBoard();
    EXPECT_EQ(CoreMusicManager::instance, first);
    EXPECT_EQ(first->boardMusics.size(), 3u) << "the generated loops";
}

}  // namespace
