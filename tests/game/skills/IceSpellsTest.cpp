// The ice spells cast on the harness board: the settled board, the messages,
// the sounds, the freezes and what the cast costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "effects/AnimatedEffect.h"
#include "game/monsters/MonsterSupport.h"
#include "levels/Tile.h"
#include "skills/IceSpells.h"
#include "terrain/Floe.h"
#include "game/skills/SpellTestSupport.h"

namespace kelto::test {
namespace {

// Each row casts eastward on a one-row board and compares the whole settled board, so an extra
// freeze or a missing knockback fails it. In the first row the rat goes from x 2 to x 3. The
// pillar stays at x 2, and the rat at x 4 stays put because another stands behind it at x 5.
TEST(Snowball, StrikesTheFirstActorWithinThreeTiles) {
    struct Row {
        const char* name;
        const char* board;
        bool abomination;          // cast in the Abomination form
        const char* after;
        Strings messages;
        // These are the coordinates after the knockback, not before it: in the water row the rat
        // starts at x 2 and is looked up at x 3.
        int targetX, targetY;      // where the struck actor stands afterwards
        // True in just the rows where he freezes himself, that is, where the struck actor stood
        // next to him and he is not in the Abomination form.
        bool tapToContinue;
    };
    const Row rows[] = {
        {"a rat beside him is knocked back and he freezes too", ". .K .R . .", false, ". .K* . .R* .",
         {"Froze self for 1 turn", "Snowball thrown!"}, 3, 0, true},
        {"the Abomination does not freeze himself", ". .K .R . .", true, ". .fK . .R* .", {"Snowball thrown!"}, 3, 0,
         false},
        {"a pillar beside him is struck, though no arrow points at it", ". .K .P .", false, ". .K* .P* .",
         {"Froze self for 1 turn", "Snowball thrown!"}, 2, 0, true},
        {"three tiles away: its neighbours freeze, he does not", ". .K . . .R .R", false, ". .K . . .R* .R*",
         {"Snowball thrown!"}, 4, 0, false},
        {"across water the line goes on", ".K ~ .R .", false, ".K ~ . .R*", {"Snowball thrown!"}, 3, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new scenario for each row keeps messages, sounds and cooldown from carrying over into
        // the next one.
        Scenario s(r.board);
        auto spell = learnSpell(s, SkillType::Snowball);
        // The form's own floe sits under him; it is laid before the cast so the board shows it either way.
        if (r.abomination) {
            s.hero()->becomeAbomination();
            s.hero()->getTile()->addFloe();
        }
        castWith(s, spell, Direction::E);
        EXPECT_EQ(settled(s), Scenario::normalize(r.after));
        EXPECT_EQ(s.messages(), r.messages);
        auto struck = s.at(r.targetX, r.targetY);
        // Stops here if nobody stands on the expected tile, since the next check dereferences the
        // actor.
        ASSERT_TRUE(struck);
        EXPECT_EQ(turnsOf(*struck, StatusType::Frozen), Configuration::snowballFreezeDuration);
        // The count must match exactly, so a prompt shown twice fails as well as one shown when he
        // did not freeze.
        EXPECT_EQ(s.services.count("makeTapToContinueTextVisible"), r.tapToContinue ? 1 : 0);
        const Strings sounds = s.sounds();
        EXPECT_TRUE(has(sounds, "Monster_Throw_Stone"));
        EXPECT_TRUE(has(sounds, "Ice_Wall"));
        // The whole cooldown is still left, with no turn taken off it yet.
        EXPECT_EQ(spell->getRemainingCooldown(), Configuration::CooldownSnowball);
        EXPECT_FALSE(spell->isBeingCast());
        EXPECT_EQ(s.hero()->currentSkill, nullptr);
        EXPECT_EQ(s.emptied, 0) << "a cast keeps the turn";
    }
}

// The cast is driven by hand here, because the sparkles have to be caught frame by frame, starting
// straight after the click. The spell is made current first, the hero is given the torch, and then
// the click gives the direction.
TEST(Snowball, FiveSparklesGoOffAroundTheStruckTileOnTheirOwnTimes) {
    Scenario s(". .K . .R . .");
    auto spell = learnSpell(s, SkillType::Snowball);
    spell->setAsCurrentSpellOrCast();
    const auto target = s.tile(3, 0);
    // The anchor comes from the tile and not from the rat, which leaves x 3 during the cast. The
    // offsets below are measured from this fixed point.
    const IntPoint anchor(target->midPointX(), target->midPointY());
    s.game().addTorch(s.hero());
    s.hero()->handleClick(ClickInfo{Direction::E, TiltedDirection::TN});
    // Every ice dust drawn, by when it came (the frame after the cast counts as 0) and where it
    // stands from the struck tile's anchor; the rat knocked back meanwhile takes none of them along.
    std::vector<std::pair<double, IntPoint>> dust;
    // An effect stays in the list for more than one frame, so its address is remembered and only
    // its first sighting is recorded.
    std::set<const void*> seen;
    // Frame 40 is about 0.67 seconds after the cast, which leaves room after the last sparkle, due
    // at 0.49.
    for (int frame = 0; frame <= 40; ++frame) {
        for (const auto& o : s.level().listOfUpdatables)
            if (std::dynamic_pointer_cast<AnimatedEffect>(o) && clipName(*o, "default") == "Icedust" &&
                seen.insert(o.get()).second)
                dust.emplace_back(frame / 60.0, IntPoint(o->sprite()->x, o->sprite()->y).addNew(IntPoint(-anchor.x, -anchor.y)));
        // The step comes after the look at the list, so frame 0 shows what the click itself drew,
        // before any time has passed.
        s.run(1.0 / 60);
    }
    const std::pair<double, IntPoint> sparkles[] = {
        {0.0, {-27, -53}}, {0.1, {37, -40}}, {0.23, {-1, -26}}, {0.36, {30, 24}}, {0.49, {-28, 33}}};
    for (const auto& [at, offset] : sparkles) {
        SCOPED_TRACE(testing::Message() << offset.ix() << "," << offset.iy());
        // Sparkles are told apart by offset alone. The five offsets differ from one another, so
        // the order in which they were recorded does not matter.
        const auto found = std::find_if(dust.begin(), dust.end(), [&](const auto& d) { return d.second == offset; });
        ASSERT_NE(found, dust.end());
        // A sparkle can only be seen on a frame, so one and a half frames (0.025 seconds) are
        // allowed. For 0.23 that accepts frames 13 to 15, at about 0.217 to 0.25.
        EXPECT_NEAR(found->first, at, 1.5 / 60);
    }
    EXPECT_EQ(std::count_if(dust.begin(), dust.end(), [](const auto& d) { return d.second == IntPoint(0, 0); }), 1)
        << "and the one dust of the strike itself, on the tile";
}

// The rat stands at x 4, one tile beyond the three that the throw covers from x 0. The jelly and
// the squid are within those three but do not count as targets.
TEST(Snowball, ALineOfOnlyAJellyASquidAndWaterHasNoTarget) {
    Scenario s(".K .s ~q ~ .R");
    auto spell = learnSpell(s, SkillType::Snowball);
    castWith(s, spell, Direction::E);
    EXPECT_EQ(s.messages(), Strings{"No targets!"});
    EXPECT_EQ(s.sounds(), Strings{"cantcast"});
    EXPECT_FALSE(spell->isBeingCast());
    EXPECT_EQ(s.hero()->currentSkill, nullptr);
    EXPECT_TRUE(spell->isReady()) << "a throw that found no one costs nothing";
    // The same string as at the start: neither the passed-over actors nor the hero froze.
    EXPECT_EQ(settled(s), Scenario::normalize(".K .s ~q ~ .R"));
}

// Tiles have six neighbours: those of (x, y) in the same row, (x-1, y-1) and (x, y-1) above, (x,
// y+1) and (x+1, y+1) below. In the east row the hero at (1, 2) aims at (3, 2). That tile and five
// neighbours are covered, while (4, 2), the one farthest from him, is not.
TEST(Floe, CoversTheTileTwoAwayAndItsNeighboursButTheFarOne) {
    struct Row {
        const char* name;
        const char* board;
        Direction tap;
        const char* after;
    };
    const Row rows[] = {
        {"east: six tiles, the monster among them frozen",
         ". . . . . .\n"
         ". . .R . . .\n"
         ". .K . . . .\n"
         ". . . . . .",
         Direction::E,
         ". . . . . .\n"
         ". . .fR* .f . .\n"
         ". .K .f .f . .\n"
         ". . . .f .f ."},
        {"a squid at the centre: no floe there and no freeze, the neighbours still covered",
         ". . . . . .\n"
         ". . . . . .\n"
         ". .K . ~q . .\n"
         ". . . . . .",
         Direction::E,
         ". . . . . .\n"
         ". . .f .f . .\n"
         ". .K .f ~q . .\n"
         ". . . .f .f ."},
        {"water takes the floating floe and the flier over it freezes there",
         ". ~ ~B\n"
         ". ~ .\n"
         ". .K .",
         Direction::NE,
         ".f ~f ~fB*\n"
         ". ~f .f\n"
         ". .K ."},
        {"past the board's edge only the tiles on it are covered", ".\n. .K", Direction::NW, ".f\n. .K"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto spell = learnSpell(s, SkillType::Floe);
        castWith(s, spell, r.tap);
        // In the last row the centre itself is off the board: two steps NW of (1, 1) is (-1, -1).
        // Its one neighbour on the board, (0, 0), is still covered.
        EXPECT_EQ(settled(s), Scenario::normalize(r.after));
        EXPECT_EQ(s.messages(), Strings{"Floe created"});
        EXPECT_TRUE(has(s.sounds(), "Ice"));
        EXPECT_EQ(spell->getRemainingCooldown(), Configuration::CooldownFloe);
        EXPECT_FALSE(s.hero()->isFrozen()) << "the floe never reaches the hero";
    }
}

TEST(Floe, AFloeAlreadyThereIsRenewedNotDoubled) {
    Scenario s(". .K . .f");
    auto old = s.tile(3, 0)->getFloe();
    ASSERT_TRUE(old);
    // The lifetime is cut to 1 so that a renewal shows as a rise in the last check.
    old->remainingLifetime = 1;
    auto spell = learnSpell(s, SkillType::Floe);
    castWith(s, spell, Direction::E);
    // The same object must still be on the tile; an equal floe put in its place would fail.
    EXPECT_EQ(s.tile(3, 0)->getFloe(), old);
    EXPECT_GT(old->remainingLifetime, 1);
}

// The direction given to the cast does not limit the effect: the rat to the west freezes as well
// as the one above. The pillar at (0, 0) and the squid at (2, 1) are also neighbours yet stay
// unfrozen, and the rat at (3, 2) is out of reach.
TEST(Abomination, TheHeroTurnsOnAFloeAndFreezesTheMonstersBesideHim) {
    // Two rats, a pillar and a squid around him, a rat further off.
    Scenario s(".P .R .\n"
               ".R .K ~q\n"
               ". . . .R");
    auto spell = learnSpell(s, SkillType::Abomination);
    castWith(s, spell, Direction::E);
    auto hero = s.hero();
    EXPECT_TRUE(hero->inAbominationMode());
    EXPECT_EQ(hero->getAbominationDuration(), Configuration::AbominationDuration);
    EXPECT_EQ(settled(s), Scenario::normalize(".P .R* .\n"
                                             ".R* .fK ~q\n"
                                             ". . . .R"));
    EXPECT_EQ(turnsOf(*s.at(1, 0), StatusType::Frozen), 1);
    EXPECT_EQ(s.messages(), Strings{"Became an Abomination"});
    EXPECT_TRUE(has(s.sounds(), "Abomination"));
    EXPECT_EQ(spell->getRemainingCooldown(), Configuration::CooldownAbomination);
    EXPECT_EQ(hero->currentSkill, nullptr);
}

} // namespace
} // namespace kelto::test
