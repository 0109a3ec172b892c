#include "world/DisplayOrder.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "levels/Tile.h"
#include "plat/Display.h"
#include "world/SortableDisplayObject.h"

namespace kelto {

namespace {
using Key = BoardOrder::Key;

const SortableDisplayObject* sortableOf(const plat::DisplayObject& o) {
    return dynamic_cast<const SortableDisplayObject*>(&o);
}

Key keyOf(const SortableDisplayObject* s) {
    Key k;
    if (s) {
        k.order = s->getDisplayOrderValue();
        if (const auto& t = s->getTile()) {
            k.y = t->midPointY();
            k.x = t->midPointX();
        }
    }
    return k;
}

Key keyOf(const plat::DisplayObject& o) { return keyOf(sortableOf(o)); }

bool before(const Key& ka, const Key& kb) {
    if (ka.order != kb.order) return ka.order < kb.order;
    if (ka.y != kb.y) return ka.y < kb.y;
    return ka.x > kb.x;
}

/// No NaN: only such keys make the comparison a strict weak order.
bool ordered(const Key& k) { return k == k; }

// Past this many children out of place, one full sort costs less than inserting them one by one.
constexpr std::size_t kMostInsertions = 8;
} // namespace

bool boardDrawsBefore(const plat::DisplayObject& a, const plat::DisplayObject& b) { return before(keyOf(a), keyOf(b)); }

void sortBoardChildren(plat::Sprite& board) {
    // A child's sort keys are found by a cross-cast, which costs far more than a comparison: each
    // is read once per sort.
    board.sortChildrenByKey([](const plat::DisplayObject& o) { return keyOf(o); }, before);
}

void BoardOrder::sort(plat::Sprite& board) {
    const auto& children = board.children();
    // The children from the bottom up that are still in the order of the last sort, alive and
    // with the keys they had then, are in order: a stable sort keeps that run as it stands and puts
    // each child above it after all its equals in the run. The run is gathered at the front of the
    // kept entries.
    std::size_t run = 0, j = 0;
    while (run < children.size()) {
        const plat::DisplayObject* child = children[run].get();
        while (j < sorted_.size() && sorted_[j].object != child) ++j;
        if (j == sorted_.size()) break;
        Entry& e = sorted_[j++];
        if (e.alive.expired() || !(keyOf(e.sortable) == e.key)) break;
        if (&e != &sorted_[run]) sorted_[run] = std::move(e);
        ++run;
    }
    sorted_.resize(run);
    const std::size_t rest = children.size() - run;
    if (rest > kMostInsertions) return sortAll(board);

    std::array<plat::DisplayObjectPtr, kMostInsertions> later;
    std::array<Entry, kMostInsertions> laterEntries;
    for (std::size_t i = 0; i < rest; ++i) {
        later[i] = children[run + i];
        const SortableDisplayObject* s = sortableOf(*later[i]);
        laterEntries[i] = Entry{later[i], later[i].get(), s, keyOf(s)};
        if (!ordered(laterEntries[i].key)) return sortAll(board);
    }
    for (std::size_t i = 0; i < rest; ++i) {
        auto at = std::upper_bound(sorted_.begin(), sorted_.end(), laterEntries[i].key,
                                   [](const Key& k, const Entry& e) { return before(k, e.key); });
        board.setChildIndex(later[i].get(), static_cast<int>(at - sorted_.begin()));
        sorted_.insert(at, std::move(laterEntries[i]));
    }
}

void BoardOrder::sortAll(plat::Sprite& board) {
    struct Read {
        const SortableDisplayObject* sortable;
        Key key;
    };
    const auto reads = board.sortChildrenByKey(
        [](const plat::DisplayObject& o) {
            const SortableDisplayObject* s = sortableOf(o);
            return Read{s, keyOf(s)};
        },
        [](const Read& a, const Read& b) { return before(a.key, b.key); });
    sorted_.clear();
    // Keys with a NaN leave the sorted order unspecified: the next sort is a full one again.
    if (!std::all_of(reads.begin(), reads.end(), [](const Read& r) { return ordered(r.key); })) return;
    const auto& children = board.children();
    sorted_.reserve(children.size());
    for (std::size_t i = 0; i < children.size(); ++i)
        sorted_.push_back(Entry{children[i], children[i].get(), reads[i].sortable, reads[i].key});
}

} // namespace kelto
