#include "core/mivra_manager.h"

#include <cstdio>
#include <vector>

#include "core/process_instance.h"
#include "core/store_keys.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/settings.h"
#include "engine/scene/object.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace {

struct ConsentTexts {
    const char* code;
    const char* welcome;
    const char* explanation;
    const char* terms;
    const char* privacy;
    const char* accept;
};

constexpr ConsentTexts kConsentTexts[] = {
    {"EN", "Welcome!",
     "To continue playing, you need to confirm that you agree to our Terms of Service and have read our Privacy Policy",
     "Terms of Service", "Privacy Policy", "Accept"},
    {"FR", "Bienvenue!",
     "Pour continuer à jouer, vous devez confirmer que vous acceptez nos Conditions d'utilisation et que vous avez lu "
     "notre Politique de confidentialité",
     "Conditions d'utilisation", "Politique de confidentialité", "Accepter"},
    {"DE", "Herzlich willkommen!",
     "Um weiterzuspielen, musst du bestätigen, dass du unseren Nutzungsbedingungen zustimmst und unsere "
     "Datenschutz-Bestimmungen gelesen hast",
     "Nutzungsbedingungen", "Datenschutz-Bestimmungen", "Akzeptieren"},
    {"ES", "¡Bienvenido!",
     "Para seguir jugando, debes confirmar que aceptas nuestros Términos de servicio y que has leído nuestra Política "
     "de privacidad",
     "Términos de servicio", "Política de privacidad", "Aceptar"},
    {"IT", "Benvenuto!",
     "Per continuare a giocare, devi confermare di accettare i nostri Termini di servizio e di aver letto la nostra "
     "Politica sulla riservatezza",
     "Termini di servizio", "Politica sulla riservatezza", "Accetta"},
    {"NL", "Welkom!",
     "Om verder te spelen, moet je bevestigen dat je akkoord gaat met onze Servicevoorwaarden en ons Privacybeleid "
     "hebt gelezen",
     "Servicevoorwaarden", "Privacybeleid", "Accepteren"},
    {"PT", "Bem vinda!",
     "Para continuar a jogar, você precisa confirmar que concorda com os nossos Termos de serviço e que leu a nossa "
     "Política de Privacidade",
     "Termos de serviço", "Política de Privacidade", "Aceitar"},
    {"PL", "Witamy!",
     "Aby grać dalej, musisz potwierdzić, że akceptujesz nasze Warunki usługi i zapoznałeś się z naszą Polityką "
     "prywatności",
     "Warunki usługi", "Polityka prywatności", "Akceptuj"},
    {"GR", "Καλώς ορίσατε!",
     "Για να συνεχίσετε να παίζετε, πρέπει να επιβεβαιώσετε ότι συμφωνείτε με τους Όρους χρήσης μας και ότι έχετε "
     "διαβάσει την Πολιτική Απορρήτου μας",
     "Όροι χρήσης", "Πολιτική Απορρήτου", "Αποδοχή"},
    {"HU", "Üdvözöljük!",
     "A játék folytatásához meg kell erősítenie, hogy elfogadja a Szolgáltatás feltételeit, és elolvasta az "
     "Adatvédelmi irányelveket",
     "Szolgáltatás feltételei", "Adatvédelmi irányelvek", "Elfogadás"},
    {"BG", "Добре дошли!",
     "За да продължите да играете, трябва да потвърдите, че приемате нашите Условия за ползване и сте прочели "
     "нашите Правила за поверителност",
     "Условия за ползване", "Правила за поверителност", "Приемане"},
    {"RO", "Bine ati venit!",
     "Pentru a continua să jucați, trebuie să confirmați că sunteți de acord cu Termenii serviciului și că ați citit "
     "Politica de confidentialitate",
     "Termenii serviciului", "Politica de confidentialitate", "Acceptați"},
    {"CZ", "Vítejte!",
     "Chcete-li pokračovat ve hře, musíte potvrdit, že souhlasíte s našimi Smluvními podmínkami a že jste si přečetli "
     "naše Zásady ochrany osobních údajů",
     "Smluvní podmínky", "Zásady ochrany osobních údajů", "Přijmout"},
    {"CR", "Dobrodošli!",
     "Da biste nastavili igrati, morate potvrditi da prihvaćate naše Uvjete pružanja usluge i da ste pročitali naša "
     "Pravila o privatnosti",
     "Uvjeti pružanja usluge", "Pravila o privatnosti", "Prihvati"},
};

// The platform's names of the device languages that have consent texts of their own.
constexpr std::pair<const char*, const char*> kConsentCodes[] = {
    {"French", "FR"},    {"German", "DE"},    {"Spanish", "ES"},   {"Italian", "IT"},    {"Dutch", "NL"},
    {"Portuguese", "PT"}, {"Polish", "PL"},   {"Greek", "GR"},     {"Hungarian", "HU"}, {"Bulgarian", "BG"},
    {"Romanian", "RO"},  {"Czech", "CZ"},     {"SerboCroatian", "CR"},
};

}  // namespace

MivraManager::MivraManager() {
    for (const ConsentTexts& t : kConsentTexts) {
        welcome[t.code] = t.welcome;
        tocontinueplaying[t.code] = t.explanation;
        termsofservice[t.code] = t.terms;
        privacypolicy[t.code] = t.privacy;
        accept[t.code] = t.accept;
    }
}

std::string MivraManager::ConsentLanguageCode(const std::string& deviceLanguage) {
    for (const auto& [name, code] : kConsentCodes)
        if (deviceLanguage == name) return code;
    return "EN";
}

void MivraManager::on_create() {
    if (!BecomeProcessInstance(instance, *this)) return;
    SetInstallDate();
    InitializeMivraPlugin();
    SetGDPRLanguage();
    iOS_admob_app_id = engine::settings().ios_admob_app_id;
    engine::plugin_messages().receive(this, object().name, "ShowGDPRConsent",
                                      [this](const std::string& data) { ShowGDPRConsent(data); });
}

void MivraManager::on_destroy() {
    engine::plugin_messages().forget(this);
    LeaveProcessInstance(instance, *this);
}

void MivraManager::SetInstallDate() {
    firstOpenEver = false;
    auto& p = engine::prefs();
    if (p.has(keys::kInstallDate)) return;
    const engine::DateTime d = engine::clock().now_utc();
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    p.set_string(keys::kInstallDate, text);
    firstOpenEver = true;
}

void MivraManager::InitializeMivraPlugin() { mivraManager = engine::android_bridge().create(kPluginClass); }

void MivraManager::SetGDPRLanguage() {
    GDPR_language = ConsentLanguageCode(engine::Application::instance().system_language());
}

void MivraManager::ShowInterstitial() {
    if (mivraManager) mivraManager->call("ShowInterstitial");
}

void MivraManager::ShowRewarded() {
    if (mivraManager) mivraManager->call("ShowRewarded");
}

void MivraManager::BoardLoaded() { scene_is_stable = true; }

void MivraManager::VisitPrivacyPolicy() {
    engine::Application::instance().open_url(engine::settings().website + "/privacy.php");
}

void MivraManager::VisitEula() { engine::Application::instance().open_url(engine::settings().website + "/eula.php"); }

void MivraManager::ShowGDPRConsent(const std::string&) {
    if (engine::prefs().has(keys::kGdprConsent)) return;
    // One dialog at a time: a second one would take the reference, leaving the first one's accept dead.
    if (consentRequestWaiting_ || GDPRcanvas) return;
    consentRequestWaiting_ = true;
    start_routine(WaitAndShowGDPR());
}

engine::Routine MivraManager::WaitAndShowGDPR() {
    while (!scene_is_stable) co_await engine::next_frame();
    consentRequestWaiting_ = false;
    if (!GDPRcanvasTemplate) co_return;
    engine::Object* dialog = engine::world().instantiate(GDPRcanvasTemplate, nullptr);
    GDPRcanvas = dialog;
    if (!dialog) co_return;

    std::vector<engine::Text*> labels;
    dialog->get_components_in_children(labels, true);
    const std::string* texts[] = {&welcome[GDPR_language], &tocontinueplaying[GDPR_language],
                                  &termsofservice[GDPR_language], &privacypolicy[GDPR_language],
                                  &accept[GDPR_language]};
    const bool builtInFont = GDPR_language == "GR" || GDPR_language == "BG" || GDPR_language == "RO";
    for (std::size_t i = 0; i < labels.size() && i < std::size(texts); ++i) {
        labels[i]->text = *texts[i];
        if (builtInFont) labels[i]->font = "Arial.ttf";
    }

    std::vector<engine::Button*> buttons;
    dialog->get_components_in_children(buttons, true);
    if (buttons.size() > 0) buttons[0]->add_listener([this] { VisitEula(); });
    if (buttons.size() > 1) buttons[1]->add_listener([this] { VisitPrivacyPolicy(); });
    if (buttons.size() > 2) buttons[2]->add_listener([this] { AcceptGDPRConsent(); });
}

void MivraManager::AcceptGDPRConsent() {
    if (engine::Object* dialog = GDPRcanvas.get()) engine::world().destroy(dialog);
    GDPRcanvas.reset();
    engine::prefs().set_int(keys::kGdprConsent, 1);
}
