// The window backend end to end on SDL's dummy video and audio drivers: events in, frames out.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/backend/sdl/mixer_audio.h"
#include "engine/backend/sdl/window.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/render/ui_fixture.h"

namespace {

void push_mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void push_key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void push_text(const char* s) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, s, sizeof e.text.text);
    SDL_PushEvent(&e);
}

class WindowTest : public UiTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        UiTest::SetUp();
    }
    void TearDown() override {
        engine::Application::instance().reset();
        UiTest::TearDown();
    }
};

TEST_F(WindowTest, MouseKeysAndTextDriveTheGameUntilItQuits) {
    // 200 x 400 pixels: a canvas unit is a quarter pixel, the canvas 800 x 1600.
    engine::Object* root = canvas();
    std::vector<std::string> clicks;
    auto* b = panel(root, "Button", {200, 1400}, {400, 400})->object().add_component<engine::Button>();
    b->add_listener([&] { clicks.push_back("button"); });
    engine::Object* f = &panel(root, "Field", {600, 1400}, {400, 400})->object();
    auto* field = f->add_component<engine::InputField>();
    int backs = 0;
    bool typing_on = false;
    engine::AudioBackend* backend_in_window = nullptr;

    engine::Runtime::instance().add_early_hook([&] {
        backs += engine::input().back_pressed();
        switch (engine::Time::frame()) {
            case 2: push_mouse(SDL_MOUSEBUTTONDOWN, 50, 50); break;  // on the button
            case 4: push_mouse(SDL_MOUSEBUTTONUP, 50, 50); break;
            case 6: push_mouse(SDL_MOUSEBUTTONDOWN, 150, 50); break;  // on the field
            case 8: push_mouse(SDL_MOUSEBUTTONUP, 150, 50); break;
            case 10:
                typing_on = SDL_IsTextInputActive();
                push_text("hé");
                push_key(SDLK_BACKSPACE);
                break;
            case 12: push_key(SDLK_ESCAPE); break;
            case 14:
                backend_in_window = &engine::audio_backend();
                engine::Application::instance().quit();
                break;
            default: break;
        }
    });
    EXPECT_EQ(engine::run_window(200, 400, 500), 0);
    EXPECT_LT(engine::Time::frame(), 20u) << "the quit request ends the loop";
    EXPECT_EQ(engine::Screen::width(), 200);
    EXPECT_EQ(engine::Screen::height(), 400);
    EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
    EXPECT_TRUE(typing_on) << "text input is on while a field has the focus";
    EXPECT_EQ(field->text, "h");
    EXPECT_EQ(backs, 1);
    ASSERT_NE(backend_in_window, nullptr);
    EXPECT_EQ(&engine::audio_backend(), static_cast<engine::AudioBackend*>(&engine::recording_audio()))
        << "headless sound is back after the window closes";
}

TEST_F(WindowTest, WithoutASoundDeviceTheGameRunsSilentSayingSoInOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    const int status = engine::run_window(200, 400, 3);
    const std::string err = testing::internal::GetCapturedStderr();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(err.rfind("quillmere: no sound: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(&engine::audio_backend(), static_cast<engine::AudioBackend*>(&engine::recording_audio()));
}

TEST_F(WindowTest, AlsaKeepsItsComplaintsAboutAMissingDeviceToItself) {
    bool alsa = false;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) alsa |= std::string(SDL_GetAudioDriver(i)) == "alsa";
    if (!alsa) GTEST_SKIP() << "SDL without ALSA";
    // A configuration whose default device does not exist, whatever the machine has.
    const std::string conf = testing::TempDir() + "quillmere_no_device.conf";
    std::FILE* f = std::fopen(conf.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("pcm.!default { type plug slave.pcm \"no_such_device\" }\n", f);
    std::fclose(f);
    setenv("ALSA_CONFIG_PATH", conf.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    {
        engine::MixerAudio mixer;
        EXPECT_FALSE(mixer.open());
    }
    const std::string err = testing::internal::GetCapturedStderr();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("ALSA_CONFIG_PATH");
    EXPECT_EQ(err, "");
}

TEST_F(WindowTest, MixerPlaysStopsAndLoops) {
    engine::MixerAudio mixer;
    if (!mixer.open()) GTEST_SKIP() << "no audio driver: " << SDL_GetError();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "blip";
    clip->sample_rate = 22050;
    clip->samples.assign(2205, 1000);  // 0.1 s
    engine::Object* o = engine::world().create("Speaker");
    auto* source = o->add_component<engine::AudioSource>();
    source->clip = clip;
    source->loop = true;

    mixer.play(*source);
    EXPECT_TRUE(mixer.is_playing(*source));
    SDL_Delay(250);
    EXPECT_TRUE(mixer.is_playing(*source)) << "a looping sound goes on past its length";
    mixer.stop(*source);
    EXPECT_FALSE(mixer.is_playing(*source));

    source->loop = false;
    mixer.play(*source);
    mixer.play_one_shot(*clip, 0.5f);
    EXPECT_TRUE(mixer.is_playing(*source));
    SDL_Delay(400);
    EXPECT_FALSE(mixer.is_playing(*source)) << "a 0.1 s sound has ended";
    mixer.close();
    EXPECT_FALSE(mixer.is_playing(*source));
}

}  // namespace
