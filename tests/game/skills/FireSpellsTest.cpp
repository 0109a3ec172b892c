// The fire spells cast on the harness board: which tiles the flames take and
// in what order, the Rotisserie's two senses and its refusals, and the Blast's
// line and recoil.
#include <gtest/gtest.h>

#include "config/Configuration.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "skills/FireSpells.h"
#include "terrain/Flame.h"
#include "game/skills/SpellTestSupport.h"

namespace kelto::test {
namespace {

TEST(Flames, BurnTheFreeTilesOfTheSixAndGiveTheMonstersThereATrail) {
    // The hero at (3, 3). The six places: TN (2, 1) a frozen rat, TS (4, 5) a floe on open water, TNE (4, 2)
    // already burning, TNW (1, 2) and TSE (5, 4) free land, TSW (2, 4) a flattened jelly.
    Scenario s(". . . . . . .\n"
               ". . .R* . . . .\n"
               ". .  . . .h . .\n"
               ". . . .K . . .\n"
               ". . .s . . . .\n"
               ". . . . ~f . .");
    // Kept so the same flame object can be recognised after the cast; on the board a replacement
    // would look no different.
    const auto burning = s.tile(4, 2)->getFlame();
    auto spell = learnSpell(s, SkillType::Flames);
    Strings order;
    for (const auto& t : spell->getFlamesTiles())
        order.push_back(std::to_string(t->getCoordinates().ix()) + "," + std::to_string(t->getCoordinates().iy()));
    // The list holds the six places whatever lies on them, the frozen rat's and the burning one
    // included; whether a place gets a flame is settled only in the cast. The order runs TN, TS,
    // TNE, TNW, TSE, TSW, not round the circle.
    EXPECT_EQ(order, (Strings{"2,1", "4,5", "4,2", "1,2", "5,4", "2,4"}));

    castWith(s, spell, Direction::E);
    // Only (1, 2) and (5, 4) gain a flame. The floe at (4, 5) gives way to open water with no
    // flame on it, and the tiles of the rat and the jelly stay without one.
    EXPECT_EQ(settled(s), Scenario::normalize(". . . . . . .\n"
                                             ". . .R . . . .\n"
                                             ". .h . . .h . .\n"
                                             ". . . .K . . .\n"
                                             ". . .s . . .h .\n"
                                             ". . . . ~ . ."));
    auto rat = s.at(2, 1);
    ASSERT_TRUE(rat);
    EXPECT_EQ(turnsOf(*rat, StatusType::SmokeyFlavor), Configuration::smokeyFlavorDuration);
    EXPECT_FALSE(rat->isFrozen()) << "the trail thaws it";
    EXPECT_EQ(s.tile(4, 2)->getFlame(), burning) << "a flame already there stays as it was";
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(s.sounds().front(), "Set Flame");
    EXPECT_EQ(spell->getRemainingCooldown(), Configuration::CooldownFlames);
}

// A spin needs more than one pass because a monster may be waiting for a place another is about to
// leave. Spinning east, the rat at (2, 1) finds (3, 2) occupied until the rat there has moved to
// (3, 3), and then follows.
TEST(Rotisserie, SpinsTheMonstersBesideTheHeroOnePlaceAround) {
    struct Row {
        const char* name;
        const char* board;
        Direction tap;
        const char* after;
        Strings messages;
        int spun;     // monsters with a flame trail afterwards
        // The two refusals differ: a blocked spin stays armed, so the other direction can still be
        // tried, but with no monster beside the hero the spell is disarmed.
        bool armed;   // still armed for another tap
    };
    // The hero at (2, 2); (2, 1) is his NE, (3, 2) his E, (3, 3) his SE and (1, 1) his NW.
    const Row rows[] = {
        {"east spins clockwise: the east rat to SE in the first pass, the north-east one to E in the second",
         ". . . . .\n"
         ". . .R . .\n"
         ". . .K .R .\n"
         ". . . . . .",
         Direction::E,
         ". . . . .\n"
         ". . . . .\n"
         ". . .K .R .\n"
         ". . . .R . .",
         {"Rotisseried!"},
         2,
         false},
        {"west spins counter-clockwise: the north-east rat to NW, then the east one to NE",
         ". . . . .\n"
         ". . .R . .\n"
         ". . .K .R .\n"
         ". . . . . .",
         Direction::W,
         ". . . . .\n"
         ". .R .R . .\n"
         ". . .K . .\n"
         ". . . . . .",
         {"Rotisseried!"},
         2,
         false},
        {"a pillar in the next place holds the rat, and nobody else could move",
         ". . . . .\n"
         ". . . . .\n"
         ". . .K .R .\n"
         ". . . .P .",
         Direction::E,
         ". . . . .\n"
         ". . . . .\n"
         ". . .K .R .\n"
         ". . . .P .",
         {"No monsters could be Rotisseried in that direction"},
         0,
         true},
        {"no monster beside him", ". . . .\n. .K . .R", Direction::E, ". . . .\n. .K . .R",
         {"There's no one to Rotisserie"}, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto spell = learnSpell(s, SkillType::Rotisserie);
        castWith(s, spell, r.tap);
        EXPECT_EQ(settled(s), Scenario::normalize(r.after));
        EXPECT_EQ(s.messages(), r.messages);
        int trailing = 0;
        // Counts over the whole actor list, the hero included, so a trail given to anyone who was
        // not moved fails the row.
        for (const auto& a : s.level().listOfActors)
            if (a && a->hasEffect(StatusType::SmokeyFlavor)) ++trailing;
        EXPECT_EQ(trailing, r.spun);
        EXPECT_EQ(spell->isBeingCast(), r.armed);
        EXPECT_EQ(spell->getRemainingCooldown(), r.spun ? Configuration::CooldownRotisserie : 0);
        if (r.armed) {
            EXPECT_EQ(s.sounds(), Strings{"Select"});
        }
        if (r.spun) {
            EXPECT_TRUE(has(s.sounds(), "Rotisserie"));
        }
    }
}

// The flames run three tiles ahead and the hero recoils one tile the other way. With him at x 1, x
// 2 to 4 burn and he ends at x 0; a rat that survives at x 2 keeps only its own tile from burning.
TEST(Blast, BurnsTheLineAndKicksTheHeroBack) {
    struct Row {
        const char* name;
        const char* board;
        int ratBarrier;   // the barrier of the rat on the line, if there is one
        const char* after;
        Strings messages; // the blast shows none of its own
    };
    // In the third row the rat behind is pushed from x 1 to 0 and lives with its barrier of one,
    // so the push does no damage. In the last row the vortex lengthens the recoil to two tiles,
    // from x 3 to 1, while 4 to 6 burn.
    const Row rows[] = {
        {"a rat of one barrier dies, the line burns, the hero is kicked west", ". .K .R . . .", 1,
         ".K . .h .h .h .", {"Rat died"}},
        {"a rat of two barrier loses one and keeps its tile free of fire", ". .K .R . . .", 2, ".K . .R .h .h .", {}},
        {"a rat behind the hero with room is pushed on and he follows", ". .R .K . . . .", 1, ".R .K . .h .h .h .", {}},
        {"a wall behind him holds him", "# .K . . . .", 1, "# .K .h .h .h .", {}},
        {"a vortex under him carries him off", ". . . .vK . . . .", 1, ". .K . . .h .h .h .", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        // Done before the cast, since the barrier decides whether the rat on the line dies; hp and
        // maxHp change together so that it starts unhurt.
        for (const auto& a : s.level().listOfActors)
            if (a && !a->isPlayer()) a->hp = a->maxHp = r.ratBarrier;
        auto spell = learnSpell(s, SkillType::Blast);
        castWith(s, spell, Direction::E);
        EXPECT_EQ(settled(s), Scenario::normalize(r.after));
        EXPECT_EQ(s.messages(), r.messages);
        EXPECT_TRUE(has(s.sounds(), "Bomb"));
        EXPECT_EQ(spell->getRemainingCooldown(), Configuration::CooldownBlast);
        // Holds in the wall row too: a recoil that is blocked costs the hero no health.
        EXPECT_EQ(s.hero()->hp, Configuration::keltoMaxHealth);
    }
}

} // namespace
} // namespace kelto::test
