/*
 * Gives each new sprite its own tile, so drawing-order keys can be read before setTile.
 */
#include "world/KeltoSortableSprite.h"

#include "levels/Tile.h"

namespace kelto {

KeltoSortableSprite::KeltoSortableSprite() : tile_(std::make_shared<Tile>()) {}

KeltoSortableSprite::~KeltoSortableSprite() = default;

void KeltoSortableSprite::setTile(std::shared_ptr<Tile> tile) { tile_ = std::move(tile); }

} // namespace kelto
