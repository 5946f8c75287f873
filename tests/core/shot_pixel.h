#pragma once
// Draws the frame offscreen, saves it under `name` in the test's temporary folder (to look at) and
// reads back the colour at a canvas point.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/screen.h"
#include "engine/render/renderer.h"

inline SDL_Color ShotPixel(engine::Renderer& renderer, const std::string& name, engine::Vec2 canvasPoint) {
    renderer.draw();
    const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    std::string error;
    EXPECT_TRUE(renderer.save_png(path, &error)) << error;
    SDL_Surface* raw = IMG_Load(path.c_str());
    EXPECT_NE(raw, nullptr);
    if (!raw) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    const float scale = static_cast<float>(s->w) / engine::Screen::canvas_width;
    const int x = static_cast<int>(canvasPoint.x * scale);
    const int y = s->h - 1 - static_cast<int>(canvasPoint.y * scale);
    const auto* px = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    SDL_Color c{px[0], px[1], px[2], px[3]};
    SDL_FreeSurface(s);
    return c;
}
