#include "engine/backend/sdl/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/backend/sdl/mixer_audio.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_target.h"
#include "engine/render/scene_drawer.h"
#include "engine/scene/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"

namespace engine {

namespace {

constexpr double kMaxDelta = 0.1;  // a long stall (a drag of the window) must not jump the game ahead

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;

    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }

    // Window points to drawing pixels (they differ on high-density screens).
    Vec2 to_pixels(int x, int y) const {
        int ww = 1, wh = 1, pw = 1, ph = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        return {static_cast<float>(x) * pw / std::max(1, ww), static_cast<float>(y) * ph / std::max(1, wh)};
    }

    void update_screen() const {
        int pw = 1, ph = 1;
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        float dpi = Screen::dpi();
        float ddpi = 0;
        if (SDL_GetDisplayDPI(std::max(0, SDL_GetWindowDisplayIndex(window)), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
            dpi = ddpi;
        Screen::set(pw, ph, dpi);
    }
};

void handle(const SDL_Event& e, const Window& w, bool& quit) {
    Input& in = input();
    switch (e.type) {
        case SDL_QUIT: quit = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) w.update_screen();
            break;
        // Touch screens reach us as mouse events too (SDL's default), so the mouse drives touch 0.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) in.press(w.to_pixels(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.state & SDL_BUTTON_LMASK) in.move(w.to_pixels(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) in.release();
            break;
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK: in.press_back(); break;
                case SDLK_BACKSPACE: in.press_key(Input::Backspace); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: in.press_key(Input::Enter); break;
                default: break;
            }
            break;
        case SDL_TEXTINPUT: in.type_text(e.text.text); break;
        default: break;
    }
}

// For the start-up measurement: the moment the first frame reached the screen, on the
// monotonic clock, so a script can subtract the moment it launched us.
void mark_first_frame() {
    if (!std::getenv("QUILLMERE_MARK_FIRST_FRAME")) return;
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::fprintf(stderr, "quillmere: first frame at %.6f\n", t);
}

}  // namespace

int run_window(int width, int height, int frames) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "quillmere: no window: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        Window w;
        w.window = SDL_CreateWindow("Quillmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
                                    std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (w.window) {
            w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (w.renderer) {
                w.vsync = true;
            } else {
                w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
            }
        }
        if (!w.window || !w.renderer) {
            std::fprintf(stderr, "quillmere: no window: %s\n", SDL_GetError());
            status = 1;
        } else {
            w.update_screen();
            SDL_StopTextInput();  // on only while an input field has the focus

            MixerAudio audio;
            if (audio.open()) set_audio_backend(&audio);

            auto target = make_sdl_target(w.renderer);
            SceneDrawer drawer(*target);
            Runtime& runtime = Runtime::instance();
            runtime.set_draw([&drawer] { drawer.draw(); });
            install_ui_events();

            const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
            Uint64 last = SDL_GetPerformanceCounter();
            bool quit = false;
            bool typing = false;
            for (int n = 0; (frames < 0 || n < frames) && !quit; ++n) {
                SDL_Event e;
                while (SDL_PollEvent(&e)) handle(e, w, quit);
                if (quit) break;
                const Uint64 now = SDL_GetPerformanceCounter();
                const double dt = std::min(kMaxDelta, static_cast<double>(now - last) / freq);
                last = now;
                runtime.step(dt);
                SDL_RenderPresent(w.renderer);
                if (n == 0) mark_first_frame();
                if (Application::instance().quit_requested()) quit = true;

                const bool want_typing = InputField::focused_field() != nullptr;
                if (want_typing != typing) {
                    typing = want_typing;
                    if (typing) SDL_StartTextInput();
                    else SDL_StopTextInput();
                }
                if (!w.vsync) {
                    // No vsync (software drawing): hold about 60 frames a second.
                    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
                    if (spent < kFixedDelta) SDL_Delay(static_cast<Uint32>((kFixedDelta - spent) * 1000));
                }
            }
            runtime.set_draw(nullptr);
            if (audio.is_open()) {
                set_audio_backend(nullptr);
                audio.close();
            }
        }
    }
    SDL_Quit();
    return status;
}

}  // namespace engine
