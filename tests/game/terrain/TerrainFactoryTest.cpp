// Every terrain kind built by the factory: its class, recorded kind, display order, offset and frames.
#include <gtest/gtest.h>

#include <optional>

#include "TerrainFixture.h"
#include "plat/Tween.h"
#include "terrain/AimingOverlays.h"
#include "terrain/BubblingWater.h"
#include "terrain/Floe.h"
#include "terrain/Scroll.h"

namespace kelto::test {
namespace {

class TerrainFactoryTest : public TerrainTest {};

struct KindRow {
    TerrainType kind;
    const char* cls;
    TerrainType records;
    double order;
    std::optional<IntPoint> offset; // none: left at the board's origin
    bool wallAtlas;
    const char* frames;             // the prefix of the frames shown first; "" for no atlas picture
};

using T = TerrainType;
const KindRow kKinds[] = {
    {T::BubblingWater, "BubblingWater", T::BubblingWater, 0.01, IntPoint(-54, -50), true, "sewer_splash_lower"},
    {T::Floe, "Floe", T::Floe, 0.4, IntPoint(-4, -6), true, "Icefloe"},
    {T::Flame, "Flame", T::Flame, 0.5, IntPoint(-25, -37), false, "Firespawn"},
    {T::Current, "Current", T::Current, 0.41, IntPoint(-5, -9), false, "CurrentSpawn"},
    {T::Highlight, "Highlight", T::Highlight, 0.405, IntPoint(0, 0), true, "hud_selector_generic_"},
    {T::FireHighlight, "Highlight", T::Highlight, 0.405, IntPoint(0, 0), true, "hud_selector_fire_"},
    {T::IceHighlight, "Highlight", T::Highlight, 0.405, IntPoint(0, 0), true, "hud_selector_ice_"},
    {T::AirHighlight, "Highlight", T::Highlight, 0.405, IntPoint(0, 0), true, "hud_selector_air_"},
    {T::Orb, "Orb", T::Orb, 0.11, IntPoint(0, 0), true, "sewer_powertile_active"},
    {T::Scroll, "Scroll", T::Scroll, 0.41, IntPoint(17, 17), false, ""},
    {T::Arrow, "Scroll", T::Scroll, 0.1, std::nullopt, false, ""},
    {T::FireArrowRight, "Arrow", T::Arrow, 0.7, IntPoint(72, 5), false, "overlay_arrow_fire_right"},
    {T::FireArrowUpRight, "Arrow", T::Arrow, 0.7, IntPoint(36, -40), false, "overlay_arrow_fire_upright"},
    {T::FireArrowDownRight, "Arrow", T::Arrow, 0.7, IntPoint(34, 59), false, "overlay_arrow_fire_downright"},
    {T::FireArrowDownLeft, "Arrow", T::Arrow, 0.7, IntPoint(-19, 59), false, "overlay_arrow_fire_downleft"},
    {T::FireArrowLeft, "Arrow", T::Arrow, 0.7, IntPoint(-50, 5), false, "overlay_arrow_fire_left"},
    {T::FireArrowUpLeft, "Arrow", T::Arrow, 0.7, IntPoint(-21, -40), false, "overlay_arrow_fire_upleft"},
    {T::AirArrowRight, "Arrow", T::Arrow, 0.7, IntPoint(72, 5), false, "overlay_arrow_air_right"},
    {T::AirArrowUpRight, "Arrow", T::Arrow, 0.7, IntPoint(36, -40), false, "overlay_arrow_air_upright"},
    {T::AirArrowDownRight, "Arrow", T::Arrow, 0.7, IntPoint(34, 59), false, "overlay_arrow_air_downright"},
    {T::AirArrowDownLeft, "Arrow", T::Arrow, 0.7, IntPoint(-19, 59), false, "overlay_arrow_air_downleft"},
    {T::AirArrowLeft, "Arrow", T::Arrow, 0.7, IntPoint(-50, 5), false, "overlay_arrow_air_left"},
    {T::AirArrowUpLeft, "Arrow", T::Arrow, 0.7, IntPoint(-21, -40), false, "overlay_arrow_air_upleft"},
    {T::IceArrowRight, "Arrow", T::Arrow, 0.7, IntPoint(72, 5), false, "overlay_arrow_ice_right"},
    {T::IceArrowUpRight, "Arrow", T::Arrow, 0.7, IntPoint(36, -40), false, "overlay_arrow_ice_upright"},
    {T::IceArrowDownRight, "Arrow", T::Arrow, 0.7, IntPoint(34, 59), false, "overlay_arrow_ice_downright"},
    {T::IceArrowDownLeft, "Arrow", T::Arrow, 0.7, IntPoint(-19, 59), false, "overlay_arrow_ice_downleft"},
    {T::IceArrowLeft, "Arrow", T::Arrow, 0.7, IntPoint(-50, 5), false, "overlay_arrow_ice_left"},
    {T::IceArrowUpLeft, "Arrow", T::Arrow, 0.7, IntPoint(-21, -40), false, "overlay_arrow_ice_upleft"},
    {T::CutsceneActivator, "Scroll", T::Scroll, 0.1, std::nullopt, false, ""},
    {T::CommandActivator, "Scroll", T::Scroll, 0.1, std::nullopt, false, ""},
    {T::CastleCarpetDecal, "CastleCarpetDecal", T::CastleCarpetDecal, 0.3, IntPoint(-44, 39), false, "carpet"},
    {T::ThroneDecal, "ThroneDecal", T::ThroneDecal, 0.4, IntPoint(-34, 14), false, "castle_throne"},
    {T::ArgoChamber, "ArgoChamber", T::ArgoChamber, 0.3, IntPoint(0, 0), false, ""},
    {T::Note, "Scroll", T::Scroll, 0.41, IntPoint(9, 10), false, "scroll"},
    {T::TutorialScroll, "Scroll", T::Scroll, 0.41, IntPoint(14, 14), false, "candy_small_jump"},
    {T::Portal, "Portal", T::Portal, 0.31, IntPoint(0, 0), true, "portal"},
    {T::ExitTile, "ExitTile", T::ExitTile, 0.11, IntPoint(-1, -1), true, "sewer_exit_tile_active"},
    {T::RotisserieOverlay, "RotisserieOverlay", T::RotisserieOverlay, 0.7, IntPoint(-38, -36), false,
     "hud_overlay_rotisserie"},
    {T::GaleOverlay, "GaleOverlay", T::GaleOverlay, 0.7, IntPoint(-119, -100), false, "hud_overlay_gale"},
    {T::ChaunkoFakeWall, "ChaunkoFakeWall", T::ChaunkoFakeWall, 0.11, IntPoint(-132, 11), false, "chaunkoFakeWall"},
    {T::FakeAbomination, "FakeAbomination", T::FakeAbomination, 0.6, IntPoint(-40, -60), false, "blue-abom"},
    {T::PermaFloe, "PermaFloe", T::Floe, 0.4, IntPoint(-4, -6), true, "Icefloe"},
};

TEST_F(TerrainFactoryTest, EveryKindAtItsOrderOffsetAndFrames) {
    static_assert(std::size(kKinds) == terrainTypeCount);
    land(2, 2, 8, 8);
    auto tile = this->tile(6, 5);
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        const KindRow& r = kKinds[i];
        SCOPED_TRACE(name(r.kind));
        ASSERT_EQ(enumIndex(r.kind), static_cast<int>(i));
        const std::size_t listed = level().listOfUpdatables.size();
        auto made = TerrainFactory::newTerrain(r.kind, tile);
        ASSERT_TRUE(made);
        EXPECT_STREQ(made->serialClassName(), r.cls);
        EXPECT_EQ(made->getTerrainType(), r.records);
        EXPECT_DOUBLE_EQ(made->getDisplayOrderValue(), r.order);
        if (r.offset) {
            EXPECT_EQ(made->getTile(), tile);
            EXPECT_FLOAT_EQ(made->sprite()->x, 175.0f + static_cast<float>(r.offset->x));
            EXPECT_FLOAT_EQ(made->sprite()->y, 215.0f + static_cast<float>(r.offset->y));
        } else {
            EXPECT_NE(made->getTile(), tile);
            EXPECT_FLOAT_EQ(made->sprite()->x, 0.0f);
            EXPECT_FLOAT_EQ(made->sprite()->y, 0.0f);
        }
        if (*r.frames) {
            const auto& atlas = r.wallAtlas ? TerrainFactory::wallAtlas : TerrainFactory::textureAtlas;
            EXPECT_TRUE(shows(*made, atlas, r.frames)) << r.frames;
        }
        // Everything is on the board at once but the drowning mark, which waits 2 s.
        EXPECT_EQ(level().listOfUpdatables.size(), listed + (r.kind == T::BubblingWater ? 0 : 1));
    }
}

TEST_F(TerrainFactoryTest, ChoosesThePictureByDiscipline) {
    struct Row {
        std::optional<DisciplineType> discipline;
        const char* selector;
        const char* arrow;
    };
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
        if (r.arrow) {
            EXPECT_EQ(Terrain::create<Arrow>(*r.discipline, Direction::SW)->imageString,
                      std::string("overlay_arrow_") + r.arrow + "downleft");
        }
    }
}

TEST_F(TerrainFactoryTest, DrowningMarkJoinsTheBoardTwoSecondsLaterOnlyIfStillTheLevelsMark) {
    land(2, 2, 8, 8);
    auto a = tile(9, 5), b = tile(9, 6);
    auto& upkeep = Registry::gameState->listOfUpkeepables;
    const std::size_t before = upkeep.size();
    a->tallyDrowning();
    auto firstMark = level().bubblingWater;
    ASSERT_TRUE(firstMark);
    EXPECT_TRUE(a->isBubbling());
    EXPECT_EQ(upkeep.size(), before + 1);
    EXPECT_EQ(firstMark->sprite()->parent(), nullptr);
    plat::Tweener::advance(1.0);
    // A drowning elsewhere within the 2 s moves the mark: the first one must never reach the board.
    b->tallyDrowning();
    auto secondMark = level().bubblingWater;
    ASSERT_NE(secondMark, firstMark);
    EXPECT_FALSE(a->isBubbling());
    plat::Tweener::advance(1.1);
    EXPECT_EQ(firstMark->sprite()->parent(), nullptr);
    EXPECT_EQ(std::count(level().listOfUpdatables.begin(), level().listOfUpdatables.end(), firstMark), 0);
    EXPECT_EQ(secondMark->sprite()->parent(), nullptr);
    plat::Tweener::advance(1.0);
    EXPECT_EQ(secondMark->sprite()->parent(), level().spriteBitmap.get());
    EXPECT_EQ(std::count(level().listOfUpdatables.begin(), level().listOfUpdatables.end(), secondMark), 1);
}

TEST_F(TerrainFactoryTest, FloeOnWaterIsTranslucent) {
    land(2, 2, 8, 8);
    auto onLand = std::static_pointer_cast<Floe>(TerrainFactory::newTerrain(T::Floe, tile(4, 4)));
    auto onWater = std::static_pointer_cast<Floe>(TerrainFactory::newTerrain(T::Floe, tile(12, 4), true, true));
    EXPECT_FLOAT_EQ(onLand->sprite()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(onWater->sprite()->alpha(), 0.65f);
}

TEST_F(TerrainFactoryTest, TutorialCandyHoldsItsOwnJumpAndShowsYump) {
    land(2, 2, 8, 8);
    auto candy = std::static_pointer_cast<Scroll>(TerrainFactory::newTerrain(T::TutorialScroll, tile(4, 4)));
    ASSERT_TRUE(candy->getSkill());
    // The tutorial jump carries the kind of the spell it derives from.
    EXPECT_EQ(candy->getSkill()->skillType, SkillType::Jump);
    EXPECT_EQ(candy->currentClip, "Yump");
    // A candy of the shared list is the very entry, never a copy; a note has a Curse skill of its own.
    auto shared = std::static_pointer_cast<Scroll>(TerrainFactory::newTerrain(T::Scroll, tile(5, 4)));
    EXPECT_NE(std::find(ConfigurationObjects::candySkills.begin(), ConfigurationObjects::candySkills.end(),
                        shared->getSkill()),
              ConfigurationObjects::candySkills.end());
    auto note = std::static_pointer_cast<Scroll>(TerrainFactory::newTerrain(T::Note, tile(6, 4)));
    EXPECT_TRUE(note->isNote());
}

} // namespace
} // namespace kelto::test
