// The pillar on the scenario harness: nothing moves or hurts it, it blocks rock lines and walks, and
// its frames follow the tileset it was made on, also after loading.
#include <gtest/gtest.h>

#include "config/Configuration.h"
#include "game/monsters/MonsterSupport.h"
#include "terrain/Pillar.h"

using namespace kelto;
using namespace kelto::test;

TEST(Pillar, NothingMovesOrHurtsItAndItsTurnPassesAtOnce) {
    Scenario s(". . .\n. .P .\n. . .K");
    auto pillar = at<Pillar>(s, 1, 1);
    ASSERT_TRUE(pillar);
    // Damage, flame, current, gale, snowball and push all come before the first check, so one
    // settle is enough for whatever they set going.
    pillar->takeDamage(5, DamageType::FIRE);
    s.tile(1, 1)->addFlame();
    s.tile(1, 1)->addCurrent();
    pillar->getGaled(Direction::E);
    pillar->getSnowballed(nullptr);
    pillar->getPushed(Direction::E, 2);
    s.settle();
    // A torch left here would keep the turn from going on, so the refused pushes must not leave
    // one behind.
    EXPECT_TRUE(s.game().torchHolders.empty());
    EXPECT_EQ(pillar->hp, 1);
    EXPECT_FALSE(s.tile(1, 1)->hasFlame());
    EXPECT_FALSE(s.tile(1, 1)->hasCurrent());
    EXPECT_EQ(s.at(1, 1), pillar);
    for (Direction d : kAllDirections) {
        EXPECT_FALSE(pillar->roomToBePushed(d));
        EXPECT_FALSE(pillar->canBeAttacked(d));
    }
    EXPECT_FALSE(pillar->isEffectedByCurrent());
    EXPECT_EQ(monsterTurn(s, *pillar), 1);
    EXPECT_EQ(s.at(1, 1), pillar);
}

TEST(Pillar, ItsFramesFollowItsOwnTilesetAlsoAfterLoading) {
    Scenario s(". . .");
    // Has to come before the pillar is made, because it takes its theme from the level at that
    // moment.
    s.level().setTileset(Configuration::Sewer);
    auto pillar = make<Pillar>(s, ActorType::Pillar, 1, 0);
    EXPECT_EQ(pillar->levelTheme, "sewer_");
    EXPECT_EQ(clipName(*pillar, "default"), "sewer_pillar");
    EXPECT_EQ(pillar->offset, IntPoint(4, -17));
    // The level now has another tileset, so a pillar that asked the level again on loading would
    // come back with the castle frames. The sewer theme has to travel with the saved pillar.
    s.level().setTileset(Configuration::Castle);
    auto back = std::static_pointer_cast<Pillar>(reload(*pillar));
    EXPECT_EQ(back->levelTheme, "sewer_");
    EXPECT_EQ(clipName(*back, "default"), "sewer_pillar");
}
