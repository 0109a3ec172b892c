/*
 * Sets up what the terrain tests share and holds the table they check the factory against. The two
 * atlases are read on first use and kept for the whole run; SetUp places them in TerrainFactory's
 * static members, picks the Sewer tileset and swaps in a fresh list of candy skills, and TearDown
 * puts the old list back. A test then makes terrains through the factory and compares them with
 * their table rows, using helpers that look at the shown clip, run upkeep or play a clip to its
 * end.
 */
#pragma once
// A running game on an empty board drawn from the generated atlases, so that a test can check which
// named frames a terrain shows.
#include <memory>
#include <string>

#include "../levels/BoardFixture.h"
#include "assets/AssetNames.h"
#include "config/ConfigurationObjects.h"
#include "levels/Level.h"
#include "plat/Assets.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "terrain/Terrain.h"

namespace kelto::test {

/// The generated wall and character atlases, read once per test binary.
struct GeneratedAtlases {
    // Shared ownership lets TerrainFactory drop its own pointer between tests while the atlas
    // stays loaded here.
    std::shared_ptr<plat::TextureAtlas> wall;
    std::shared_ptr<plat::TextureAtlas> character;
    // The local static is filled by the first call and reused by later ones, so the pictures are
    // decoded only once.
    static const GeneratedAtlases& get() {
        static const GeneratedAtlases atlases = [] {
            // The root must be set before the loads below. It is process-wide and stays set after
            // this returns.
            plat::Assets::setRoot(KELTO_DATA_DIR);
            // The XML path is used twice: to read the text that divides the picture into named
            // frames, and as the atlas's third argument.
            auto load = [](std::string_view png, std::string_view xml) {
                auto picture = plat::Assets::loadBitmap(std::string(png));
                return std::make_shared<plat::TextureAtlas>(plat::Texture::fromBitmap(*picture),
                                                            plat::Assets::loadText(std::string(xml)),
                                                            std::string(xml));
            };
            return GeneratedAtlases{load(assetnames::kWallAtlasPng, assetnames::kWallAtlasXml),
                                    load(assetnames::kCharAtlasPng, assetnames::kCharAtlasXml)};
        }();
        return atlases;
    }
};

/// What the factory makes of each kind, in kind order.
struct TerrainKindRow {
    // The kind asked of the factory, which is also the row's position in the table.
    TerrainType kind;
    // The class name the terrain gives for saving. Several kinds share one, as all the highlights
    // do.
    const char* cls;
    // The kind the terrain reports once made, which can differ from the one asked for:
    // FireHighlight reports Highlight and PermaFloe reports Floe.
    TerrainType records;
    // The display order value, compared as an exact double.
    double order;
    // Pixels added to the position of the tile. On tile (6, 5), whose base is 175, 215, an offset
    // of (17, 17) puts the sprite at 192, 232.
    std::optional<IntPoint> offset; // none: left at the board's origin
    // True for the wall atlas, false for the character atlas.
    bool wallAtlas;
    const char* frames;             // the prefix of the frames shown first; "" for no atlas picture
    bool themed = false;            // the prefix follows the level's tileset prefix
};

// One row for each kind, in the order of the enum, because tests use enumIndex as the subscript. A
// new kind needs its row at the matching place. Note that TerrainType::Arrow and the two
// activators make a Scroll left at the origin, while the kinds named for an element and a
// direction make an Arrow. Scroll has no prefix here because its picture depends on the skill the
// candy holds. The table is inline so that several test sources can include it and share one copy.
inline const TerrainKindRow kTerrainKinds[] = {
    {TerrainType::BubblingWater, "BubblingWater", TerrainType::BubblingWater, 0.01, IntPoint(-54, -50), true, "splash_lower", true},
    {TerrainType::Floe, "Floe", TerrainType::Floe, 0.4, IntPoint(-4, -6), true, "Icefloe"},
    {TerrainType::Flame, "Flame", TerrainType::Flame, 0.5, IntPoint(-25, -37), false, "Firespawn"},
    {TerrainType::Current, "Current", TerrainType::Current, 0.41, IntPoint(-5, -9), false, "CurrentSpawn"},
    {TerrainType::Highlight, "Highlight", TerrainType::Highlight, 0.405, IntPoint(0, 0), true, "hud_selector_generic_"},
    {TerrainType::FireHighlight, "Highlight", TerrainType::Highlight, 0.405, IntPoint(0, 0), true, "hud_selector_fire_"},
    {TerrainType::IceHighlight, "Highlight", TerrainType::Highlight, 0.405, IntPoint(0, 0), true, "hud_selector_ice_"},
    {TerrainType::AirHighlight, "Highlight", TerrainType::Highlight, 0.405, IntPoint(0, 0), true, "hud_selector_air_"},
    {TerrainType::Orb, "Orb", TerrainType::Orb, 0.11, IntPoint(0, 0), true, "powertile_active", true},
    {TerrainType::Scroll, "Scroll", TerrainType::Scroll, 0.41, IntPoint(17, 17), false, ""},
    {TerrainType::Arrow, "Scroll", TerrainType::Scroll, 0.1, std::nullopt, false, ""},
    {TerrainType::FireArrowRight, "Arrow", TerrainType::Arrow, 0.7, IntPoint(72, 5), false, "overlay_arrow_fire_right"},
    {TerrainType::FireArrowUpRight, "Arrow", TerrainType::Arrow, 0.7, IntPoint(36, -40), false, "overlay_arrow_fire_upright"},
    {TerrainType::FireArrowDownRight, "Arrow", TerrainType::Arrow, 0.7, IntPoint(34, 59), false, "overlay_arrow_fire_downright"},
    {TerrainType::FireArrowDownLeft, "Arrow", TerrainType::Arrow, 0.7, IntPoint(-19, 59), false, "overlay_arrow_fire_downleft"},
    {TerrainType::FireArrowLeft, "Arrow", TerrainType::Arrow, 0.7, IntPoint(-50, 5), false, "overlay_arrow_fire_left"},
    {TerrainType::FireArrowUpLeft, "Arrow", TerrainType::Arrow, 0.7, IntPoint(-21, -40), false, "overlay_arrow_fire_upleft"},
    {TerrainType::AirArrowRight, "Arrow", TerrainType::Arrow, 0.7, IntPoint(72, 5), false, "overlay_arrow_air_right"},
    {TerrainType::AirArrowUpRight, "Arrow", TerrainType::Arrow, 0.7, IntPoint(36, -40), false, "overlay_arrow_air_upright"},
    {TerrainType::AirArrowDownRight, "Arrow", TerrainType::Arrow, 0.7, IntPoint(34, 59), false, "overlay_arrow_air_downright"},
    {TerrainType::AirArrowDownLeft, "Arrow", TerrainType::Arrow, 0.7, IntPoint(-19, 59), false, "overlay_arrow_air_downleft"},
    {TerrainType::AirArrowLeft, "Arrow", TerrainType::Arrow, 0.7, IntPoint(-50, 5), false, "overlay_arrow_air_left"},
    {TerrainType::AirArrowUpLeft, "Arrow", TerrainType::Arrow, 0.7, IntPoint(-21, -40), false, "overlay_arrow_air_upleft"},
    {TerrainType::IceArrowRight, "Arrow", TerrainType::Arrow, 0.7, IntPoint(72, 5), false, "overlay_arrow_ice_right"},
    {TerrainType::IceArrowUpRight, "Arrow", TerrainType::Arrow, 0.7, IntPoint(36, -40), false, "overlay_arrow_ice_upright"},
    {TerrainType::IceArrowDownRight, "Arrow", TerrainType::Arrow, 0.7, IntPoint(34, 59), false, "overlay_arrow_ice_downright"},
    {TerrainType::IceArrowDownLeft, "Arrow", TerrainType::Arrow, 0.7, IntPoint(-19, 59), false, "overlay_arrow_ice_downleft"},
    {TerrainType::IceArrowLeft, "Arrow", TerrainType::Arrow, 0.7, IntPoint(-50, 5), false, "overlay_arrow_ice_left"},
    {TerrainType::IceArrowUpLeft, "Arrow", TerrainType::Arrow, 0.7, IntPoint(-21, -40), false, "overlay_arrow_ice_upleft"},
    {TerrainType::CutsceneActivator, "Scroll", TerrainType::Scroll, 0.1, std::nullopt, false, ""},
    {TerrainType::CommandActivator, "Scroll", TerrainType::Scroll, 0.1, std::nullopt, false, ""},
    {TerrainType::CastleCarpetDecal, "CastleCarpetDecal", TerrainType::CastleCarpetDecal, 0.3, IntPoint(-44, 39), false, "carpet"},
    {TerrainType::ThroneDecal, "ThroneDecal", TerrainType::ThroneDecal, 0.4, IntPoint(-34, 14), false, "castle_throne"},
    {TerrainType::ArgoChamber, "ArgoChamber", TerrainType::ArgoChamber, 0.3, IntPoint(0, 0), false, ""},
    {TerrainType::Note, "Scroll", TerrainType::Scroll, 0.41, IntPoint(9, 10), false, "scroll"},
    {TerrainType::TutorialScroll, "Scroll", TerrainType::Scroll, 0.41, IntPoint(14, 14), false, "candy_small_jump"},
    {TerrainType::Portal, "Portal", TerrainType::Portal, 0.31, IntPoint(0, 0), true, "portal"},
    {TerrainType::ExitTile, "ExitTile", TerrainType::ExitTile, 0.11, IntPoint(-1, -1), true, "exit_tile_active", true},
    {TerrainType::RotisserieOverlay, "RotisserieOverlay", TerrainType::RotisserieOverlay, 0.7, IntPoint(-38, -36), false,
     "hud_overlay_rotisserie"},
    {TerrainType::GaleOverlay, "GaleOverlay", TerrainType::GaleOverlay, 0.7, IntPoint(-119, -100), false, "hud_overlay_gale"},
    {TerrainType::ChaunkoFakeWall, "ChaunkoFakeWall", TerrainType::ChaunkoFakeWall, 0.11, IntPoint(-132, 11), false, "chaunkoFakeWall"},
    {TerrainType::FakeAbomination, "FakeAbomination", TerrainType::FakeAbomination, 0.6, IntPoint(-40, -60), false, "blue-abom"},
    {TerrainType::PermaFloe, "PermaFloe", TerrainType::Floe, 0.4, IntPoint(-4, -6), true, "Icefloe"},
};

/// A board test on the generated atlases, with the shared candy spells made.
class TerrainTest : public BoardTest {
protected:
    // The base prepares the board first. Atlases, tileset and candy skills follow, all before the
    // test body makes its first terrain, since terrains take their frames from them.
    void SetUp() override {
        BoardTest::SetUp();
        TerrainFactory::wallAtlas = GeneratedAtlases::get().wall;
        TerrainFactory::textureAtlas = GeneratedAtlases::get().character;
        // Themed rows put the level's theme string before their prefix, so the tileset decides
        // which frames are expected.
        level().setTileset(Configuration::Sewer);
        // The list is static and outlives the test. Copying it keeps the old skills alive through
        // their shared pointers while new ones take their place.
        savedCandy_ = ConfigurationObjects::candySkills;
        ConfigurationObjects::candySkills.clear();
        // One new skill for each candy kind, so changes a test makes to a skill do not carry over
        // to the next.
        for (SkillType k : ConfigurationObjects::candySkillKinds)
            ConfigurationObjects::candySkills.push_back(SkillFactory::newSkill(k));
    }
    // Undoes SetUp in reverse: first the candy list, then the board.
    void TearDown() override {
        ConfigurationObjects::candySkills = savedCandy_;
        BoardTest::TearDown();
    }

    /// The first frame of the atlas's frames beginning with prefix, and how many there are.
    static std::pair<plat::TexturePtr, std::size_t> frames(const std::shared_ptr<plat::TextureAtlas>& atlas,
                                                           const std::string& prefix) {
        // When nothing matches, the result is a null texture and a count of 0, which shows()
        // treats as no match.
        auto all = atlas->getTextures(prefix);
        return {all.empty() ? nullptr : all.front(), all.size()};
    }
    /// Whether the clip shown by the object is made of the frames beginning with prefix.
    static bool shows(const KeltoMovieClip& object, const std::shared_ptr<plat::TextureAtlas>& atlas,
                      const std::string& prefix) {
        // Compares the number of frames and the first texture, not the later textures. A clip of
        // five frames fails against a prefix that has six in the atlas.
        auto clip = object.currentMovieClip();
        if (!clip) return false;
        const auto [first, count] = frames(atlas, prefix);
        // An unknown prefix must fail here, before its null texture could be compared with
        // anything.
        if (!first || static_cast<std::size_t>(clip->numFrames()) != count) return false;
        // The clip may be in the middle of its animation, so it is turned to frame 0 for the
        // comparison and then back. The check thus leaves the shown frame as it found it.
        const int at = clip->currentFrame();
        clip->setCurrentFrame(0);
        const bool same = clip->texture() == first;
        clip->setCurrentFrame(at);
        return same;
    }
    /// Runs one upkeep pass over the game's list, as the turn's close does.
    static void upkeepPass() {
        // The loop goes by index and reads the size again at each step, so an upkeep may append to
        // the list. Entries added on the way get their turn in the same pass.
        auto& list = Registry::gameState->listOfUpkeepables;
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->upkeep();
    }
    /// Plays the object's shown clip through to its end.
    static void playThrough(KeltoMovieClip& object) {
        // The small extra carries the time past the end despite rounding: a clip of 0.5 s is
        // advanced by 0.501 s in one step. An object without a clip is left alone.
        if (auto clip = object.currentMovieClip()) object.advanceTime(clip->totalTime() + 0.001);
    }

private:
    // The candy list as it was before the test, held from SetUp to TearDown.
    std::vector<std::shared_ptr<Skill>> savedCandy_;
};

} // namespace kelto::test
