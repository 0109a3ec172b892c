// The turn engine on scenario boards: the torch list, the monsters' order, the
// close of a turn with its upkeep walk and segment drain, the out-of-moves
// check, and the camera on the hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/Monster.h"
#include "plat/Display.h"
#include "playercharacters/Player.h"
#include "score/Score.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "states/GameState.h"
#include "support/Scenario.h"
#include "world/Upkeepable.h"

namespace kelto::test {
namespace {

/// Counts its upkeeps and runs what the test asks at each.
struct Probe : Upkeepable {
    int upkeeps = 0;
    std::function<void()> onUpkeep;
    // The count goes up before the callback runs, so a probe that takes itself off the list in its
    // callback still has that upkeep counted.
    void upkeep() override {
        ++upkeeps;
        if (onUpkeep) onUpkeep();
    }
};

/// A scenario board driven by the game screen's own turn engine.
struct Engine {
    explicit Engine(const std::string& fixture) : s(fixture) {
        // An emptied torch list leads straight to moveNextEnemy, so giving up the last torch runs
        // the waiting monsters and, when none can act, the close of the turn, inside that same
        // call. The lambda captures this, so an Engine has to stay where it was built.
        s.game().onTorchListEmpty = [this] { s.game().moveNextEnemy(); };
        // The close walks the upkeepables, so this probe's count is the number of turns closed
        // since the board was built.
        probe = std::make_shared<Probe>();
        s.game().addUpkeepable(probe);
    }
    GameState& game() { return s.game(); }
    Scenario s;
    std::shared_ptr<Probe> probe;
};

// Each row hands out torches by hand on a fresh board. One upkeep of the probe means the last
// give-up let the chain run to the close; none means that nothing started.
TEST(TurnEngine, TheTorchListDecidesWhenTheMonstersAndTheClosingRun) {
    struct Row {
        const char* what;
        std::function<void(Engine&)> act;
        int turnsClosed;
    };
    const Row rows[] = {
        {"no monster can act: all of them and the close run inside the hero's give-up",
         [](Engine& e) {
             // One holder becomes none, and that change is what fires the callback.
             e.game().addTorch(e.s.hero());
             e.game().giveUpTorch(e.s.hero());
         },
         1},
        {"a torch that is not held changes nothing, even with the list empty",
         [](Engine& e) {
             // Nobody holds a torch here, so the list is empty before and after both calls. Being
             // empty is not enough: a give-up has to remove an entry before it may start the
             // monsters.
             e.game().giveUpTorch(e.s.hero());
             e.game().giveUpTorch(e.s.at(2, 0));
             EXPECT_TRUE(e.game().torchHolders.empty());
         },
         0},
        {"a monster killed while the hero holds the torch starts nothing",
         [](Engine& e) {
             e.game().addTorch(e.s.hero());
             // This monster holds no torch, as when it dies in the hero's turn. The call must
             // leave the hero's entry in place and must not start the next monster while he is
             // still acting.
             e.game().giveUpTorch(e.s.at(2, 0));
             EXPECT_EQ(e.game().torchHolders, (std::vector<std::shared_ptr<Actor>>{e.s.hero()}));
         },
         0},
        {"an actor that holds the torch twice gives it up twice before the next monster starts",
         [](Engine& e) {
             // The list may hold one actor more than once, and each give-up takes out one entry:
             // two become one, then none. If the first call removed both, the close would already
             // have run at the check between them.
             auto rat = e.s.at(2, 0);
             e.game().addTorch(rat);
             e.game().addTorch(rat);
             e.game().giveUpTorch(rat);
             EXPECT_EQ(e.probe->upkeeps, 0);
             e.game().giveUpTorch(rat);
         },
         1},
        {"a give-up while another actor still holds it starts nothing",
         [](Engine& e) {
             // With two different holders, the hero's give-up still leaves the monster's entry, so
             // the list does not run empty.
             e.game().addTorch(e.s.at(2, 0));
             e.game().addTorch(e.s.hero());
             e.game().giveUpTorch(e.s.hero());
         },
         0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Engine e(".K  .  .Rz  .Bz");
        // Both monsters are waiting before the action starts, so a close has to get past them
        // first.
        e.game().addMonstersToTurnList();
        r.act(e);
        EXPECT_EQ(e.probe->upkeeps, r.turnsClosed);
        // The torch handed back and the refilled turn list are results of a close, so rows that
        // expect none skip these checks.
        if (r.turnsClosed) {
            EXPECT_EQ(e.game().torchHolders, (std::vector<std::shared_ptr<Actor>>{e.s.hero()})) << "the hero's again";
            EXPECT_EQ(e.s.level().listOfMonstersToTakeTurn.size(), 2u) << "filled for the next turn";
        }
    }
}

// Kind comes before distance. The trickster at (0, 1) is closer to the hero at (0, 0) than the rat
// at (3, 0), yet it acts after the rat; distance only orders the two slimes among themselves.
TEST(TurnEngine, SlimesActFirstNearestFirstAndTricksterLast) {
    Engine e(".K  .J  .  .R  .\n"
             ".   .  .J  .\n");
    auto trickster = ActorFactory::newActor(ActorType::Trickster, e.s.tile(0, 1));
    e.game().addMonstersToTurnList();
    auto& list = e.s.level().listOfMonstersToTakeTurn;
    // The checks below read up to index 3, so the test stops here if the list has another length.
    ASSERT_EQ(list.size(), 4u);
    // Taken from the end: the near slime, the far slime, the rat, the trickster.
    EXPECT_EQ(list[3], e.s.at(1, 0));
    EXPECT_EQ(list[2], e.s.at(2, 1));
    EXPECT_EQ(list[1], e.s.at(3, 0));
    EXPECT_EQ(list[0], trickster);
}

// Every row plays one whole turn with no monsters on the board, so the hero's give-up goes
// directly to the close. From 15 segments a plain turn leaves 14, a scoring turn or an exit leaves
// 15, and 0 stays 0 instead of going to -1.
TEST(TurnEngine, ATurnDrainsOneSegmentUnlessItScoredOrEndsOnAnExit) {
    struct Row {
        const char* what;
        const char* fixture;
        int segments;
        bool scored;
        int after;
    };
    const Row rows[] = {
        {"a plain turn", ".K .", 15, false, 14},
        {"a kill scored points", ".K .", 15, true, 15},
        {"the hero stands on an exit", ".xK .", 15, false, 15},
        {"no segment left", ".K .", 0, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Engine e(r.fixture);
        e.game().score = Score::create();
        Score& score = *e.game().score;
        score.currentSegments = r.segments;
        // The close has to look at these points before it sets them back to 0. Reset first, the
        // turn would count as one without a score and 15 would drop to 14.
        if (r.scored) score.totalPointsThisTurn = 3;
        e.game().addTorch(e.s.hero());
        e.game().giveUpTorch(e.s.hero());
        EXPECT_EQ(score.currentSegments, r.after);
        EXPECT_EQ(score.totalPointsThisTurn, 0) << "this turn's points start again at 0";
    }
}

// The walk starts with first, dying, behind, last. Place 0 appends late; at place 1 dying removes
// itself, so behind slides into place 1; the walk goes on to place 2, now last, and then to place
// 3, late. The one skipped upkeep is part of the expected behaviour.
TEST(TurnEngine, TheUpkeepWalkGoesByPositionAndReadsTheLengthAgain) {
    Engine e(".K");
    auto& list = e.game().listOfUpkeepables;
    // Drops the Engine's own probe and whatever else is registered, so that the places in the walk
    // are exactly the four pushed below.
    list.clear();
    auto first = std::make_shared<Probe>(), dying = std::make_shared<Probe>(), behind = std::make_shared<Probe>(),
         last = std::make_shared<Probe>(), late = std::make_shared<Probe>();
    // The first entry registers one more; one leaves the list in its own upkeep, as a dying actor does.
    first->onUpkeep = [&] { e.game().addUpkeepable(late); };
    // The local pointer keeps the probe alive when the list lets go of it, so its callback can
    // finish.
    dying->onUpkeep = [&] { e.game().removeUpkeepable(dying.get()); };
    for (const auto& p : {first, dying, behind, last}) list.push_back(p);
    e.game().upkeep();
    EXPECT_EQ(first->upkeeps, 1);
    EXPECT_EQ(dying->upkeeps, 1);
    EXPECT_EQ(behind->upkeeps, 0) << "moved up into the place just walked";
    EXPECT_EQ(last->upkeeps, 1);
    EXPECT_EQ(late->upkeeps, 1) << "an entry added during the walk is upkept in it";
}

TEST(TurnEngine, OutOfMovesWhenEveryNeighbourIsBlockedAndNothingIsLeftToCast) {
    // The hero at (2, 1): NE and NW pillars, E a brute he cannot bump, SE a pillar, SW water, W a wall.
    const char* boxedIn = ".   .P  .P\n"
                          ".   #   .K  .H\n"
                          ".   .   ~   .P\n";
    // The same hero among walls with one open water tile at SW.
    const char* byWater = ".   #   #\n"
                          ".   #   .K  #\n"
                          ".   .   ~   #\n";
    struct Row {
        const char* what;
        const char* fixture;
        std::function<void(Player&)> prepare;
        bool outOfMoves;
    };
    // A skill the hero owns but cannot cast yet: a cooldown above 0 must count the same as having
    // no skill.
    auto coolingSpell = [](Player& h) {
        auto spell = SkillFactory::newSkill(SkillType::Floe);
        h.giveSkill(spell);
        spell->remainingCooldown = 2;
    };
    const Row rows[] = {
        {"blocked on every side, the spell cooling, no candy", boxedIn, coolingSpell, true},
        {"the same with no spell at all", boxedIn, [](Player&) {}, true},
        {"the same holding one candy", boxedIn,
         [&](Player& h) {
             coolingSpell(h);
             // The scroll is the candy of this row's name. One in hand is something left to cast,
             // so the blocked neighbours and the cooling spell no longer cost him anything.
             h.acquireScroll(SkillFactory::newSkill(SkillType::Dash));
         },
         false},
        {"the same with a ready spell", boxedIn, [](Player& h) { h.giveSkill(SkillFactory::newSkill(SkillType::Floe)); },
         false},
        {"open water beside him", byWater, coolingSpell, true},
        {"open water beside him in the Abomination form", byWater,
         [&](Player& h) {
             // Only the form differs from the row before, and it alone turns the result from out
             // of moves to not.
             coolingSpell(h);
             h.becomeAbomination();
         },
         false},
        {"pillars and a brute around him in the Abomination form", boxedIn,
         [&](Player& h) {
             coolingSpell(h);
             h.becomeAbomination();
         },
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Engine e(r.fixture);
        auto hero = e.s.hero();
        r.prepare(*hero);
        // Read after the preparation, so that a change of hp made there is not taken for the
        // penalty.
        const int hp = hero->hp;
        // Messages from the setup are dropped, so the count below sees only what the check itself
        // wrote.
        e.s.clearLogs();
        e.game().checkForOutOfMoves();
        EXPECT_EQ(hero->hp, r.outOfMoves ? hp - 1 : hp);
        const auto messages = e.s.messages();
        // The exact count also catches a penalty that is announced twice in one check.
        EXPECT_EQ(countOf(messages, "No moves. Lose 1 Barrier and return to start."), r.outOfMoves ? 1 : 0);
    }
}

TEST(Camera, TheBoardStandsSoThatTheHeroIsOnHisScreenSpotUnlessTheCameraIsFrozen) {
    struct Row {
        int adjustment;
        bool frozen;
    };
    // Filled by the first row, the one without an adjustment, and compared in the second, so that
    // row has to stay in front.
    std::optional<float> unadjustedY;
    for (Row r : {Row{0, false}, Row{44, false}, Row{44, true}}) {
        SCOPED_TRACE(testing::Message() << "adjustment " << r.adjustment << (r.frozen ? ", frozen" : ""));
        Scenario s(". . . .\n. . .K .\n. . . .");
        Registry::iOSadjustment = r.adjustment;
        Registry::cameraFrozen = r.frozen;
        auto& board = *s.level().spriteBitmap;
        // Start values the centring would not produce by chance, so the frozen row can show that
        // the board was left alone.
        board.x = 7;
        board.y = -9;
        s.game().centerCamera();
        const auto& look = *s.hero()->sprite();
        const float w = look.width(), h = look.height();
        ASSERT_GT(w, 0.0f);
        if (r.frozen) {
            EXPECT_EQ(board.x, 7.0f);
            EXPECT_EQ(board.y, -9.0f);
        } else {
            // On the stage: 5 points right of the middle and 10 above it, his picture's centre there.
            EXPECT_FLOAT_EQ(board.x + look.x, 160 - w / 2 + 5);
            // The sprite's place counts from the board, so the sum is its place on the stage.
            // Without an adjustment the top edge is at 480 / 2 - h / 2 - 10 = 230 - h / 2; with 44
            // it is 568 / 2 - h / 2 - 10 = 274 - h / 2, which is 44 more.
            EXPECT_FLOAT_EQ(board.y + look.y, (480 + 2 * r.adjustment) / 2.0f - h / 2 - 10);
            if (!unadjustedY) unadjustedY = board.y;
            else EXPECT_FLOAT_EQ(board.y, *unadjustedY + 44) << "44 points lower on the tall screen";
        }
        // Both settings are static and outlive the scenario, so they are put back for the tests
        // that run later.
        Registry::iOSadjustment = 0;
        Registry::cameraFrozen = false;
    }
}

} // namespace
} // namespace kelto::test
