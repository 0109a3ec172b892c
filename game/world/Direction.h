#pragma once
// The six hex directions of the board and the six two-step ("tilted") directions
// between them. Tile coordinates are axial (column, row): a row is shifted half a
// tile left of the row above it, so there is no row parity to take care of.
#include <array>
#include <optional>
#include <string>

#include "core/Kinds.h"

namespace kelto {

/// One step on the board in tile coordinates.
struct HexStep {
    int dx = 0;
    int dy = 0;
    constexpr bool operator==(const HexStep&) const = default;
};

#define KELTO_DIRECTIONS(X) X(NE) X(E) X(SE) X(SW) X(W) X(NW)
/// The six neighbour directions, clockwise on screen from the upper right.
KELTO_KIND_ENUM(Direction, KELTO_DIRECTIONS);

#define KELTO_TILTED_DIRECTIONS(X) X(TN) X(TNE) X(TSE) X(TS) X(TSW) X(TNW)
/// The six two-step directions, clockwise from straight up; each lies between two Directions.
KELTO_KIND_ENUM(TiltedDirection, KELTO_TILTED_DIRECTIONS);

inline constexpr std::array<Direction, 6> kAllDirections{Direction::NE, Direction::E, Direction::SE,
                                                         Direction::SW, Direction::W, Direction::NW};
inline constexpr std::array<TiltedDirection, 6> kAllTiltedDirections{
    TiltedDirection::TN, TiltedDirection::TNE, TiltedDirection::TSE,
    TiltedDirection::TS, TiltedDirection::TSW, TiltedDirection::TNW};

constexpr int index(Direction d) { return static_cast<int>(d); }
constexpr int index(TiltedDirection t) { return static_cast<int>(t); }

/// The value with the given index taken modulo 6 (negative indices wrap too).
constexpr Direction directionAt(int i) { return kAllDirections[static_cast<std::size_t>(((i % 6) + 6) % 6)]; }
constexpr TiltedDirection tiltedDirectionAt(int i) {
    return kAllTiltedDirections[static_cast<std::size_t>(((i % 6) + 6) % 6)];
}

/// The coordinate change of one step in the direction.
constexpr HexStep step(Direction d) {
    constexpr std::array<HexStep, 6> steps{{{0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}, {-1, -1}}};
    return steps[static_cast<std::size_t>(index(d))];
}

/// The coordinate change of a tilted direction: the sum of the steps of Directions k-1 and k.
constexpr HexStep step(TiltedDirection t) {
    const HexStep a = step(directionAt(index(t) - 1));
    const HexStep b = step(directionAt(index(t)));
    return {a.dx + b.dx, a.dy + b.dy};
}

/// "NE", "E", ... as the value's name.
constexpr const char* toString(Direction d) { return enumName(d); }
constexpr const char* toString(TiltedDirection t) { return enumName(t); }

} // namespace kelto
