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
    // The keys are read once per child: finding a child's sort keys is a cross-cast, which costs far
    // more than the comparisons of a sort.
    std::vector<std::pair<const plat::DisplayObject*, Key>> keys;
    keys.reserve(board.children().size());
    for (const auto& c : board.children()) keys.emplace_back(c.get(), keyOf(*c));
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto find = [&keys](const plat::DisplayObject& o) -> const Key& {
        auto it = std::lower_bound(keys.begin(), keys.end(), &o,
                                   [](const auto& e, const plat::DisplayObject* p) { return e.first < p; });
        return it->second;
    };
    board.sortChildren([&](const plat::DisplayObject& a, const plat::DisplayObject& b) { return before(find(a), find(b)); });
}

} // namespace kelto
