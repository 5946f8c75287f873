#pragma once
// The game's one contact with the studio's advertising plugin: it makes the plugin object,
// forwards the two advertisement requests, shows the consent dialog when the plugin asks for it,
// opens the terms and privacy pages, and stores the install date. One instance lives for the whole
// process, on a scene object that survives every load; a second copy removes itself.
#include <map>
#include <memory>
#include <string>

#include "core/scene_ref.h"
#include "engine/platform/android_bridge.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

class MivraManager : public engine::Component {
public:
    // The plugin's class.
    static constexpr const char* kPluginClass = "games.mivra.android.MivraManager";

    MivraManager();
    void on_create() override;
    void on_destroy() override;

    // Calls from the game.
    void ShowInterstitial();
    void ShowRewarded();
    // A board scene has started: a consent request waiting for it may show its dialog.
    void BoardLoaded();
    void VisitPrivacyPolicy();
    void VisitEula();
    // The dialog's accept button: closes the dialog and stores consent.
    void AcceptGDPRConsent();

    // The plugin's callback: shows the consent dialog unless consent is stored.
    void ShowGDPRConsent(const std::string& plugindata);

    // The consent language code of a device language ("EN" for every language without texts).
    static std::string ConsentLanguageCode(const std::string& deviceLanguage);

    bool firstOpenEver = false;  // this process stored the install date: the first run after installation
    static inline MivraManager* instance = nullptr;
    static inline std::string iOS_admob_app_id;  // a setting; not read on this platform
    // The dialog's five texts by consent language code.
    std::map<std::string, std::string> welcome, tocontinueplaying, accept, termsofservice, privacypolicy;
    std::string GDPR_language = "EN";
    engine::Template GDPRcanvasTemplate;  // scene: five labels, then three buttons (terms, privacy, accept)
    SceneRef<engine::Object> GDPRcanvas;  // the dialog last built; gone with the board scene it was built in
    bool scene_is_stable = false;         // a board scene has started in this process; never cleared
    std::shared_ptr<engine::AndroidObject> mivraManager;  // the plugin object; null when it could not be made

private:
    void SetInstallDate();
    void InitializeMivraPlugin();
    void SetGDPRLanguage();
    engine::Routine WaitAndShowGDPR();
    // A request is waiting for the board: later requests add nothing until it has shown its dialog.
    bool consentRequestWaiting_ = false;
};
