// Every terrain kind built by the factory: its class, recorded kind, display order, offset and frames.
#include <gtest/gtest.h>

#include <optional>

#include "TerrainFixture.h"
#include "plat/Tween.h"
#include "support/CountOf.h"
#include "terrain/AimingOverlays.h"
#include "terrain/BubblingWater.h"
#include "terrain/Floe.h"
#include "terrain/Scroll.h"

namespace kelto::test {
namespace {

using T = TerrainType;

class TerrainFactoryTest : public TerrainTest {};

// Walks the fixture's table and builds each kind on the same tile, comparing the result with its
// row.
TEST_F(TerrainFactoryTest, EveryKindAtItsOrderOffsetAndFrames) {
    // A kind added to the enum without a row here stops the build.
    static_assert(std::size(kTerrainKinds) == terrainTypeCount);
    land(2, 2, 8, 8);
    auto tile = this->tile(6, 5);
    for (std::size_t i = 0; i < std::size(kTerrainKinds); ++i) {
        const TerrainKindRow& r = kTerrainKinds[i];
        SCOPED_TRACE(name(r.kind));
        // Other tests index the table by enumIndex, so a row out of place would give them another
        // kind's values.
        ASSERT_EQ(enumIndex(r.kind), static_cast<int>(i));
        // Counted anew for each row, since terrains made for earlier rows stay on the list.
        const std::size_t listed = level().listOfUpdatables.size();
        auto made = TerrainFactory::newTerrain(r.kind, tile);
        ASSERT_TRUE(made);
        EXPECT_STREQ(made->serialClassName(), r.cls);
        EXPECT_EQ(made->getTerrainType(), r.records);
        EXPECT_DOUBLE_EQ(made->getDisplayOrderValue(), r.order);
        if (r.offset) {
            EXPECT_EQ(made->getTile(), tile);
            // 175 and 215 are the sprite's position on tile (6, 5) before the offset. A Floe, with
            // offset (-4, -6), must stand at 171, 209.
            EXPECT_FLOAT_EQ(made->sprite()->x, 175.0f + static_cast<float>(r.offset->x));
            EXPECT_FLOAT_EQ(made->sprite()->y, 215.0f + static_cast<float>(r.offset->y));
        } else {
            // Rows without an offset are the kinds that ignore the tile they are given and stay at
            // the board's origin.
            EXPECT_NE(made->getTile(), tile);
            EXPECT_FLOAT_EQ(made->sprite()->x, 0.0f);
            EXPECT_FLOAT_EQ(made->sprite()->y, 0.0f);
        }
        // An empty prefix means the row names no picture, so only class, order and place are
        // checked.
        if (*r.frames) {
            const auto& atlas = r.wallAtlas ? TerrainFactory::wallAtlas : TerrainFactory::textureAtlas;
            const std::string prefix = (r.themed ? level().getThemeString() : std::string()) + r.frames;
            EXPECT_TRUE(shows(*made, atlas, prefix)) << prefix;
        }
        // Everything is on the board at once but the drowning mark, which waits 2 s.
        EXPECT_EQ(level().listOfUpdatables.size(), listed + (r.kind == T::BubblingWater ? 0 : 1));
    }
}

// Disciplines without pictures of their own fall back differently: Scroll and Monster take the
// generic selector but the ice arrow.
TEST_F(TerrainFactoryTest, ChoosesThePictureByDiscipline) {
    struct Row {
        std::optional<DisciplineType> discipline;
        const char* selector;
        const char* arrow;
    };
    // Without a discipline there is a selector but no arrow to ask for, which the null marks.
    const Row rows[] = {
        {std::nullopt, "hud_selector_generic_", nullptr},
        {DisciplineType::Ice, "hud_selector_ice_", "ice_"},
        {DisciplineType::Air, "hud_selector_air_", "air_"},
        {DisciplineType::Fire, "hud_selector_fire_", "fire_"},
        {DisciplineType::Scroll, "hud_selector_generic_", "ice_"},
        {DisciplineType::Monster, "hud_selector_generic_", "ice_"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Highlight::getFileNameString(r.discipline), r.selector);
        // The null check also guards the dereference of the discipline, since the only row without
        // one has no arrow. SW gives "downleft", so Fire yields "overlay_arrow_fire_downleft".
        if (r.arrow) {
            EXPECT_EQ(Terrain::create<Arrow>(*r.discipline, Direction::SW)->imageString,
                      std::string("overlay_arrow_") + r.arrow + "downleft");
        }
    }
}

// On the test's clock the first mark is made at 0 s and the second at 1.0 s. At 2.1 s the first
// would be due but has been replaced, and at 3.1 s the second is due and is shown.
TEST_F(TerrainFactoryTest, DrowningMarkJoinsTheBoardTwoSecondsLaterOnlyIfStillTheLevelsMark) {
    land(2, 2, 8, 8);
    auto a = tile(9, 5), b = tile(9, 6);
    auto& upkeep = Registry::gameState->listOfUpkeepables;
    const std::size_t before = upkeep.size();
    a->tallyDrowning();
    // Kept in a local, because the level's own field moves on to the second mark while the first
    // is still to be checked.
    auto firstMark = level().bubblingWater;
    ASSERT_TRUE(firstMark);
    EXPECT_TRUE(a->isBubbling());
    // The mark takes part in upkeep at once, although its sprite has no parent until the delay is
    // over.
    EXPECT_EQ(upkeep.size(), before + 1);
    EXPECT_EQ(firstMark->sprite()->parent(), nullptr);
    plat::Tweener::advance(1.0);
    // A drowning elsewhere within the 2 s moves the mark: the first one must never reach the board.
    b->tallyDrowning();
    auto secondMark = level().bubblingWater;
    ASSERT_NE(secondMark, firstMark);
    EXPECT_FALSE(a->isBubbling());
    // The clock is now at 2.1 s, past the first mark's delay but only 1.1 s into the second's.
    plat::Tweener::advance(1.1);
    EXPECT_EQ(firstMark->sprite()->parent(), nullptr);
    EXPECT_EQ(countOf(level().listOfUpdatables, firstMark), 0);
    EXPECT_EQ(secondMark->sprite()->parent(), nullptr);
    // The second mark is now 2.1 s old and still the level's mark, so it joins both the bitmap and
    // the list, once.
    plat::Tweener::advance(1.0);
    EXPECT_EQ(secondMark->sprite()->parent(), level().spriteBitmap.get());
    EXPECT_EQ(countOf(level().listOfUpdatables, secondMark), 1);
}

// Tile (12, 4) lies outside the land laid above, so the second floe stands on water.
TEST_F(TerrainFactoryTest, FloeOnWaterIsTranslucent) {
    land(2, 2, 8, 8);
    auto onLand = std::static_pointer_cast<Floe>(TerrainFactory::newTerrain(T::Floe, tile(4, 4)));
    auto onWater = std::static_pointer_cast<Floe>(TerrainFactory::newTerrain(T::Floe, tile(12, 4), true, true));
    EXPECT_FLOAT_EQ(onLand->sprite()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(onWater->sprite()->alpha(), 0.65f);
}

TEST_F(TerrainFactoryTest, TutorialCandyHoldsItsOwnJumpAndShowsYump) {
    land(2, 2, 8, 8);
    // The cast is unchecked and relies on the factory making a Scroll for this kind, as the
    // fixture's table demands.
    auto candy = std::static_pointer_cast<Scroll>(TerrainFactory::newTerrain(T::TutorialScroll, tile(4, 4)));
    ASSERT_TRUE(candy->getSkill());
    // The tutorial jump carries the kind of the spell it derives from.
    EXPECT_EQ(candy->getSkill()->skillType, SkillType::Jump);
    EXPECT_EQ(candy->currentClip, "Yump");
    // A candy of the shared list is the very entry, never a copy; a note has a Curse skill of its own.
    auto shared = std::static_pointer_cast<Scroll>(TerrainFactory::newTerrain(T::Scroll, tile(5, 4)));
    // The search compares pointers, so a copy with equal contents would not be found. The fixture
    // has filled the list beforehand.
    EXPECT_NE(std::find(ConfigurationObjects::candySkills.begin(), ConfigurationObjects::candySkills.end(),
                        shared->getSkill()),
              ConfigurationObjects::candySkills.end());
    auto note = std::static_pointer_cast<Scroll>(TerrainFactory::newTerrain(T::Note, tile(6, 4)));
    EXPECT_TRUE(note->isNote());
}

} // namespace
} // namespace kelto::test
