#pragma once
// Pictures of the statistics, race and daily-challenge screens, drawn by code into
// engine::sprites() under the names below. A second call does nothing.
namespace records_art {

void generate();

inline constexpr const char* kStarUnlit = "records_star_unlit";  // a past day not won
inline constexpr const char* kChestClosed = "records_chest_closed";
inline constexpr const char* kChestOpen = "records_chest_open";
inline constexpr const char* kCup = "records_cup";              // race points
inline constexpr const char* kCell = "records_cell";            // a calendar day, tinted by its image
inline constexpr const char* kArrowLeft = "records_arrow_left";
inline constexpr const char* kArrowRight = "records_arrow_right";
inline constexpr const char* kDot = "records_dot";              // a page dot, tinted by its image

}  // namespace records_art
