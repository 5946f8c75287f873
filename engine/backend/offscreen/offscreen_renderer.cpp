#include "engine/backend/offscreen/offscreen_renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/platform/screen.h"
#include "engine/render/draw_target.h"
#include "engine/render/scene_drawer.h"

namespace engine {

namespace {

class OffscreenRenderer : public Renderer {
public:
    void draw() override {
        if (!target_ || target_->width() != Screen::width() || target_->height() != Screen::height()) {
            drawer_.reset();
            target_ = std::make_unique<MemoryTarget>(Screen::width(), Screen::height());
            drawer_ = std::make_unique<SceneDrawer>(*target_);
        }
        drawer_->draw();
        drawn_ = true;
    }

    bool save_png(const std::string& path, std::string* error) override {
        if (!drawn_) {
            if (error) *error = "nothing drawn yet";
            return false;
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(target_->pixels()),
                                                            target_->width(), target_->height(), 32,
                                                            target_->width() * 4, SDL_PIXELFORMAT_RGB888);
        if (!s) {
            if (error) *error = SDL_GetError();
            return false;
        }
        const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
        if (!ok && error) *error = SDL_GetError();
        SDL_FreeSurface(s);
        return ok;
    }

private:
    std::unique_ptr<MemoryTarget> target_;
    std::unique_ptr<SceneDrawer> drawer_;
    bool drawn_ = false;
};

}  // namespace

std::unique_ptr<Renderer> make_offscreen_renderer() { return std::make_unique<OffscreenRenderer>(); }

}  // namespace engine
