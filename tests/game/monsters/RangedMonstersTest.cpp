// The curse kid, Foxy, Gwenny and the lich on the scenario harness: when each attacks, waits,
// approaches or backs off, the curse kid's two walks, and what a new or loaded one starts with.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/Configuration.h"
#include "game/monsters/MonsterSupport.h"
#include "plat/Services.h"
#include "skills/Skill.h"
#include "support/HarnessTurns.h"

using namespace kelto;
using namespace kelto::test;

namespace {

/// The monster on the board, its attack made ready.
std::shared_ptr<Monster> ready(Scenario& s, int x, int y) {
    // The result is used without a check, so the board must have a monster here. Monsters set up
    // by a board start with their attack cooling, which the rows marked as cooling rely on; the
    // reset makes this one able to attack at once.
    auto m = at(s, x, y);
    m->skill->resetCooldown();
    return m;
}

// The curse may sit in either scroll slot, and either slot may be empty, so each is tested for
// null before its type is read.
bool holdsCurse(const Player& hero) {
    return (hero.rightScroll && hero.rightScroll->skillType == SkillType::Curse) ||
           (hero.leftScroll && hero.leftScroll->skillType == SkillType::Curse);
}

} // namespace

// A landed curse shows twice, as a Curse scroll on the hero and as one point lost, 7 to 6. On a
// floe or a flattened jelly a ready kid backs off to (3, 0) without cursing, and a cooling one on
// plain ground stays where it is.
TEST(CurseKid, BesideTheHeroItCursesAndStepsAwayOrWaitsWhileCooling) {
    struct Row {
        const char* name;
        const char* board;   // the hero at (1, 0), the kid at (2, 0)
        bool isReady;
        bool cursed;
        const char* kidAfter;
    };
    const Row rows[] = {
        {"ready", ". .K .U .", true, true, "3,0"},
        {"cooling", ". .K .U .", false, false, "2,0"},
        {"ready on a floe over water", ". .K ~fU ~f", true, false, "3,0"},
        {"ready on a flattened jelly", ". .K .sU .", true, false, "3,0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto kid = at(s, 2, 0);
        if (r.isReady) kid->skill->resetCooldown();
        EXPECT_EQ(monsterTurn(s, *kid), 1);
        EXPECT_EQ(where(*kid), r.kidAfter);
        EXPECT_EQ(holdsCurse(*s.hero()), r.cursed);
        EXPECT_EQ(s.hero()->hp, r.cursed ? 6 : 7);
    }
}

// The kid walks from (3, 0) to (2, 0), beside the hero, and its curse comes after a delay. Several
// seeds are run because a taunt depends on random draws.
TEST(CurseKid, AFirstStepBesideTheHeroCursesAFifthOfASecondLaterWithoutTauntOrRetreat) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Scenario s(". .K . .U .");
        plat::Random::seed(seed);
        auto kid = ready(s, 3, 0);
        // The turn is started by hand because monsterTurn settles everything before it returns,
        // which would skip the moment between the step and the curse. At 0.25 seconds the hero is
        // unhurt and the torch is still held; settling then brings both the curse and the
        // handover.
        kid->nowTakingTurn();
        kid->takeTurn();
        s.run(0.25);
        EXPECT_EQ(s.hero()->hp, 7) << "not yet";
        EXPECT_EQ(s.emptied, 0);
        s.settle();
        EXPECT_EQ(s.hero()->hp, 6);
        EXPECT_TRUE(holdsCurse(*s.hero()));
        EXPECT_EQ(s.emptied, 1);
        EXPECT_EQ(where(*kid), "2,0") << "no retreat";
        EXPECT_EQ(s.services.count("playConversation"), 0) << "no taunt";
    }
}

// From three tiles away the kid walks (4, 0) to (3, 0) to (2, 0). It ends beside the hero with its
// attack ready, yet arriving on the second step brings no curse.
TEST(CurseKid, AFirstStepShortOfTheHeroIsFollowedByASecondAndADeadKidCursesNobody) {
    Scenario s(". .K . . .U .");
    auto kid = ready(s, 4, 0);
    EXPECT_EQ(monsterTurn(s, *kid), 1);
    EXPECT_EQ(where(*kid), "2,0") << "two steps";
    EXPECT_EQ(s.hero()->hp, 7) << "the second step passes the turn without a curse";

    // Beside the hero after its first step, it dies before its curse: its death hands the torch on,
    // and the delayed curse neither hurts the hero nor hands the torch on a second time.
    Scenario t(". .K . .U . .R");
    auto doomed = ready(t, 3, 0);
    HarnessTurns engine(t);
    engine.fill();
    // The kid's turn is played by hand below, so it is taken out of the list of monsters still to
    // move; otherwise the engine would give it a second turn.
    std::erase(t.level().listOfMonstersToTakeTurn, doomed);
    doomed->nowTakingTurn();
    doomed->takeTurn();
    // Stops the clock while the curse is still to come, so that the kill falls in between. The
    // local pointer keeps the kid alive as an object for the rest of the test.
    t.run(0.1);
    doomed->takeDamage(1);
    t.settle();
    EXPECT_EQ(t.hero()->hp, 7);
    EXPECT_FALSE(holdsCurse(*t.hero()));
    // A second handover from the delayed curse would show here as an extra closed turn, or below
    // as an extra turn for the rat.
    EXPECT_EQ(engine.turns, 1) << "one turn closed";
    EXPECT_EQ(engine.monsterTurns, 1) << "the rat's turn came once";
}

// A throw needs a ready attack, a distance of two and a free line. When one of these fails at two
// tiles she backs off to three; from beside the hero she backs off to two even when ready, and
// from three tiles she closes in to two. Only the throwing row costs the hero a point and writes
// the message.
TEST(Foxy, ThrowsFromTwoTilesDownAClearLineElseKeepsHerDistance) {
    struct Row {
        const char* name;
        const char* board;   // the hero at (1, 1), Foxy where given
        int x, y;
        bool isReady;
        bool throws;
        int distanceAfter;
    };
    const Row rows[] = {
        {"two tiles in line", ". . . . .\n. .K . .F .\n. . . . .", 3, 1, true, true, 2},
        {"two tiles, an actor between", ". . . . .\n. .K .R .F .\n. . . . .", 3, 1, true, false, 3},
        {"two tiles, a pillar between", ". . . . .\n. .K .P .F .\n. . . . .", 3, 1, true, false, 3},
        {"two tiles off every line", ". . . .\n. .K . .\n. . . .\n. . .F .\n. . . . .", 2, 3, true, false, 3},
        {"two tiles, cooling", ". . . . .\n. .K . .F .\n. . . . .", 3, 1, false, false, 3},
        {"beside him, ready", ". . . . .\n. .K .F . .\n. . . . .", 2, 1, true, false, 2},
        {"three tiles away", ". . . . . .\n. .K . . .F\n. . . . . .", 4, 1, true, false, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto foxy = at(s, r.x, r.y);
        ASSERT_TRUE(foxy);
        if (r.isReady) foxy->skill->resetCooldown();
        EXPECT_EQ(monsterTurn(s, *foxy), 1);
        EXPECT_EQ(s.hero()->hp, r.throws ? 6 : 7);
        EXPECT_EQ(countOf(s.messages(), "Foxy threw a rock at Kelto"), r.throws ? 1 : 0);
        EXPECT_EQ(distanceToHero(*foxy), r.distanceAfter);
    }
}

// The first board has the hero next to her with a free tile behind him: the rock costs him a point
// and pushes him from (1, 0) to (0, 0), and her cooldown restarts at 2.
TEST(Gwenny, ThrowsAtPointBlankKnockingTheHeroBackButOnlyApproachesAFrozenHero) {
    Scenario s(". .K .W .");
    auto gwenny = ready(s, 2, 0);
    EXPECT_EQ(monsterTurn(s, *gwenny), 1) << "the rock hands the torch to the hero, who hands it on";
    EXPECT_EQ(s.hero()->hp, 6);
    EXPECT_EQ(where(*s.hero()), "0,0");
    EXPECT_EQ(where(*gwenny), "2,0") << "she never retreats";
    EXPECT_EQ(gwenny->skill->getRemainingCooldown(), 2);

    Scenario f(". .K* . .W .");
    auto other = ready(f, 3, 0);
    EXPECT_EQ(monsterTurn(f, *other), 1);
    EXPECT_EQ(where(*other), "2,0");
    EXPECT_EQ(f.hero()->hp, 7);
    // The attack is still ready after the turn, so she walked closer by choice and did not throw a
    // rock that missed.
    EXPECT_TRUE(other->attackReady());
}

// At two tiles a ready lich takes one point, 7 to 6, without moving, and a cooling one hovers in
// place. From three tiles it only flies in to x = 2: it does not also sap on arrival, although its
// attack is ready.
TEST(Lich, SapsFromTwoTilesHoversWhileCoolingAndFliesInOverWater) {
    struct Row {
        const char* name;
        const char* board;   // the hero at (0, 0)
        int x;
        bool isReady;
        int barrier;
        int xAfter;
    };
    const Row rows[] = {
        {"two tiles, ready", ".K ~ ~I", 2, true, 6, 2},
        {"two tiles, cooling", ".K ~ ~I", 2, false, 7, 2},
        {"three tiles over water", ".K ~ ~ ~I", 3, true, 7, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto lich = at(s, r.x, 0);
        if (r.isReady) lich->skill->resetCooldown();
        EXPECT_EQ(monsterTurn(s, *lich), 1);
        EXPECT_EQ(s.hero()->hp, r.barrier);
        EXPECT_EQ(lich->getCoordinates().ix(), r.xAfter);
        EXPECT_EQ(countOf(s.messages(), "1 Barrier destroyed by a Lich"), r.barrier < 7 ? 1 : 0);
    }
}

// Resetting the cooldown first puts the sleeper's attack at 0, as if it had finished cooling while
// asleep. Waking must still set the full count, for example 5 for FoxyMama, so that the hero gets
// some turns before the first attack. A second wakeUp must leave the count alone, or repeated
// calls would keep the attack from becoming ready.
TEST(RangedMonsters, AWokenOneWaitsAFullCooldownWhateverItCountedAsleepAndTheThrowersRunSlowerLoaded) {
    const std::pair<ActorType, int> kinds[] = {
        {ActorType::CurseKid, 4}, {ActorType::FoxyMama, 5}, {ActorType::Gwenny, 2},
        {ActorType::Lich, 4},     {ActorType::Trickster, 5},
    };
    for (const auto& [kind, cooldown] : kinds) {
        SCOPED_TRACE(name(kind));
        Scenario s(". . .K");
        auto m = make(s, kind, 0, 0, false);
        m->skill->resetCooldown();
        m->wakeUp();
        EXPECT_TRUE(m->awake);
        EXPECT_EQ(m->skill->getRemainingCooldown(), cooldown);
        m->skill->resetCooldown();
        m->wakeUp();
        EXPECT_EQ(m->skill->getRemainingCooldown(), 0) << "only the first waking restarts it";
    }
    for (const auto& [kind, fps] : {std::pair{ActorType::FoxyMama, 10.0}, std::pair{ActorType::Gwenny, 9.0}}) {
        Scenario s(". .");
        auto m = make(s, kind, 0, 0);
        EXPECT_DOUBLE_EQ(clipFps(*m, "default"), fps);
        // The faster rate belongs to a newly made thrower only; after a save and a load the
        // default clip runs at 8 frames a second for both kinds.
        EXPECT_DOUBLE_EQ(clipFps(*reload(*m), "default"), 8);
    }
}
