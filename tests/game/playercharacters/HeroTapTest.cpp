// The hero's taps on the scenario harness: walking, bumping, every refusal, casting, the move
// guard, the sleeper check and the frozen tap.
#include <gtest/gtest.h>

#include "game/playercharacters/HeroSupport.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Monster.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "terrain/TerrainFactory.h"

using namespace kelto;
using namespace kelto::test;

TEST(HeroTap, WalksBumpsAndRefusesWithTheirSoundsMessagesAndTorch) {
    struct Row {
        const char* name;
        const char* board;
        Direction d;
        bool abomination;
        // Null where the row checks only that the target has left its tile, not where it came to
        // rest.
        const char* after;
        Strings messages;
        Strings sounds;   // the first sounds of the tap, in order
        int emptied;      // 1: the torch went on; 0: the hero kept it
    };
    // Several rows are pairs: the brute, the pillar and the water refuse the plain hero but give
    // way to the abomination, while the yeti refuses even him. A refusal keeps the torch, so its
    // row expects 0.
    const Row rows[] = {
        {"walk onto land", ".K .", Direction::E, false, ". .K", {}, {"Walk"}, 1},
        {"walk onto a vortex stays on it", ".K .v .", Direction::E, false, ". .vK .", {}, {"current_walk"}, 1},
        {"walk onto water refused", ".K ~", Direction::E, false, ".K", {}, {"backButtonPress"}, 0},
        {"walk into a wall refused", ".K #", Direction::E, false, ".K #", {}, {"backButtonPress"}, 0},
        {"tap off the board", ".K .", Direction::W, false, ".K .", {}, {}, 0},
        {"bump a rat", ".K .R .", Direction::E, false, ".K . .R", {}, {"Attack"}, 1},
        {"bump a brute on land refused", ".K .H .", Direction::E, false, ".K .H .",
         {"Can't bump HEAVY monsters without FLOE or a VORTEX."}, {"backButtonPress"}, 0},
        {"bump a pillar refused", ".K .P .", Direction::E, false, ".K .P .", {"Can't bump pillars."},
         {"backButtonPress"}, 0},
        {"abomination bumps a brute", ".K .H . . .", Direction::E, true, nullptr, {}, {"Attack"}, 1},
        {"abomination bumps a pillar", ".K .P . . .", Direction::E, true, nullptr, {}, {"Attack"}, 1},
        {"abomination wades into water", ".K ~", Direction::E, true, ". ~fK", {}, {"Walk"}, 1},
        {"abomination cannot bump a yeti", ".K .Y . . .", Direction::E, true, ".K .Y . . .", {}, {"backButtonPress"}, 0},
        {"nor on a vortex", ".K .vY . . .", Direction::E, true, ".K .vY . . .", {}, {"backButtonPress"}, 0},
    };
    for (const Row& r : rows) {
        Scenario s(r.board);
        auto hero = s.hero();
        const auto start = hero->getTile();
        if (r.abomination) hero->becomeAbomination();
        // Cleared after the change of form, so that the first sound in the log is one made by the
        // tap.
        s.clearLogs();
        tapHero(s, r.d);
        if (r.after) EXPECT_EQ(s.board(), Scenario::normalize(r.after)) << r.name;
        else EXPECT_FALSE(s.tile(1, 0)->hasAnActor()) << r.name << ": the target was thrown";
        EXPECT_EQ(s.messages(), r.messages) << r.name;
        const Strings sounds = s.sounds();
        // This must stop the test when too few sounds came, because the next line steps that many
        // places from the start and would run past the end.
        ASSERT_GE(sounds.size(), r.sounds.size()) << r.name;
        // Only the leading sounds are compared; what follows them while the board settles is left
        // open.
        EXPECT_EQ(Strings(sounds.begin(), sounds.begin() + static_cast<long>(r.sounds.size())), r.sounds) << r.name;
        EXPECT_EQ(s.emptied, r.emptied) << r.name;
        // A tap that keeps the torch must also leave him where he was.
        if (r.emptied == 0) {
            EXPECT_EQ(hero->getTile(), start) << r.name;
        }
    }
}

TEST(HeroTap, BumpSoundsBackOnTheStoryPrologueLevelsOnly) {
    const struct {
        int mode;
        int level;
        const char* sound;
        bool effect;
    } rows[] = {
        {Configuration::STORY, 1, "backButtonPress", false},
        {Configuration::STORY, 2, "backButtonPress", false},
        {Configuration::STORY, 3, "Attack", true},
        {Configuration::NORMAL, 1, "Attack", true},
    };
    // Story levels 1 and 2 are muted and level 3 is not. The last row has index 1 in normal mode
    // and still sounds the attack, so the index alone does not decide.
    for (const auto& r : rows) {
        GameMode mode(r.mode);
        Scenario s(".K .R .");
        s.game().generator = std::make_shared<FixedGenerator>(r.level, r.mode == Configuration::STORY);
        // The torch and the tap are given by hand because tapHero would settle the board before
        // the list could be measured.
        s.game().addTorch(s.hero());
        const auto before = s.level().listOfUpdatables.size();
        s.hero()->handleClick(tap(Direction::E));
        // Read before settling, while a new effect is still on the list; afterwards it may have
        // ended and left.
        EXPECT_EQ(s.level().listOfUpdatables.size() > before, r.effect) << r.mode << "/" << r.level;
        s.settle();
        EXPECT_EQ(s.sounds().front(), r.sound) << r.mode << "/" << r.level;
    }
}

TEST(HeroTap, TapsAreDroppedWhileAnythingMovesAndCountAgainAfter) {
    Scenario s(".K .R ~f ~f ~f .");
    auto hero = s.hero();
    s.game().addTorch(hero);
    hero->handleClick(tap(Direction::E));   // the rat slides away over the floe
    // If nothing were moving here, the second tap would be a normal one and the checks below would
    // prove nothing.
    ASSERT_FALSE(s.level().listOfMovers.empty());
    s.clearLogs();
    // A tap to the east would hardly leave him facing northwest, so this odd facing reveals
    // whether the dropped tap touched him.
    hero->facing = Direction::NW;
    hero->handleClick(tap(Direction::E));
    EXPECT_TRUE(s.sounds().empty()) << "a dropped tap makes no sound";
    EXPECT_EQ(hero->facing, Direction::NW) << "and changes nothing";
    s.settle();
    // The rat started on tile 1 and crossed the floe on 2, 3 and 4 to stop on land at 5. Tile 1 is
    // now free, so the same tap that bumped before becomes a walk.
    EXPECT_EQ(s.board(), Scenario::normalize(".K . ~f ~f ~f .R"));
    tapHero(s, Direction::E);
    EXPECT_EQ(s.board(), Scenario::normalize(". .K ~f ~f ~f .R"));
}

TEST(HeroTap, ACastKeepsTheTorchAndTheNextTapActs) {
    Scenario s(".K . .");
    auto hero = s.hero();
    auto spell = SkillFactory::newSkill(SkillType::Snowball);
    ASSERT_TRUE(spell);
    hero->giveSkill(spell);
    // This selects the spell, and the tap that follows then gives its direction. Without the
    // selection the same tap would walk him east.
    spell->setAsCurrentSpellOrCast();
    ASSERT_TRUE(hero->usingASkill());
    s.clearLogs();
    tapHero(s, Direction::E, 1);
    EXPECT_EQ(s.emptied, 0) << "a cast never ends his turn";
    // The cast leaves this flag false, and nextEnemy below therefore keeps the torch with him.
    EXPECT_FALSE(hero->shouldPassTurn);
    EXPECT_FALSE(hero->recordOrbs);
    EXPECT_EQ(s.board(), Scenario::normalize(".K . ."));
    EXPECT_GE(s.services.count("updateSkills"), 1);
    hero->nextEnemy();
    EXPECT_EQ(s.emptied, 0) << "his hand-offs keep the torch until the next tap";
    // This tap finds no spell selected, so he walks, the flag is true again and the torch goes on
    // for the first time.
    tapHero(s, Direction::E);
    EXPECT_EQ(s.emptied, 1);
    EXPECT_TRUE(hero->shouldPassTurn);
    EXPECT_EQ(s.board(), Scenario::normalize(". .K ."));
}

TEST(HeroTap, TheSleeperCheckWakesIntroductionKindsOnlyWhenNearer) {
    // A rat and an introduction jelly, each exactly 4 tiles east, and each 3 tiles east on another row.
    Scenario s(R"(
        .K . . . .
        . . . . .
        . . . . .)");
    // Builds a monster by hand and enters it in both the actor and the monster list, as the board
    // was written without any.
    auto place = [&](ActorType kind, int x, int y) {
        auto m = std::make_shared<Monster>(kind, TerrainFactory::newClip(TerrainFactory::textureAtlas, "actor_", 10));
        m->hp = m->maxHp = 1;
        m->initializeTile(s.tile(x, y));
        s.level().listOfActors.push_back(m);
        s.level().listOfMonsters.push_back(m);
        return m;
    };
    auto ratAtFour = place(ActorType::Rat, 4, 0);
    auto jellyAtFour = place(ActorType::IntroSlime, 4, 1);
    auto jellyAtThree = place(ActorType::IntroSlime, 3, 2);
    // Distance here is the larger of the two offsets, not their sum: the jelly at (4, 1) is 4 away
    // and the one at (3, 2) is 3. The asserts pin this down, since the test depends on both sides
    // of that border.
    ASSERT_EQ(s.hero()->distanceToActor(*ratAtFour), 4);
    ASSERT_EQ(s.hero()->distanceToActor(*jellyAtFour), 4);
    ASSERT_EQ(s.hero()->distanceToActor(*jellyAtThree), 3);
    // One call judges all three: at 4 tiles the rat wakes and the jelly sleeps on, at 3 the jelly
    // wakes as well.
    s.hero()->checkSleepingActors();
    EXPECT_TRUE(ratAtFour->awake);
    EXPECT_FALSE(jellyAtFour->awake);
    EXPECT_TRUE(jellyAtThree->awake);
}

TEST(HeroTap, AFrozenTapThawsHandsTheTurnOnAndLaterHandOffsPassItToo) {
    Scenario s(".K .");
    auto hero = s.hero();
    hero->freeze(1);
    // With this flag false a hand-off would keep the torch, as it does after a cast, so the thaw
    // has to pass the turn in spite of it.
    hero->shouldPassTurn = false;   // his last tap cast a spell
    ASSERT_TRUE(hero->isFrozen());
    s.game().addTorch(hero);
    hero->loseTurnToThaw();
    EXPECT_EQ(s.emptied, 1) << "the monsters act at once";
    EXPECT_FALSE(hero->isFrozen());
    EXPECT_EQ(s.messages(), Strings{"Unfrozen"});
    EXPECT_EQ(s.board(), Scenario::normalize(".K ."));
    // A monster's shove in their turn hands him the torch; his move must give it up again.
    s.game().addTorch(hero);
    // The count rises from 1 to 2 only if the thaw also ended the hold left by the cast. Otherwise
    // he would keep the torch here and the turn would stop with him.
    hero->nextEnemy();
    EXPECT_EQ(s.emptied, 2);
}
