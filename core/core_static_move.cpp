#include "core/core_static_move.h"

#include <algorithm>
#include <cstdint>

#include "engine/platform/time.h"
#include "engine/ui/image.h"

namespace {

// Which fade of an object is the latest: an older fade gives way to a newer one, so a
// fade-out that started first never hides an object that a later fade-in shows. It also
// keeps whether the image takes touches when shown: a fading-out backdrop takes none, so
// the buttons under it answer at once.
class FadeToken : public engine::Component {
public:
    std::uint64_t latest = 0;
    bool catchesTouches = false;
    static FadeToken& on(engine::Object& o, const engine::Image& img) {
        if (auto* t = o.get_component<FadeToken>()) return *t;
        auto* t = o.add_component<FadeToken>();
        t->catchesTouches = img.raycast_target;
        return *t;
    }
};

}  // namespace

engine::Routine CoreStaticMove::ChangeObjectOpacity(engine::Object* target, bool appear, float a, float s) {
    if (!target) co_return;
    auto* img = target->get_component<engine::Image>();
    if (!img) co_return;
    FadeToken& token = FadeToken::on(*target, *img);
    const std::uint64_t mine = ++token.latest;
    img->raycast_target = appear && token.catchesTouches;
    engine::Color c = img->color;
    float alpha = c.a;
    float p = 0;
    if (appear) {
        alpha = 0;
        c.a = 0;
        img->color = c;
        target->set_active(true);
    }
    for (;;) {
        if (token.latest != mine) co_return;  // a newer fade owns the object now
        if (p >= 1) {
            if (!appear) {
                target->set_active(false);
                img->raycast_target = token.catchesTouches;  // as it was, for whoever shows it next
            }
            co_return;
        }
        p += static_cast<float>(engine::Time::delta()) / s;
        alpha = alpha + (a - alpha) * std::min(p, 1.0f);
        c.a = alpha;
        img->color = c;
        co_await engine::end_of_frame();
    }
}

engine::Routine CoreStaticMove::MoveObjectFromAToB(engine::Object* target, engine::Vec2 targetPos,
                                                   engine::AnimationCurveFn ac, float s) {
    if (!target) co_return;
    engine::RectTransform& r = target->rect;
    const engine::Vec2 start = r.anchored_position;
    const engine::Vec2 path = targetPos - start;
    float t = 0;
    while (t <= s) {
        r.anchored_position = start + path * engine::evaluate(ac, t / s);
        t += static_cast<float>(engine::Time::delta());
        co_await engine::end_of_frame();
    }
    r.anchored_position = targetPos;
}

engine::Routine CoreStaticMove::ChangeObjectScale(engine::Object* target, float target_scale,
                                                  engine::AnimationCurveFn ac, float s) {
    if (!target) co_return;
    engine::RectTransform& r = target->rect;
    const float start = r.local_scale.x;
    const float path = target_scale - start;
    float t = 0;
    while (t <= s) {
        const float v = start + path * engine::evaluate(ac, t / s);
        r.local_scale = {v, v};
        t += static_cast<float>(engine::Time::delta());
        co_await engine::end_of_frame();
    }
    r.local_scale = {target_scale, target_scale};
}
