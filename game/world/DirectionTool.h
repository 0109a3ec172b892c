#pragma once
// Arithmetic on Direction and TiltedDirection, and the ranking of approach steps
// that monsters use to close in on (or flee from) another actor.
#include <vector>

#include "world/Direction.h"

namespace kelto {

class Actor;

/// Static direction arithmetic: reversing, turning, stepping around a point, and a
/// counter-clockwise numbering that matches the cube-coordinate walks of TileLocator.
class DirectionTool {
public:
    DirectionTool() = delete;

    static Direction reverseDirection(Direction d);
    static Direction shiftDirectionClockwise(Direction d);
    static Direction shiftDirectionCounterClockwise(Direction d);
    static std::vector<Direction> reverseDirections(const std::vector<Direction>& ds);

    static TiltedDirection reverseTiltedDirection(TiltedDirection t);
    static TiltedDirection shiftTiltedDirectionClockwise(TiltedDirection t);
    static TiltedDirection shiftTiltedDirectionCounterClockwise(TiltedDirection t);
    static std::vector<TiltedDirection> reverseTiltedDirections(const std::vector<TiltedDirection>& ts);

    static bool areAdjacentDirections(Direction a, Direction b);
    static bool areAdjacentTiltedDirections(TiltedDirection a, TiltedDirection b);

    /// d is the direction from a centre to a neighbour; the result is the step that moves that
    /// neighbour onto the next neighbour of the centre, clockwise or counter-clockwise.
    static Direction clockwiseAroundPoint(Direction d);
    static Direction counterClockwiseAroundPoint(Direction d);

    /// Counter-clockwise numbering from E: 0 E, 1 NE, 2 NW, 3 W, 4 SW, 5 SE; any other number gives E.
    static Direction getDirection(int i);
    static int getDirectionValue(Direction d);

    /// The steps from start's tile that bring it nearer to target's tile (shuffled), then those
    /// that keep the distance (shuffled). Steps off the board and steps away are left out.
    static std::vector<Direction> possibleDirectionsToActor(const Actor& start, const Actor& target);
};

} // namespace kelto
