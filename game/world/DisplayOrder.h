#pragma once
// The drawing order of the board's children.
#include <memory>
#include <vector>

namespace plat { class DisplayObject; class Sprite; }

namespace kelto {

class SortableDisplayObject;

/// True when a is drawn before b: the lower display order value first; at equal values the tile with
/// the smaller midpoint y first; at equal y the tile with the larger midpoint x first, so that of two
/// objects side by side the left one is drawn on top. Ties are not ordered (a stable sort keeps them
/// as they stand). A child that is not a sortable sprite counts as a new one: order 0.1 on tile (0, 0).
bool boardDrawsBefore(const plat::DisplayObject& a, const plat::DisplayObject& b);

/// Sorts the board sprite's children by boardDrawsBefore, keeping ties in their current order.
void sortBoardChildren(plat::Sprite& board);

/// One board's order as last sorted, so that re-sorting after a few children were added costs a check
/// of the others and an insertion each, with the very order a full stable sort gives.
class BoardOrder {
public:
    /// Leaves the board's children in the order sortBoardChildren would.
    void sort(plat::Sprite& board);

    struct Key {
        double order = 0.1;
        double y = 0;
        double x = 0;
        bool operator==(const Key&) const = default;
    };

private:
    struct Entry {
        std::weak_ptr<plat::DisplayObject> alive;
        const plat::DisplayObject* object = nullptr;
        const SortableDisplayObject* sortable = nullptr;
        Key key;
    };
    void sortAll(plat::Sprite& board);

    std::vector<Entry> sorted_;
};

} // namespace kelto
