// The board's kept order against a full stable sort of the same children: two boards with twin
// children (same keys, same names) go through the same random changes, one re-sorted by BoardOrder
// and the other by sortBoardChildren, and must always list their children alike. The keys are few,
// so most children tie with others and the ties' order is what is checked.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "levels/Tile.h"
#include "plat/Display.h"
#include "world/DisplayOrder.h"
#include "world/KeltoSortableSprite.h"

using namespace kelto;

namespace {

constexpr std::array<double, 4> kOrders{-1.0, 0.1, 0.5, 0.6};

/// Two boards whose children are twins, with the two sorts to compare.
struct TwinBoards {
    plat::Sprite kept, full;
    BoardOrder order;
    std::vector<std::shared_ptr<Tile>> tiles;
    std::mt19937 random;
    int made = 0;

    explicit TwinBoards(unsigned seed) : random(seed) {
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                tiles.push_back(std::make_shared<Tile>());
                tiles.back()->setCoordinates(IntPoint(x, y));
            }
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    std::shared_ptr<plat::DisplayObject> twinOf(const plat::DisplayObject& o) const {
        return full.getChildAt(kept.getChildIndex(&o));
    }

    void setKeys(KeltoSortableSprite& a, KeltoSortableSprite& b) {
        const double value = kOrders[static_cast<std::size_t>(pick(static_cast<int>(kOrders.size())))];
        a.setDisplayOrderValue(value);
        b.setDisplayOrderValue(value);
        if (pick(4) == 0) return;   // keeps the placeholder tile it has
        const auto& tile = tiles[static_cast<std::size_t>(pick(static_cast<int>(tiles.size())))];
        a.setTile(tile);
        b.setTile(tile);
    }

    void addNew() {
        const std::string name = std::to_string(made++);
        std::shared_ptr<plat::DisplayObject> a, b;
        if (pick(10) == 0) {   // a plain sprite, as the floor and wall layers are
            a = std::make_shared<plat::Sprite>();
            b = std::make_shared<plat::Sprite>();
        } else {
            auto sa = std::make_shared<KeltoSortableSprite>();
            auto sb = std::make_shared<KeltoSortableSprite>();
            setKeys(*sa, *sb);
            a = sa;
            b = sb;
        }
        a->name = b->name = name;
        if (pick(8) == 0) {
            kept.addChildAt(a, 0);
            full.addChildAt(b, 0);
        } else {
            kept.addChild(a);
            full.addChild(b);
        }
    }

    void sortBoth() {
        order.sort(kept);
        sortBoardChildren(full);
    }

    std::string names(const plat::Sprite& s) const {
        std::string out;
        for (const auto& c : s.children()) out += c->name + " ";
        return out;
    }
};

} // namespace

TEST(BoardOrder, GivesTheOrderOfAFullStableSortThroughAddsMovesAndRemovals) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        TwinBoards boards(seed);
        for (int step = 0; step < 300; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            const int n = boards.kept.numChildren();
            switch (boards.pick(10)) {
            case 0:
            case 1:
            case 2:   // one laid piece, sorted as it is added
                boards.addNew();
                boards.sortBoth();
                break;
            case 3: {   // several at once, past the number worth inserting one by one
                const int count = 1 + boards.pick(12);
                for (int i = 0; i < count; ++i) boards.addNew();
                boards.sortBoth();
                break;
            }
            case 4:   // an object on the board takes another tile or order value, unsorted
                if (n == 0) break;
                if (auto a = std::dynamic_pointer_cast<KeltoSortableSprite>(boards.kept.getChildAt(boards.pick(n)))) {
                    auto b = std::dynamic_pointer_cast<KeltoSortableSprite>(boards.twinOf(*a));
                    boards.setKeys(*a, *b);
                }
                break;
            case 5:   // a tile itself moves under the objects on it
                boards.tiles[static_cast<std::size_t>(boards.pick(9))]->setCoordinates(
                    IntPoint(boards.pick(4), boards.pick(4)));
                break;
            case 6: {   // a child leaves the board and is freed
                if (n == 0) break;
                const int i = boards.pick(n);
                boards.kept.removeChildAt(i, true);
                boards.full.removeChildAt(i, true);
                break;
            }
            case 7: {   // a child already on the board is added again: it goes to the top
                if (n == 0) break;
                const int i = boards.pick(n);
                boards.kept.addChild(boards.kept.getChildAt(i));
                boards.full.addChild(boards.full.getChildAt(i));
                boards.sortBoth();
                break;
            }
            case 8: {   // someone else reorders the board
                if (n < 2) break;
                const int from = boards.pick(n), to = boards.pick(n);
                boards.kept.setChildIndex(boards.kept.getChildAt(from).get(), to);
                boards.full.setChildIndex(boards.full.getChildAt(from).get(), to);
                break;
            }
            default:   // a sort with nothing new, as every turn does
                boards.sortBoth();
                break;
            }
            ASSERT_EQ(boards.names(boards.kept), boards.names(boards.full));
        }
    }
}

TEST(BoardOrder, AddingInOrderKeepsTiesInTheOrderTheyCame) {
    // Pieces laid one by one on a board that is re-sorted after each: the tie of equal keys stays in
    // the order of laying, and a piece that sorts lower goes beneath the earlier ones.
    auto tile = std::make_shared<Tile>();
    tile->setCoordinates(IntPoint(2, 2));
    plat::Sprite board;
    BoardOrder order;
    const std::vector<std::pair<std::string, double>> laid{{"a", 0.5}, {"b", 0.5}, {"low", 0.1}, {"c", 0.5}, {"top", 0.6}};
    for (const auto& [name, value] : laid) {
        auto s = std::make_shared<KeltoSortableSprite>();
        s->setTile(tile);
        s->setDisplayOrderValue(value);
        s->name = name;
        board.addChild(s);
        order.sort(board);
    }
    std::string got;
    for (const auto& c : board.children()) got += c->name + " ";
    EXPECT_EQ(got, "low a b c top ");
}
