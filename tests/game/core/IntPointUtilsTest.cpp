/*
 * Checks the rounding point type and the static helpers built on it: tile-to-pixel conversion, hex
 * distance, random choices, containment and attack offsets. Most tests walk a small table of
 * inputs and expected results, and stream the input into the failure text so that a bad row can be
 * told apart. The random tests share one global generator through plat::Random, so a fixture seeds
 * it before each of them and their counts come out repeatable. The pixel tests rest on the point's
 * own rounding and addition, so a fault there shows up in both groups.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/IntPoint.h"
#include "core/Kinds.h"
#include "core/Utils.h"
#include "world/Direction.h"
#include "plat/Services.h"

using kelto::IntPoint;
using kelto::Utils;

namespace {

TEST(IntPoint, RoundsHalvesUpward) {
    struct Row {
        double x, y;
        int ix, iy;
    };
    const Row rows[] = {{2.5, -2.5, 3, -2},  {-0.5, 0.49, 0, 0}, {0.49999999999999994, -0.5000000000000001, 0, -1},
                        {-1.5, 1.5, -1, 2}, {7, -7, 7, -7},     {-2.6, 2.4, -3, 2}};
    for (const auto& r : rows) {
        IntPoint p(r.x, r.y);
        EXPECT_EQ(p.ix(), r.ix) << r.x;
        EXPECT_EQ(p.iy(), r.iy) << r.y;
        EXPECT_EQ(p.x, r.ix);   // stored rounded
    }
}

// Rounding happens in the constructor, not on later writes. A field set to 1.5 keeps it, ix()
// rounds on reading to 2, and offset() adds to the raw field: 1.5 + 0.25 is 1.75.
TEST(IntPoint, FieldsStayWritableReals) {
    IntPoint p(1, 1);
    p.x = 1.5;
    EXPECT_DOUBLE_EQ(p.x, 1.5);
    EXPECT_EQ(p.ix(), 2);
    p.offset(0.25, -0.75);
    EXPECT_DOUBLE_EQ(p.x, 1.75);
    EXPECT_DOUBLE_EQ(p.y, 0.25);
    // Unusable values read as 0 or clamp instead of being undefined.
    p.x = std::nan("");
    EXPECT_EQ(p.ix(), 0);
    p.y = 1e300;
    EXPECT_EQ(p.iy(), INT32_MAX);
}

TEST(IntPoint, ToStringAddNewAndFromPoint) {
    EXPECT_EQ(IntPoint(2.5, -2.5).toString(), "IntPoint(3, -2)");
    EXPECT_EQ(IntPoint().toString(), "IntPoint(0, 0)");
    IntPoint a(1, 2);
    a.x = 1.4;   // ix 1
    const IntPoint b(10, -20);
    // addNew() returns a new point and leaves its receiver untouched, which the check on a.x
    // confirms. The sum 1.4 + 10 compares equal to 11.
    const IntPoint c = a.addNew(b);
    EXPECT_EQ(c, IntPoint(11, -18));
    EXPECT_DOUBLE_EQ(a.x, 1.4);
    struct P {
        float x, y;
    };
    EXPECT_EQ(IntPoint::fromPoint(P{-2.5f, 3.5f}), IntPoint(-2, 4));
}

TEST(Utils, PixelPointOfTiles) {
    struct Row {
        double tx, ty;
        double x, y;
    };
    // One column adds 50 to x; one row takes 25 from x and adds 43 to y, so tile (3, 2) lands at
    // 150 - 50 = 100 and 86. Fractional tiles are cut toward zero first: (-1.7, 2.9) counts as
    // (-1, 2), giving -50 - 50 = -100 and 86.
    const Row rows[] = {{0, 0, 0, 0}, {1, 0, 50, 0}, {0, 1, -25, 43}, {1, 1, 25, 43},
                        {3, 2, 100, 86}, {-1.7, 2.9, -100, 86}, {29, 24, 850, 1032}};
    for (const auto& r : rows) {
        const IntPoint p = Utils::getPixelPoint(r.tx, r.ty);
        EXPECT_DOUBLE_EQ(p.x, r.x) << r.tx << "," << r.ty;
        EXPECT_DOUBLE_EQ(p.y, r.y) << r.tx << "," << r.ty;
    }
    EXPECT_EQ(Utils::getPixelPoint(3, 2, IntPoint(5, -3)), IntPoint(105, 83));
    IntPoint half;
    half.x = 0.5;   // an offset moved by hand: the sum is not rounded again
    EXPECT_DOUBLE_EQ(Utils::getPixelPoint(1, 0, half).x, 50.5);
}

TEST(Utils, HexDistance) {
    struct Row {
        int x1, y1, x2, y2, d;
    };
    // When both differences have the same sign the larger one is the distance, since a diagonal
    // step covers both: (2, 2) is 2 away. With opposite signs the sizes add up: (2, -1) is 2 + 1 =
    // 3 away.
    const Row rows[] = {{0, 0, 0, 0, 0},  {0, 0, 2, 2, 2},  {0, 0, 2, -1, 3}, {0, 0, -3, 1, 4},
                        {0, 0, 1, 0, 1},  {0, 0, 1, 1, 1},  {0, 0, 1, -1, 2}, {5, 5, 3, 7, 4},
                        {0, 0, 29, 24, 29}};
    for (const auto& r : rows) {
        EXPECT_EQ(Utils::getDistance(r.x1, r.y1, r.x2, r.y2), r.d) << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2;
        EXPECT_EQ(Utils::getDistance(r.x2, r.y2, r.x1, r.y1), r.d);
    }
    EXPECT_EQ(Utils::getDistance(IntPoint(0, 0), IntPoint(-3, 1)), 4);
}

class SeededRandom : public ::testing::Test {
protected:
    void SetUp() override { plat::Random::seed(12345); }
};

// The halved ends fit rounding a uniform real from 2 to 5: 3 and 4 each collect a full unit of
// that span, 2 and 5 half a unit. With 40000 draws that is about 6667 against 13333, with 800
// allowed either way. Replacing this with an even distribution would fail here.
TEST_F(SeededRandom, RandomIntInRangeHitsBothEndsAtHalfTheRate) {
    std::map<int, int> counts;
    const int n = 40000;
    for (int i = 0; i < n; ++i) ++counts[Utils::randomIntInRange(2, 5)];
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts.begin()->first, 2);
    EXPECT_EQ(counts.rbegin()->first, 5);
    // Expected: 2 and 5 each n/6, 3 and 4 each n/3.
    EXPECT_NEAR(counts[2], n / 6.0, n * 0.02);
    EXPECT_NEAR(counts[5], n / 6.0, n * 0.02);
    EXPECT_NEAR(counts[3], n / 3.0, n * 0.02);
    EXPECT_NEAR(counts[4], n / 3.0, n * 0.02);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Utils::randomIntInRange(4, 4), 4);
}

TEST_F(SeededRandom, RandomIntStaysBelowMax) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Utils::randomInt(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
    // A maximum of 0 leaves no value below it, so the result is defined as 0.
    EXPECT_EQ(Utils::randomInt(0), 0);
}

TEST_F(SeededRandom, SameSeedSameSequence) {
    std::vector<int> a, b;
    plat::Random::seed(7);
    for (int i = 0; i < 20; ++i) a.push_back(Utils::randomIntInRange(0, 100));
    plat::Random::seed(7);
    for (int i = 0; i < 20; ++i) b.push_back(Utils::randomIntInRange(0, 100));
    EXPECT_EQ(a, b);
}

TEST_F(SeededRandom, RandomizeArrayIsAPermutationAndLeavesTheInputAlone) {
    const std::vector<int> input = {1, 2, 3, 4, 5, 6, 7, 8};
    bool someOrderChanged = false;
    // A single shuffle may come out in the original order, so twenty rounds are made and one
    // changed order is enough. The multiset comparison ignores order but still catches a lost or
    // doubled element.
    for (int round = 0; round < 20; ++round) {
        auto shuffled = Utils::randomizeArray(input);
        EXPECT_EQ(std::multiset<int>(shuffled.begin(), shuffled.end()),
                  std::multiset<int>(input.begin(), input.end()));
        someOrderChanged |= shuffled != input;
    }
    EXPECT_TRUE(someOrderChanged);
    EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(Utils::randomizeArray(std::vector<int>{}).empty());
}

TEST_F(SeededRandom, RandomElement) {
    EXPECT_FALSE(Utils::randomElement(std::vector<int>{}).has_value());
    const std::vector<std::string> list = {"a", "b", "c"};
    std::set<std::string> seen;
    // Dereferencing without a check is valid here because the list has elements; the empty list
    // above yields no value.
    for (int i = 0; i < 300; ++i) seen.insert(*Utils::randomElement(list));
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Utils, ContainsByValueAndObjectsByIdentity) {
    EXPECT_TRUE(Utils::contains(std::vector<int>{1, 7, 3}, 7));
    EXPECT_FALSE(Utils::contains(std::vector<int>{1, 3}, 7));
    EXPECT_TRUE(Utils::contains(std::vector<std::string>{"x", "Rat"}, std::string("Rat")));
    auto obj = std::make_shared<IntPoint>(1, 2);
    auto equalCopy = std::make_shared<IntPoint>(1, 2);
    const std::vector<std::shared_ptr<IntPoint>> objects = {obj};
    EXPECT_TRUE(Utils::contains(objects, obj));
    // Shared pointers compare by address, so a second object with the same coordinates is not
    // found.
    EXPECT_FALSE(Utils::contains(objects, equalCopy));
}

TEST(Utils, MonsterAttackOffsets) {
    // The rows stand in the order of index(d); reordering the directions means reordering these
    // too.
    const IntPoint expected[] = {{10, -28}, {20, -8}, {10, 12}, {-20, 12}, {-30, -8}, {-20, -28}};
    for (kelto::Direction d : kelto::kAllDirections)
        EXPECT_EQ(Utils::monsterAttackOffsetForDirection(d), expected[kelto::index(d)]) << kelto::toString(d);
    EXPECT_EQ(Utils::monsterAttackOffsetForDirection(std::nullopt), IntPoint(0, 0));
}

} // namespace
