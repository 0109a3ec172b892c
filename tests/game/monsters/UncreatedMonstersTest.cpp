// The two kinds no level places: the guardian, which the factory builds, and the healer, whose class
// is made directly since the factory refuses it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/monsters/MonsterSupport.h"
#include "monsters/Guardian.h"
#include "skills/Skill.h"
#include "support/CountOf.h"

using namespace kelto;
using namespace kelto::test;

TEST(Guardian, StabsBesideTheHeroWhenReadyAndItsStatusesLeaveWithoutTheBaseHandling) {
    Scenario s(". .K . . .");
    // The guardian starts three tiles from the hero, so two turns of one step, from 4 to 3 to 2,
    // bring it beside him and the third can stab.
    auto guardian = make(s, ActorType::Guardian, 4, 0);
    EXPECT_EQ(monsterTurn(s, *guardian), 1);
    EXPECT_EQ(where(*guardian), "3,0") << "it closes in";
    s.turnUpkeep();
    EXPECT_EQ(monsterTurn(s, *guardian), 1);
    EXPECT_EQ(where(*guardian), "2,0");
    EXPECT_EQ(monsterTurn(s, *guardian), 1);
    EXPECT_EQ(s.hero()->hp, 6) << "the stab";
    EXPECT_EQ(guardian->skill->getRemainingCooldown(), 2);
    // No upkeep is called after the stab, so the cooldown still stands at 2 and this turn must
    // leave the hero at 6.
    EXPECT_EQ(monsterTurn(s, *guardian), 1);
    EXPECT_EQ(s.hero()->hp, 6) << "cooling, it only waits";

    guardian->freeze(2);
    guardian->stun(2);
    EXPECT_EQ(guardian->currentClip, "frozen");
    // Both effects are on it here, so this shows what removing the freeze does by itself: the stun
    // stays and the clip is not reset.
    guardian->removeEffect(StatusType::Frozen);
    EXPECT_FALSE(guardian->frozen());
    EXPECT_TRUE(guardian->stunned()) << "no stun ends with its freeze";
    EXPECT_EQ(guardian->currentClip, "frozen") << "and no thaw shows its default look";
}

TEST(Healer, GreetsOnceProtestsWhenPushedScreamsWhenItDiesAndSavesItsGreeting) {
    Scenario s(". . . .K");
    // Made without the factory, so its name, hp, waking, tile and places in both level lists are
    // set by hand before its first turn.
    auto healer = std::make_shared<Healer>();
    healer->properName = "the Healer";
    healer->hp = healer->maxHp = 1;
    healer->awake = true;
    healer->initializeTile(s.tile(0, 0));
    s.level().listOfActors.push_back(healer);
    s.level().listOfMonsters.push_back(healer);
    EXPECT_EQ(monsterTurn(s, *healer), 1);
    EXPECT_EQ(monsterTurn(s, *healer), 1);
    const auto said = s.messages();
    ASSERT_FALSE(said.empty());
    // A search with rfind from position 0 can match only at the start, so this is a test of how
    // the message begins.
    EXPECT_EQ(said.front().rfind("the Healer", 0), 0u) << "named at its start";
    EXPECT_TRUE(healer->greetedThePlayer);
    EXPECT_EQ(countOf(said, said.front()), 1) << "greeted once";
    EXPECT_EQ(where(*healer), "2,0");

    std::vector<std::string> names;
    for (const auto& m : healer->serialMembers()) names.push_back(m.memberName());
    EXPECT_EQ(names.back(), "greetedThePlayer");
    auto back = std::static_pointer_cast<Healer>(reload(*healer));
    EXPECT_TRUE(back->greetedThePlayer);

    s.clearLogs();
    // It stands on (2, 0) after its two turns, with free land to the west, and the cleared log
    // leaves only what the push makes it say.
    s.act(healer, [&] { healer->getPushed(Direction::W, 1); });
    EXPECT_EQ(s.messages().size(), 1u) << "a protest";
    s.clearLogs();
    healer->die();
    ASSERT_FALSE(s.messages().empty());
    EXPECT_EQ(s.messages().back().rfind("Aaa", 0), 0u) << "a long scream last";
}
