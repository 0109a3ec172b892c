// The debug packages and the debug builder: every package built whole where it fits, package 58 in
// full, refused positions, the selection, the spells of each game, and the skips that keep the board
// sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <set>
#include <string>

#include "GenerationFixture.h"
#include "generation/DebugLevelGenerator.h"
#include "generation/DebugLevelPackage.h"
#include "generation/DebugLevelPackageManager.h"
#include "monsters/ActorFactory.h"
#include "monsters/Squid.h"
#include "playercharacters/Player.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"

namespace kelto::test {
namespace {

// The fixture ties together the manager's selected package, the generator that builds it and the
// trace lines written meanwhile. The manager is a singleton, so a selection made in one test
// outlives that test unless TearDown puts the starting one back.
class DebugLevels : public GenerationTest {
protected:
    DebugLevelPackageManager& manager = DebugLevelPackageManager::getInstance();
    // Collects lines for the whole test. A test that counts the lines of a single build has to
    // clear this before that build.
    std::vector<std::string> traces;

    void SetUp() override {
        GenerationTest::SetUp();
        Registry::difficulty = Configuration::DEBUG;
        // The lambda holds a pointer to this fixture, so the sink must not outlive it; TearDown
        // removes it before the object is destroyed.
        plat::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        plat::Trace::resetSink();
        // Two tests expect package 58 to be selected before they select anything themselves. That
        // holds in any test order only because the selection is restored here.
        manager.selectDebugLevelPackage(DebugLevelPackageManager::kSelectedAtStart);
        GenerationTest::TearDown();
    }

    // Selects the package, then stores a new generator in the game before building, so tests can
    // go on using it through game().generator after the call. A refused selection is reported but
    // does not stop the build: the manager keeps its former package, and that one would be built
    // instead.
    std::shared_ptr<Level> build(int package) {
        EXPECT_TRUE(manager.selectDebugLevelPackage(package));
        auto generator = std::make_shared<DebugLevelGenerator>();
        game().generator = generator;
        return generator->createLevel();
    }
    /// The hero, made on the start tile as the game screen does.
    Player& makeHero(const Level& level) {
        // The level must be built first, since its start gives the tile. The result of newActor is
        // not used; the hero is read back from Registry::player, which the call has to set for
        // this kind.
        ActorFactory::newActor(ActorType::KELTO, level.getTileByCoordinates(level.start.ix(), level.start.iy()));
        return *Registry::player;
    }
    int tracesWith(const std::string& text) const {
        int n = 0;
        // A line counts once however often it holds the text: the comparison gives a bool, which
        // adds 0 or 1.
        for (const auto& t : traces) n += t.find(text) != std::string::npos;
        return n;
    }
};

// Builds the packages one after another and checks the board before any hero exists. The order
// matters: the start tile has to be free first, and only then is the hero put on it.
TEST_F(DebugLevels, EveryPackageBuildsWithAFreeLandStartOneSolidActorPerTileAndNothingOffTheBoard) {
    // Fatal on a mismatch, because the loop below relies on the indices 0 to 58 being valid.
    ASSERT_EQ(manager.arrayDebugLevelPackages.size(), 59u);
    for (int i = 0; i < 59; ++i) {
        SCOPED_TRACE(testing::Message() << "package " << i);
        auto level = build(i);
        ASSERT_EQ(level.get(), Registry::level());
        auto start = level->getTileByCoordinates(level->start.ix(), level->start.iy());
        ASSERT_TRUE(start);
        EXPECT_TRUE(start->isTile);
        EXPECT_TRUE(start->isStartingTile());
        EXPECT_FALSE(start->isAnExit());
        EXPECT_FALSE(start->hasAnActor());
        EXPECT_FALSE(start->hasSquid());
        EXPECT_FALSE(start->hasFlame() || start->hasCurrent() || start->hasFloe());
        // Tiles already claimed by a solid actor of this package; a new set is made for each
        // package because each build has its own board.
        std::set<const Tile*> taken;
        for (const auto& a : level->listOfActors) {
            auto t = a->getTile();
            ASSERT_TRUE(t);
            const IntPoint c = t->getCoordinates();
            // Looks the tile up again by its own coordinates and compares pointers, so a tile that
            // merely carries plausible coordinates without belonging to this board fails.
            ASSERT_EQ(level->getTileByCoordinates(c.ix(), c.iy()), t) << "an actor off the board";
            // A squid has its own slot on the tile, apart from getActor(), so it may share the
            // tile with a solid actor. It is checked against that slot and kept out of the taken
            // set.
            if (a->isOfType(ActorType::Squid)) {
                EXPECT_EQ(static_cast<const Actor*>(t->getSquid().get()), a.get());
                continue;
            }
            EXPECT_EQ(t->getActor(), a) << name(a->actorType) << " lost its tile slot";
            // insert() reports false when the tile is already in the set, which names the clash
            // directly; the slot check above would only show that one of the two actors is missing
            // from the tile.
            EXPECT_TRUE(taken.insert(t.get()).second) << "two solid actors on one tile";
        }
        EXPECT_EQ(level->endX, 0);
        Player& hero = makeHero(*level);
        EXPECT_EQ(hero.getTile(), start);
        EXPECT_EQ(game().generator->currentLevelIndex, 0);
        // The same game serves all 59 rounds, so the list is emptied here to keep one package's
        // entries from piling up under the next.
        game().listOfUpkeepables.clear();
    }
}

/// "Castle 6x6 (0,0) | spells | Kind n, ... | terrain n, ..." of a package, kinds in their first order.
std::string summary(const DebugLevelPackage& p) {
    // The text is built from the package's own lists, not from a built board, so it also counts
    // what the builder later skips. Package 35 reads "Brute 1, Rat 5" although two of those rats
    // never reach the board.
    std::ostringstream out;
    out << (p.iTileSet == Configuration::Cave ? "Cave" : p.iTileSet == Configuration::Castle ? "Castle" : "?") << ' '
        << p.iLevelWidth << 'x' << p.iLevelHeight << " (" << p.positionStarting.ix() << ',' << p.positionStarting.iy()
        << ") |";
    // A null spell, or one without a kind, prints as "none" and so still takes its place in the
    // list instead of vanishing.
    for (const auto& s : p.arraySkills) out << ' ' << (s && s->skillType ? name(*s->skillType) : "none");
    out << " |";
    std::vector<std::pair<ActorType, int>> kinds;
    for (const auto& a : p.arrayActors) {
        // A linear search over a vector keeps the kinds in the order they first appear; a map
        // would sort them by enum value and the text would no longer follow the package. Rat,
        // Slime, Rat gives "Rat 2, Slime 1".
        auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == a.actorType; });
        if (it == kinds.end()) kinds.emplace_back(a.actorType, 1);
        else ++it->second;
    }
    for (std::size_t i = 0; i < kinds.size(); ++i) out << (i ? ", " : " ") << name(kinds[i].first) << ' ' << kinds[i].second;
    out << " |";
    // A flag is used and not the loop index, because empty lists are passed over and the first one
    // printed may be any of the six.
    bool first = true;
    for (const auto& [label, list] :
         std::vector<std::pair<const char*, const std::vector<IntPoint>*>>{{"pillar", &p.arrayPillars},
                                                                          {"water", &p.arrayWater},
                                                                          {"floe", &p.arrayFloes},
                                                                          {"flame", &p.arrayFlames},
                                                                          {"current", &p.arrayCurrents},
                                                                          {"squid", &p.arraySquids}}) {
        // An empty list leaves no trace in the text, so a package without terrain ends in a bare
        // "|" with no space after it, as package 13 does: "Cave 2x2 (0,0) | | |".
        if (list->empty()) continue;
        out << (first ? " " : ", ") << label << ' ' << list->size();
        first = false;
    }
    return out.str();
}

TEST_F(DebugLevels, ThePackagesHoldTheirTablesSpellsActorsAndTerrain) {
    // An entry's place in this array is its package number, so a new package must go in at the
    // matching place. Entries 15 and 16 are each written as two adjacent literals, which the
    // compiler joins; a comma lost between two entries would join them the same way and shift all
    // later numbers.
    const char* const table[] = {
        "Castle 6x6 (0,0) | Jump Abomination Snowball | Troggle 1, Rat 1 | pillar 1, water 4, floe 3, flame 1, current 1",
        "Castle 6x6 (0,0) | | Slime 1 |",
        "Castle 6x6 (0,0) | Jump | Rat 7 |",
        "Castle 6x6 (0,0) | Jump | Slime 1 | current 1",
        "Castle 3x3 (0,0) | Floe | Slime 1 |",
        "Castle 6x6 (0,0) | Blast | Rat 2 | current 1",
        "Castle 5x2 (0,0) | Abomination | Brute 1, Bat 1 | water 1",
        "Castle 8x8 (6,6) | Dash Jump Gale | Rat 7, Slime 6 |",
        "Castle 4x3 (1,1) | Floe Dash | Slime 2 |",
        "Castle 7x7 (0,0) | Dash Gale | Rat 2 | water 3, squid 1",
        "Castle 4x4 (0,0) | Snowball Floe | BlackBat 1, Slime 1 | water 1, floe 1, squid 1",
        "Castle 10x10 (0,0) | Jump | Slime 16 | current 20",
        "Cave 8x8 (0,0) | Jump | Yeti 1 |",
        "Cave 2x2 (0,0) | | |",
        "Castle 8x8 (0,0) | | BlackBat 1 |",
        "Castle 8x8 (6,6) | | Rat 1, Bat 1, FoxyMama 1, Brute 1, Slime 1, Lich 1, Troggle 1, Squid 1, BlackBat 1, Yeti 1, "
        "Trickster 1, CurseKid 1 |",
        "Castle 7x7 (0,0) | Flames Rotisserie Abomination Snowball Floe | Slime 1, CharlesTheSlime 1, BlackBat 1, Squid 1 "
        "| water 1",
        "Castle 7x7 (0,0) | Blast Floe Abomination | Brute 1 |",
        "Castle 7x7 (2,2) | Snowball Floe | BlackBat 1 | water 1",
        "Castle 7x7 (2,2) | Snowball Floe | Slime 1 | water 1, squid 1",
        "Castle 10x10 (2,2) | Jump Jump Jump Jump Jump | Slime 1 | water 2, squid 1",
        "Castle 10x10 (5,5) | Gale | Slime 2 | water 1",
        "Castle 10x10 (5,5) | | Slime 1, Bat 1 | water 1, current 1",
        "Castle 10x7 (5,5) | Floe | Slime 1, LordVargas 1 |",
        "Castle 10x7 (5,5) | Floe | Slime 1, Brute 1 |",
        "Castle 5x5 (1,1) | Abomination Rotisserie Flames Floe | |",
        "Castle 5x5 (1,1) | | FoxyMama 1, Troggle 1 |",
        "Castle 5x5 (1,1) | Rotisserie | Rat 4 | pillar 2",
        "Castle 10x10 (2,4) | Jump Jump Jump Jump Jump | Slime 1 | pillar 1, water 1, squid 1",
        "Castle 10x10 (2,4) | Jump Jump Jump Jump Jump | Bat 1, Slime 1 | pillar 1, water 2",
        "Castle 10x10 (3,3) | Jump Jump Jump Jump Jump | Rat 8 | pillar 1, water 1",
        "Castle 10x10 (3,3) | Snowball Snowball Snowball Snowball Floe | Bat 3 | water 3, squid 1",
        "Castle 10x10 (3,3) | | Brute 3, Slime 2 |",
        "Castle 10x10 (3,3) | | Brute 1 |",
        "Castle 10x10 (4,4) | | Brute 1, Rat 5 |",
        "Castle 20x20 (4,4) | | Brute 1, Rat 5 | pillar 2",
        "Castle 5x5 (2,2) | | Rat 6 | water 1",
        "Castle 10x10 (4,4) | | Gwenny 3 |",
        "Castle 5x5 (2,2) | | Slime 4 | water 1",
        "Castle 8x8 (6,6) | | FoxyMama 3 |",
        "Castle 8x8 (6,6) | Flames Rotisserie Dash | Troggle 3 |",
        "Castle 8x8 (6,6) | Snowball | Gwenny 5 |",
        "Castle 8x8 (6,6) | Flames | CharlesTheSlime 2, Gwenny 2 |",
        "Castle 8x8 (6,6) | Rotisserie Jump | Rat 2, Pillar 2 |",
        "Castle 8x8 (6,6) | Jump | Brute 1, Yeti 1 |",
        "Castle 8x8 (6,6) | Abomination | Gwenny 2 |",
        "Castle 8x8 (6,6) | Gale Jump Dash | Rat 4 |",
        "Castle 8x8 (6,6) | Gale Jump Dash | CurseKid 2, Slime 2 |",
        "Castle 8x8 (6,6) | | Lich 1 |",
        "Castle 8x8 (6,6) | Abomination Snowball | Gwenny 1, CurseKid 1 |",
        "Castle 8x8 (6,6) | Abomination Jump Dash | Lich 1, Bat 1 |",
        "Castle 8x8 (5,5) | Rotisserie | Rat 2 |",
        "Castle 8x8 (5,5) | Dash | HarmlessBrute 7 | pillar 2, current 1",
        "Castle 8x8 (5,5) | Rotisserie Jump Dash | Brute 1, Bat 1, Slime 1, FoxyMama 1 | pillar 1, current 1",
        "Castle 8x8 (5,5) | Snowball Jump Floe Abomination | Yeti 1, Brute 1, CurseKid 3 | water 1, squid 1",
        "Castle 8x8 (5,5) | Snowball Jump Floe Abomination | Brute 3, Slime 3, Rat 1 | water 1, squid 1",
        "Castle 8x8 (5,5) | Snowball Jump Floe Abomination | Brute 1, Rat 2 | pillar 1",
        "Castle 8x8 (5,5) | Snowball Jump Floe Abomination | |",
        "Castle 8x8 (5,5) | Snowball | Slime 1, Bat 2, Yeti 1, CharlesTheSlime 1 |",
    };
    // Checked before the loop, because the loop uses one index for both arrays. It also catches
    // two table entries joined by a lost comma.
    ASSERT_EQ(manager.arrayDebugLevelPackages.size(), std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        SCOPED_TRACE(testing::Message() << "package " << i);
        EXPECT_EQ(summary(*manager.arrayDebugLevelPackages[i]), table[i]);
    }
}

TEST_F(DebugLevels, TheSelectedPackageLaysItsRectangleAtOffsetTen) {
    // Nothing has been selected yet in this test, so this pins the package that the manager starts
    // with.
    EXPECT_EQ(manager.selectedPackage, manager.arrayDebugLevelPackages[58]);
    auto level = build(58);
    EXPECT_EQ(level->getTheme(), Configuration::Castle);
    // Package position (5,5) plus the offset of 10 on both axes gives (15,15).
    EXPECT_EQ(level->start, IntPoint(15, 15));
    // J jelly, B bat, Y yeti, C the big jelly; o an orb, x an exit, S the start, . bare land.
    const char* expected =
        ". . . . . . . x\n"
        ". o o o o o o x\n"
        ". o o o o o o x\n"
        ". o o o o o o x\n"
        ". o Y o o o C x\n"
        ". o B B J S o x\n"
        ". o o o o o o x\n"
        ". . . . . . . x\n";
    // Lists just the four kinds that package 58 holds. at() throws for another kind, so an
    // unexpected actor ends the test instead of drawing a wrong letter.
    const std::map<ActorType, char> letters = {{ActorType::Slime, 'J'},
                                               {ActorType::Bat, 'B'},
                                               {ActorType::Yeti, 'Y'},
                                               {ActorType::CharlesTheSlime, 'C'}};
    std::string board;
    int land = 0;
    for (int y = 10; y <= 17; ++y)
        for (int x = 10; x <= 17; ++x) {
            auto t = level->getTileByCoordinates(x, y);
            char c = '~';
            // The order of these tests decides what a tile shows. An actor hides the orb or bare
            // land under it, the start is named before an exit, and an exit before an orb. A tile
            // that is none of these and not land keeps '~'.
            if (auto a = t->getActor()) c = letters.at(a->actorType);
            else if (t->isStartingTile()) c = 'S';
            else if (t->isAnExit()) c = 'x';
            else if (t->hasOrb()) c = 'o';
            else if (t->isTile) c = '.';
            board += c;
            board += x == 17 ? '\n' : ' ';
        }
    // Runs over the whole matrix and not just the window drawn above, so stray land elsewhere
    // would raise the count past 8 x 8 = 64.
    for (const auto& column : level->matrixOfTiles)
        for (const auto& t : column) land += t->isTile;
    EXPECT_EQ(board, expected);
    EXPECT_EQ(land, 64) << "nothing outside the rectangle is land";
}

TEST_F(DebugLevels, PositionsOutsideTheRectangleAreRefused) {
    // A package of the test's own, so the additions below do not alter the ones in the shared
    // manager.
    DebugLevelPackage p;   // 5 x 5 when made
    struct Row {
        IntPoint at;
        bool inside;
    };
    // The corners (0,0) and (4,4) are the extreme legal positions of a 5 x 5 rectangle; the other
    // four rows each step one past a single edge.
    for (Row r : {Row{{0, 0}, true}, Row{{4, 4}, true}, Row{{5, 4}, false}, Row{{4, 5}, false}, Row{{-1, 0}, false},
                  Row{{0, -1}, false}}) {
        SCOPED_TRACE(r.at.toString());
        EXPECT_EQ(p.checkLevelBounds(r.at), r.inside);
        // Runs the six terrain methods through member pointers with the same position. They all
        // accept it although the others have already used it: a package checks bounds only, and
        // clashes are settled when the level is built.
        for (auto add : {&DebugLevelPackage::addWater, &DebugLevelPackage::addSquid, &DebugLevelPackage::addPillar,
                         &DebugLevelPackage::addFloe, &DebugLevelPackage::addFlame, &DebugLevelPackage::addCurrent})
            EXPECT_EQ((p.*add)(r.at), r.inside);
        EXPECT_EQ(p.addActor(ActorType::Rat, r.at), r.inside);
    }
    for (const auto* list : {&p.arrayWater, &p.arraySquids, &p.arrayPillars, &p.arrayFloes, &p.arrayFlames,
                             &p.arrayCurrents})
        EXPECT_EQ(*list, (std::vector<IntPoint>{{0, 0}, {4, 4}}));
    // Two of the six rows lie inside, so two rats were stored and the four refused ones left
    // nothing behind.
    EXPECT_EQ(p.arrayActors.size(), 2u);
    EXPECT_TRUE(p.addSkill(nullptr)) << "a spell is always taken";

    // The two packages whose table carries positions past their rectangle keep only the inner ones.
    EXPECT_EQ(manager.arrayDebugLevelPackages[36]->arrayWater.size(), 1u);
    EXPECT_EQ(manager.arrayDebugLevelPackages[36]->arrayActors.size(), 6u);
    EXPECT_EQ(manager.arrayDebugLevelPackages[38]->arrayWater.size(), 1u);
}

TEST_F(DebugLevels, ASelectionOutsideTheListIsRefusedAndKeepsTheSelectedPackage) {
    // 59 is one past the last index, 58, so the upper limit is tested right at its edge.
    for (int index : {-1, 59, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(manager.selectDebugLevelPackage(index));
        EXPECT_EQ(manager.selectedPackage, manager.arrayDebugLevelPackages[58]);
    }
    EXPECT_TRUE(manager.selectDebugLevelPackage(0));
    EXPECT_EQ(manager.selectedPackage, manager.arrayDebugLevelPackages[0]);
}

// Plays package 0 in two separate games and compares the spells by pointer: against the package's
// own, which serve only as patterns, and between the games.
TEST_F(DebugLevels, EachGameGetsNewSpellsOfThePackagesKinds) {
    const auto& kinds = manager.arrayDebugLevelPackages[0]->arraySkills;   // Jump, Abomination, Snowball
    std::vector<std::shared_ptr<Skill>> firstGame;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Registry::gameState = std::make_shared<GameState>();
        auto level = build(0);
        Player& hero = makeHero(*level);
        // Forgets the calls made while building and making the hero, so the count of 3 below
        // belongs to grantPlayerSkills alone. The hero has to exist by then to receive the spells.
        services.clearCalls();
        game().generator->grantPlayerSkills();
        ASSERT_EQ(hero.skillArray.size(), 3u);
        EXPECT_EQ(services.count("addSkill"), 3) << "each spell gets its HUD button";
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& spell = hero.skillArray[i];
            EXPECT_EQ(spell->skillType, kinds[i]->skillType);
            EXPECT_NE(spell, kinds[i]) << "the package's own spell is never handed out";
            EXPECT_EQ(spell->owner.lock().get(), &hero);
            // firstGame is still empty in round 0, so indexing it is valid only in round 1.
            if (round == 1) {
                EXPECT_NE(spell, firstGame[i]) << "two games share a spell";
            }
        }
        // Keeping the pointers also keeps the first game's spells alive. Were they freed, a new
        // spell could get an old address and the comparison would fail for no good reason.
        if (round == 0) firstGame = hero.skillArray;
    }
    // Granting must set the owner on the new spells only; an owner here would mean that a
    // package's pattern had been tied to a hero.
    for (const auto& k : kinds) EXPECT_TRUE(k->owner.expired());
}

TEST_F(DebugLevels, EveryLevelIsTheSamePackageAtIndexZeroAndAResumeKeepsTheBoard) {
    auto first = build(58);
    auto& generator = *game().generator;
    // The same generator builds again without a new selection. Both levels are held, so the
    // pointers can be compared, while the index has to stay at 0 instead of counting up.
    auto second = generator.createLevel();
    EXPECT_NE(first, second);
    EXPECT_EQ(generator.currentLevelIndex, 0);
    EXPECT_EQ(first->tileMatrixToString(), second->tileMatrixToString());
    EXPECT_EQ(second->listOfActors.size(), first->listOfActors.size());

    generator.currentLevelIndex = 4;   // as a saved number read back would set it
    // An empty level is enough, because loadLevel must hand back this very object and make it
    // current, not build the package over it.
    auto saved = std::make_shared<Level>();
    EXPECT_EQ(generator.loadLevel(saved), saved);
    EXPECT_EQ(generator.level, saved);
    EXPECT_EQ(Registry::level(), saved.get());
    EXPECT_EQ(generator.currentLevelIndex, 0);
}

TEST_F(DebugLevels, WhatDoesNotFitIsSkippedWithOneTraceEach) {
    struct Row {
        int package;
        std::vector<std::pair<std::string, int>> traces;   // a text and how many lines hold it
        int actors;                                        // solid actors and squids on the board
    };
    // The last number in a row is what remains of the package's own count. Package 30 lists 8 rats
    // and a pillar, which is also an actor: 9 less one skipped rat leaves 8. Package 35 lists 6
    // actors and 2 pillars, of which 3 are skipped, leaving 5. Its 100 lost land tiles are the 5
    // rows from package y 15 on, 20 tiles each; y 14 still lands on board row 24.
    const Row rows[] = {
        {26, {{"skipped Troggle at package (3, 2): the tile holds an actor", 1}}, 1},
        {30, {{"skipped Rat at package (5, 5): the tile holds an actor", 1}}, 8},   // 7 rats and the pillar
        {49, {{"skipped CurseKid at package (3, 3): the tile holds an actor", 1}}, 1},
        {34, {{"skipped Brute at package (4, 4): on the start tile", 1}}, 5},
        {54,
         {{"skipped water at package (5, 5): on the start tile", 1},
          {"skipped a squid at package (5, 5): on the start tile", 1}},
         5},
        {35,
         {{"100 land tiles of the 20 x 20 package lie off the board", 1},
          {"skipped Rat at package (3, 16): off the board", 1},
          {"skipped Rat at package (8, 18): off the board", 1},
          {"skipped a pillar at package (5, 17): off the board", 1},
          {"skipped", 3}},
         5},
        {58, {{"skipped", 0}, {"off the board", 0}}, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "package " << r.package);
        // Lines from the previous package would otherwise be counted again, which matters most for
        // the bare "skipped" totals and for the zeros of package 58.
        traces.clear();
        auto level = build(r.package);
        for (const auto& [text, n] : r.traces) EXPECT_EQ(tracesWith(text), n) << text;
        // No hero is made in this test, so the list holds just what the builder placed.
        EXPECT_EQ(static_cast<int>(level->listOfActors.size()), r.actors);
        game().listOfUpkeepables.clear();
    }
}

} // namespace
} // namespace kelto::test
