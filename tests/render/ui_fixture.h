#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/time.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

// A clean world on an 800 x 1600 screen (one pixel per canvas unit), UI events installed.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        engine::Screen::set(800, 1600);
        engine::install_ui_events();
    }
    void TearDown() override {
        reset();
        engine::Screen::set(1080, 1920);
    }
    static void reset() {
        engine::reset_ui_events();
        engine::world().clear();
        engine::Runtime::instance().clear_hooks();
        engine::input().reset();
        engine::Time::reset();
    }
    static void frames(int n = 1) { engine::Runtime::instance().run(n, engine::kFixedDelta); }

    static engine::Object* canvas(int sort_order = 0) {
        engine::Object* c = engine::world().create_ui("Canvas", nullptr);
        c->add_component<engine::Canvas>()->sort_order = sort_order;
        return c;
    }
    // A rect by its centre and size in canvas units (y up), anchored at the parent's bottom-left corner.
    static engine::Object* box(engine::Object* parent, const std::string& name, engine::Vec2 centre,
                               engine::Vec2 size) {
        engine::Object* o = engine::world().create_ui(name, parent);
        o->rect.anchor_min = o->rect.anchor_max = {0, 0};
        o->rect.anchored_position = centre;
        o->rect.size_delta = size;
        return o;
    }
    static engine::Image* panel(engine::Object* parent, const std::string& name, engine::Vec2 centre,
                                engine::Vec2 size) {
        return box(parent, name, centre, size)->add_component<engine::Image>();
    }
    // Screen pixels of a canvas point (top-left origin).
    static engine::Vec2 px(engine::Vec2 canvas_point) { return {canvas_point.x, 1600 - canvas_point.y}; }
    static void tap(engine::Vec2 canvas_point) {
        engine::input().press(px(canvas_point));
        frames();
        engine::input().release();
        frames();
    }
};
