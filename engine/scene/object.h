#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class World;

// Position, scale and rotation relative to the parent object.
struct Transform {
    Vec3 local_position;
    Vec3 local_scale{1, 1, 1};
    float local_rotation = 0;  // degrees about the view axis

    Vec3 position() const;  // world
    void set_position(Vec3 world);
    Vec3 lossy_scale() const;
    float rotation() const;

private:
    friend class Object;
    Object* owner_ = nullptr;
};

// Placement of a UI object inside its parent's rectangle, in canvas units (y up).
struct RectTransform {
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchored_position;
    Vec2 size_delta{100, 100};
    Vec2 local_scale{1, 1};
    float local_rotation = 0;  // degrees

    // Rectangle in the parent's space, before this object's scale.
    Rect rect_in(const Rect& parent) const;
    // Rectangle on the canvas, scales of this object and its ancestors applied.
    Rect world_rect() const;
    Vec2 world_scale() const;
    float world_rotation() const;
    Vec2 size() const;  // the resolved width and height in its parent

private:
    friend class Object;
    Object* owner_ = nullptr;
};

class Object {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag;

    World& world() const { return world_; }
    Transform transform;
    RectTransform rect;
    bool has_rect = false;  // a UI object, placed by `rect`

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    void set_active(bool active);
    bool destroyed() const { return destroyed_; }
    // Expires when the object is freed; links that may outlive the object keep it (ComponentHandle).
    std::weak_ptr<const void> life() const;

    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    std::size_t child_count() const { return children_.size(); }
    std::size_t sibling_index() const;
    void set_sibling_index(std::size_t index);
    void set_as_last_sibling();
    void set_parent(Object* parent);
    Object* find_child(std::string_view name, bool include_inactive = true) const;  // descendants, depth first

    template <class T, class... Args>
    T* add_component(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* get_component() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const {
        if (auto* t = get_component<T>()) return t;
        for (auto& ch : children_) {
            if (!include_inactive && !ch->active_self()) continue;
            if (auto* t = ch->get_component_in_children<T>(include_inactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void get_components_in_children(std::vector<T*>& out, bool include_inactive = false) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_)
            if (include_inactive || ch->active_self()) ch->get_components_in_children(out, include_inactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Visits this object and its descendants, depth first, in child order.
    void visit(const std::function<void(Object&)>& fn);
    // The same, for the objects active in the hierarchy only: an inactive or destroyed object's
    // subtree is skipped whole.
    void visit_active(const std::function<void(Object&)>& fn);

private:
    friend class World;
    void attach(std::unique_ptr<Component> c);
    std::unique_ptr<Object> detach_child(Object* child);

    World& world_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    mutable std::shared_ptr<const void> life_;  // made on the first life() call
};

}  // namespace engine
