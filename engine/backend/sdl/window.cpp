#include "engine/backend/sdl/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/backend/sdl/mixer_audio.h"
#include "engine/backend/sdl/window_fit.h"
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

// After a stall (a drag of the window, a slow machine) the game goes on from now instead of
// running the missed steps: at most this many steps catch up at once.
constexpr int kMaxCatchUpSteps = 6;

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlTarget> target;
    PixelRect area;  // the game's part of the drawing, in drawing pixels
    bool redraw = true;  // the window's pixels are lost or moved: draw the next frame whatever it is

    ~Window() {
        target.reset();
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

    // The game's screen is its area of the window; the rest shows the background.
    void update_screen() {
        int pw = 1, ph = 1;
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        area = game_area(pw, ph);
        float dpi = Screen::dpi();
        float ddpi = 0;
        if (SDL_GetDisplayDPI(std::max(0, SDL_GetWindowDisplayIndex(window)), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
            dpi = ddpi;
        Screen::set(area.w, area.h, dpi);
        target->set_area(area.x, area.y, area.w, area.h);
        redraw = true;
    }
};

// Where the window opens: the requested size, or with `fill` the largest of its shape, so that
// the window and its frame lie on the usable part of the display. The window manager tells the
// frame's size only some time after the window shows; until then the window is placed as if it
// had none, and placed again when the frame is known.
struct Placement {
    int width, height;
    bool fill;
    bool framed = false;  // placed knowing its frame, or given up waiting for one
    Uint64 until = 0;     // when to stop waiting

    PixelRect where(SDL_Window* window) const {
        const int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
            return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width), std::max(1, height)};
        Borders frame;
        if (window && SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
            frame = {};
        return first_window(width, height, fill, {usable.x, usable.y, usable.w, usable.h}, frame);
    }

    // Once the frame is known (or a second has gone by without one), the window moves into place.
    void follow_frame(SDL_Window* window) {
        if (framed) return;
        int top = 0, left = 0, bottom = 0, right = 0;
        const bool known = SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
                           (top | left | bottom | right) != 0;
        if (!known) {
            framed = SDL_GetTicks64() > until;
            return;
        }
        framed = true;
        const PixelRect r = where(window);
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(window, &x, &y);
        SDL_GetWindowSize(window, &w, &h);
        if (w != r.w || h != r.h) SDL_SetWindowSize(window, r.w, r.h);
        if (x != r.x || y != r.y) SDL_SetWindowPosition(window, r.x, r.y);
    }
};

// A software rasteriser behind OpenGL draws every frame whole and hands it to the window
// through a slow copy; SDL's own software renderer draws into the window's pixels, which it
// keeps, so that a frame costs only what changed.
bool software_gl() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string n = reinterpret_cast<const char*>(name);
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (n.find(soft) != std::string::npos) return true;
    return false;
}

// On Linux, without a device node of the kernel's graphics drivers OpenGL can only be a software
// rasteriser: not worth starting (it takes time, memory and a thread a core) to find that out.
bool no_gpu_device() {
#if defined(__linux__)
    if (std::getenv("LIBGL_ALWAYS_SOFTWARE")) return true;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return false;
    }
    return true;
#else
    return false;
#endif
}

// The GPU when there is one; SDL's software renderer otherwise. A renderer chosen with
// SDL_RENDER_DRIVER is taken as it is.
SDL_Renderer* make_renderer(SDL_Window* window) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return SDL_CreateRenderer(window, -1, 0);
    SDL_Renderer* r =
        no_gpu_device() ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_RendererInfo info{};
    if (r && SDL_GetRendererInfo(r, &info) == 0 && info.name && std::string(info.name).rfind("opengl", 0) == 0 &&
        software_gl()) {
        SDL_DestroyRenderer(r);
        r = nullptr;
    }
    if (!r) {
        // Straight into the window's pixels, not through OpenGL again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return r;
}

void handle(const SDL_Event& e, Window& w, bool& quit) {
    Input& in = input();
    switch (e.type) {
        case SDL_QUIT: quit = true; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: w.update_screen(); break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: w.redraw = true; break;
                default: break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: w.redraw = true; break;
        // Touch screens reach us as mouse events too (SDL's default), so the mouse drives touch 0.
        // A press outside the game's area touches nothing; a drag that leaves it follows its edge.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                if (auto p = to_game(w.area, w.to_pixels(e.button.x, e.button.y))) in.press(*p);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.state & SDL_BUTTON_LMASK) in.move(to_game_clamped(w.area, w.to_pixels(e.motion.x, e.motion.y)));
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

int run_window(int width, int height, int frames, bool fill_screen) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "quillmere: no window: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        Window w;
        Placement placement{width, height, fill_screen};
        const PixelRect at = placement.where(nullptr);
        w.window = SDL_CreateWindow("Quillmere", at.x, at.y, at.w, at.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (w.window) {
            placement.until = SDL_GetTicks64() + 1000;
            placement.follow_frame(w.window);
            w.renderer = make_renderer(w.window);
        }
        if (!w.window || !w.renderer) {
            std::fprintf(stderr, "quillmere: no window: %s\n", SDL_GetError());
            status = 1;
        } else {
            w.target = make_sdl_target(w.renderer);
            w.update_screen();
            SDL_StopTextInput();  // on only while an input field has the focus

            MixerAudio audio;
            if (audio.open()) set_audio_backend(&audio);
            else std::fprintf(stderr, "quillmere: no sound: %s\n", SDL_GetError());

            SceneDrawer drawer(*w.target);
            Runtime& runtime = Runtime::instance();
            // Of the steps due at once only the last draws, and only when the frame changed.
            bool may_draw = false, drawn = false;
            runtime.set_draw([&] {
                if (!may_draw) return;
                if (w.redraw) drawer.forget_last_frame();
                w.redraw = false;
                drawn = drawer.draw_if_changed();
            });
            install_ui_events();

            const Uint64 freq = SDL_GetPerformanceFrequency();
            const Uint64 step = std::max<Uint64>(1, static_cast<Uint64>(std::llround(static_cast<double>(freq) * kFixedDelta)));
            Uint64 next = SDL_GetPerformanceCounter();
            bool quit = false, typing = false, first = true;
            for (int n = 0; (frames < 0 || n < frames) && !quit;) {
                SDL_Event e;
                const Uint64 now = SDL_GetPerformanceCounter();
                if (now < next) {
                    // Nothing is due: sleep until an event comes or the next step is.
                    const double ms = static_cast<double>(next - now) * 1000.0 / static_cast<double>(freq);
                    if (SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(std::ceil(ms))))) handle(e, w, quit);
                    continue;
                }
                while (SDL_PollEvent(&e)) handle(e, w, quit);
                if (quit) break;
                placement.follow_frame(w.window);
                int due = static_cast<int>(std::min<Uint64>((now - next) / step + 1, kMaxCatchUpSteps));
                if (frames >= 0) due = std::min(due, frames - n);
                next = (now - next) / step + 1 > kMaxCatchUpSteps ? now + step : next + static_cast<Uint64>(due) * step;
                drawn = false;
                for (int i = 0; i < due && !Application::instance().quit_requested(); ++i, ++n) {
                    may_draw = i == due - 1;
                    runtime.step(kFixedDelta);
                }
                if (drawn) {
                    SDL_RenderPresent(w.renderer);
                    if (first) mark_first_frame();
                    first = false;
                }
                if (Application::instance().quit_requested()) quit = true;

                const bool want_typing = InputField::focused_field() != nullptr;
                if (want_typing != typing) {
                    typing = want_typing;
                    if (typing) SDL_StartTextInput();
                    else SDL_StopTextInput();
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
