#include "world/DisplayOrder.h"

#include <algorithm>
#include <utility>
#include <vector>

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

bool before(const Key& ka, const Key& kb) {
    if (ka.order != kb.order) return ka.order < kb.order;
    if (ka.y != kb.y) return ka.y < kb.y;
    return ka.x > kb.x;
}
} // namespace

bool boardDrawsBefore(const plat::DisplayObject& a, const plat::DisplayObject& b) { return before(keyOf(a), keyOf(b)); }

void sortBoardChildren(plat::Sprite& board) {
    // A child's sort keys are found by a cross-cast, which costs far more than a comparison: each
    // is read once per sort.
    board.sortChildrenByKey(keyOf, before);
}

} // namespace kelto
