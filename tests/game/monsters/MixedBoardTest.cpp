// Fifty turns of the hero against twenty monsters of mixed kinds, headless: after every action the
// torch is back with the hero, nothing moves, every monster stands in its tile's slot and is listed
// once, nothing dead is left in the lists, and after a defeat no monster acts.
#include <gtest/gtest.h>

#include <algorithm>

#include "MonsterBoard.h"
#include "game/monsters/MonsterSupport.h"
#include "game/playercharacters/HeroSupport.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "support/HarnessTurns.h"

using namespace kelto;
using namespace kelto::test;

namespace {

template <class List, class T>
int timesIn(const List& list, const T* item) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [item](const auto& e) { return e.get() == item; }));
}

/// Every monster alive, in its slot, listed once in the level's lists and the upkeep list.
void expectBalanced(Scenario& s, const std::string& when) {
    SCOPED_TRACE(when);
    const Level& level = s.level();
    EXPECT_TRUE(level.listOfMovers.empty());
    for (const auto& m : level.listOfMonsters) {
        ASSERT_TRUE(m);
        SCOPED_TRACE(name(m->actorType));
        EXPECT_FALSE(m->isDead()) << "a dead monster left in the list";
        ASSERT_TRUE(m->getTile());
        const auto& t = *m->getTile();
        EXPECT_TRUE(t.getActor() == m || t.getSquid() == m || t.getSlime() == m) << "in its tile's slot at " << where(*m);
        EXPECT_EQ(timesIn(level.listOfMonsters, m.get()), 1);
        EXPECT_EQ(timesIn(level.listOfActors, static_cast<const Actor*>(m.get())), 1);
        EXPECT_EQ(timesIn(s.game().listOfUpkeepables, static_cast<const Upkeepable*>(m.get())), 1);
    }
    for (const auto& u : s.game().listOfUpkeepables) {
        if (auto a = std::dynamic_pointer_cast<Actor>(u); a && !a->isPlayer()) {
            EXPECT_FALSE(a->isDead()) << name(a->actorType) << " dead in the upkeep list";
        }
    }
}

} // namespace

TEST(MixedBoard, FiftyTurnsOfTwentyMonstersStayBalancedAndNobodyActsAfterADefeat) {
    int actions = 0, boards = 0, defeats = 0;
    for (uint64_t seed = 1; actions < 50 && seed < 20; ++seed) {
        SCOPED_TRACE("board " + std::to_string(seed));
        Scenario s("");
        HarnessTurns engine(s);
        auto hero = testboard::buildMixedBoard(s.level(), seed);
        ++boards;
        ASSERT_EQ(s.level().listOfMonsters.size(), testboard::mixedBoardKinds().size());
        // He is to live long enough to meet them all; only a stomp or a crush ends his game.
        hero->hp = hero->maxHp = 1000;
        hero->checkSleepingActors();
        engine.fill();
        s.game().addTorch(hero);
        expectBalanced(s, "the start");
        while (actions < 50) {
            ASSERT_EQ(s.game().torchHolders, std::vector<std::shared_ptr<Actor>>{hero}) << "action " << actions;
            const auto d = testboard::chooseHeroMove(*hero, s.level());
            ++actions;
            if (d) hero->handleClick(tap(*d));
            else hero->outOfMoves();
            s.settle(8);
            if (HarnessTurns::heroDefeated(s)) {
                ++defeats;
                const int before = engine.monsterTurns;
                s.run(3);
                EXPECT_EQ(engine.turnsAfterDefeat, 0);
                EXPECT_EQ(engine.monsterTurns, before) << "nobody acts after the defeat";
                break;
            }
            expectBalanced(s, "action " + std::to_string(actions));
        }
        EXPECT_GT(engine.monsterTurns, 0);
    }
    EXPECT_EQ(actions, 50);
    RecordProperty("boards", boards);
    RecordProperty("defeats", defeats);
}
