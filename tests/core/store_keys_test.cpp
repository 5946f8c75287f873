// The stored names are a format players' stores already hold: a renamed constant must not
// change what is read and written, and no two topics may share a key.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "core/store_keys.h"

namespace {

struct StoredName {
    std::string_view key;
    std::string_view stored;
};

const StoredName kStoredNames[] = {
    {keys::kNoSound, "nosound"},
    {keys::kNoMusic, "nomusic"},
    {keys::kNoNotifications, "nonotifications"},
    {keys::kNoTutorial, "notutorial"},
    {keys::kNoHint, "nohint"},
    {keys::kNoChrono, "nochrono"},
    {keys::kNoOneTouch, "noonetouch"},
    {keys::kNoCongratsText, "nocongratstext"},
    {keys::kLeftHanded, "lefthanded"},
    {keys::kOneCardWithdrawn, "onecardwithdrawn"},
    {keys::kAnimationOff, "animationoff"},
    {keys::kThoughtfulModeOff, "thoughtfulmodeoff"},
    {keys::kGameDifficulty, "gamedifficulty"},
    {keys::kGameWinable, "gamewinable"},
    {keys::kNoExternalNotifications, "hen"},
    {keys::kPlayerHasPlayedOnce, "playerhasplayeddonce"},
    {keys::kPlayerHasPlayedOnceVersion140, "playerhasplayeddonce_version140"},
    {keys::kPlayerHasPlayedOnceVersion150, "playerhasplayeddonce_version150"},
    {keys::kNumberOfTimeTheAppWasLaunched, "numberoftimetheappwaslaunched"},
    {keys::kLanguage, "language"},
    {keys::kTimeTheSentenceWasShowned, "timeTheSentenceWasShowned"},
    {keys::kInstallDate, "install_date"},
    {keys::kGdprConsent, "gdprconsent"},
    {keys::kSavedCardRefValueSignJson, "savedcardrefvaluesignjson"},
    {keys::kPlayerWantsToSeeHisStats, "playerWantsToSeeHisStats"},
    {keys::kPlayerWantsToSeeTheRace, "playerWantsToSeeTheRace"},
    {keys::kPlayerJustWatchedAVungleToWinAdditionalCoins, "playerJustWatchedAVungleToWinAdditionalCoins"},
    {keys::kPlayerJustWon, "playerJustWon"},
    {keys::kNumberOfGamesWonSinceTheInstal, "numberOfGamesWonSinceTheInstal"},
    {keys::kNumberOfGamesLostSinceTheInstal, "numberOfGamesLostSinceTheInstal"},
    {keys::kNumberOfSecondsSinceTheInstal, "numberOfSecondsSinceTheInstal"},
    {keys::kDailyChallengeGame, "DCgame"},
    {keys::kDaysWonDCJson, "daysWonDCJson"},
    {keys::kStatsJson, "statsjson"},
    {keys::kWorldRankingJson, "worldRankingJson"},
    {keys::kTotalEarnPoints, "totalearnpoints"},
    {keys::kRaceMsgSent, "raceMsgSent"},
    {keys::kSavedPlayerName, "savedplayername"},
    {keys::kTutorialOnScoreHasBeenShown, "tutorialonscorehasbeenshown"},
    {keys::kTutoHasBeenShownOnce, "tutoHasBeenShownOnce"},
    {keys::kRedirectedToPlayStoreToRate, "redirectedToPlayStoreToRate"},
    {keys::kShowRateUsPopUp, "showRateUsPopUp"},
    {keys::kCurrentDeckSelectedNumber, "currentdeckselectednumber"},
    {keys::kCurrentBackgroundSelectedNumber, "currentbackgroundselectednumber"},
    {keys::kCurrentFaceSelectedNumber, "currentfaceselectednumber"},
    {keys::kDeckAndBackgroundsAlreadyBoughtJson, "deckAndBackgroundsAlreadyBoughtJson"},
    {keys::kGiftSecondLeft, "giftSecondLeft"},
    {keys::kCoinsCount, "coinsCount"},
};

TEST(StoreKeys, EachKeyKeepsItsStoredNameAndNoneIsShared) {
    std::set<std::string_view> seen;
    for (const StoredName& n : kStoredNames) {
        EXPECT_EQ(n.key, n.stored);
        EXPECT_TRUE(seen.insert(n.key).second) << n.key << " is used twice";
    }
}

}  // namespace
