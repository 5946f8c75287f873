/*
 * Implements the object tree: placement worked out on demand from parent links, moves between
 * parents and root lists, and the activity state that gates components and routines. Nothing about
 * placement is cached, so queries climb the ancestors; the Transform chain ends at a parent with
 * has_rect, the RectTransform chain at one without it. An object is owned by its parent's child
 * list or by one of the world's two root lists, picked by persistent_. New components and
 * reactivated subtrees are handed to World, which runs their creation steps.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/scene/world.h"

namespace engine {

// ---- Transform ----

Vec3 Transform::position() const {
    const Object* p = owner_ ? owner_->parent() : nullptr;
    if (!p || p->has_rect) return local_position;
    const Vec3 pp = p->transform.position();
    const Vec3 ps = p->transform.lossy_scale();
    // The parent's scale stretches the offset: a parent at x 10 with scale 2 puts a child with
    // local x 3 at 16.
    return {pp.x + local_position.x * ps.x, pp.y + local_position.y * ps.y, pp.z + local_position.z * ps.z};
}

void Transform::set_position(Vec3 world) {
    const Object* p = owner_ ? owner_->parent() : nullptr;
    if (!p || p->has_rect) {
        local_position = world;
        return;
    }
    const Vec3 pp = p->transform.position();
    const Vec3 ps = p->transform.lossy_scale();
    // An axis the parent scales to zero has no inverse; the local coordinate becomes 0 there
    // instead of infinity.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    local_position = {div(world.x - pp.x, ps.x), div(world.y - pp.y, ps.y), div(world.z - pp.z, ps.z)};
}

Vec3 Transform::lossy_scale() const {
    const Object* p = owner_ ? owner_->parent() : nullptr;
    if (!p || p->has_rect) return local_scale;
    const Vec3 ps = p->transform.lossy_scale();
    return {local_scale.x * ps.x, local_scale.y * ps.y, local_scale.z * ps.z};
}

float Transform::rotation() const {
    const Object* p = owner_ ? owner_->parent() : nullptr;
    if (!p || p->has_rect) return local_rotation;
    return p->transform.rotation() + local_rotation;
}

// ---- RectTransform ----

Rect RectTransform::rect_in(const Rect& parent) const {
    // With equal anchors size_delta is the whole size; with spread anchors it is added to the
    // span. In a parent 200 wide, anchors 0 and 1 with size_delta -20 give a width of 180, and a
    // centred pivot puts the left edge at 100 - 90 = 10.
    const float ax0 = parent.x + anchor_min.x * parent.w, ay0 = parent.y + anchor_min.y * parent.h;
    const float ax1 = parent.x + anchor_max.x * parent.w, ay1 = parent.y + anchor_max.y * parent.h;
    const float w = (ax1 - ax0) + size_delta.x, h = (ay1 - ay0) + size_delta.y;
    // The pivot sits at the anchors' reference point plus the anchored position.
    const float px = lerp(ax0, ax1, pivot.x) + anchored_position.x;
    const float py = lerp(ay0, ay1, pivot.y) + anchored_position.y;
    return {px - pivot.x * w, py - pivot.y * h, w, h};
}

namespace {

// Own space to canvas: canvas = pivot + R(rotation) * (scale * (local - local_pivot)). A parent's
// rotation turns where its children lie as well as how they are drawn; with a non-uniform
// parent scale under a turned child the shear is dropped.
struct Mapping {
    Vec2 pivot;        // the pivot's place on the canvas
    Vec2 local_pivot;  // the pivot in its own space
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, counter-clockwise
    Rect local;          // the rect in its own space

    Vec2 apply(Vec2 u) const {
        const float dx = (u.x - local_pivot.x) * scale.x, dy = (u.y - local_pivot.y) * scale.y;
        if (rotation == 0) return {pivot.x + dx, pivot.y + dy};
        const float a = rotation * 3.14159265358979f / 180.0f, c = std::cos(a), s = std::sin(a);
        // Scale has been applied before the turn; at 90 degrees an offset of (10, 0) becomes (0,
        // 10), since y points up.
        return {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
    }
};

// Recurses up to the topmost rect object, whose parent space is the whole canvas at scale 1 and
// rotation 0, then composes the mappings on the way back down.
Mapping mapping_of(const Object* o) {
    const Object* p = o->parent();
    Mapping parent;
    if (p && p->has_rect) {
        parent = mapping_of(p);
    } else {
        parent.local = {0, 0, Screen::canvas_width, Screen::canvas_height()};
    }
    const RectTransform& rt = o->rect;
    Mapping m;
    // Resolved against the parent's unscaled rect. Ancestor scale enters only through apply() and
    // the scale product below, so it is not counted twice.
    m.local = rt.rect_in(parent.local);
    m.local_pivot = {m.local.x + rt.pivot.x * m.local.w, m.local.y + rt.pivot.y * m.local.h};
    m.pivot = parent.apply(m.local_pivot);
    m.scale = {parent.scale.x * rt.local_scale.x, parent.scale.y * rt.local_scale.y};
    m.rotation = parent.rotation + rt.local_rotation;
    return m;
}

}  // namespace

Rect RectTransform::world_rect() const {
    if (!owner_) return {};
    // Unturned, placed so that its pivot lies where the mapping puts it; it is drawn turned
    // by world_rotation() about that pivot.
    const Mapping m = mapping_of(owner_);
    // The distance from pivot to edge is scaled about the fixed pivot: a rect from 50 to 150 with
    // its pivot at 100 and scale 2 starts at 100 - 50 * 2 = 0 and is 200 wide.
    return {m.pivot.x - (m.local_pivot.x - m.local.x) * m.scale.x, m.pivot.y - (m.local_pivot.y - m.local.y) * m.scale.y,
            m.local.w * m.scale.x, m.local.h * m.scale.y};
}

Vec2 RectTransform::world_scale() const {
    if (!owner_) return local_scale;
    return mapping_of(owner_).scale;
}

float RectTransform::world_rotation() const {
    float r = local_rotation;
    // Stops at the first parent without a rect, as mapping_of does, so the angle matches the one
    // used for placement.
    for (const Object* p = owner_ ? owner_->parent() : nullptr; p && p->has_rect; p = p->parent())
        r += p->rect.local_rotation;
    return r;
}

Vec2 RectTransform::size() const {
    if (!owner_) return size_delta;
    const Mapping m = mapping_of(owner_);
    return {m.local.w, m.local.h};
}

// ---- Object ----

Object::Object(World& world, std::string n) : name(std::move(n)), world_(world) {
    // The transforms reach the parent through these back pointers. They stay valid because an
    // Object cannot be copied and tree moves pass only its unique_ptr around.
    transform.owner_ = this;
    rect.owner_ = this;
}

Object::~Object() = default;

std::weak_ptr<const void> Object::life() const {
    // The value is irrelevant; the object holds the owning pointer, so weak copies expire when the
    // object is freed.
    if (!life_) life_ = std::make_shared<char>(0);
    return life_;
}

bool Object::active_in_hierarchy() const {
    // One inactive or destroyed ancestor is enough to make the whole branch inactive.
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_ || o->destroyed_) return false;
    return true;
}

void Object::set_active(bool active) {
    if (active_ == active) return;
    // The effective state is compared before and after, because under an inactive ancestor
    // flipping the own flag changes nothing that components can notice. Routines stopped here are
    // not restarted by a later activation.
    const bool was = active_in_hierarchy();
    active_ = active;
    const bool now = active_in_hierarchy();
    if (was && !now) {
        // Deactivation ends the routines of the whole subtree.
        visit([](Object& o) {
            for (auto& c : o.components_) scheduler().stop_owner(c.get());
        });
    } else if (!was && now) {
        world_.object_activated(this);
    }
}

std::size_t Object::sibling_index() const {
    if (!parent_) {
        const auto& list = persistent_ ? world_.kept_ : world_.roots_;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == this) return i;
        return 0;
    }
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return i;
    return 0;
}

void Object::set_sibling_index(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : (persistent_ ? world_.kept_ : world_.roots_);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    auto self = std::move(*it);
    list.erase(it);
    // The index counts places after the removal: moving a to 2 in {a, b, c} gives {b, c, a}.
    // Larger values are cut to the end, which set_as_last_sibling relies on.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Object::set_as_last_sibling() { set_sibling_index(static_cast<std::size_t>(-1)); }

// Hands ownership to the caller, who must store it or the child is freed; null when the object is
// not a direct child.
std::unique_ptr<Object> Object::detach_child(Object* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Object::set_parent(Object* new_parent) {
    if (new_parent == parent_) return;
    // The walk starts at the new parent itself, so making an object its own parent is refused too.
    for (Object* p = new_parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Holds the only owning pointer between the two lists, keeping this object alive while it
    // belongs to neither.
    std::unique_ptr<Object> self;
    if (parent_) {
        self = parent_->detach_child(this);
    } else {
        auto& list = persistent_ ? world_.kept_ : world_.roots_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
        if (it == list.end()) return;
        self = std::move(*it);
        list.erase(it);
    }
    if (new_parent) {
        parent_ = new_parent;
        const bool kept = new_parent->persistent_;
        visit([kept](Object& o) { o.persistent_ = kept; });  // the whole subtree lives where its root does
        new_parent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        (persistent_ ? world_.kept_ : world_.roots_).push_back(std::move(self));
    }
}

Object* Object::find_child(std::string_view n, bool include_inactive) const {
    for (auto& c : children_) {
        // An inactive child hides its whole subtree here. The search goes deep first, so a match
        // under the first child wins over a direct second child.
        if (!include_inactive && !c->active_self()) continue;
        if (c->name == n && !c->destroyed_) return c.get();
        if (Object* f = c->find_child(n, include_inactive)) return f;
    }
    return nullptr;
}

void Object::attach(std::unique_ptr<Component> c) {
    // Must be set before component_added, which reads the object and may run the creation step at
    // once.
    c->object_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    world_.component_added(raw);
}

void Object::visit(const std::function<void(Object&)>& fn) {
    fn(*this);
    // Indexed because the callback may append children; growth would invalidate iterators, and the
    // new children are visited as well.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->visit(fn);
}

void Object::visit_active(const std::function<void(Object&)>& fn) {
    // Tests only the object's own flags, so ancestors of the starting object are not considered.
    if (!active_ || destroyed_) return;
    fn(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->visit_active(fn);
}

// ---- Component ----

Transform& Component::transform() const { return object_->transform; }

bool Component::is_active_and_enabled() const { return enabled && object_ && object_->active_in_hierarchy(); }

RoutineHandle Component::start_routine(Routine routine) {
    if (!object_ || !object_->active_in_hierarchy()) return {};  // an inactive object runs no routine
    return RoutineHandle(scheduler().start(this, std::move(routine)));
}

void Component::stop_all_routines() { scheduler().stop_owner(this); }

}  // namespace engine
