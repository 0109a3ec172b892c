// The brute, the squid and the yeti on the scenario harness: the brute's shove and when it waits,
// the squid's bite rhythm, its swim and its throw-back, and the yeti's rhythm, floe path and stomp.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "config/Configuration.h"
#include "game/monsters/MonsterSupport.h"
#include "game/playercharacters/HeroSupport.h"
#include "monsters/Squid.h"
#include "monsters/Yeti.h"
#include "skills/Skill.h"
#include "support/HarnessTurns.h"
#include "world/TileLocator.h"

using namespace kelto;
using namespace kelto::test;

TEST(BruteShove, KnocksTheHeroTwoTilesForABarrierPointOrWaitsBesideHim) {
    struct Row {
        const char* name;
        const char* board;   // the hero at (2, 0), the brute at (3, 0)
        ActorType kind;
        bool frozen, abomination, cooling;
        const char* heroAfter;
        int barrier;
    };
    // The hero's barrier is 7 when nothing touches it. A shove costs 1, so the first two rows end
    // at 6; with the wall on (0, 0) he stops after one tile, at (1, 0). In the third row the
    // second tile is water and the fall costs another point: 7 - 1 - 1 = 5.
    const Row rows[] = {
        {"room behind him", ". . .K .H", ActorType::Brute, false, false, false, "0,0", 6},
        {"a wall two tiles behind", "# . .K .H", ActorType::Brute, false, false, false, "1,0", 6},
        {"open water behind", "~ . .K .H", ActorType::Brute, false, false, false, "", 5},
        {"frozen", ". . .K .H", ActorType::Brute, true, false, false, "2,0", 7},
        {"an Abomination", ". . .K .H", ActorType::Brute, false, true, false, "2,0", 7},
        {"the shove cooling", ". . .K .H", ActorType::Brute, false, false, true, "2,0", 7},
        {"the harmless brute", ". . .K .", ActorType::HarmlessBrute, false, false, false, "2,0", 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto brute = r.kind == ActorType::Brute ? at(s, 3, 0) : make(s, r.kind, 3, 0);
        auto hero = s.hero();
        if (r.frozen) hero->freeze(2);
        if (r.abomination) hero->addEffect(StatusType::Abomination, 3);
        if (r.cooling) brute->skill->exhaust();
        // The result counts how often the torch was given up: 1 when the turn ends as usual, 0
        // when the monster keeps it, as the yeti does after its stomp.
        const int emptied = monsterTurn(s, *brute);
        EXPECT_EQ(where(*brute), "3,0") << "it never retreats, and waits beside him";
        EXPECT_EQ(hero->hp, r.barrier);
        const bool shoved = r.barrier < 7;
        EXPECT_EQ(countOf(s.sounds(), "brutebump"), shoved ? 1 : 0);
        // A row that names a tile expects him there, with the torch handed on once. The other
        // branch checks the fall by its message and leaves the torch count and his position open.
        if (*r.heroAfter) {
            EXPECT_EQ(emptied, 1);
            EXPECT_EQ(where(*hero), r.heroAfter);
        } else {
            EXPECT_EQ(countOf(s.messages(), "Fell into the water."), 1);
        }
    }
}

TEST(BruteTurns, ABruteAwayFromTheHeroClosesInAlsoWhileCooling) {
    Scenario s(".K . . .H");
    auto brute = at(s, 3, 0);
    brute->skill->exhaust();
    EXPECT_EQ(cycle(s, *brute), 1);
    EXPECT_EQ(where(*brute), "2,0");
}

TEST(SquidTurns, ANewSquidBitesFromItsSecondTurnOnEverySecondTurn) {
    Scenario s("~q .K .");
    auto squid = at<Squid>(s, 0, 0);
    // Barrier after turns 1 to 5: the drops fall on turns 2 and 4, so a new squid begins with a
    // rest.
    const int barrier[] = {7, 6, 6, 5, 5};
    for (int turn = 0; turn < 5; ++turn) {
        SCOPED_TRACE(turn + 1);
        EXPECT_EQ(cycle(s, *squid), 1) << "the torch goes once";
        EXPECT_EQ(s.hero()->hp, barrier[turn]);
        EXPECT_EQ(where(*squid), "0,0");
    }
}

TEST(SquidTurns, ItSwimsOneTileOrStaysAndAlwaysHandsTheTorchOnItself) {
    struct Row {
        const char* name;
        const char* board;
        const char* after;
    };
    // Only the first row offers open water, and there it moves one tile, from (0, 0) to (1, 0),
    // although (2, 0) is open too. In the third row all eight tiles around (1, 1) carry floe,
    // which bars it just as land does.
    const Row rows[] = {
        {"open water toward him", "~q ~ ~ .K .R", "1,0"},
        // A pond of one tile: every way out is land, so it stays.
        {"no water to swim to", ". . .\n. ~q . .K .R\n. . .", "1,1"},
        {"floe all round", "~f ~f ~f\n~f ~q ~f .K .R\n~f ~f ~f", "1,1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto squid = std::dynamic_pointer_cast<Squid>(s.level().listOfMonsters.front());
        ASSERT_TRUE(squid);
        // The torch comes back from it and the turn closes: the rat after it acts too.
        HarnessTurns engine(s);
        engine.fill();
        s.act(s.hero(), [&] { s.game().giveUpTorch(s.hero()); });
        EXPECT_EQ(engine.turns, 1);
        // One turn for the squid and one for the rat. If the squid kept the torch, the rat would
        // not act and the count would stop at 1.
        EXPECT_EQ(engine.monsterTurns, 2);
        EXPECT_EQ(where(*squid), r.after);
        // The tile's squid slot must follow the squid's own coordinates; looking the tile up
        // through them catches a move that updates only one of the two.
        EXPECT_EQ(s.tile(squid->getCoordinates().ix(), squid->getCoordinates().iy())->getSquid(), squid);
        EXPECT_FALSE(squid->getTile()->hasFloe());
    }
}

TEST(SquidThrowBack, TheFirstLanderIsThrownBackTheSecondDrownsAndTakesTheSquidDown) {
    Scenario s(". .R ~q . .L . .K");
    auto squid = at<Squid>(s, 2, 0);
    auto rat = at(s, 1, 0);
    // One tile east puts the rat on the squid's tile (2, 0); the throw sends it two back, 2 - 2 =
    // 0.
    s.act(rat, [&] { rat->getPushed(Direction::E, 1); });
    EXPECT_EQ(where(*rat), "0,0") << "thrown two tiles back the way it came";
    EXPECT_FALSE(rat->isDead());
    auto licorice = at(s, 4, 0);
    // From (4, 0) it takes two tiles to reach the squid. The throw is already spent on the rat and
    // no upkeep has run since, so this lander drowns and the squid dies with it.
    s.act(licorice, [&] { licorice->getPushed(Direction::W, 2); });
    EXPECT_TRUE(licorice->isDead());
    EXPECT_TRUE(squid->isDead());
    EXPECT_FALSE(s.tile(2, 0)->hasSquid());
    EXPECT_EQ(countOf(s.messages(), "Squid died"), 1);
    s.tile(2, 0)->addFloe();
    EXPECT_TRUE(s.tile(2, 0)->hasFloe()) << "the water can take a floe again";

    // A bat thrown back over open water hovers there in its tile's slot, where a bump can reach it.
    Scenario w("~ ~ .B ~q . .K");
    auto bat = at(w, 2, 0);
    w.act(bat, [&] { bat->getPushed(Direction::E, 1); });
    EXPECT_EQ(where(*bat), "1,0");
    EXPECT_EQ(w.at(1, 0), bat);

    // After its upkeep the next lander is thrown back again.
    Scenario t(". .R ~q . . .K");
    auto second = at<Squid>(t, 2, 0);
    auto first = at(t, 1, 0);
    t.act(first, [&] { first->getPushed(Direction::E, 1); });
    // The upkeep renews the throw. Without it the second lander, now coming from the east, would
    // drown and take the squid along, as on the first board.
    t.turnUpkeep();
    auto again = make(t, ActorType::Rat, 3, 0);
    t.act(again, [&] { again->getPushed(Direction::W, 1); });
    EXPECT_FALSE(again->isDead());
    EXPECT_FALSE(second->isDead());
}

TEST(YetiTurns, RestsFirstThenStepsLayingFloeAndTellsItsNextTurnByItsTint) {
    Scenario s(".Y ~ ~ . .K");
    auto yeti = at<Yeti>(s, 0, 0);
    ASSERT_TRUE(yeti->awake) << "awake from the start";
    // The four turns alternate rest and step. On turn 2 it goes from (0, 0) to (1, 0), on turn 4
    // to (2, 0), and the floe on (1, 0) stays behind it. Turn 1, a rest, ends in 0xFFFFFF because
    // a step comes next; turn 2, a step, ends in 0x777777.
    const struct {
        const char* board;
        uint32_t tint;   // after its turn: untinted before an acting turn, grey before a rest
    } turns[] = {
        {".Y ~ ~ . .K", 0xFFFFFF},
        {". ~fY ~ . .K", 0x777777},
        {". ~fY ~ . .K", 0xFFFFFF},
        {". ~f ~fY . .K", 0x777777},
    };
    int n = 0;
    for (const auto& t : turns) {
        SCOPED_TRACE("turn " + std::to_string(++n));
        EXPECT_EQ(cycle(s, *yeti), 1);
        EXPECT_EQ(s.board(), Scenario::normalize(t.board));
        EXPECT_EQ(yeti->currentMovieClip()->color, t.tint);
    }
    EXPECT_EQ(yeti->hp, 9999);
    yeti->takeDamage(5000, DamageType::FIRE);
    yeti->freeze(3);
    EXPECT_EQ(yeti->hp, 9999);
    EXPECT_FALSE(yeti->frozen());
    // The yeti stands on (2, 0) by now; he is brought beside it so that the refusal cannot come
    // from distance.
    s.hero()->leaveTileAndMoveToNewTile(s.tile(3, 0));
    EXPECT_FALSE(yeti->canBeAttacked(Direction::E));
}

TEST(YetiTurns, ItStompsOnlyOnAnActingTurnBesideTheHeroFrozenOrNotButSparesTheAbomination) {
    Scenario s(".Y . .K .");
    auto yeti = at<Yeti>(s, 0, 0);
    EXPECT_EQ(cycle(s, *yeti), 1);   // rests
    EXPECT_EQ(cycle(s, *yeti), 1);   // steps beside him: no stomp yet
    EXPECT_EQ(where(*yeti), "1,0");
    EXPECT_FALSE(HarnessTurns::heroDefeated(s));
    EXPECT_EQ(cycle(s, *yeti), 1);   // rests
    s.hero()->freeze(2);
    EXPECT_EQ(monsterTurn(s, *yeti), 0) << "the game is over: the yeti keeps the torch";
    EXPECT_TRUE(HarnessTurns::heroDefeated(s));
    EXPECT_EQ(countOf(s.messages(), "Stomped by a Yeti"), 1);

    Scenario a(". . .\n.Y .K .\n. . .");
    auto other = at<Yeti>(a, 0, 1);
    a.hero()->addEffect(StatusType::Abomination, 6);
    // A new yeti starts with a rest, which would prove nothing about sparing him; clearing the
    // flag makes this turn an acting one.
    other->cooldownTurn = false;
    EXPECT_EQ(monsterTurn(a, *other), 1);
    EXPECT_FALSE(HarnessTurns::heroDefeated(a));
    // The board is the same above and below the pair, so adjacency is checked and no single tile
    // is named. The start (0, 1) is beside him too, hence the separate check that it moved.
    EXPECT_TRUE(TileLocator::areAdjacentTiles(other->getTile(), a.hero()->getTile()))
        << "it steps to a tile also beside him, at " << where(*other);
    EXPECT_NE(where(*other), "0,1");
}

TEST(YetiTurns, AStunSpendsTheActingTurnItFallsOnAndTheYetiActsInTheNext) {
    struct Row {
        const char* name;
        const char* board;
        std::function<void(Scenario&, Yeti&)> stun;
    };
    const Row rows[] = {
        {"stunned", ". .K .Y .", [](Scenario&, Yeti& y) { y.stun(1); }},
        {"stunned by the blast of the hero's walk into a flame", ".K .h .Y .",
         [](Scenario& s, Yeti&) { tapHero(s, Direction::E); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto yeti = at<Yeti>(s, 2, 0);
        yeti->cooldownTurn = false;   // its coming turn is an acting one
        r.stun(s, *yeti);
        ASSERT_TRUE(yeti->stunned());
        // Both rows must leave him beside the yeti, the second after a step from (0, 0); only then
        // does a missing stomp show the stun at work.
        ASSERT_EQ(where(*s.hero()), "1,0");
        EXPECT_EQ(cycle(s, *yeti), 1);
        EXPECT_FALSE(HarnessTurns::heroDefeated(s)) << "no stomp in the stunned turn";
        EXPECT_EQ(where(*yeti), "2,0");
        EXPECT_FALSE(yeti->cooldownTurn) << "the lost turn was its acting one";
        EXPECT_EQ(monsterTurn(s, *yeti), 0) << "it acts in the next turn: the stomp";
        EXPECT_TRUE(HarnessTurns::heroDefeated(s));
    }
}

TEST(YetiSave, ALoadedYetiKeepsItsPhaseAndShowsGreyUntilItsNextTurn) {
    for (bool rests : {true, false}) {
        SCOPED_TRACE(rests);
        Scenario s(".Y . . .K");
        auto yeti = at<Yeti>(s, 0, 0);
        yeti->cooldownTurn = rests;
        // The saved yeti is untinted in both passes, so the grey on the loaded one comes from
        // loading and not from the old clip's colour. As both phases load grey, the tint does not
        // tell the phase yet.
        yeti->uncolor();
        auto back = std::static_pointer_cast<Yeti>(reload(*yeti));
        EXPECT_EQ(back->cooldownTurn, rests);
        EXPECT_EQ(back->currentMovieClip()->color, 0x777777u);
    }
}
