#pragma once
// Pictures of the inbox, drawn by code into engine::sprites() under the names below. A second
// call does nothing.
namespace inbox_art {

void generate();

inline constexpr const char* kInboxButton = "inbox_button";  // an envelope on a round button
inline constexpr const char* kBadge = "inbox_badge";         // the red dot of unread messages
inline constexpr const char* kCorner = "inbox_corner";       // a white disc: a bubble's rounded corners
inline constexpr const char* kClock = "inbox_clock";         // the debug screen's rows
inline constexpr const char* kCoin = "inbox_coin";

}  // namespace inbox_art
