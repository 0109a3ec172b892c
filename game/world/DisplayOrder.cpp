#include "world/DisplayOrder.h"

#include "levels/Tile.h"
#include "plat/Display.h"
#include "world/SortableDisplayObject.h"

namespace kelto {

namespace {
struct Key {
    double order = 0.1;
    double y = 0;
    double x = 0;
};

Key keyOf(const plat::DisplayObject& o) {
    Key k;
    if (const auto* s = dynamic_cast<const SortableDisplayObject*>(&o)) {
        k.order = s->getDisplayOrderValue();
        if (const auto& t = s->getTile()) {
            k.y = t->midPointY();
            k.x = t->midPointX();
        }
    }
    return k;
}
} // namespace

bool boardDrawsBefore(const plat::DisplayObject& a, const plat::DisplayObject& b) {
    const Key ka = keyOf(a), kb = keyOf(b);
    if (ka.order != kb.order) return ka.order < kb.order;
    if (ka.y != kb.y) return ka.y < kb.y;
    return ka.x > kb.x;
}

void sortBoardChildren(plat::Sprite& board) { board.sortChildren(boardDrawsBefore); }

} // namespace kelto
