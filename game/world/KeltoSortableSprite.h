#pragma once
#include <memory>

#include "plat/Display.h"
#include "world/SortableDisplayObject.h"

namespace kelto {

/// The sprite of every board object and board layer. A new one has display order value 0.1 and a
/// placeholder tile of its own at (0, 0) until a tile is set.
class KeltoSortableSprite : public plat::Sprite, public SortableDisplayObject {
public:
    KeltoSortableSprite();
    ~KeltoSortableSprite() override;

    void setTile(std::shared_ptr<Tile> tile) override;
    void setDisplayOrderValue(double value) override { displayOrderValue_ = value; }
    const std::shared_ptr<Tile>& getTile() const override { return tile_; }
    double getDisplayOrderValue() const override { return displayOrderValue_; }

private:
    std::shared_ptr<Tile> tile_;
    double displayOrderValue_ = 0.1;
};

} // namespace kelto
