#pragma once
// Whole processes of the game on one store: each StartProcess() clears the world (the kept
// services too, as a new process would), loads the splash with a scripted plugin bridge and runs
// until the board has started. The test sends the plugin's messages and reads its calls.
#include <memory>
#include <string>

#include "core/ad_manager.h"
#include "core/mivra_manager.h"
#include "engine/platform/android_bridge.h"
#include "tests/table/board_fixture.h"

class ServicesTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        engine::plugin_messages().reset();
        NewBridge();
    }
    void TearDown() override {
        Reset();
        engine::set_android_bridge(nullptr);
        engine::plugin_messages().reset();
        engine::Application::instance().set_language_override("");
        BoardTest::TearDown();
    }

    void NewBridge() {
        auto b = std::make_unique<engine::ScriptedAndroidBridge>();
        bridge_ = b.get();
        engine::set_android_bridge(std::move(b));
    }

    // A new process: the splash, its services, and the frames up to the board's first one. The
    // plugin is the scripted one unless another bridge is given.
    void StartProcess(bool untilBoard = true, std::unique_ptr<engine::AndroidBridge> other = nullptr) {
        Reset();
        engine::plugin_messages().reset();
        CoreStaticData::ResetForTests();
        if (other) {
            bridge_ = nullptr;
            engine::set_android_bridge(std::move(other));
        } else {
            NewBridge();
        }
        engine::world().load_scene_now("splash");
        if (untilBoard) RunUntilBoard();
    }
    void RunUntilBoard() {
        for (int i = 0; i < 120 && engine::world().scene_name() != "board"; ++i) Frames(1);
        Frames(1);  // the board's start steps
        engine::Object* manager = engine::world().find("GameManager");
        hub_ = manager ? manager->get_component<GameManagerScript>() : nullptr;
    }

    // A new game in the same process: the board loads again, the services stay.
    void ReloadBoardKeepingServices() {
        engine::world().load_scene_now("board");
        RunUntilBoard();
    }

    static void Send(const std::string& object, const std::string& method) {
        engine::plugin_messages().send(object, method, "");
        Frames(1);
    }
    static void SendAds(const std::string& method) { Send("AdManager", method); }

    static AdManager& ads() { return *AdManager::instance; }
    static MivraManager& mivra() { return *MivraManager::instance; }

    engine::ScriptedAndroidBridge* bridge_ = nullptr;
};
