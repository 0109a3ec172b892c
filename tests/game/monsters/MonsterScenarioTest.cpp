// The monster base on the scenario harness: the steps toward and away from the
// hero, the two-step walk, losing a turn, freezing fliers, stuns that end with a
// freeze, taunts and saving.
#include <gtest/gtest.h>

#include "behaviors/deathbehaviors/DeathBehavior.h"
#include "behaviors/weightclasses/WeightClass.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/Monster.h"
#include "plat/Serial.h"
#include "plat/Services.h"
#include "playercharacters/Player.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "states/GameState.h"
#include "support/Scenario.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"
#include "world/TileLocator.h"

using namespace kelto;
using namespace kelto::test;

namespace {

// The cast gives null when the piece on that tile is not a Monster. The tests use the result
// unchecked, so the board text must put a monster at the given place.
std::shared_ptr<Monster> monsterAt(Scenario& s, int x, int y) { return std::dynamic_pointer_cast<Monster>(s.at(x, y)); }

// Dereferences Registry::player, so it can only be called while a hero is registered.
int distanceToHero(const Actor& a) { return Utils::getDistanceFromActorToActor(a, *Registry::player); }

// The rat at (2, 2) and the hero at (5, 2): E is the one nearer step, NE and SE keep the distance.
const char* approachBoard(const char* e, const char* ne, const char* se) {
    // The returned pointer looks into this string, which is static so that the text outlives the
    // call. The next call overwrites it, so a board must be used up before another one is asked
    // for; the test hands each straight to a Scenario.
    static std::string text;
    text = std::string(". . . . . . .\n. . ") + ne + " . . . .\n. . .R " + e + " . .K .\n. . . " + se +
           " . . .\n. . . . . . .";
    return text.c_str();
}

} // namespace

// The rat starts three tiles from the hero. With the near tile free it must end at distance 2,
// with that tile taken it sidesteps and stays at 3, and with nothing usable it does not move at
// all. Fire and water count as unusable, just as an occupied tile does.
TEST(MonsterSteps, ApproachingStepsNearerElseSidewaysAndNeverFarther) {
    struct Row {
        const char* name;
        const char *e, *ne, *se;
        int distanceChange;   // 0 sideways; 1 means it stayed where it was
    };
    const Row rows[] = {
        {"nearer tile free", ".", ".", ".", -1},
        {"nearer tile taken", ".R", ".", ".", 0},
        {"nearer taken, one side burning", ".R", ".h", ".", 0},
        {"nearer and sides taken", ".R", ".R", ".R", 1},
        {"nearer burning, sides water", ".h", "~", "~", 1},
    };
    for (const Row& r : rows) {
        // The expectations do not mention the seed, so each row must hold whatever the generator
        // draws. A row that passes for some seeds only means that a random choice has let in a
        // forbidden tile.
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::string(r.name) + ", seed " + std::to_string(seed));
            Scenario s(approachBoard(r.e, r.ne, r.se));
            // Seeded after the board is built, so that draws made during building cannot shift the
            // ones the move sees.
            plat::Random::seed(seed);
            auto rat = monsterAt(s, 2, 2);
            const auto from = rat->getTile();
            const Direction facing = rat->facing;
            const int before = distanceToHero(*rat);
            s.act(rat, [&] { rat->moveCloserToKelto(); });
            EXPECT_EQ(s.emptied, 1) << "the torch goes once";
            // Here 1 is a marker and not a distance to add: taken literally, the check below would
            // expect 3 + 1 = 4 from a rat that stood still. The adjacency and direction checks
            // below also need two different tiles, hence the early continue.
            if (r.distanceChange == 1) {
                EXPECT_EQ(rat->getTile(), from);
                EXPECT_EQ(rat->facing, facing) << "no step keeps the facing";
                continue;
            }
            EXPECT_EQ(distanceToHero(*rat), before + r.distanceChange);
            EXPECT_TRUE(TileLocator::areAdjacentTiles(from, rat->getTile()));
            // This matters most in the row with one burning side: the near tile is taken and NE is
            // on fire, which leaves SE as the one acceptable step.
            EXPECT_FALSE(rat->getTile()->hasFlame());
            EXPECT_EQ(TileLocator::strictDirectionFromTileToTile(from, rat->getTile()), rat->facing);
        }
    }
}

// Two situations are covered: a rat in a corner, whose retreat is mostly cut off, and a rat with
// room on all sides, which has to gain a tile.
TEST(MonsterSteps, RetreatingGoesAwayAndNeverOffTheBoard) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // Pressed against the left edge: every step away from the hero but SW and NW leads off the board.
        Scenario s(".R .K\n. .");
        plat::Random::seed(seed);
        auto rat = monsterAt(s, 0, 0);
        s.act(rat, [&] { rat->moveAwayFromKelto(); });
        // A step off the board would leave the rat without a tile, and the distance and tile
        // checks below could not be made.
        ASSERT_TRUE(rat->getTile());
        EXPECT_EQ(s.emptied, 1);
        EXPECT_GE(distanceToHero(*rat), 1);
        EXPECT_TRUE(rat->getTile() == s.tile(0, 0) || rat->getTile() == s.tile(0, 1));
    }
    Scenario open(". . . .\n. .R .K .\n. . . .");
    auto rat = monsterAt(open, 1, 1);
    // No new seed is set here, so the result has to hold for whichever of the farther tiles is
    // chosen: the distance grows from 1 to 2.
    open.act(rat, [&] { rat->moveAwayFromKelto(); });
    EXPECT_EQ(distanceToHero(*rat), 2) << "one tile farther";
}

// The first step stores the second in heldFunction. From 4 tiles both steps are taken and 2
// remain, and from 3 both are taken and 1 remains. From 2 the first step already brings the bat
// beside the hero, so the second is dropped. On the last board it starts beside him and stays at
// distance 1.
TEST(MonsterSteps, TheTwoStepWalkHoldsItsSecondStepUntilTheHeroIsAdjacent) {
    struct Row {
        const char* board;
        int after;
    };
    // The bat starts 4, 3 and 2 tiles from the hero.
    const Row rows[] = {{".B . . . .K", 2}, {".B . . .K", 1}, {".B . .K", 1}, {".B .K", 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.board);
        Scenario s(r.board);
        auto bat = monsterAt(s, 0, 0);
        s.act(bat, [&] { bat->twoStepWalk(); });
        EXPECT_EQ(distanceToHero(*bat), r.after);
        EXPECT_EQ(s.emptied, 1);
        // A step still stored here could fire during a later move, so the walk must clear it even
        // when it is not used.
        EXPECT_FALSE(bat->heldFunction) << "no step left pending";
    }
}

// Sleep, a stun and a freeze each make shouldNotMove true on their own. They are tried one after
// another, each cleared before the next, so that no check passes because of an earlier state.
TEST(MonsterTurn, AMonsterThatShouldNotMoveLosesItsTurnAndWakingIsOneWay) {
    Scenario s(".R .K");
    auto rat = monsterAt(s, 0, 0);
    rat->awake = false;
    EXPECT_TRUE(rat->isAsleep());
    EXPECT_TRUE(rat->shouldNotMove());
    rat->wakeUp();
    EXPECT_FALSE(rat->isAsleep());
    rat->wakeUp();
    EXPECT_FALSE(rat->isAsleep());
    EXPECT_FALSE(rat->shouldNotMove());
    rat->stun(1);
    EXPECT_TRUE(rat->shouldNotMove());
    s.upkeep();
    EXPECT_FALSE(rat->shouldNotMove());
    rat->freeze(1);
    EXPECT_TRUE(rat->shouldNotMove());
    // A monster without a rule of its kind hands the torch on at once.
    s.clearLogs();
    // No upkeep has run since freeze(1), so the rat is still frozen when its turn comes. The turn
    // must nevertheless hand the torch on exactly once, or play would stall on a monster that
    // cannot act.
    s.act(nullptr, [&] {
        rat->nowTakingTurn();
        rat->takeTurn();
    });
    EXPECT_EQ(s.emptied, 1);
    EXPECT_EQ(rat->getTile(), s.tile(0, 0));
}

// A stun of 3 is paired with an effect of 1, so a single upkeep ends the shorter one while the
// stun alone would have turns left. The stun being gone therefore shows that the other effect's
// end removed it, not its own count.
TEST(MonsterStatus, AStunEndsWithTheFreezeOrFlavourAndAFrozenFlierWeighsLikeAWalker) {
    Scenario s(".R . .B");
    auto rat = monsterAt(s, 0, 0);
    rat->stun(3);
    rat->freeze(1);
    s.upkeep();
    EXPECT_FALSE(rat->stunned()) << "the stun ends with the freeze";
    rat->stun(3);
    rat->addEffect(StatusType::SmokeyFlavor, 1);
    s.upkeep();
    EXPECT_FALSE(rat->stunned()) << "and with the smokey flavour";
    rat->stun(3);
    rat->removeEffect(StatusType::Frozen);
    EXPECT_TRUE(rat->stunned()) << "removing an absent freeze ends nothing";

    auto bat = monsterAt(s, 2, 0);
    // Freezing swaps the weight object, and the new one must point back at this bat; the thaw has
    // to put a Flier in its place again.
    bat->freeze(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<Lightweight>(bat->weightClassObject));
    EXPECT_EQ(bat->weightClassObject->actor, bat.get());
    s.upkeep();
    EXPECT_FALSE(bat->frozen());
    EXPECT_TRUE(std::dynamic_pointer_cast<Flier>(bat->weightClassObject)) << "thawed, it flies again";
}

// Two causes compete for one colour. The flavour's orange covers the grey of a cooling attack, and
// when the flavour ends the colour is worked out afresh: grey while the attack still cools, plain
// white once it is ready.
TEST(MonsterStatus, TheTintFollowsTheCooldownAndComesBackWhenTheFlavourEnds) {
    Scenario s(".R .K");
    auto rat = monsterAt(s, 0, 0);
    rat->skill = SkillFactory::newSkill(SkillType::CurseAttack);   // starts cooling
    rat->adoptSkill();
    EXPECT_EQ(rat->currentMovieClip()->color, 0x777777u);
    rat->addEffect(StatusType::SmokeyFlavor, 1);
    EXPECT_EQ(rat->currentMovieClip()->color, Configuration::smokeyFlavorOrange);
    s.upkeep();
    EXPECT_FALSE(rat->hasEffect(StatusType::SmokeyFlavor));
    EXPECT_EQ(rat->currentMovieClip()->color, 0x777777u);
    rat->skill->resetCooldown();
    EXPECT_EQ(rat->currentMovieClip()->color, 0xFFFFFFu);
}

TEST(MonsterTaunt, TheTwoDrawsPickTheRareTheFirstOrNoTauntAndARunningTalkDropsIt) {
    struct Row {
        double first, second, threshold;
        int choice;
    };
    // The result 2 is the rare taunt, 1 the first taunt and 0 none. A first draw of 0.98 gives the
    // rare one whatever the second is, while 0.97 falls through to the second draw. That one must
    // be strictly above the threshold: 0.8 against 0.8 gives nothing, 0.75 against 0.7 gives the
    // first taunt.
    const Row rows[] = {
        {0.98, 0.0, 0.8, 2}, {0.97, 0.81, 0.8, 1}, {0.5, 0.8, 0.8, 0}, {0.5, 0.75, 0.7, 1}, {0.1, 0.1, 0.8, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(Monster::tauntChoice(r.first, r.second, r.threshold), r.choice);

    Scenario s(".R .K");
    int played = 0, drawn = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        plat::Random::seed(seed);
        // A conversation left from the previous seed would make this taunt be dropped, and old
        // recorded calls would spoil the zero count below, so both are cleared before each draw.
        s.services.conversation.reset();
        s.services.clearCalls();
        ++drawn;
        if (Monster::trashTalk(TextConversations::BruteTaunt1, TextConversations::BruteTaunt2)) {
            ++played;
            ASSERT_TRUE(s.services.conversation);
            EXPECT_EQ(s.services.conversation->endingMode(), Configuration::GAME);
        } else {
            EXPECT_EQ(s.services.count("playConversation"), 0);
        }
    }
    EXPECT_GT(played, 10);
    EXPECT_LT(played, drawn / 2) << "about one in five plays";

    auto running = std::make_shared<Conversation>(TextConversations::FoxyTaunt2, Configuration::GAME);
    s.services.conversation = running;
    // With the threshold at 0.7 roughly three draws in ten would play, so fifty seeds give many
    // chances for the running conversation to be replaced by mistake.
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        plat::Random::seed(seed);
        Monster::trashTalk(TextConversations::GwennyTaunt1, TextConversations::GwennyTaunt2, 0.7);
    }
    EXPECT_EQ(s.services.conversation, running) << "dropped, not queued";
}

// Each piece of state is set to something a newly made rat would not show, so a value that was not
// saved cannot pass unnoticed. The rat is left asleep, as the factory made it.
TEST(MonsterSave, AttackStatusesFacingAndSleepReadBackAndNoStepIsLeftPending) {
    Scenario s(". . .K");
    auto rat = std::dynamic_pointer_cast<Monster>(ActorFactory::newActor(ActorType::Rat, s.tile(0, 0)));
    ASSERT_TRUE(rat);
    rat->skill->exhaust();
    rat->skill->handleCooldown();
    rat->freeze(3);
    rat->facing = Direction::E;
    // An empty function is enough: the reloaded rat must hold none, which shows that a pending
    // step is not carried into a save.
    rat->heldFunction = [] {};
    std::vector<std::string> names;
    for (const auto& m : rat->serialMembers()) names.push_back(m.memberName());
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "skill") << "the attack after the actor's members";
    EXPECT_EQ(names[names.size() - 2], "isHovering");

    std::string error;
    const std::string text = plat::SerialWriter::serialize(*rat, &error);
    ASSERT_TRUE(error.empty()) << error;
    auto back = std::dynamic_pointer_cast<Monster>(plat::SerialReader::unserialize(text, &error));
    ASSERT_TRUE(back) << error;
    // Writing the reloaded rat must give the same text. This catches a member that is written but
    // not restored, though not one that is never written, so the fields are also checked one by
    // one below.
    EXPECT_EQ(plat::SerialWriter::serialize(*back), text);
    ASSERT_TRUE(back->skill);
    EXPECT_EQ(back->skill->skillType, SkillType::Bite);
    EXPECT_EQ(back->skill->getRemainingCooldown(), 4);
    EXPECT_EQ(back->skill->getOwner(), back) << "the attack's owner set again";
    EXPECT_EQ(back->statusEffects, rat->statusEffects);
    EXPECT_EQ(back->facing, Direction::E);
    EXPECT_TRUE(back->isAsleep());
    EXPECT_FALSE(back->heldFunction);
    EXPECT_TRUE(std::dynamic_pointer_cast<StandardDeath>(back->deathBehavior));
    // It shows the frozen look it was saved with; its default look is greyed while its attack cools.
    ASSERT_TRUE(back->currentMovieClip());
    EXPECT_EQ(back->currentClip, "frozen");
    ASSERT_TRUE(back->movieClips->count("default"));
    EXPECT_EQ(back->movieClips->at("default")->color, 0x777777u);
}
