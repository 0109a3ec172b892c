// The hero's barrier on the scenario harness: hits, the curse, stones, shoves, drowning and the
// return tile, running out of moves, defeat, and his placing on the start tile.
#include <gtest/gtest.h>

#include "game/playercharacters/HeroSupport.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Monster.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "support/CountOf.h"
#include "support/HarnessTurns.h"

using namespace kelto;
using namespace kelto::test;

TEST(HeroBarrier, HitsByStateAndBarrier) {
    struct Row {
        const char* name;
        int hp;
        int amount;
        // Puts him in the row's state, after his hp is set and before the hit.
        std::function<void(Player&)> before;
        int hpAfter;
        bool dies;
        int lost;         // what damageForTurn counts
        Strings sounds;   // the first sounds of the hit
        bool tinted;      // his clip shows red for a tenth of a second
    };
    const Row rows[] = {
        {"plain hit", 7, 1, [](Player&) {}, 6, false, 1, {}, true},
        {"frozen: no loss", 7, 1, [](Player& h) { h.freeze(); }, 7, false, 0, {"abomination_nodamage"}, false},
        {"abomination: the form pays", 7, 1, [](Player& h) { h.becomeAbomination(); }, 7, false, 0,
         {"abomination_nodamage"}, false},
        {"a loss of 2 at 1 leaves -1", 1, 2, [](Player&) {}, -1, true, 2, {"levelend"}, true},
    };
    for (const Row& r : rows) {
        Scenario s(".K .");
        auto hero = s.hero();
        hero->hp = r.hp;
        r.before(*hero);
        // Freezing him or changing his form may log something of its own, so the log is emptied to
        // leave only what the hit causes.
        s.clearLogs();
        // Taken after the row's state is set, since the form shows another clip and the tint is
        // looked for on the one being shown.
        const auto clip = hero->currentMovieClip();
        ASSERT_TRUE(clip);
        const uint32_t colour = clip->color;
        hero->takeDamage(r.amount);
        EXPECT_EQ(clip->color, r.tinted ? 0xFF6666u : colour) << r.name;
        s.run(0.05);
        EXPECT_EQ(clip->color, r.tinted ? 0xFF6666u : colour) << r.name;
        // 0.05 and 0.07 put the clock at 0.12 s, just past the tenth of a second. A tinted clip
        // goes to 0xFFFFFF, while an untinted one keeps the colour it had before the hit.
        s.run(0.07);
        EXPECT_EQ(clip->color, r.tinted ? 0xFFFFFFu : colour) << r.name << ": the tint lasts 0.1 s";
        // His hp is not held at 0: a hit of 2 at 1 gives 1 - 2 = -1, and damageForTurn counts the
        // full 2.
        EXPECT_EQ(hero->hp, r.hpAfter) << r.name;
        EXPECT_EQ(hero->isDead(), r.dies) << r.name;
        const Strings sounds = s.sounds();
        // This has to stop the test on a short log, because the next check steps r.sounds.size()
        // places from its beginning.
        ASSERT_GE(sounds.size(), r.sounds.size()) << r.name;
        // Only the first sounds are compared, so an empty list, as in the plain hit, demands
        // nothing.
        EXPECT_EQ(Strings(sounds.begin(), sounds.begin() + static_cast<long>(r.sounds.size())), r.sounds) << r.name;
        EXPECT_GE(s.services.count("updateHp"), 1) << r.name;
        EXPECT_EQ(hero->damageForTurn, r.lost) << r.name;
    }
}

TEST(HeroBarrier, AHitWithOneTurnOfTheFormLeftEndsItAndTheNormalLookReturns) {
    Scenario s(".K .");
    auto hero = s.hero();
    hero->becomeAbomination();
    EXPECT_EQ(hero->currentClip, "abomination");
    EXPECT_EQ(hero->offset, Configuration::abominationSpriteOffset);
    // Cut to its last turn, so that this one hit ends the form. The form still pays for the hit,
    // and his hp stays at 7.
    hero->getEffect(StatusType::Abomination)->duration = 1;
    hero->takeDamage(1);
    EXPECT_FALSE(hero->inAbominationMode());
    EXPECT_EQ(hero->hp, 7);
    EXPECT_EQ(hero->currentClip, "default");
    // The form has a sprite offset of its own, so the clip and the offset must change back
    // together or he would be drawn out of place.
    EXPECT_EQ(hero->offset, Configuration::keltoSpriteOffset);
}

TEST(HeroBarrier, TheCurseFillsAFreeSlotAndHurtsUnlessFrozen) {
    struct Row {
        const char* name;
        bool frozen;
        int fullSlots;   // 0 none, 1 the right, 2 both
        int hpAfter;
        // Where the curse must be afterwards. Both are false when it finds no free slot.
        bool inRight, inLeft;
    };
    const Row rows[] = {
        {"frozen with free slots", true, 0, 7, true, false},
        {"right slot full", false, 1, 6, false, true},
        {"both full", false, 2, 6, false, false},
    };
    for (const Row& r : rows) {
        Scenario s(".K .R");
        auto hero = s.hero();
        auto a = SkillFactory::newSkill(SkillType::Dash);
        auto b = SkillFactory::newSkill(SkillType::Floe);
        // Scrolls fill the right slot first and then the left, so 1 leaves the left one free and 2
        // leaves none.
        if (r.fullSlots >= 1) hero->acquireScroll(a);
        if (r.fullSlots >= 2) hero->acquireScroll(b);
        if (r.frozen) hero->freeze();
        hero->getCurseAttacked(*s.at(1, 0));
        // The loss and the scroll are separate. Frozen, he keeps 7 and still gets the curse; with
        // both slots full he drops to 6 and gets none.
        EXPECT_EQ(hero->hp, r.hpAfter) << r.name;
        // A free slot is a null pointer, so the pointer is tested before the type is read.
        auto cursed = [](const std::shared_ptr<Skill>& k) { return k && k->skillType == SkillType::Curse; };
        EXPECT_EQ(cursed(hero->rightScroll), r.inRight) << r.name;
        EXPECT_EQ(cursed(hero->leftScroll), r.inLeft) << r.name;
        if (r.fullSlots == 2) {
            // The same two objects must still be there, so the curse pushes no scroll out.
            EXPECT_EQ(hero->rightScroll, a) << r.name;
            EXPECT_EQ(hero->leftScroll, b) << r.name;
        }
    }
}

TEST(HeroBarrier, AStoneThatMovesNothingLeavesHimTheTorchUntilHisNextAction) {
    // How he spends the action after the stone: a walk, or the thaw when he is frozen. None is for
    // the row where the push itself ends his hold on the torch.
    enum class Next { None, WalkSouthWest, Thaw };
    struct Row {
        const char* name;
        const char* board;
        std::function<void(Player&)> before;
        int hpAfter;
        const char* after;
        Next next;   // his action that hands the torch on, when the stone left it with him
    };
    const Row rows[] = {
        {"blocked on land", ".R .K #\n. . .", [](Player&) {}, 6, ".R .K #\n. . .", Next::WalkSouthWest},
        {"in the Abomination form", ".R .K .\n. . .", [](Player& h) { h.becomeAbomination(); }, 7,
         ".R .K .\n. . .", Next::WalkSouthWest},
        {"frozen", ".R .K .\n. . .", [](Player& h) { h.freeze(); }, 7, ".R .K* .\n. . .", Next::Thaw},
        {"room behind: pushed", ".R .K .\n. . .", [](Player&) {}, 6, ".R . .K\n. . .", Next::None},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto hero = s.hero();
        auto thrower = s.at(0, 0);
        r.before(*hero);
        s.act(thrower, [&] {
            // He must hold the torch when the stone lands, since the test is about whether it
            // leaves him. The thrower hands it over first, so in the rows where nothing moves he
            // is the holder when act returns.
            thrower->passTorch(*hero);
            hero->getRocked(Direction::E);
        });
        EXPECT_EQ(hero->hp, r.hpAfter);
        EXPECT_EQ(s.board(), Scenario::normalize(r.after));
        if (r.next == Next::None) {
            EXPECT_EQ(s.emptied, 1) << "his push hands the torch on when it ends";
            continue;
        }
        // The holders have not run empty since the stone, so the monsters' turn cannot go on
        // without him.
        EXPECT_EQ(s.emptied, 0) << "the monsters that have not acted wait";
        EXPECT_EQ(s.game().torchHolders, std::vector<std::shared_ptr<Actor>>{hero});
        // A frozen hero has no walk to make, so losing the turn to the thaw is the action that
        // passes the torch on.
        if (r.next == Next::Thaw) hero->loseTurnToThaw();
        else tapHero(s, Direction::SW);
        EXPECT_EQ(s.emptied, 1) << "his next action hands it on";
        EXPECT_TRUE(s.game().torchHolders.empty());
    }
}

TEST(HeroBarrier, AfterAStoneThatMovesNothingTheMonstersStillToActWaitForHisNextWalk) {
    // Gwenny acts first, nearest; her stone finds the hero with a wall behind him. The rat waits.
    Scenario s(".W .K #\n. . . . . .R");
    // The harness plays the monsters' turns for this scenario and counts them, which is how the
    // test tells who has acted.
    HarnessTurns engine(s);
    auto hero = s.hero();
    auto gwenny = std::dynamic_pointer_cast<Monster>(s.at(0, 0));
    auto rat = s.at(5, 1);
    // Her throw has to be ready, or her turn would bring no stone.
    gwenny->skill->resetCooldown();
    engine.fill();
    s.game().addTorch(hero);
    // Taking the torch and giving it up at once empties the list of holders, and that is what sets
    // the monsters going.
    s.game().giveUpTorch(hero);   // his turn ends: the monsters' turn starts
    s.run(1);
    EXPECT_EQ(hero->hp, 6) << "the stone hit him";
    EXPECT_EQ(engine.monsterTurns, 1) << "only Gwenny has acted";
    EXPECT_EQ(s.game().torchHolders, std::vector<std::shared_ptr<Actor>>{hero});
    EXPECT_EQ(rat->getTile(), s.tile(5, 1));

    hero->handleClick(tap(Direction::SW));
    s.run(1);
    EXPECT_EQ(hero->getTile(), s.tile(1, 1));
    // One turn for Gwenny and one for the rat make 2. A count of 3 would mean that someone had
    // acted twice.
    EXPECT_EQ(engine.monsterTurns, 2) << "the rat acts after his walk, Gwenny not again";
    EXPECT_NE(rat->getTile(), s.tile(5, 1));
    EXPECT_EQ(engine.turns, 1) << "and the turn closes";
}

TEST(HeroBarrier, AThrowTurnsHimWestAndCostsABarrierPointUnlessHeFallsIntoOpenWater) {
    struct Row {
        const char* name;
        const char* board;   // he is thrown from (0, 0) two tiles east
        int hpAfter;
        bool drowning;
    };
    const Row rows[] = {
        {"onto land", ".K . .", 6, false},
        {"onto a floe", ".K . ~f", 6, false},
        {"into open water: the drowning's point only", ".K . ~", 6, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto hero = s.hero();
        // He faces east first, so the west found afterwards must come from the throw.
        hero->facing = Direction::E;
        hero->getThrown(s.tile(2, 0));
        // Read before the clock runs: he turns as the throw begins, not when he lands.
        EXPECT_EQ(hero->facing, Direction::W);
        s.run(0.6);
        // The rows all end at 7 - 1 = 6. In open water the landing and the drowning must not both
        // charge him, which would leave 5.
        EXPECT_EQ(hero->hp, r.hpAfter);
        EXPECT_EQ(hero->isDrowning(), r.drowning);
        if (!r.drowning) {
            EXPECT_EQ(s.tile(2, 0)->getActor(), hero);
        }
        EXPECT_FALSE(hero->hasEffect(StatusType::Stunned));
    }
}

TEST(HeroBarrier, AShoveOnAVortexLetsTheVortexThrowHim) {
    Scenario s(".R .vK . . .");
    auto hero = s.hero();
    auto shover = s.at(0, 0);
    shover->facing = Direction::E;
    s.act(shover, [&] {
        // As the holder of the torch he is the one whose movement act waits for.
        shover->passTorch(*hero);
        hero->getShoved(1, *shover);
    });
    // From (1, 0) a push of one tile would end on (2, 0), while the vortex's throw ends on (3, 0).
    EXPECT_EQ(hero->getTile(), s.tile(3, 0)) << "thrown two tiles, not pushed one";
    EXPECT_FALSE(s.tile(1, 0)->hasCurrent()) << "the vortex is spent";
}

TEST(HeroBarrier, DrowningWithBarrierLeftReturnsHimHiddenToTheStart) {
    Scenario s(".K .R ~");
    auto hero = s.hero();
    s.level().start = IntPoint(0, 0);
    hero->hp = 3;
    hero->leaveTileAndMoveToNewTile(s.tile(2, 0));   // shoved onto open water
    hero->adjustBitmap();
    // Moving him onto the water by hand is only preparation, so what it logged is dropped before
    // the drowning itself.
    s.clearLogs();
    hero->drown();
    EXPECT_EQ(hero->hp, 2);
    EXPECT_TRUE(hero->isDrowning());
    EXPECT_EQ(s.messages(), Strings{"Fell into the water."});
    EXPECT_FALSE(hero->sprite()->visible);
    EXPECT_EQ(s.services.count("addMonstersToTurnList"), 1) << "every monster acts after his next action";
    // The three runs stop the clock at 0.9, 1.1 and 1.4 s. He is first hidden on the water, then
    // hidden on the start tile, and at last visible, with the services active again.
    s.run(0.9);
    EXPECT_EQ(hero->getTile(), s.tile(2, 0)) << "hidden for a second";
    EXPECT_FALSE(s.services.active);
    s.run(0.2);
    EXPECT_EQ(hero->getTile(), s.tile(0, 0));
    EXPECT_FALSE(hero->sprite()->visible) << "still moving back";
    s.run(0.3);
    EXPECT_TRUE(hero->sprite()->visible);
    EXPECT_FALSE(hero->isDrowning());
    EXPECT_TRUE(s.services.active);
    EXPECT_TRUE(s.level().listOfMovers.empty());
    EXPECT_EQ(s.tile(0, 0)->getActor(), hero);
}

TEST(HeroBarrier, TheReturnTileIsTheStartOrItsFirstFreeNeighbourOrTheNearestFreeLand) {
    struct Row {
        const char* name;
        const char* board;   // the start tile is (1, 1)
        int x, y;            // -1: none
    };
    // In the second row a rat holds the start (1, 1) and its north-east neighbour (1, 0) burns, so
    // the search goes on to the east and takes (2, 1).
    const Row rows[] = {
        {"free start", ". . .\n . . .\n . .", 1, 1},
        {"start taken, NE burning: E", ". .h .\n . .R .\n . . .", 2, 1},
        {"start and ring taken: the nearest free land", R"(
            .R .R . .
            .R .R .R .
            . .R .R .)", 0, 2},
        {"start and ring taken: free land before a nearer floe over water", R"(
            .R .R ~f .
            .R .R .R .R
            .R .R .R .R)", 3, 0},
        {"start on the board's edge, its outer neighbours off the board", ".R .\n", 1, 0},
        {"start and ring taken, no free land", ".R .R\n .R .R .R\n ~ .R .R", -1, -1},
    };
    for (const Row& r : rows) {
        Scenario s(r.board);
        // The row's name chooses the start: a name containing "edge" puts it in the corner (0, 0),
        // the others at (1, 1). Renaming that row would change what it tests.
        s.level().start = std::string(r.name).find("edge") != std::string::npos ? IntPoint(0, 0) : IntPoint(1, 1);
        // He is never placed on the board, so he cannot take up a tile that the search looks at.
        auto hero = std::make_shared<Player>(nullptr);
        const auto got = hero->getReturnTile();
        EXPECT_EQ(got, r.x < 0 ? nullptr : s.tile(r.x, r.y)) << r.name;
    }
}

TEST(HeroBarrier, DrowningAtOneEndsTheGameOnceAfterTwoSeconds) {
    // The mode is ranked, so the defeat has to record a loss.
    GameMode mode(Configuration::NORMAL, true);
    Scenario s(".K ~");
    auto hero = s.hero();
    hero->hp = 1;
    hero->leaveTileAndMoveToNewTile(s.tile(1, 0));
    s.clearLogs();
    hero->drown();
    // The second call comes before any time has passed. The counts of 1 below show that it starts
    // no second defeat.
    hero->drown();
    EXPECT_EQ(hero->hp, 0);
    EXPECT_EQ(countOf(s.messages(), "Fell into the water."), 0);
    EXPECT_EQ(s.services.count("playConversation"), 1);
    EXPECT_EQ(s.services.count("setTouchable false"), 1);
    EXPECT_EQ(countOf(s.sounds(), "levelend"), 1);
    // The clock stops at 1.9 s and then at 2.1 s, one check on each side of the two seconds.
    s.run(1.9);
    EXPECT_EQ(s.services.count("goToLossState"), 0);
    s.run(0.2);
    EXPECT_EQ(s.services.count("checkForWin"), 1);
    EXPECT_EQ(s.services.count("addLoss"), 1);
    EXPECT_EQ(s.services.count("goToLossState"), 1);
    EXPECT_EQ(hero->getTile()->getActor(), nullptr) << "the tiles forget the hero";
}

TEST(HeroBarrier, TheGameEndsByModeUnlessWonMeanwhile) {
    struct Row {
        int mode;
        bool ranked;
        bool won;
        Strings calls;
    };
    const Row rows[] = {
        {Configuration::NORMAL, false, false, {"checkForWin", "goToLossState"}},
        {Configuration::HARD, true, false, {"checkForWin", "addLoss", "goToLossState"}},
        {Configuration::PLACEMENT, true, false, {"checkForWin", "gradePlacement", "saveMetaGame", "goToLossState"}},
        {Configuration::HARD, true, true, {"checkForWin"}},
    };
    for (const Row& r : rows) {
        GameMode mode(r.mode, r.ranked);
        Scenario s(".K");
        // Set before gameEnd, which asks for a win first. When there is one, neither a loss nor
        // the loss state may follow.
        s.services.won = r.won;
        s.hero()->gameEnd();
        // The whole log is compared, so the order counts and an additional call fails the row.
        EXPECT_EQ(s.services.calls(), r.calls) << r.mode;
    }
}

TEST(HeroBarrier, OutOfMovesCostsOneAndAtOneGivesOneLoss) {
    {
        Scenario s(".R .R\n .K .R");
        s.level().start = IntPoint(3, 3);
        // The start lies outside the two rows drawn above, so its tile is made land by hand to
        // give him somewhere to return to.
        s.tile(3, 3)->setIfTile(true);
        auto hero = s.hero();
        hero->outOfMoves();
        EXPECT_EQ(hero->hp, 6);
        EXPECT_EQ(s.messages(), Strings{"No moves. Lose 1 Barrier and return to start."});
        s.run(1.5);
        EXPECT_EQ(hero->getTile(), s.tile(3, 3));
        EXPECT_TRUE(hero->sprite()->visible);
    }
    {
        GameMode mode(Configuration::NORMAL, true);
        Scenario s(".K .R");
        auto hero = s.hero();
        hero->hp = 1;
        hero->outOfMoves();
        EXPECT_EQ(s.messages(), Strings{"No moves. Less than 1 barrier left; warping out."});
        s.run(3);
        EXPECT_EQ(s.services.count("playConversation"), 1);
        EXPECT_EQ(s.services.count("addLoss"), 1);
        EXPECT_EQ(s.services.count("goToLossState"), 1);
    }
}

TEST(HeroBarrier, SetToStartTakesAnOccupantOutOfTheGameWhole) {
    Scenario s(".R . .K");
    s.level().start = IntPoint(0, 0);
    // This pointer keeps the rat alive after the lists let go of it, so its sprite and state can
    // still be read below.
    auto rat = s.at(0, 0);
    auto hero = s.hero();
    hero->setToStart();
    EXPECT_EQ(s.tile(0, 0)->getActor(), hero);
    auto& lv = s.level();
    // The lists are checked one by one, because a rat left in a single one of them would still be
    // reached through it after its tile is gone.
    EXPECT_EQ(countOf(lv.listOfActors, rat), 0);
    EXPECT_EQ(std::count_if(lv.listOfMonsters.begin(), lv.listOfMonsters.end(),
                            [&](const auto& m) { return m.get() == rat.get(); }), 0);
    auto& up = s.game().listOfUpkeepables;
    EXPECT_EQ(std::count_if(up.begin(), up.end(), [&](const auto& u) { return u.get() == rat.get(); }), 0);
    EXPECT_EQ(rat->sprite()->parent(), nullptr) << "off the board's picture";
    EXPECT_TRUE(rat->isDead()) << "no pending step of the ghost runs";
}
