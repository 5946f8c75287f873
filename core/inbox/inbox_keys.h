#pragma once
// Stored keys of the inbox, the chat commands and the device id.
#include <string_view>

namespace inbox_keys {

inline constexpr std::string_view kDocument = "msg";             // the inbox document
inline constexpr std::string_view kUnreadableDocument = "msgUnreadable";  // unreadable texts found in "msg"
inline constexpr std::string_view kBadge = "notification";
inline constexpr std::string_view kNeedHelpSent = "NeedHelpMsgSent";
inline constexpr std::string_view kPurchaseSent = "msgPurchaseSent";
inline constexpr std::string_view kDeviceId = "device_id";
inline constexpr std::string_view kLaunchCount = "numberoftimetheappwaslaunched";
inline constexpr std::string_view kConsent = "gdprconsent";
inline constexpr std::string_view kCountry = "set_country";
inline constexpr std::string_view kFacebookConnected = "FBconnected";
inline constexpr std::string_view kInstallSeconds = "numberOfSecondsSinceTheInstal";
inline constexpr std::string_view kCoins = "coinsCount";
inline constexpr std::string_view kRacePoints = "totalearnpoints";

}  // namespace inbox_keys
