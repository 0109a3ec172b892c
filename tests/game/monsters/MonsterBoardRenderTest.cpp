// The board viewer's monster board, rendered headless in every tileset: at sampled pixels where a
// monster's picture is opaque and nothing lies over it, the board shows that kind's named frame
// (greyed while its attack cools); and every clip a monster holds, new or rebuilt from a save, is
// drawn from frames of the generated atlas.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "MonsterBoard.h"
#include "TestBoard.h"
#include "game/monsters/MonsterSupport.h"
#include "monsters/ActorFactory.h"
#include "plat/Render.h"
#include "plat/Runtime.h"
#include "plat/Tween.h"
#include "support/BoardPicture.h"
#include "support/Canvas.h"

namespace kelto::test {
namespace {

using A = ActorType;

/// The frames each kind with a class of its own shows when made, written from the kinds' clip tables.
const std::map<ActorType, std::string>& namedFrames() {
    static const std::map<ActorType, std::string> frames{
        {A::Rat, "Rat"},
        {A::BlackRat, "BlackRat"},
        {A::Bat, "Bat"},
        {A::BlackBat, "BlackBat"},
        {A::HarmlessBat, "Bat"},
        {A::Slime, "Slime_not_flat"},
        {A::CharlesTheSlime, "Charles"},
        {A::TutorialSlime, "Slime_not_flat"},
        {A::Brute, "Brute"},
        {A::HarmlessBrute, "Brute"},
        {A::Squid, "Squid"},
        {A::Yeti, "abomination"},
        {A::CurseKid, "CurseKid"},
        {A::FoxyMama, "foxy"},
        {A::Gwenny, "Gwenny"},
        {A::Lich, "Lich"},
        {A::Trickster, "trickster"},
        {A::Troggle, "Troggle"},
        {A::LordVargas, "Lordvargas"},
        {A::Guardian, "Bat"},
        {A::JammedPillar, "plugged_pipe"},
        // Made frozen for the whole first tutorial.
        {A::SleepyRat, "frozen_rat"},
    };
    return frames;
}

/// The atlas and frame name a kind is shown with: its own, the tileset's pillar, or its catalogue look.
std::pair<std::shared_ptr<plat::TextureAtlas>, std::string> expectedLook(ActorType kind, const Level& level) {
    if (kind == A::Pillar) return {TerrainFactory::wallAtlas, level.getThemeString() + "pillar"};
    if (kind == A::JammedPillar) return {TerrainFactory::wallAtlas, "plugged_pipe"};
    if (auto it = namedFrames().find(kind); it != namedFrames().end()) return {TerrainFactory::textureAtlas, it->second};
    const ActorRow* row = ActorFactory::row(kind);
    if (!row || !row->look) return {nullptr, ""};
    return {row->lookInWallAtlas ? TerrainFactory::wallAtlas : TerrainFactory::textureAtlas, row->look};
}

class MonsterBoardRender : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(testboard::loadAtlases(KELTO_DATA_DIR, error)) << error;
    }
    void TearDown() override {
        plat::Runtime::get().display().scheduler().purge();
        plat::Tweener::reset();
        Registry::player = nullptr;
        Registry::gameState.reset();
        TerrainFactory::releaseAll();
    }
};

TEST_F(MonsterBoardRender, EveryKindShowsItsNamedFrameInEveryTileset) {
    for (int tileset : Configuration::allTilesets) {
        std::vector<testboard::LaidMonster> laid;
        auto level = testboard::buildMonsterBoard(tileset, &laid);
        SCOPED_TRACE(level->getThemeString());
        ASSERT_GE(laid.size(), 40u);
        BoardPicture picture(*level);
        const int w = picture.width, h = picture.height;
        Canvas whole(w, h), frame(w, h), above(w, h);
        whole.drawOnStageColour(*picture.stage);

        for (const auto& [kind, monster] : laid) {
            SCOPED_TRACE(name(kind));
            ASSERT_TRUE(monster);
            const auto [atlas, prefix] = expectedLook(kind, *level);
            ASSERT_TRUE(atlas) << "no look known for the kind";
            const auto frames = atlas->getTextures(prefix);
            ASSERT_FALSE(frames.empty()) << prefix;
            auto clip = monster->currentMovieClip();
            ASSERT_TRUE(clip);

            // The named frame alone, where the monster's clip stands, and all that is drawn after it.
            ASSERT_GE(picture.drawNamedFrame(*monster, *clip, frames.front(), frame, above), 0);

            // Where the frame is opaque the board shows it, tinted as the clip is.
            const uint32_t tint = clip->color;
            int compared = 0, equal = 0;
            for (int y = 0; y < h; y += 2)
                for (int x = 0; x < w; x += 2) {
                    const uint32_t f = frame.at(x, y);
                    if ((f >> 24) != 0xFF || (above.at(x, y) >> 24) != 0) continue;
                    ++compared;
                    bool same = true;
                    for (int shift : {0, 8, 16}) {
                        const int fc = static_cast<int>((f >> shift) & 0xFF);
                        const int tc = static_cast<int>((tint >> shift) & 0xFF);
                        const int got = static_cast<int>((whole.at(x, y) >> shift) & 0xFF);
                        same = same && std::abs(got - fc * tc / 255) <= 4;
                    }
                    equal += same;
                }
            EXPECT_GT(compared, 0) << "no pixel of " << prefix << " to compare";
            EXPECT_EQ(equal, compared) << prefix;
        }
        Registry::player = nullptr;
        level->cleanUp();
    }
}

TEST_F(MonsterBoardRender, EveryClipOfEveryKindNewOrLoadedIsDrawnFromTheAtlas) {
    std::vector<testboard::LaidMonster> laid;
    auto level = testboard::buildMonsterBoard(Configuration::Sewer, &laid);
    for (const auto& [kind, monster] : laid) {
        SCOPED_TRACE(name(kind));
        auto loaded = reload(*monster);
        for (const Actor* m : {static_cast<const Actor*>(monster.get()), static_cast<const Actor*>(loaded.get())}) {
            ASSERT_TRUE(m && m->movieClips);
            EXPECT_TRUE(m->movieClips->count("default"));
            for (const auto& [key, clip] : *m->movieClips) {
                SCOPED_TRACE(key);
                ASSERT_TRUE(clip);
                ASSERT_GT(clip->numFrames(), 0);
                for (int i = 0; i < clip->numFrames(); ++i) {
                    clip->setCurrentFrame(i);
                    EXPECT_NE(clip->texture(), TerrainFactory::placeholder()) << "frame " << i;
                }
            }
        }
    }
    level->cleanUp();
}

} // namespace
} // namespace kelto::test
