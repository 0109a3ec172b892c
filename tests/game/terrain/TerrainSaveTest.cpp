// Every saved terrain kind read back gives the same text and shows its pictures again.
#include <gtest/gtest.h>

#include "TerrainFixture.h"
#include "plat/Serial.h"
#include "terrain/Current.h"
#include "terrain/Flame.h"
#include "terrain/Floe.h"
#include "terrain/Orb.h"
#include "terrain/Portal.h"
#include "terrain/Scroll.h"

namespace kelto::test {
namespace {

class TerrainSaveTest : public TerrainTest {};

// Writes each terrain, reads it back and writes it again. Equal texts show that what was saved
// survived the reading; the class, the kind and the clip are checked separately.
TEST_F(TerrainSaveTest, EverySavedKindReadsBackToTheSameText) {
    land(2, 2, 12, 12);
    // One highlight and one arrow stand for their whole groups. The kinds that fall to a candy at
    // the board's origin are left out.
    const TerrainType kinds[] = {
        TerrainType::BubblingWater, TerrainType::Floe,        TerrainType::Flame,        TerrainType::Current,
        TerrainType::FireHighlight, TerrainType::Orb,         TerrainType::Scroll,       TerrainType::Note,
        TerrainType::IceArrowLeft,  TerrainType::CastleCarpetDecal, TerrainType::ThroneDecal,
        TerrainType::ArgoChamber,   TerrainType::Portal,      TerrainType::ExitTile,     TerrainType::RotisserieOverlay,
        TerrainType::GaleOverlay,   TerrainType::ChaunkoFakeWall, TerrainType::FakeAbomination,
        TerrainType::PermaFloe};
    int n = 0;
    for (TerrainType kind : kinds) {
        SCOPED_TRACE(name(kind));
        // Ten terrains to a row, each on its own tile: the first goes to (2, 3), the tenth to (11,
        // 3), the eleventh to (2, 4).
        auto made = TerrainFactory::newTerrain(kind, tile(n % 10 + 2, n / 10 + 3));
        ++n;
        // A portal is joined to a controller before it is written.
        if (kind == TerrainType::Portal) {
            auto controller = std::make_shared<PortalController>();
            controller->addPortal(std::static_pointer_cast<Portal>(made));
        }
        std::string error;
        const std::string text = plat::SerialWriter::serialize(*made, &error);
        // An empty text is how a failed write shows itself, with the reason in error. The steps
        // below need the text, so the test stops here.
        ASSERT_FALSE(text.empty()) << error;
        auto back = plat::SerialReader::unserialize(text, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_STREQ(back->serialClassName(), made->serialClassName());
        EXPECT_EQ(plat::SerialWriter::serialize(*back), text);
        auto terrain = std::dynamic_pointer_cast<Terrain>(back);
        ASSERT_TRUE(terrain);
        // Checked besides the class because the two can differ: a PermaFloe keeps its class name
        // but reports the kind Floe.
        EXPECT_EQ(terrain->getTerrainType(), made->getTerrainType());
        // The arrow is the one kind here that need not have a clip after reading.
        if (kind != TerrainType::IceArrowLeft) {
            EXPECT_TRUE(terrain->currentMovieClip()) << "rebuilt its clips";
        }
    }
}

// Brings each object into a state other than the plain new one where it can, so that a reader
// which merely built a fresh object would be noticed.
TEST_F(TerrainSaveTest, RebuiltLooksKeepTheirSavedState) {
    land(2, 2, 8, 8);
    tile(3, 3)->giveOrb();
    // The tile holds the orb weakly, so it has to be locked before use.
    auto orb = tile(3, 3)->orb.lock();
    // Switched off before saving: an orb read back as active would have lost its state.
    orb->deactivate();
    auto floe = std::static_pointer_cast<Floe>(TerrainFactory::newTerrain(TerrainType::Floe, tile(12, 3), true, true));
    auto candy = std::static_pointer_cast<Scroll>(TerrainFactory::newTerrain(TerrainType::Scroll, tile(4, 4)));
    // Takes no error text. A failed read gives null, which the cast passes on to the ASSERT after
    // each call.
    auto roundTrip = [](plat::ISerialize& o) { return plat::SerialReader::unserialize(plat::SerialWriter::serialize(o)); };

    auto orbBack = std::dynamic_pointer_cast<Orb>(roundTrip(*orb));
    ASSERT_TRUE(orbBack);
    EXPECT_FALSE(orbBack->isActive());
    EXPECT_EQ(orbBack->currentClip, "fading");
    EXPECT_EQ(orbBack->levelTheme, "sewer_");

    auto floeBack = std::dynamic_pointer_cast<Floe>(roundTrip(*floe));
    ASSERT_TRUE(floeBack);
    // The floe is still translucent but at 0.7, not at the 0.65 it has when the factory puts it on
    // water.
    EXPECT_FLOAT_EQ(floeBack->sprite()->alpha(), 0.7f);
    EXPECT_EQ(floeBack->remainingLifetime, 10);

    auto candyBack = std::dynamic_pointer_cast<Scroll>(roundTrip(*candy));
    ASSERT_TRUE(candyBack && candyBack->getSkill());
    // The skill is compared by its kind and its picture, not by pointer.
    EXPECT_EQ(candyBack->getSkill()->skillType, candy->getSkill()->skillType);
    EXPECT_TRUE(shows(*candyBack, TerrainFactory::textureAtlas, candy->getSkill()->smallCandyName));
}

// These kinds do not look the same after reading as when made, so each row gives both looks and
// the test checks both objects.
TEST_F(TerrainSaveTest, AHighlightThePreviewAndAPortalTakeTheirOwnLookWhenReadBack) {
    /// A look: the frames shown, their rate, the clip's alpha and its tint.
    struct Look {
        const char* frames;
        double fps;
        float alpha;
        uint32_t tint;
    };
    struct Row {
        TerrainType kind;
        bool wallAtlas;
        // The look straight from the factory.
        Look made;
        // The look after one write and read.
        Look readBack;
    };
    // The fire highlight comes back with the generic frames at 10 fps. The preview keeps its
    // frames but changes rate, alpha and tint. The portal changes only its rate, from 18 to 12
    // fps.
    const Row rows[] = {
        {TerrainType::FireHighlight, true, {"hud_selector_fire_", 11, 1.0f, 0xFFFFFF},
         {"hud_selector_generic_", 10, 1.0f, 0xFFFFFF}},
        {TerrainType::FakeAbomination, false, {"blue-abom", 9, 0.5f, 0x5555FF}, {"blue-abom", 12, 0.7f, 0x0000FF}},
        {TerrainType::Portal, true, {"portal", 18, 1.0f, 0xFFFFFF}, {"portal", 12, 1.0f, 0xFFFFFF}},
    };
    land(2, 2, 8, 8);
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(name(r.kind));
        const auto& atlas = r.wallAtlas ? TerrainFactory::wallAtlas : TerrainFactory::textureAtlas;
        // The three kinds go to tiles (3, 3), (4, 3) and (5, 3).
        auto made = TerrainFactory::newTerrain(r.kind, tile(3 + n++, 3));
        auto back = std::dynamic_pointer_cast<Terrain>(plat::SerialReader::unserialize(plat::SerialWriter::serialize(*made)));
        ASSERT_TRUE(back);
        // Both pairs must have the same type to stand in one braced list, which is why the object
        // read back is cast to Terrain above.
        for (const auto& [object, look] : {std::pair{made, r.made}, std::pair{back, r.readBack}}) {
            SCOPED_TRACE(object == made ? "made" : "read back");
            EXPECT_TRUE(shows(*object, atlas, look.frames));
            const auto clip = object->currentMovieClip();
            ASSERT_TRUE(clip);
            EXPECT_DOUBLE_EQ(clip->fps(), look.fps);
            EXPECT_FLOAT_EQ(clip->alpha(), look.alpha);
            EXPECT_EQ(clip->color, look.tint);
        }
    }
}

// Two flames and a vortex are laid, then one flame and the vortex are ended. The flame on (5, 5)
// stays lit as a control, so a save that dropped every flame would fail as well.
TEST_F(TerrainSaveTest, SpentFlamesAndVorticesAreNotSavedWithTheLevel) {
    land(2, 2, 8, 8);
    tile(3, 3)->addFlame();
    tile(4, 4)->addCurrent();
    tile(5, 5)->addFlame();
    // Fetched while the flame is still burning, since snuff is called on the object itself and not
    // through the tile.
    auto spentFlame = tile(3, 3)->getFlame();
    auto spentVortex = tile(4, 4)->getCurrent();
    spentFlame->snuff();
    tile(4, 4)->disperseAnyCurrent();
    // No time is advanced between ending them and saving, so they must be left out even before any
    // further animation has played.
    const std::string text = plat::SerialWriter::serialize(level());
    auto back = std::dynamic_pointer_cast<Level>(plat::SerialReader::unserialize(text));
    ASSERT_TRUE(back);
    int flames = 0, vortices = 0;
    for (const auto& u : back->listOfUpdatables) {
        // The name is a C string, so it is wrapped in std::string to compare the text and not the
        // pointers. Each match adds 1.
        flames += std::string(u->serialClassName()) == "Flame";
        vortices += std::string(u->serialClassName()) == "Current";
    }
    EXPECT_EQ(flames, 1);
    EXPECT_EQ(vortices, 0);
    // The tiles must agree with the list: the lit flame is found again on its tile, and the
    // snuffed one's tile has none.
    EXPECT_TRUE(back->getTileByCoordinates(5, 5)->hasFlame());
    EXPECT_FALSE(back->getTileByCoordinates(3, 3)->hasFlame());
}

} // namespace
} // namespace kelto::test
