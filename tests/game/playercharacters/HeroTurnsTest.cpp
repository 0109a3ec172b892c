// Ten whole turns of the hero against monsters of the rat, bat and brute rows, headless, with a
// turn engine run on the harness: the torch list and the movers are balanced after every action.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Utils.h"
#include "game/playercharacters/HeroSupport.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/Monster.h"
#include "support/CountOf.h"
#include "support/HarnessTurns.h"
#include "world/TileLocator.h"

using namespace kelto;
using namespace kelto::test;

TEST(HeroTurns, TenTurnsAgainstRatsBatsAndABruteStayBalanced) {
    Scenario s(R"(
        ~ ~ ~ ~ ~ ~ ~ ~ ~
        ~ . . . . . . . ~
        ~ . . . . . . . ~
        ~ . . . . . . . ~
        ~ . . . . . . . ~
        ~ . . . . . . . ~
        ~ ~ ~ ~ ~ ~ ~ ~ ~)");
    HarnessTurns engine(s);
    auto hero = std::static_pointer_cast<Player>(ActorFactory::newActor(ActorType::KELTO, s.tile(4, 3)));
    ASSERT_EQ(Registry::player, hero.get());
    const struct {
        ActorType kind;
        int x, y;
    } monsters[] = {
        {ActorType::Rat, 2, 1}, {ActorType::Rat, 7, 5}, {ActorType::Bat, 6, 1},
        {ActorType::Bat, 1, 4}, {ActorType::Brute, 5, 3},
    };
    for (const auto& m : monsters) {
        auto a = ActorFactory::newActor(m.kind, s.tile(m.x, m.y));
        a->awake = true;
    }
    ASSERT_EQ(s.level().listOfMonsters.size(), 5u);
    hero->checkSleepingActors();
    engine.fill();
    s.game().addTorch(hero);

    auto drownings = [&] {
        return countOf(s.messages(), "Fell into the water.");
    };
    for (int turn = 1; turn <= 10; ++turn) {
        ASSERT_EQ(s.game().torchHolders, std::vector<std::shared_ptr<Actor>>{hero}) << "turn " << turn;
        const auto d = testboard::chooseHeroMove(*hero, s.level());
        ASSERT_TRUE(d) << "boxed in at turn " << turn;
        hero->handleClick(tap(*d));
        s.settle(5);
        ASSERT_TRUE(s.level().listOfMovers.empty()) << "turn " << turn;
        if (hero->isDead()) {
            // The monsters' bites ended the game: nobody acts after the defeat.
            EXPECT_EQ(engine.turnsAfterDefeat, 0);
            break;
        }
        // A fall into the water hands the turn back to the hero before the monsters have all acted.
        EXPECT_EQ(engine.turns + drownings(), turn) << "each action closed one turn";
        for (const auto& m : s.level().listOfMonsters) {
            ASSERT_TRUE(m->getTile()) << "turn " << turn;
            EXPECT_EQ(m->getTile()->getActor(), m) << "a monster stands in its tile's slot, turn " << turn;
        }
        EXPECT_EQ(hero->getTile()->getActor(), hero) << "turn " << turn;
    }
    EXPECT_LT(s.level().listOfMonsters.size(), 5u) << "bumps into the water drowned some";
}
