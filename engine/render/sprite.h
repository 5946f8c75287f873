#pragma once
#include <array>
#include <cstdint>
#include <functional>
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
// A provider makes a picture the first time its name is asked for, so a run draws
// only the pictures it shows.
class SpriteLibrary {
public:
    using Provider = std::function<SpriteRef(const std::string& name)>;
    void add(SpriteRef s) { sprites_[s->name] = std::move(s); }
    void set_provider(Provider p) { provider_ = std::move(p); }
    SpriteRef get(const std::string& name) const {
        auto it = sprites_.find(name);
        if (it != sprites_.end()) return it->second;
        if (!provider_) return nullptr;
        SpriteRef made = provider_(name);
        if (made) sprites_[name] = made;
        return made;
    }
    bool has(const std::string& name) const { return get(name) != nullptr; }
    // Whether the picture is already made, without making it.
    bool made(const std::string& name) const { return sprites_.contains(name); }
    std::size_t size() const { return sprites_.size(); }
    void clear() { sprites_.clear(); }

private:
    mutable std::map<std::string, SpriteRef> sprites_;
    Provider provider_;
};

SpriteLibrary& sprites();

// N pictures known by name, each fetched from the library the first time it is read: a scene
// can hold every look it might show while only the ones it draws are made.
template <std::size_t N>
class SpriteTable {
public:
    using Namer = std::function<std::string(std::size_t index)>;
    SpriteTable() = default;
    explicit SpriteTable(Namer name) : name_(std::move(name)) {}
    // Null outside the table, as for a picture that does not exist.
    const SpriteRef& operator[](std::size_t i) const {
        static const SpriteRef none;
        if (i >= N) return none;
        if (!fetched_[i] && name_) {
            pictures_[i] = sprites().get(name_(i));
            fetched_[i] = true;
        }
        return pictures_[i];
    }
    static constexpr std::size_t size() { return N; }

private:
    Namer name_;
    mutable std::array<SpriteRef, N> pictures_{};
    mutable std::array<bool, N> fetched_{};
};

}  // namespace engine
