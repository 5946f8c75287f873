#pragma once
// Pictures of the shared panels (options, pop-ups, tutorial box, stars, particles), drawn by
// code into engine::sprites() under the names below. A second call does nothing.
namespace core_art {

void generate();

inline constexpr const char* kPanel = "core_panel";            // options panel body
inline constexpr const char* kPopUp = "core_popup";            // dialogue and coins pop-ups
inline constexpr const char* kTutorialBox = "core_tutorial_box";
inline constexpr const char* kPlate = "core_plate";            // dark backing of a text over the table
inline constexpr const char* kSwitchOn = "core_switch_on";
inline constexpr const char* kSwitchOff = "core_switch_off";
inline constexpr const char* kButton = "core_button";
inline constexpr const char* kClose = "core_close";
inline constexpr const char* kDot = "core_dot";                // soft round particle
inline constexpr const char* kStar = "core_star";
inline constexpr const char* kShinyStar = "core_star_shiny";
inline constexpr const char* kRoundButton = "core_round_button";  // under an icon
inline constexpr const char* kRetry = "core_retry";              // icon: the same deal again

}  // namespace core_art
