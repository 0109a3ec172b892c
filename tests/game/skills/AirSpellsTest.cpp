// The air spells cast on the harness board: the dash's zip and swap, the
// jump's leaps, steps and chains, and the gale's order and reach.
#include <gtest/gtest.h>

#include "config/Configuration.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Monster.h"
#include "playercharacters/Player.h"
#include "save/SerializationManager.h"
#include "skills/AirSpells.h"
#include "skills/SkillFactory.h"
#include "game/skills/SpellTestSupport.h"

namespace kelto::test {
namespace {

using T = TiltedDirection;

// Each row casts eastwards along a single line of tiles. Reach is three tiles: in the first row
// the hero at x 0 finds the rat at x 3 and stops at x 2, while in the last he stands at x 1 and
// the rat at x 5 is four away, so nothing moves.
TEST(Dash, ZipsToTheFirstActorOrSwapsWithAnAdjacentOne) {
    struct Row {
        const char* name;
        const char* board;
        const char* after;
        Strings messages;
        // Kept apart from armed because a refusal has two forms: too heavy a target leaves the
        // spell armed for another tap, whereas finding no one disarms it, and neither starts the
        // cooldown.
        bool spent;
        bool armed;
    };
    const Row rows[] = {
        {"a zip stops beside the rat with vortexes on every tile it left and the one it stops on",
         ".K . . .R", ".v .v .vK .R", {"Zip!"}, true, false},
        {"a zip passes over water", ".K ~ . .R", ".v ~v .vK .R", {"Zip!"}, true, false},
        {"a swap with an adjacent rat leaves a vortex under the hero", ". .K .R", ". .R .vK",
         {"Swapped places with a Rat"}, true, false},
        {"an adjacent yeti is too heavy and the spell stays armed", ". .K .Y", ". .K .Y", {"Too heavy! Can't do it."},
         false, true},
        {"an adjacent pillar is too heavy too", ". .K .P", ". .K .P", {"Too heavy! Can't do it."}, false, true},
        {"no one within three tiles", ". .K . . . .R", ". .K . . . .R", {"There's no one to Draw!"}, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto spell = learnSpell(s, SkillType::Dash);
        castWith(s, spell, Direction::E);
        EXPECT_EQ(settled(s), Scenario::normalize(r.after));
        EXPECT_EQ(s.messages(), r.messages);
        EXPECT_EQ(spell->getRemainingCooldown(), r.spent ? Configuration::CooldownDraw : 0);
        EXPECT_EQ(spell->isBeingCast(), r.armed);
        EXPECT_EQ(s.hero()->currentSkill == spell, r.armed);
        EXPECT_FALSE(s.hero()->hasEffect(StatusType::WindTrail));
        EXPECT_EQ(s.emptied, 0) << "a cast keeps the turn";
    }
}

// The hero starts on the candy at x 0 and the rat at x 2 stops him at x 1. The settled board shows
// a bare vortex at x 0, so the candy has left the tile as well as reached the slot.
TEST(Dash, AZipTakesTheCandyLyingUnderTheHeroWhenASlotIsFree) {
    Scenario s(".cK . .R");
    auto spell = learnSpell(s, SkillType::Dash);
    castWith(s, spell, Direction::E);
    EXPECT_TRUE(s.hero()->rightScroll);
    EXPECT_EQ(settled(s), Scenario::normalize(".v .vK .R"));
}

/// The jump armed, as its button does.
std::shared_ptr<JumpSkill> armJump(Scenario& s) {
    auto jump = std::static_pointer_cast<JumpSkill>(learnSpell(s, SkillType::Jump));
    jump->setAsCurrentSpellOrCast();
    // Drops what learning and arming logged, so a row's messages come from its taps alone.
    s.clearLogs();
    return jump;
}

// A tap carries two directions because the jump reads them at different moments: a leap takes the
// tilted one, t, and a step off an occupied landing takes the plain one, d. On these slanted rows
// TNE is (+1, -1) and TSE is (+2, +1), so a leap by TNE from (1, 2) lands on (2, 1).
TEST(Jump, LeapsStepsAndChains) {
    struct Tap {
        Direction d;
        T t;
    };
    struct Row {
        const char* name;
        const char* board;
        std::vector<Tap> taps;
        const char* after;
        Strings messages;
        bool armed;   // still armed after the taps
    };
    // In the rat row the leap reaches (2, 1), the NE step to (2, 0) is water and refused, and the
    // SE step to (3, 2) ends the jump. In the open-water row the expected board shows the hero
    // nowhere while his step out is still awaited.
    const Row rows[] = {
        {"a leap onto free land ends the jump with vortexes at both ends",
         ". . . .\n"
         ". . . .\n"
         ". .K . .",
         {{Direction::NE, T::TNE}},
         ". . . .\n"
         ". . .vK .\n"
         ". .v . .",
         {},
         false},
        {"a highlighted wall refuses the leap; the next tap leaps elsewhere",
         ". . . .\n"
         ". . # .\n"
         ". .K . .\n"
         ". . . . .",
         {{Direction::NE, T::TNE}, {Direction::SE, T::TSE}},
         ". . . .\n"
         ". . # .\n"
         ". .v . .\n"
         ". . . .vK .",
         {"Can't jump that way!"},
         false},
        {"a landing on a rat asks for a step: water refused, land taken",
         "~ ~ ~ ~\n"
         ". . .R ~\n"
         ". .K . .",
         {{Direction::NE, T::TNE}, {Direction::NE, T::TN}, {Direction::SE, T::TSE}},
         ". . .R\n"
         ". .v . .vK",
         {"Can't jump that way!"},
         false},
        {"a landing on a vortex leaps again from there, with no new vortex behind",
         ". . . . .\n"
         ". . .v . .\n"
         ". .K . . .",
         {{Direction::NE, T::TNE}, {Direction::NE, T::TNE}},
         ". . . .vK .\n"
         ". . .v . .\n"
         ". .v . . .",
         {},
         false},
        {"a landing in open water asks for a step out",
         ". . . .\n"
         ". . ~ .\n"
         ". .K . .",
         {{Direction::NE, T::TNE}},
         ". . . .\n"
         ". . ~ .\n"
         ". .v . .",
         {},
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto jump = armJump(s);
        for (const Tap& tap : r.taps) tapWith(s, tap.d, tap.t);
        EXPECT_EQ(settled(s), Scenario::normalize(r.after));
        EXPECT_EQ(s.messages(), r.messages);
        EXPECT_EQ(jump->isBeingCast(), r.armed);
        // The cooldown starts when the jump ends, not at the first leap, so a jump waiting for its
        // next tap still counts as ready.
        EXPECT_EQ(jump->isReady(), r.armed) << "spent once the jump ends";
        // Each row makes at least one leap, so the flag is down exactly while the jump is
        // unfinished and up again once it ends.
        EXPECT_EQ(jump->isFirstJump, !r.armed);
        EXPECT_EQ(s.emptied, 0) << "a cast keeps the turn";
    }
}

TEST(Jump, CannotBeCancelledAfterTheFirstLeapAndTheNextCastStartsAfresh) {
    Scenario s(". . . . .\n"
               ". . .v . .\n"
               ". .K . . .");
    auto jump = armJump(s);
    tapWith(s, Direction::NE, T::TNE);
    ASSERT_TRUE(jump->isBeingCast());
    EXPECT_FALSE(jump->isFirstJump);
    s.clearLogs();
    EXPECT_FALSE(jump->cancelCast());
    EXPECT_EQ(s.messages(), Strings{"Complete the jump!"});
    EXPECT_TRUE(jump->isBeingCast());
    EXPECT_FALSE(jump->highlights.empty());
    // This second leap lands on free land at (3, 0) and ends the jump, which restores isFirstJump
    // for the next cast.
    tapWith(s, Direction::NE, T::TNE);
    EXPECT_TRUE(jump->isFirstJump);

    // Before the first leap the jump is cancelled like any spell.
    jump->resetCooldown();
    jump->setAsCurrentSpellOrCast();
    EXPECT_TRUE(jump->cancelCast());
    EXPECT_FALSE(jump->isBeingCast());
}

TEST(Jump, AJumpCandyLeavesItsSlotWhenItsLeapLands) {
    // The slot holds the candy's only reference: the landing that spends it must outlive it.
    Scenario s(". . . .\n"
               ". . . .\n"
               ". .K . .");
    auto hero = s.hero();
    // A weak pointer watches the candy without owning it, so it can tell at the end whether
    // anything still does.
    std::weak_ptr<Skill> candy;
    {
        // The block drops this local strong reference before the leap; left alive, it would hide a
        // landing that destroys the skill while the skill's own code is running.
        auto jump = SkillFactory::newSkill(SkillType::Jump);
        candy = jump;
        hero->acquireScroll(jump);
    }
    ASSERT_EQ(hero->rightScroll, candy.lock());
    candy.lock()->setAsCurrentSpellOrCast();
    tapWith(s, Direction::NE, T::TNE);
    EXPECT_EQ(settled(s), Scenario::normalize(". . . .\n"
                                              ". . .vK .\n"
                                              ". .v . ."));
    EXPECT_FALSE(hero->rightScroll);
    EXPECT_FALSE(hero->currentSkill);
    EXPECT_TRUE(candy.expired());
}

TEST(Jump, AJumpWithNoTileLeftToTakeNeverHoldsTheHero) {
    // From a floe onto a rat whose only dry neighbour is floe: no tile passes the step's rule, so the
    // step goes back onto the floe he came from.
    Scenario s("~ ~ ~ ~\n"
               "~ ~ .R ~\n"
               "~ ~fK ~f ~");
    auto jump = armJump(s);
    tapWith(s, Direction::NE, T::TNE);
    ASSERT_TRUE(jump->isBeingCast()) << "on the rat: a step is asked for";
    // E of the rat at (2, 1) is open water at (3, 1), a step that is refused while a valid one
    // exists. Here none does, so the tap ends the jump and he returns to (1, 2), not to the nearer
    // floe at (2, 2).
    tapWith(s, Direction::E, T::TSE);
    EXPECT_FALSE(jump->isBeingCast());
    EXPECT_FALSE(jump->isReady());
    EXPECT_EQ(settled(s), Scenario::normalize("~ ~ .R\n"
                                          "~ ~fvK ~f"));
    EXPECT_EQ(s.hero()->hp, Configuration::keltoMaxHealth);

    // A vortex in open water whose tilted places are open water or land nobody can reach: the leap
    // that lands there ends the jump, and the water takes him.
    Scenario w("~ ~ ~ ~ ~\n"
               "~ ~ ~v . ~\n"
               "~ .K ~ ~ ~\n"
               "~ ~ ~ ~ ~");
    auto stuck = armJump(w);
    // The leap goes from (1, 2) to the vortex at (2, 1). The land at (3, 1) lies directly beside
    // that vortex, not at a tilted place, so it offers no further leap.
    tapWith(w, Direction::NE, T::TNE);
    EXPECT_FALSE(stuck->isBeingCast());
    EXPECT_EQ(w.hero()->currentSkill, nullptr);
    EXPECT_EQ(stuck->getRemainingCooldown(), Configuration::CooldownJump);
    EXPECT_TRUE(stuck->isFirstJump);
    EXPECT_EQ(w.hero()->hp, Configuration::keltoMaxHealth - Configuration::drowningPenalty);
}

// Pins the order and number of the saved members, so a member added to the skill or its base shows
// up here as a count other than 18.
TEST(Jump, IsFirstJumpIsSavedAfterTheSkillsMembers) {
    Scenario s(". .K .");
    auto jump = std::static_pointer_cast<JumpSkill>(learnSpell(s, SkillType::Jump));
    Strings names;
    for (const auto& m : jump->serialMembers()) names.push_back(m.memberName());
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "isFirstJump");
    EXPECT_EQ(names.size(), 18u);
    // False is the value a save made between two leaps has to carry; with true, the value outside
    // a jump, a member lost on the way could go unnoticed.
    jump->isFirstJump = false;
    auto& sm = SerializationManager::getInstance();
    auto back = std::dynamic_pointer_cast<JumpSkill>(sm.unserializeObject(sm.serializeObject(*jump)));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->isFirstJump);
}

// The front-most monster has to move first: with rats at x 2 and 3, the one at 3 goes to 4 and
// frees its tile for the other. A pushed monster gets its vortex where it lands. The rat at (0, 3)
// is three steps from the hero at (1, 1), beyond the reach of two.
TEST(Gale, PushesFrontMostFirstWithinTwoTilesAndLeavesVortexes) {
    struct Row {
        const char* name;
        const char* board;
        Direction tap;
        const char* after;
    };
    // In the second row the rat is pushed from x 2 onto the vortex at 3 and carried on to 5, which
    // uses the vortex up. The bat goes from 2 to 4 with one vortex, at its landing.
    const Row rows[] = {
        {"two rats in a row: the eastern one goes first so the western one follows; the one three away stays",
         ". . . . . .\n"
         ". .K .R .R . .\n"
         ". . . . . .\n"
         ".R . . . . .",
         Direction::E,
         ". . . . . .\n"
         ". .K . .vR .vR .\n"
         ". . . . . .\n"
         ".R . . . . ."},
        {"a vortex just ahead carries the rat on and it gets none",
         ". .K .R .v . . .", Direction::E, ". .K . . . .R ."},
        {"a bat is blown two tiles",
         ". .K .B . . .", Direction::E, ". .K . . .vB ."},
        {"the same row blown west",
         ". .R .R .K .", Direction::W, ".vR .vR . .K ."},
        {"a flattened jelly stays where it lies, with a vortex under it; the rat beyond it is blown",
         ". .K .s .R . .", Direction::E, ". .K .vs . .vR ."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto spell = learnSpell(s, SkillType::Gale);
        castWith(s, spell, r.tap);
        EXPECT_EQ(settled(s), Scenario::normalize(r.after));
        EXPECT_TRUE(s.messages().empty());
        EXPECT_TRUE(has(s.sounds(), "Gale"));
        EXPECT_EQ(spell->getRemainingCooldown(), Configuration::CooldownGale);
    }
}

// The rat is four tiles off, so nothing moves and no vortex appears, yet the cooldown starts. Dash
// differs: without a target it is not spent.
TEST(Gale, WithNoMonsterInReachIsStillSpent) {
    Scenario s(". .K . . .R");
    auto spell = learnSpell(s, SkillType::Gale);
    castWith(s, spell, Direction::E);
    EXPECT_EQ(settled(s), Scenario::normalize(". .K . . .R"));
    EXPECT_EQ(s.sounds(), Strings{"Gale"});
    EXPECT_EQ(spell->getRemainingCooldown(), Configuration::CooldownGale);
}

TEST(Gale, MonstersLevelWithEachOtherKeepTheirOrder) {
    // Twenty rats in one column: all level for an eastward gale. A comparator that reported equal keys
    // as ordered would let the sort run off the list; these keep the order they were gathered in.
    std::string board;
    for (int y = 0; y < 20; ++y) board += ".R\n";
    Scenario s(board);
    std::vector<std::shared_ptr<Monster>> list = s.level().listOfMonsters;
    // Reversed so that the eastward result, which must equal its input, cannot be mistaken for the
    // level's own order.
    std::reverse(list.begin(), list.end());
    EXPECT_EQ(GaleSkill::getMonstersSortedByDirection(list, Direction::E), list);
    // Going NE the front is the lowest y, so the rat at y 0 leads; going SW it is the highest, so
    // y 19 does.
    const auto north = GaleSkill::getMonstersSortedByDirection(list, Direction::NE);
    ASSERT_EQ(north.size(), list.size());
    for (std::size_t i = 0; i < north.size(); ++i) EXPECT_EQ(north[i]->getTile()->getCoordinates().iy(), static_cast<int>(i));
    const auto south = GaleSkill::getMonstersSortedByDirection(list, Direction::SW);
    for (std::size_t i = 0; i < south.size(); ++i)
        EXPECT_EQ(south[i]->getTile()->getCoordinates().iy(), static_cast<int>(19 - i));
}

} // namespace
} // namespace kelto::test
