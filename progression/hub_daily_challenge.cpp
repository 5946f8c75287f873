// The daily challenge: its forced options, the month's won days and chests in "daysWonDCJson",
// and the calendar screen with its counts, chests and progress bar.
#include <string>
#include <string_view>

#include "core/core_pause_menu.h"
#include "core/store_keys.h"
#include "engine/platform/clock.h"
#include "engine/platform/json.h"
#include "engine/storage/pref_store.h"
#include "localization/language_script.h"
#include "progression/records_values.h"
#include "table/core_static_data.h"
#include "table/game_manager_script.h"

namespace {

constexpr const char* kWonMember = "wonOrNot";
constexpr const char* kChestsMember = "chestOpenedOrNot";
// The month and year the flags belong to, appended after the two flag arrays.
constexpr const char* kMonthMember = "monthAndYear";
constexpr int kDailyChallengeTitleLabel = 63;
constexpr int kChestDays[2] = {10, 20};  // chests 0 and 1; chest 2 wants every day of the month
// A day's number: dark on the picture of a past day or today, faint on a day to come.
const engine::Color kDayOnPicture = engine::Color::rgb(40, 30, 10);
const engine::Color kDayToCome = engine::Color::rgb(250, 246, 232, 110);

// Only a stored true counts: anything else, or nothing, is a day not won.
bool StoredFlag(const engine::Json& array, std::size_t i) {
    const engine::Json& v = engine::element(array, i);
    return v.is_boolean() && v.get<bool>();
}

void SetText(engine::Text* t, std::string value) {
    if (t) t->text = std::move(value);
}

// The options a challenge is dealt with: winnable deals, one card drawn.
void ForceDailyChallengeOptions(CorePauseMenu* menu) {
    if (!menu) return;
    if (!CoreStaticData::gameWinable) menu->ToggleGameWinable();
    if (CoreStaticData::ThreeCardsWithdrawn) menu->ToggleCardsWithdrawn();
}

}  // namespace

void GameManagerScript::ClickOnPlayDC() {
    ForceDailyChallengeOptions(corePauseMenuScript);
    engine::prefs().set_int(keys::kDailyChallengeGame, 1);
    playerClickedOnTheDailyChallengePlayButton = true;
    ClickOnTryAgainButton(false);
}

void GameManagerScript::SetOptionsIfItIsADC() {
    if (!engine::prefs().has(keys::kDailyChallengeGame)) {
        if (textDCBoard) textDCBoard->set_active(false);
        return;
    }
    ForceDailyChallengeOptions(corePauseMenuScript);
}

void GameManagerScript::CreateDaysWonDC() {
    daysWonDC.fill(false);
    chestOpenedDC.fill(false);
    if (engine::prefs().has(keys::kDaysWonDCJson)) GetBackSavedDaysWonDC();
    GetDateInfos();  // flags of another month give way to the current one
    if (!engine::prefs().has(keys::kDaysWonDCJson)) SaveDaysWonDC();
}

void GameManagerScript::SaveDaysWonDC() {
    engine::Json doc = engine::Json::object();
    doc[kWonMember] = engine::Json::array();
    for (bool won : daysWonDC) doc[kWonMember].push_back(won);
    doc[kChestsMember] = engine::Json::array();
    for (bool opened : chestOpenedDC) doc[kChestsMember].push_back(opened);
    doc[kMonthMember] = {dailyChallengeState.documentMonth, dailyChallengeState.documentYear};
    engine::prefs().set_string(keys::kDaysWonDCJson, engine::dump_json(doc));
}

void GameManagerScript::GetBackSavedDaysWonDC() {
    const engine::Json doc = engine::parse_json(engine::prefs().get_string(keys::kDaysWonDCJson));
    const engine::Json& won = engine::member(doc, kWonMember);
    for (std::size_t i = 0; i < daysWonDC.size(); ++i) daysWonDC[i] = StoredFlag(won, i);
    const engine::Json& chests = engine::member(doc, kChestsMember);
    for (std::size_t i = 0; i < chestOpenedDC.size(); ++i) chestOpenedDC[i] = StoredFlag(chests, i);
    // A document without its month (written before months were kept) counts as another month's.
    const engine::Json& month = engine::member(doc, kMonthMember);
    dailyChallengeState.documentMonth = engine::to_int(engine::element(month, 0), 0);
    dailyChallengeState.documentYear = engine::to_int(engine::element(month, 1), 0);
}

void GameManagerScript::GetDateInfos() {
    const engine::DateTime today = engine::clock().now_local();
    dayDC = today.day;
    monthDC = today.month;
    yearDC = today.year;
    daycountinthismonthDC = engine::days_in_month(yearDC, monthDC);
    nameFirstDayOfTheMonthDC = engine::weekday_name(yearDC, monthDC, 1);
    // Won days and chests belong to their month: a new month starts with none.
    if (dailyChallengeState.documentMonth != monthDC || dailyChallengeState.documentYear != yearDC) {
        daysWonDC.fill(false);
        chestOpenedDC.fill(false);
        dailyChallengeState.documentMonth = monthDC;
        dailyChallengeState.documentYear = yearDC;
    }
}

void GameManagerScript::GetDCOffset() {
    static constexpr std::string_view kWeekFromMonday[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                           "Friday", "Saturday", "Sunday"};
    offsetDC = 0;
    for (int i = 0; i < 7; ++i)
        if (nameFirstDayOfTheMonthDC == kWeekFromMonday[i]) offsetDC = i;
}

void GameManagerScript::ClickOnDailyChallengeButton() {
    BuildDailyChallengeScreen();
    PlaySound(openSound, basicSoundVolume);
    start_routine(ShowPopUp(DailyChallengePopUp, DailyChallengeBg, true, true, false, false));
}

void GameManagerScript::BuildDailyChallengeScreen() {
    GetDateInfos();
    UpdateTitleTimeText();
    InstantiateDateBlock();
    UpdateChestText();
    UpdateChestProgressionBar();
}

void GameManagerScript::UpdateTitleTimeText() {
    if (lgScript) SetText(timeTitleDC, std::string(lgScript->translation[kDailyChallengeTitleLabel]));
}

void GameManagerScript::InstantiateDateBlock() {
    for (DateButtonDC& b : dateButtonDC)
        if (b.cell) b.cell->set_active(false);
    GetDCOffset();
    for (int d = 1; d <= daycountinthismonthDC; ++d) {
        const std::size_t i = static_cast<std::size_t>(offsetDC + d - 1);
        if (i >= dateButtonDC.size()) break;
        DateButtonDC& b = dateButtonDC[i];
        if (b.cell) b.cell->set_active(true);
        const bool pastOrToday = d <= dayDC;
        SetText(b.text, std::to_string(d));
        if (b.text) b.text->color = pastOrToday ? kDayOnPicture : kDayToCome;
        if (b.image) {
            b.image->enabled = pastOrToday;
            if (pastOrToday) ChangeColor(b.image, d != dayDC);
        }
        if (b.star) {
            b.star->enabled = pastOrToday;
            if (pastOrToday) b.star->sprite = starSprite[daysWonDC[static_cast<std::size_t>(d - 1)] ? 0 : 1];
        }
    }
}

void GameManagerScript::ChangeColor(engine::Image* imageWithColorToUpdate, bool white) {
    if (!imageWithColorToUpdate) return;
    imageWithColorToUpdate->color = white ? engine::Color{1, 1, 1, 0.6f} : engine::Color{0.7f, 0.5f, 0.55f, 0.6f};
}

void GameManagerScript::UpdateChestText() {
    SetText(textChestDC[0], std::to_string(daycountinthismonthDC));
    // Only the days this month has: a flag past its end cannot fill the bar beyond full.
    daysWonCountDC = 0;
    for (int d = 1; d <= daycountinthismonthDC && d <= static_cast<int>(daysWonDC.size()); ++d)
        if (daysWonDC[static_cast<std::size_t>(d - 1)]) ++daysWonCountDC;
    SetText(textChestDC[1], std::to_string(daysWonCountDC) + " / " + std::to_string(daycountinthismonthDC));

    for (std::size_t c = 0; c < chestOpenBtns.size(); ++c) {
        const bool earned =
            c < 2 ? daysWonCountDC >= kChestDays[c] : daycountinthismonthDC > 0 && daysWonCountDC == daycountinthismonthDC;
        if (earned && !chestOpenedDC[c] && chestOpenBtns[c]) chestOpenBtns[c]->set_active(true);
        if (chestOpenedDC[c] && chestsDC[c]) chestsDC[c]->sprite = chestOpenSprite;
    }
}

void GameManagerScript::UpdateChestProgressionBar() {
    if (!percentageBarWonDays) return;
    if (!dailyChallengeState.barWidthRead) {
        initialSizePercentageBarWonDays = percentageBarWonDays->rect.size_delta.x;
        dailyChallengeState.barWidthRead = true;
    }
    percentageBarWonDays->set_active(false);
    const int p = records::PercentOf(daysWonCountDC, daycountinthismonthDC);
    records::ShowPercentageBar(percentageBarWonDays, p, initialSizePercentageBarWonDays);
}

void GameManagerScript::ClickOnCloseDailyChallengeButton() {
    PlaySound(closeSound, basicSoundVolume);
    start_routine(HidePopUp(DailyChallengePopUp, DailyChallengeBg, true));
}
