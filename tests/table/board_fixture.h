#pragma once
// The real board scene, headless: a fresh in-memory store, a fixed seed, a fixed clock,
// fixed frame deltas and a phone screen unless a test says otherwise. Prepare the store,
// the clock or the screen first, then LoadBoard(); it builds the scene and runs its first
// frame, in which the start-up deals. The board reads as the klondike model's position too.
#include <gtest/gtest.h>

#include "core/store_keys.h"
#include "engine/ui/event_system.h"

#include <array>
#include <cmath>
#include <vector>
#include <memory>
#include <string>

#include "core/core_board.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/platform/time.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "localization/language_script.h"
#include "scenes/scenes.h"
#include "table/board_position.h"
#include "table/card_manager_script.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"
#include "table/pile_manager_script.h"
#include "tests/table/board_hand.h"

class BoardTest : public ::testing::Test {
protected:
    static constexpr std::uint64_t kSeed = 20240101;

    void SetUp() override {
        Reset();
        engine::set_prefs(engine::PrefStore::open(":memory:"));
        auto clock = std::make_unique<engine::FixedClock>();
        clock_ = clock.get();
        engine::set_clock(std::move(clock));
        engine::random().seed(kSeed);
        engine::Screen::set(1080, 1920);
        CoreStaticData::ResetForTests();
        engine::recording_audio().clear();
        engine::Application::instance().set_headless(true);
        // Whatever the machine's locale: a fresh store chooses English.
        engine::Application::instance().set_language_override("English");
        game::register_scenes(engine::world());
    }
    void TearDown() override {
        Reset();
        engine::set_clock(nullptr);
        engine::set_prefs(nullptr);
        CoreStaticData::ResetForTests();
        engine::Application::instance().set_language_override("");
    }

    static void Reset() {
        engine::world().clear();
        engine::Runtime::instance().clear_hooks();
        engine::install_ui_events();  // so taps reach the board's buttons, as in the game
        engine::input().reset();
        engine::Time::reset();
    }

    // Pins the local and universal date.
    void SetDate(int year, int month, int day) {
        clock_->set({year, month, day, 12, 0, 0}, {year, month, day, 12, 0, 0});
    }

    // Builds the scene; `before_deal` may change the hub's scene values before the start-up runs.
    void LoadBoard(const std::function<void(GameManagerScript&)>& before_deal = {}) {
        engine::world().load_scene_now("board");
        hub_ = engine::world().find("GameManager")->get_component<GameManagerScript>();
        if (before_deal) before_deal(*hub_);
        Frames(1);
    }
    // A fresh load of the board, as every new game does.
    void ReloadBoard(const std::function<void(GameManagerScript&)>& before_deal = {}) {
        Reset();
        LoadBoard(before_deal);
    }

    GameManagerScript& hub() { return *hub_; }
    CardManagerScript& card(int ref) { return *hub_->cardRefScripts[ref]; }

    static void Frames(int n = 1) { engine::Runtime::instance().run(n, engine::kFixedDelta); }
    static void AdvanceSeconds(double s) { Frames(static_cast<int>(s / engine::kFixedDelta + 0.5)); }
    // Lets every flight land (the deal flies 28 cards of 0.1 s in turn).
    void SettleFlights() { finger_.SettleFlights(*hub_); }
    // A player who has played before, on a dealt board whose flights have landed.
    void LoadSettledBoardForReturningPlayer() {
        engine::prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 1);
        LoadBoard();
        SettleFlights();
    }

    // Screen pixel of a world point, through the board's camera.
    static engine::Vec2 ScreenOf(engine::Vec3 world) { return play::ScreenOf(world); }
    engine::Vec2 CardPixel(int ref) { return play::CardPixel(*hub_, ref); }
    // Screen pixel of the centre of a UI object.
    static engine::Vec2 UiPixel(const engine::Object* o) { return play::UiPixel(o); }
    // Moves a card, keeping its depth, so that it lies under a screen pixel.
    void PutCardUnder(int ref, engine::Vec2 pixel) {
        const engine::Vec2 w = engine::Camera::main()->screen_to_world(pixel);
        const engine::Vec3 p = hub_->cardRef[ref]->transform.position();
        hub_->cardRef[ref]->transform.set_position({w.x, w.y, p.z});
    }

    // Screen pixel of a UI object's centre.
    static engine::Vec2 PixelOf(const engine::Object* o) {
        const engine::Rect r = o->rect.world_rect();
        const float scale = static_cast<float>(engine::Screen::width()) / engine::Screen::canvas_width;
        return {(r.x + r.w / 2) * scale, static_cast<float>(engine::Screen::height()) - (r.y + r.h / 2) * scale};
    }

    void Tap(engine::Vec2 pixel) { finger_.Tap(pixel); }
    void TapCard(int ref) { Tap(CardPixel(ref)); }
    void TapPile() { finger_.TapPile(*hub_); }
    // Presses on the card, moves to the pixel in `steps` frames, and lifts (or cancels).
    void DragCard(int ref, engine::Vec2 to, int steps = 5, bool cancel = false) {
        const engine::Vec2 from = CardPixel(ref);
        engine::input().press(from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine::input().move(engine::lerp(from, to, static_cast<float>(i) / steps));
            Frames(1);
        }
        if (cancel) engine::input().cancel();
        else engine::input().release();
        Frames(1);
    }
    static void PressBack() {
        engine::input().press_back();
        Frames(1);
    }

    // Refs of the cards not drawn at their places (the layout's place of their grid cell).
    std::vector<int> CardsAwayFromTheirPlaces() {
        std::vector<int> away;
        for (int ref = 0; ref < 52; ++ref) {
            const engine::Vec3 at = hub_->cardRef[ref]->transform.position(), place = hub_->PlaceOfCard(ref);
            if (std::abs(at.x - place.x) > 1e-3f || std::abs(at.y - place.y) > 1e-3f || std::abs(at.z - place.z) > 1e-3f)
                away.push_back(ref);
        }
        return away;
    }

    // The board as the model sees it, and its text ("T0: 4c | Ac\nF1: 2d\nP: ...").
    klondike::Position BoardModel() { return play::BoardModel(*hub_); }
    std::string BoardText() { return klondike::to_text(BoardModel()); }

    std::string TimeText() const { return hub_->timeTextUI ? hub_->timeTextUI->text : std::string(); }
    bool Paused() const { return hub_->coreBoardScript && hub_->coreBoardScript->gamePaused; }

    engine::FixedClock* clock_ = nullptr;
    GameManagerScript* hub_ = nullptr;
    play::Finger finger_;
};
