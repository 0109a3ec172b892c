#pragma once
// The drawing order of the board's children.
namespace plat { class DisplayObject; class Sprite; }

namespace kelto {

/// True when a is drawn before b: the lower display order value first; at equal values the tile with
/// the smaller midpoint y first; at equal y the tile with the larger midpoint x first, so that of two
/// objects side by side the left one is drawn on top. Ties are not ordered (a stable sort keeps them
/// as they stand). A child that is not a sortable sprite counts as a new one: order 0.1 on tile (0, 0).
bool boardDrawsBefore(const plat::DisplayObject& a, const plat::DisplayObject& b);

/// Sorts the board sprite's children by boardDrawsBefore, keeping ties in their current order.
void sortBoardChildren(plat::Sprite& board);

} // namespace kelto
