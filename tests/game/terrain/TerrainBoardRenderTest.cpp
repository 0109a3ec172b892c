// The board viewer's terrain board in every tileset, rendered headless: at sampled pixels where a
// terrain is drawn and nothing lies over it, the board shows that kind's named frame.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TerrainFixture.h"
#include "TestBoard.h"
#include "plat/Render.h"
#include "support/BoardPicture.h"
#include "support/Canvas.h"
#include "terrain/Scroll.h"

namespace kelto::test {
namespace {

class TerrainBoardRender : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(testboard::loadAtlases(KELTO_DATA_DIR, error)) << error;
    }
    void TearDown() override {
        plat::Runtime::get().display().scheduler().purge();
        plat::Tweener::reset();
        Registry::gameState.reset();
        TerrainFactory::releaseAll();
    }
};

// Kinds whose look cannot be compared pixel for pixel: the three that fall to a candy at the board's
// origin (piled on one another), the blank chamber, and the translucent, tinted Abomination preview.
bool comparable(TerrainType kind) {
    return kind != TerrainType::Arrow && kind != TerrainType::CutsceneActivator &&
           kind != TerrainType::CommandActivator && kind != TerrainType::ArgoChamber &&
           kind != TerrainType::FakeAbomination;
}

TEST_F(TerrainBoardRender, EveryKindShowsItsNamedFrameInEveryTileset) {
    for (int tileset : Configuration::allTilesets) {
        std::vector<testboard::LaidTerrain> laid;
        auto level = testboard::buildTerrainBoard(tileset, &laid);
        SCOPED_TRACE(level->getThemeString());
        ASSERT_EQ(laid.size(), static_cast<std::size_t>(terrainTypeCount));
        BoardPicture picture(*level);
        const int w = picture.width, h = picture.height;
        Canvas whole(w, h), frame(w, h), above(w, h), below(w, h);
        whole.drawOnStageColour(*picture.stage);

        for (const auto& [kind, terrain] : laid) {
            if (!comparable(kind)) continue;
            SCOPED_TRACE(name(kind));
            const TerrainKindRow& row = kTerrainKinds[enumIndex(kind)];
            std::string prefix = row.frames;
            if (auto candy = std::dynamic_pointer_cast<Scroll>(terrain); candy && candy->getSkill())
                prefix = candy->getSkill()->smallCandyName;
            if (row.themed) prefix = level->getThemeString() + prefix;
            const auto& atlas = row.wallAtlas ? TerrainFactory::wallAtlas : TerrainFactory::textureAtlas;
            const auto frames = atlas->getTextures(prefix);
            ASSERT_FALSE(frames.empty()) << prefix;
            auto clip = terrain->currentMovieClip();
            ASSERT_TRUE(clip);

            // The named frame alone, where the terrain's clip stands, all that is drawn after it,
            // and all beneath it on the stage's colour.
            const int mine = picture.drawNamedFrame(*terrain, *clip, frames.front(), frame, above);
            ASSERT_GE(mine, 0);
            picture.drawOnly(below, [&](int i) { return i < mine; }, true);

            // The frame drawn on a clear canvas holds its colour already weighted by its alpha, so
            // over what lies beneath it the board must show frame + beneath * (1 - alpha).
            int compared = 0, equal = 0;
            for (int y = 0; y < h; y += 2)
                for (int x = 0; x < w; x += 2) {
                    const uint32_t f = frame.at(x, y);
                    const int alpha = static_cast<int>(f >> 24);
                    if (alpha == 0 || (above.at(x, y) >> 24) != 0) continue;
                    ++compared;
                    bool same = true;
                    for (int shift : {0, 8, 16}) {
                        const int fc = static_cast<int>((f >> shift) & 0xFF);
                        const int bc = static_cast<int>((below.at(x, y) >> shift) & 0xFF);
                        const int expected = fc + bc * (255 - alpha) / 255;
                        const int got = static_cast<int>((whole.at(x, y) >> shift) & 0xFF);
                        same = same && std::abs(got - expected) <= 4;
                    }
                    equal += same;
                }
            EXPECT_GT(compared, 0) << "no pixel of " << prefix << " to compare";
            EXPECT_EQ(equal, compared) << prefix;
        }
        level->cleanUp();
    }
}

} // namespace
} // namespace kelto::test
