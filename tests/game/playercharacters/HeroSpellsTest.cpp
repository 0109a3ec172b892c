// The hero's spells, orbs, candy slots and level exits on the scenario harness.
#include <gtest/gtest.h>

#include "effects/AnimatedEffect.h"
#include "game/monsters/MonsterSupport.h"
#include "game/playercharacters/HeroSupport.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Monster.h"
#include "save/MetaGameManager.h"
#include "save/MetaGameObject.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "terrain/Floe.h"
#include "terrain/Scroll.h"
#include "terrain/TerrainFactory.h"

using namespace kelto;
using namespace kelto::test;

namespace {

/// Gives the hero a spell of the kind with the remaining cooldown.
std::shared_ptr<Skill> spell(Player& hero, SkillType kind, int remaining) {
    // The cooldown is written after giveSkill, so the number asked for stands when the helper
    // returns, whatever giving the spell did to it.
    auto s = SkillFactory::newSkill(kind);
    hero.giveSkill(s);
    s->remainingCooldown = remaining;
    return s;
}

/// A step east onto an exit: the hero stays among the movers while the level ends, so the clock
/// is run instead of settling the board. Answers the clips of the one-shot effects seen on the board
/// meanwhile, each once, in the order they came.
Strings stepOntoExit(Scenario& s) {
    s.game().addTorch(s.hero());
    s.hero()->handleClick(tap(Direction::E));
    Strings seen;
    // Thirty frames of 1/60 make half a second, so a caller that then runs 2 more seconds checks
    // the board about 2.5 seconds after the tap. The list is sampled on each frame because an
    // effect that ends early would be missed by one look at the end.
    for (int frame = 0; frame < 30; ++frame) {
        s.run(1.0 / 60);
        for (const auto& o : s.level().listOfUpdatables)
            if (std::dynamic_pointer_cast<AnimatedEffect>(o)) {
                const std::string clip = clipName(*o, "default");
                // An effect lives for several frames and is met again on each of them; the search
                // keeps only the first sighting. Two effects with the same clip also count as one.
                if (std::find(seen.begin(), seen.end(), clip) == seen.end()) seen.push_back(clip);
            }
    }
    return seen;
}

} // namespace

// One orb takes one step off both spells, 1 to 0 and 3 to 2. Two orbs in one shove bring the
// second spell from 3 to 1 while the first stops at 0 and does not go negative.
TEST(HeroOrbs, EachOrbIsOneStepForEverySpell) {
    struct Row {
        const char* name;
        const char* board;
        std::function<void(Scenario&, Player&)> move;
        int firstAfter, secondAfter;   // the spells start at 1 and 3
        int cooldownSounds;
    };
    const Row rows[] = {
        {"one orb walked onto", ".K .o", [](Scenario& s, Player&) { tapHero(s, Direction::E); }, 0, 2, 1},
        {"a 2-tile shove across two orbs", ".R .K .o .o .",
         [](Scenario& s, Player& h) {
             // getShoved is told a distance and a shover but no direction, so the shover is first
             // turned east, towards the hero and the orbs.
             auto shover = s.at(0, 0);
             shover->facing = Direction::E;
             s.act(shover, [&] {
                 shover->passTorch(h);
                 h.getShoved(2, *shover);
             });
         },
         0, 1, 1},
        {"an orb passed on floe is not taken, the one where the slide ends is", ".K ~fo .o",
         [](Scenario& s, Player& h) {
             // The flag marks the move as forced before it starts. Both orbs lie on his way, so a
             // second spell ending at 2 and not 1 shows that only one of them counted.
             h.movingForcefully = true;
             s.act(s.hero(), [&] { h.moveInDirection(Direction::E, Actor::PASS_WHEN_DONE_ANIMATING); });
         },
         0, 2, 1},
    };
    for (const Row& r : rows) {
        Scenario s(r.board);
        auto hero = s.hero();
        auto first = spell(*hero, SkillType::Snowball, 1);
        auto second = spell(*hero, SkillType::Floe, 3);
        // Sounds logged while the spells were handed out must not count as sounds of the move.
        s.clearLogs();
        r.move(s, *hero);
        EXPECT_EQ(first->remainingCooldown, r.firstAfter) << r.name;
        EXPECT_EQ(second->remainingCooldown, r.secondAfter) << r.name;
        // The sound belongs to the move and not to the orb: the shove across two orbs also expects
        // one.
        EXPECT_EQ(countOf(s.sounds(), "Cooldown"), r.cooldownSounds) << r.name;
        // Snowball flashes when it goes from 1 to 0. In the shove row the second orb finds it
        // already at 0 and must not flash it again.
        EXPECT_EQ(s.services.count("playHudFlashes Snowball"), 1) << r.name;
    }
}

TEST(HeroOrbs, AnOrbUnderFloeIsTakenWhenTheFloeMelts) {
    Scenario s(".K .fo");
    auto hero = s.hero();
    auto first = spell(*hero, SkillType::Snowball, 2);
    tapHero(s, Direction::E);
    // Without this check an unchanged cooldown could also mean that he never reached the orb's
    // tile.
    ASSERT_EQ(hero->getTile(), s.tile(1, 0));
    EXPECT_EQ(first->remainingCooldown, 2) << "the floe covers the orb";
    // No tap and no frame runs between the melting and the checks, so the orb has to be taken
    // inside the call, with the hero already standing there.
    s.tile(1, 0)->getFloe()->melt();
    EXPECT_EQ(first->remainingCooldown, 1);
    EXPECT_FALSE(s.tile(1, 0)->hasActiveOrb());
}

TEST(HeroCandy, SlotsFillRightThenLeftAndACandyUnderHimWaitsForAFreeSlot) {
    Scenario s(".K .");
    auto hero = s.hero();
    auto a = SkillFactory::newSkill(SkillType::Dash);
    auto b = SkillFactory::newSkill(SkillType::Jump);
    auto c = SkillFactory::newSkill(SkillType::Flames);
    hero->acquireScroll(a);
    hero->acquireScroll(b);
    hero->acquireScroll(c);
    EXPECT_EQ(hero->rightScroll, a);
    EXPECT_EQ(hero->leftScroll, b);
    EXPECT_EQ(c->getOwner(), nullptr) << "a third candy is dropped";
    // Only a candy that lands in a slot is reported, so three offers give two calls.
    EXPECT_EQ(s.services.count("addScroll"), 2);

    s.tile(0, 0)->addScroll();
    ASSERT_TRUE(s.tile(0, 0)->hasScroll());
    // The candy appeared under a hero who did not move, so the pick-up check is called by hand.
    hero->checkForScroll();
    EXPECT_TRUE(s.tile(0, 0)->hasScroll()) << "both slots full: it stays";
    a->exhaust();   // he eats the right candy
    // The slot is tested for null first, since an empty slot would also differ from the eaten
    // candy and pass the next check.
    ASSERT_TRUE(hero->rightScroll);
    EXPECT_NE(hero->rightScroll, a) << "the candy under him takes the freed slot at once";
    EXPECT_FALSE(s.tile(0, 0)->hasScroll());
    EXPECT_EQ(hero->leftScroll, b);
}

TEST(HeroCandy, ANoteIsReadWithBothSlotsFullAndNeverFillsOne) {
    Scenario s(".K .");
    auto hero = s.hero();
    auto a = SkillFactory::newSkill(SkillType::Dash);
    auto b = SkillFactory::newSkill(SkillType::Jump);
    hero->acquireScroll(a);
    hero->acquireScroll(b);
    s.tile(1, 0)->addNote();
    // A note answers hasScroll just as a candy does, so the walk below meets it through the same
    // tile query.
    ASSERT_TRUE(s.tile(1, 0)->hasScroll());
    tapHero(s, Direction::E);
    s.run(0.5);
    EXPECT_EQ(countOf(s.messages(), "Found a Note!"), 1);
    EXPECT_EQ(hero->rightScroll, a);
    EXPECT_EQ(hero->leftScroll, b);
}

TEST(HeroExit, TheJellyOfTheFirstPlayLevelHoldsTheExitShut) {
    // Declared before the scenario, the mode is already set while the board is built and is put
    // back only after the board is gone.
    GameMode mode(Configuration::STORY);
    Scenario s(".K .x .");
    s.game().generator = std::make_shared<FixedGenerator>(5);
    auto jelly = std::make_shared<Monster>(ActorType::IntroSlime, nullptr);
    // The jelly has no tile and is entered in the actor list alone, which is enough to hold the
    // exit. Erasing it from that list below lifts the hold.
    s.level().listOfActors.push_back(jelly);
    auto hero = s.hero();
    tapHero(s, Direction::E);
    EXPECT_EQ(s.messages(), Strings{"You must kill the Jelly first!"});
    EXPECT_EQ(s.services.count("endConversation"), 1);
    EXPECT_TRUE(s.tile(1, 0)->isAnActiveExit());
    EXPECT_EQ(s.emptied, 1) << "the turn goes on";
    EXPECT_TRUE(s.level().listOfMovers.empty());

    std::erase(s.level().listOfActors, jelly);
    // The refused exit still let him walk onto its tile, so he steps back west in order to enter
    // it again from the outside.
    tapHero(s, Direction::W);
    stepOntoExit(s);
    EXPECT_FALSE(hero->sprite()->visible);
    EXPECT_TRUE(s.level().IsMover(hero.get())) << "no tap counts while the level ends";
    EXPECT_EQ(s.services.count("levelEndSegmentIncrease"), 1);
    EXPECT_EQ(s.services.count("becomeInactive"), 1);
    EXPECT_EQ(s.services.count("playConversation"), 1) << "the story line of the level's end";
    // Together with the half second inside stepOntoExit this makes 2.5 seconds, by which time the
    // next level must have been asked for exactly once.
    s.run(2);
    EXPECT_EQ(s.services.count("nextLevel"), 1);
    EXPECT_EQ(s.services.count("becomeActive"), 1);
}

TEST(HeroExit, ByModeWhatFollowsTheExitAndTheLifetimeCountGetsOnlyThisLevelsKills) {
    struct Row {
        int mode;
        int level;
        int conversations;
        int levelEndScreens;
        int nextLevelsAfterTwoSeconds;
        const char* effectSound;
        const char* effect;   // the clip of the effect on his tile as he leaves
    };
    // Mode and level decide together: story level 1 has no conversation and its own clip, while
    // tutorial level 1 talks and uses the common one. The normal mode shows the level-end screen
    // and does not move on by itself.
    const Row rows[] = {
        {Configuration::STORY, 1, 0, 0, 1, "levelend", "teleport_monster"},
        {Configuration::STORY, 6, 1, 0, 1, "levelend", "Teleport"},
        {Configuration::TUTORIAL, 1, 1, 0, 1, "levelend", "Teleport"},
        {Configuration::NORMAL, 2, 0, 1, 0, "levelend", "Teleport"},
    };
    for (const Row& r : rows) {
        GameMode mode(r.mode);
        // Fresh totals for each row; otherwise the kills of the row before would be carried into
        // the expected 3 and 5.
        MetaGameManager::getInstance().newMetaGameInformation();
        Scenario s(".K .x");
        s.game().generator = std::make_shared<FixedGenerator>(r.level, r.mode == Configuration::STORY);
        s.services.levelKills = 3;
        // The whole list is compared, so a second effect with another clip would fail the row too.
        EXPECT_EQ(stepOntoExit(s), Strings{r.effect}) << r.mode << " level " << r.level;
        EXPECT_EQ(s.services.count("playConversation"), r.conversations) << r.mode;
        EXPECT_EQ(s.services.count("showLevelEnd"), r.levelEndScreens) << r.mode;
        EXPECT_EQ(countOf(s.sounds(), r.effectSound), 1) << r.mode;
        s.run(2.1);
        EXPECT_EQ(s.services.count("nextLevel"), r.nextLevelsAfterTwoSeconds) << r.mode;
        EXPECT_EQ(MetaGameManager::getInstance().getMetaGameInformation()->totalMonstersKilled, 3) << r.mode;
        // The next level's end adds that level's kills only.
        s.services.levelKills = 2;
        // With 3 already stored and 2 kills in this level the total must be 5, so the stored 3 may
        // not be added again.
        s.hero()->saveTotalMonstersKilled();
        EXPECT_EQ(MetaGameManager::getInstance().getMetaGameInformation()->totalMonstersKilled, 5) << r.mode;
    }
}

TEST(HeroLevels, ANewLevelRefreshesHimAndANewHeroStartsWithoutSpells) {
    Scenario s(".K .");
    auto hero = s.hero();
    const struct {
        int hp;
        // The rows show a gain of 2 with a ceiling of 7: 3 gives 5, 6 gives only 7, and 7 stays.
        int after;
    } rows[] = {{3, 5}, {6, 7}, {7, 7}};
    for (const auto& r : rows) {
        // One hero serves all rows, so everything the reset has to undo is set again on each pass.
        hero->hp = r.hp;
        hero->freeze();
        hero->jumpDirection = TiltedDirection::TS;
        hero->hideSprite();
        hero->resetNewLevel();
        EXPECT_EQ(hero->hp, r.after);
        EXPECT_TRUE(hero->statusEffects.empty());
        EXPECT_FALSE(hero->jumpDirection);
        EXPECT_TRUE(hero->sprite()->visible);
    }
    auto snowball = spell(*hero, SkillType::Snowball, 4);
    spell(*hero, SkillType::Floe, 0);
    auto next = std::make_shared<Player>(nullptr);
    // The new hero ends up with no spells, yet the call still acts on the old ones: Snowball goes
    // from 4 to 0.
    hero->passSkills(*next);
    EXPECT_TRUE(next->skillArray.empty());
    EXPECT_EQ(hero->skillArray.size(), 2u) << "the old hero's list stays";
    EXPECT_EQ(snowball->remainingCooldown, 0) << "handed over ready";
}
