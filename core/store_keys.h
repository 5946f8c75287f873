#pragma once
// The names of what the game keeps in the preference store. Every read and write goes through
// these constants, so a misspelt name cannot start a key of its own. The values are the stored
// names: changing one loses what every player has kept under it.
#include <string_view>

namespace keys {

// Options: the key's presence alone selects the non-default choice.
inline constexpr std::string_view kNoSound = "nosound";
inline constexpr std::string_view kNoMusic = "nomusic";
inline constexpr std::string_view kNoNotifications = "nonotifications";
inline constexpr std::string_view kNoTutorial = "notutorial";
inline constexpr std::string_view kNoHint = "nohint";
inline constexpr std::string_view kNoChrono = "nochrono";
inline constexpr std::string_view kNoOneTouch = "noonetouch";
inline constexpr std::string_view kNoCongratsText = "nocongratstext";
inline constexpr std::string_view kLeftHanded = "lefthanded";
inline constexpr std::string_view kOneCardWithdrawn = "onecardwithdrawn";
inline constexpr std::string_view kAnimationOff = "animationoff";
inline constexpr std::string_view kThoughtfulModeOff = "thoughtfulmodeoff";
inline constexpr std::string_view kGameDifficulty = "gamedifficulty";
inline constexpr std::string_view kGameWinable = "gamewinable";
inline constexpr std::string_view kNoExternalNotifications = "hen";

// Install markers: the first game ever is dealt while this version's marker is absent.
inline constexpr std::string_view kPlayerHasPlayedOnce = "playerhasplayeddonce";
inline constexpr std::string_view kPlayerHasPlayedOnceVersion140 = "playerhasplayeddonce_version140";
inline constexpr std::string_view kPlayerHasPlayedOnceVersion150 = "playerhasplayeddonce_version150";

// Launch counter: the number of launches of the application.
inline constexpr std::string_view kNumberOfTimeTheAppWasLaunched = "numberoftimetheappwaslaunched";

// Language: the chosen language's name.
inline constexpr std::string_view kLanguage = "language";

// Splash: how many times a tip of the day was shown.
inline constexpr std::string_view kTimeTheSentenceWasShowned = "timeTheSentenceWasShowned";

// Plugin bridge: the install date (universal time, "yyyy-MM-dd"), written in the first run after
// installation. The player's consent is kGdprConsent below.
inline constexpr std::string_view kInstallDate = "install_date";

// Next-game requests, deleted when the next start-up reads them: the deck to deal again, the
// statistics page to open (a game type), the race screen to open (presence), the coins a video
// brought, a won game left.
inline constexpr std::string_view kSavedCardRefValueSignJson = "savedcardrefvaluesignjson";
inline constexpr std::string_view kPlayerWantsToSeeHisStats = "playerWantsToSeeHisStats";
inline constexpr std::string_view kPlayerWantsToSeeTheRace = "playerWantsToSeeTheRace";
inline constexpr std::string_view kPlayerJustWatchedAVungleToWinAdditionalCoins =
    "playerJustWatchedAVungleToWinAdditionalCoins";
inline constexpr std::string_view kPlayerJustWon = "playerJustWon";

// Daily challenge: present while the game to deal is the day's challenge; the month's won
// days and opened chests.
inline constexpr std::string_view kDailyChallengeGame = "DCgame";
inline constexpr std::string_view kDaysWonDCJson = "daysWonDCJson";

// Statistics: the ten statistics of each game type, one document.
inline constexpr std::string_view kStatsJson = "statsjson";

// Race: the race data document, the milestone counter (1 to 6) and the name the player typed
// on the race screen; the total of race points is with the balances below.
inline constexpr std::string_view kWorldRankingJson = "worldRankingJson";
inline constexpr std::string_view kRaceMsgSent = "raceMsgSent";
inline constexpr std::string_view kSavedPlayerName = "savedplayername";

// Tutorials: one-off help already shown; the rules pop-up closed once.
inline constexpr std::string_view kTutorialOnScoreHasBeenShown = "tutorialonscorehasbeenshown";
inline constexpr std::string_view kTutoHasBeenShownOnce = "tutoHasBeenShownOnce";

// Rate-us prompt: either key ends the prompts for good.
inline constexpr std::string_view kRedirectedToPlayStoreToRate = "redirectedToPlayStoreToRate";
inline constexpr std::string_view kShowRateUsPopUp = "showRateUsPopUp";

// Store: the chosen card back, background and card faces, and the document of owned items.
inline constexpr std::string_view kCurrentDeckSelectedNumber = "currentdeckselectednumber";
inline constexpr std::string_view kCurrentBackgroundSelectedNumber = "currentbackgroundselectednumber";
inline constexpr std::string_view kCurrentFaceSelectedNumber = "currentfaceselectednumber";
inline constexpr std::string_view kDeckAndBackgroundsAlreadyBoughtJson = "deckAndBackgroundsAlreadyBoughtJson";

// Free gift: the seconds left until it is ready.
inline constexpr std::string_view kGiftSecondLeft = "giftSecondLeft";

// Inbox: the document of messages, an unreadable text found in it, the unread badge and the
// one-off studio messages.
inline constexpr std::string_view kMsg = "msg";
inline constexpr std::string_view kMsgUnreadable = "msgUnreadable";
inline constexpr std::string_view kNotification = "notification";
inline constexpr std::string_view kNeedHelpMsgSent = "NeedHelpMsgSent";
inline constexpr std::string_view kMsgPurchaseSent = "msgPurchaseSent";

// The id the message server knows this device by.
inline constexpr std::string_view kDeviceId = "device_id";

// Consent to the terms and the privacy policy, stored when the consent dialog is accepted, and
// what the chat's hidden commands reset beside it.
inline constexpr std::string_view kGdprConsent = "gdprconsent";
inline constexpr std::string_view kSetCountry = "set_country";
inline constexpr std::string_view kFBconnected = "FBconnected";

// Install counters: games won, games lost (or left unwon) and seconds played since the install.
inline constexpr std::string_view kNumberOfGamesWonSinceTheInstal = "numberOfGamesWonSinceTheInstal";
inline constexpr std::string_view kNumberOfGamesLostSinceTheInstal = "numberOfGamesLostSinceTheInstal";
inline constexpr std::string_view kNumberOfSecondsSinceTheInstal = "numberOfSecondsSinceTheInstal";

// Balances that the debug screen changes too.
inline constexpr std::string_view kCoinsCount = "coinsCount";
inline constexpr std::string_view kTotalEarnPoints = "totalearnpoints";

}  // namespace keys
