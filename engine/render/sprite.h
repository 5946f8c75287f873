#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

// A picture in memory: straight-alpha RGBA, 8 bits a channel, rows from the top.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAABBGGRR (R in the lowest byte)
    float pixels_per_unit = 100;        // world size = pixels / pixels_per_unit
    Vec2 pivot{0.5f, 0.5f};

    Vec2 world_size() const { return {width / pixels_per_unit, height / pixels_per_unit}; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

// Named pictures and sounds of the game, generated at start-up by assets/.
class SpriteLibrary {
public:
    void add(SpriteRef s) { sprites_[s->name] = std::move(s); }
    SpriteRef get(const std::string& name) const {
        auto it = sprites_.find(name);
        return it == sprites_.end() ? nullptr : it->second;
    }
    bool has(const std::string& name) const { return sprites_.count(name) != 0; }
    std::size_t size() const { return sprites_.size(); }
    void clear() { sprites_.clear(); }

private:
    std::map<std::string, SpriteRef> sprites_;
};

SpriteLibrary& sprites();

}  // namespace engine
