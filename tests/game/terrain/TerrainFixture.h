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
    std::shared_ptr<plat::TextureAtlas> wall;
    std::shared_ptr<plat::TextureAtlas> character;
    static const GeneratedAtlases& get() {
        static const GeneratedAtlases atlases = [] {
            plat::Assets::setRoot(KELTO_DATA_DIR);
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

/// A board test on the generated atlases, with the shared candy spells made.
class TerrainTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        TerrainFactory::wallAtlas = GeneratedAtlases::get().wall;
        TerrainFactory::textureAtlas = GeneratedAtlases::get().character;
        level().setTileset(Configuration::Sewer);
        savedCandy_ = ConfigurationObjects::candySkills;
        ConfigurationObjects::candySkills.clear();
        for (SkillType k : ConfigurationObjects::candySkillKinds)
            ConfigurationObjects::candySkills.push_back(SkillFactory::newSkill(k));
    }
    void TearDown() override {
        ConfigurationObjects::candySkills = savedCandy_;
        BoardTest::TearDown();
    }

    /// The first frame of the atlas's frames beginning with prefix, and how many there are.
    static std::pair<plat::TexturePtr, std::size_t> frames(const std::shared_ptr<plat::TextureAtlas>& atlas,
                                                           const std::string& prefix) {
        auto all = atlas->getTextures(prefix);
        return {all.empty() ? nullptr : all.front(), all.size()};
    }
    /// Whether the clip shown by the object is made of the frames beginning with prefix.
    static bool shows(const KeltoMovieClip& object, const std::shared_ptr<plat::TextureAtlas>& atlas,
                      const std::string& prefix) {
        auto clip = object.currentMovieClip();
        if (!clip) return false;
        const auto [first, count] = frames(atlas, prefix);
        if (!first || static_cast<std::size_t>(clip->numFrames()) != count) return false;
        const int at = clip->currentFrame();
        clip->setCurrentFrame(0);
        const bool same = clip->texture() == first;
        clip->setCurrentFrame(at);
        return same;
    }
    /// Runs one upkeep pass over the game's list, as the turn's close does.
    static void upkeepPass() {
        auto& list = Registry::gameState->listOfUpkeepables;
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->upkeep();
    }
    /// Plays the object's shown clip through to its end.
    static void playThrough(KeltoMovieClip& object) {
        if (auto clip = object.currentMovieClip()) object.advanceTime(clip->totalTime() + 0.001);
    }

private:
    std::vector<std::shared_ptr<Skill>> savedCandy_;
};

} // namespace kelto::test
