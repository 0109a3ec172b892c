#pragma once
// The castle's throne room, the one hall of the opening cinematic, the boss
// fight and the ending: its rows of land, its power tiles, its corner pillars,
// the three tiles of the coloured pillars (the boss's portals), and where the
// carpet and the throne lie.
#include "core/IntPoint.h"
#include "generation/StoryLevelCreator.h"

namespace kelto {
class Level;
class StoryModeGenerator;
} // namespace kelto

namespace kelto::throne_room {

/// The land, in the order the rows are laid.
inline constexpr MapRow kRows[] = {{4, 4, 1}, {9, 4, 1},  {4, 5, 2},  {7, 5, 1},  {9, 5, 2},  {4, 6, 2},
                                   {7, 6, 2}, {10, 6, 2}, {4, 7, 9},  {4, 8, 10}, {4, 9, 11}, {5, 10, 10},
                                   {6, 11, 9}, {7, 12, 8}, {8, 13, 7}, {9, 14, 6}};
/// The 21 power tiles.
inline constexpr IntPoint kOrbs[] = {{5, 5},   {5, 6},   {10, 6},  {13, 9},  {6, 10},  {7, 10},  {8, 10},
                                     {12, 10}, {13, 10}, {14, 10}, {7, 11},  {8, 11},  {12, 11}, {13, 11},
                                     {8, 12},  {9, 12},  {12, 12}, {13, 12}, {9, 13},  {10, 13}, {12, 13}};
inline constexpr IntPoint kCornerPillars[] = {{4, 4}, {9, 4}, {9, 14}, {14, 14}};
/// Where the coloured pillars stand, and the boss's portals lie.
inline constexpr IntPoint kPillarTiles[] = {{6, 8}, {11, 8}, {10, 11}};
/// The arrival pad, or the teleporter.
inline constexpr IntPoint kPad{11, 13};
inline constexpr IntPoint kCarpet{4, 4};
/// The throne stands on water above the hall.
inline constexpr IntPoint kThrone{4, 1};
inline constexpr int kWallX = -300;
inline constexpr int kWallY = 38;
/// The wall-atlas frames of the court's coloured pillars, on kPillarTiles in order.
inline constexpr const char* kCourtPillarFrames[] = {"cover_blue", "cover_red", "cover_purple"};

/// The hall as the court holds it, on the level the builder builds: its rows, the pad shown as an
/// exit that takes nobody, the 21 power tiles faded for good, the corner pillars, the coloured pillars
/// at the display order, the carpet and the throne.
void layCourtHall(StoryModeGenerator& gen, Level& level, double colourPillarOrder);

} // namespace kelto::throne_room
