#pragma once
// One batched layer of the board (its floor, its wall frame or its water).
#include <memory>

#include "world/KeltoSortableSprite.h"

namespace kelto {

/// Holds the sortable sprite of one board layer; never saved (the board draws new layers on loading).
class MapTiles {
public:
    MapTiles() : sprite(std::make_shared<KeltoSortableSprite>()) {}
    std::shared_ptr<KeltoSortableSprite> sprite;
};

} // namespace kelto
