#pragma once
// A board for the tests of coins and what they buy, with a stand-in of the advertisement flow
// whose rewarded video a test makes ready or not.
#include <string>

#include "core/ad_manager.h"
#include "engine/storage/pref_store.h"
#include "tests/table/play_fixture.h"

class CoinsTest : public PlayTest {
protected:
    static engine::PrefStore& Prefs() { return engine::prefs(); }

    // A returning player's board, with the store prepared by `prepare` before the deal.
    void LoadPrepared(const std::function<void(engine::PrefStore&)>& prepare = {}) {
        Prefs().set_int(keys::kPlayerHasPlayedOnceVersion150, 166);
        if (prepare) prepare(Prefs());
        LoadBoard();
        SettleFlights();
    }
    // The advertisement flow of the board, a rewarded video ready or not.
    void VideoReady(bool ready) {
        if (!ads_) ads_ = engine::world().create("AdStandIn")->add_component<AdManager>();
        ads_->rewardedLoaded = ready;
        hub().adManagerScript = ads_;
    }

    static std::string TextOf(const engine::Text* t) { return t ? t->text : std::string(); }
    static bool Shown(const engine::Object* o) { return o && o->active_self(); }
    std::string DialogueText() const { return TextOf(hub_->dialoguePopUpText); }
    std::string DialogueTitle() const { return TextOf(hub_->dialoguePopUpTopText); }
    LanguageScript& Lg() { return *hub_->lgScript; }
    // How many times a clip has played so far.
    static int Played(const std::string& clip) {
        int n = 0;
        for (const auto& s : engine::recording_audio().log) n += s.clip == clip;
        return n;
    }

    AdManager* ads_ = nullptr;
};
