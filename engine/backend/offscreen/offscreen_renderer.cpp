#include "engine/backend/offscreen/offscreen_renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/platform/screen.h"
#include "engine/render/scene_drawer.h"

namespace engine {

namespace {

class OffscreenRenderer : public Renderer {
public:
    ~OffscreenRenderer() override { release(); }

    void draw() override {
        if (!surface_ || surface_->w != Screen::width() || surface_->h != Screen::height()) {
            release();
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::width(), Screen::height(), 32, SDL_PIXELFORMAT_RGB888);
            if (!surface_) return;
            sdl_ = SDL_CreateSoftwareRenderer(surface_);
            if (!sdl_) return;
            drawer_ = std::make_unique<SceneDrawer>(sdl_);
        }
        if (!drawer_) return;
        drawer_->draw();
        SDL_RenderPresent(sdl_);
        drawn_ = true;
    }

    bool save_png(const std::string& path, std::string* error) override {
        if (!drawn_ || !surface_) {
            if (error) *error = "nothing drawn yet";
            return false;
        }
        if (IMG_SavePNG(surface_, path.c_str()) != 0) {
            if (error) *error = SDL_GetError();
            return false;
        }
        return true;
    }

private:
    void release() {
        drawer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
        sdl_ = nullptr;
        surface_ = nullptr;
        drawn_ = false;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SceneDrawer> drawer_;
    bool drawn_ = false;
};

}  // namespace

std::unique_ptr<Renderer> make_offscreen_renderer() { return std::make_unique<OffscreenRenderer>(); }

}  // namespace engine
