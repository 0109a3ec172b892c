#pragma once
// The sort keys of board sprites: a tile and a display order value.
#include <memory>

namespace kelto {

class Tile;

/// A display object the board sorts for drawing: by display order value, then by its tile's
/// midpoint y (ascending), then by its tile's midpoint x (descending).
class SortableDisplayObject {
public:
    virtual ~SortableDisplayObject() = default;
    virtual void setTile(std::shared_ptr<Tile> tile) = 0;
    virtual void setDisplayOrderValue(double value) = 0;
    virtual const std::shared_ptr<Tile>& getTile() const = 0;
    virtual double getDisplayOrderValue() const = 0;
};

} // namespace kelto
