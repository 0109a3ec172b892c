// The tile rules that act on what stands on a tile: fire, ice, vortexes, drownings, the explosion,
// crushing, pick-ups and story triggers, on the scenario harness.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/Actor.h"
#include "core/Registry.h"
#include "effects/AnimatedEffect.h"
#include "game/monsters/MonsterSupport.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Storage.h"
#include "plat/Tween.h"
#include "save/MetaGameManager.h"
#include "skills/Skill.h"
#include "monsters/Slime.h"
#include "playercharacters/Player.h"
#include "states/GameState.h"
#include "support/HarnessTurns.h"
#include "support/Scenario.h"
#include "config/Configuration.h"
#include "terrain/Flame.h"
#include "terrain/Floe.h"
#include "terrain/Scroll.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"
#include "world/Cutscene.h"

namespace kelto::test {
namespace {

using Strings = std::vector<std::string>;

bool logged(const Scenario& s, const std::string& call) {
    const auto& calls = s.services.calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST(TileRules, AddFlameByWhatTheTileHolds) {
    struct Row {
        const char* what;
        const char* before;
        const char* after;
        Strings messages;
    };
    const Row rows[] = {
        {"empty land", ". .", ". .h", {}},
        {"land with a floe", ". .f", ". .h", {}},
        {"floe on water under a rat", ". ~fR", ". ~m", {"Rat died"}},
        {"the hero", ". .K", ". .K", {}},
        {"a flattened jelly", ". .s", ". .", {"Jelly died"}},
        {"a cover: it takes the point and stands", ". .C", ". .C", {}},
        {"a pillar", ". .P", ". .P", {}},
        {"burning, nobody there", ". .h", ". .h", {}},
        {"a monster on land", ". .R", ". .", {"Rat died"}},
        {"a candy melts", ". .c", ". .h", {"Candy melted"}},
        {"a note melts", ". .n", ". .h", {"Candy melted"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Scenario s(r.before);
        s.act(nullptr, [&] { s.tile(1, 0)->addFlame(); });
        EXPECT_EQ(s.board(), Scenario::normalize(r.after));
        EXPECT_EQ(s.messages(), r.messages);
    }
    Scenario s(". .C");
    const int barrier = s.at(1, 0)->hp;
    s.act(nullptr, [&] { s.tile(1, 0)->addFlame(); });
    EXPECT_EQ(s.at(1, 0)->hp, barrier - 1);
}

TEST(TileRules, FlameBurnsTheActorOnItAtUpkeepAndGoesOut) {
    Scenario s(". .hK");
    auto hero = s.at(1, 0);
    auto flame = s.tile(1, 0)->getFlame();
    const int lifetime = flame->remainingLifetime;
    s.act(nullptr, [&] { s.turnUpkeep(); });
    EXPECT_EQ(hero->hp, 6);
    EXPECT_FALSE(s.tile(1, 0)->hasFlame());
    EXPECT_EQ(flame->remainingLifetime, lifetime);
    const Strings sounds = s.sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Blazing_On"), sounds.end());
    // A flame burns once: the next turn changes nothing.
    s.act(nullptr, [&] { s.turnUpkeep(); });
    EXPECT_EQ(hero->hp, 6);
}

TEST(TileRules, IceByWhatTheTileHolds) {
    struct Row {
        const char* what;
        const char* before;
        const char* after;
    };
    const Row rows[] = {
        {"a flame goes out", ". .h", ". .f"},
        {"open water", ". ~", ". ~f"},
        {"a wall", ". #", ". #"},
        {"a squid's water", ". ~q", ". ~q"},
        {"a pillar", ". .P", ". .P"},
        {"under a rat", ". .R", ". .fR"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Scenario s(r.before);
        s.act(nullptr, [&] { s.tile(1, 0)->addFloe(); });
        EXPECT_EQ(s.board(), Scenario::normalize(r.after));
    }
    // A second freeze renews the floe to its full lifetime and makes no second floe.
    Scenario s(". ~f");
    auto floe = s.tile(1, 0)->getFloe();
    floe->remainingLifetime = 3;
    const std::size_t listed = s.level().listOfUpdatables.size();
    s.tile(1, 0)->addFloe();
    EXPECT_EQ(s.tile(1, 0)->getFloe(), floe);
    EXPECT_EQ(floe->remainingLifetime, Configuration::floeMeltTimer);
    EXPECT_EQ(s.level().listOfUpdatables.size(), listed);
}

TEST(TileRules, AFloeMeltingUnderAMonsterLetsItsWeightDecide) {
    Scenario s(". ~fR ~fH");
    s.tile(1, 0)->getFloe()->remainingLifetime = 1;
    s.tile(2, 0)->getFloe()->remainingLifetime = 1;
    s.act(nullptr, [&] { s.turnUpkeep(); });
    EXPECT_EQ(s.messages(), (Strings{"Rat died", "Brute died"}));
    // Two drownings side by side: the mark moved from the first tile to the second.
    EXPECT_EQ(s.board(), Scenario::normalize(". ~ ~m"));
}

TEST(TileRules, AFloeMeltingOnLandLeavesWhoStandsThereAsTheyWere) {
    {
        // A flattened jelly keeps to its own slot and stands up when its time is out.
        Scenario s(". .fs .");
        auto jelly = std::static_pointer_cast<Slime>(s.piece(1, 0));
        jelly->slimeTimer = 2;
        s.tile(1, 0)->getFloe()->remainingLifetime = 1;
        s.act(nullptr, [&] { s.turnUpkeep(); });
        EXPECT_FALSE(s.tile(1, 0)->hasFloe());
        EXPECT_TRUE(s.tile(1, 0)->isActorFree()) << "the flat jelly is walked over, not stood in";
        EXPECT_EQ(s.tile(1, 0)->getSlime(), jelly);
        s.act(nullptr, [&] { s.turnUpkeep(); });
        EXPECT_FALSE(jelly->flattened);
        EXPECT_EQ(s.at(1, 0), jelly);
    }
    {
        // The hero on it at the close of a turn keeps the torch, and the turn closes once.
        Scenario s(".fK .h .R");
        HarnessTurns engine(s);
        auto hero = s.hero();
        s.tile(0, 0)->getFloe()->remainingLifetime = 1;
        const auto flame = s.tile(1, 0)->getFlame();
        const int lifetime = flame->remainingLifetime;
        s.game().torchHolders.clear();
        s.game().passTurn();
        EXPECT_EQ(flame->remainingLifetime, lifetime - 1) << "one upkeep";
        EXPECT_EQ(engine.turns, 0) << "no turn closed inside the close";
        EXPECT_EQ(s.game().torchHolders, std::vector<std::shared_ptr<Actor>>{hero});
        EXPECT_EQ(s.at(0, 0), hero);
    }
}

TEST(TileRules, VortexOnlyWhereNothingForbidsIt) {
    struct Row {
        const char* before;
        const char* after;
    };
    const Row rows[] = {{". .", ". .v"}, {". ~R", ". ~vR"}, {". .P", ". .P"}, {". .C", ". .C"}, {". .v", ". .v"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        Scenario s(r.before);
        s.tile(1, 0)->addCurrent();
        EXPECT_EQ(s.board(), Scenario::normalize(r.after));
    }
}

TEST(TileRules, DrowningsMoveTheMarkAndASecondOnTheMarkSummonsASquid) {
    struct Row {
        const char* what;
        std::vector<int> drownAt; // columns of row 0, in order
        const char* after;
        int squids;
    };
    const Row rows[] = {
        {"A then A", {1, 1}, ". ~q", 1},
        {"A, B, A", {1, 2, 1}, ". ~m", 0},
        {"A, A, A", {1, 1, 1}, ". ~mq", 1},
        // The mark on a living squid's water summons no second squid over it.
        {"A four times", {1, 1, 1, 1}, ". ~mq", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Scenario s(". ~ ~");
        for (int x : r.drownAt) s.tile(x, 0)->tallyDrowning();
        EXPECT_EQ(s.board(), Scenario::normalize(r.after));
        const auto& monsters = s.level().listOfMonsters;
        EXPECT_EQ(std::count_if(monsters.begin(), monsters.end(), [](const auto& m) { return m->isOfType(ActorType::Squid); }),
                  r.squids);
        EXPECT_EQ(s.level().bubblingWater != nullptr, std::string(r.after).find('m') != std::string::npos);
        EXPECT_FALSE(logged(s, "playConversation conversation"));
        EXPECT_EQ(countOf(s.sounds(), "squid_summon"), r.squids) << "one sound for each squid summoned";
    }
    // After the tutorials Quillsh explains the squid as it comes.
    Registry::tutorialInStory = true;
    Scenario s(". ~");
    s.tile(1, 0)->tallyDrowning();
    s.tile(1, 0)->tallyDrowning();
    Registry::tutorialInStory = false;
    EXPECT_TRUE(logged(s, "playConversation conversation"));
    const auto hint = s.services.conversation;
    ASSERT_TRUE(hint);
    ASSERT_EQ(hint->lines().size(), 1u);
    EXPECT_EQ(hint->lines()[0].getText(),
              "Squids will smack you for 1 Barrier if you get close, and bounce back monsters thrown onto them!");
    EXPECT_EQ(hint->lines()[0].getSpeakerID(), TextConversations::QUILLSH);
    EXPECT_EQ(hint->endingMode(), Configuration::GAME);
}

TEST(TileRules, ExplosionPushesEveryNeighbourWithRoomAndSkipsTheEdge) {
    // The hero's flame at the board's left edge: W and NW lie off the board, and the rat to the NE
    // would be pushed off it, so it has no room and stays. The rat to the E is pushed along the land;
    // the two below are pushed into the water and drown, the second drowning taking the mark.
    Scenario s(".R .R\n"
               ".hK .R .\n"
               ".R .R .");
    std::vector<std::string> effectsThere;
    s.act(s.at(0, 1), [&] {
        s.tile(0, 1)->explode();
        for (const auto& o : s.level().listOfUpdatables)
            if (std::dynamic_pointer_cast<AnimatedEffect>(o) && o->getTile() == s.tile(0, 1))
                effectsThere.push_back(clipName(*o, "default"));
    });
    EXPECT_EQ(effectsThere, Strings{"effect_explosion"}) << "the blast on the flame's tile";
    EXPECT_EQ(countOf(s.sounds(), "Bomb"), 1);
    EXPECT_EQ(s.board(), Scenario::normalize(".R .R\n"
                                             ".hK . .R\n"
                                             ". . .\n"
                                             "~m"));
    EXPECT_EQ(s.messages(), (Strings{"Rat died", "Rat died"}));
    EXPECT_FALSE(s.at(0, 0)->hasEffect(StatusType::Stunned));
    EXPECT_TRUE(s.at(2, 1)->hasEffect(StatusType::Stunned));
    EXPECT_TRUE(logged(s, "updateHp"));
    EXPECT_TRUE(logged(s, "sortActorsInDisplayList"));
    // A neighbour without room stays, unstunned.
    Scenario walled(".hK .R #");
    walled.act(walled.at(0, 0), [&] { walled.tile(0, 0)->explode(); });
    EXPECT_EQ(walled.board(), Scenario::normalize(".hK .R #"));
    EXPECT_FALSE(walled.at(1, 0)->hasEffect(StatusType::Stunned));
}

TEST(TileRules, CrushingAMonster) {
    Scenario s(". .R .K");
    s.act(nullptr, [&] {
        s.tile(1, 0)->crushAnyMonsters();
        s.tile(2, 0)->crushAnyMonsters();
    });
    EXPECT_EQ(s.messages(), (Strings{"Rat was crushed", "Rat died"}));
    EXPECT_EQ(s.board(), Scenario::normalize(". . .K"));
}

TEST(TileRules, CandyPickUpGivesItsSkillAtOnce) {
    Scenario s(". .c ~fc");
    for (int x : {1, 2}) {
        SCOPED_TRACE(x);
        s.clearLogs();
        auto candy = s.tile(x, 0)->scroll.lock();
        auto skill = s.tile(x, 0)->giveScroll();
        ASSERT_TRUE(skill);
        EXPECT_EQ(skill, candy->getSkill());
        EXPECT_EQ(s.messages(), Strings{std::string("Picked up ") + name(*skill->skillType) + " candy"});
        EXPECT_FALSE(s.tile(x, 0)->hasScroll());
    }
    // Candy and notes go only on a walkable tile that is no exit and holds none yet; an orb there goes.
    Scenario lay(". .o ~ # .x .c ~f");
    for (int x = 1; x <= 6; ++x) lay.tile(x, 0)->addScroll();
    EXPECT_EQ(lay.board(), Scenario::normalize(". .c ~ # .x .c ~fc"));
}

class NotePickUp : public ::testing::Test {
protected:
    void SetUp() override {
        plat::LocalStore::setBackend(plat::makeMemoryStoreBackend());
        MetaGameManager::getInstance().newMetaGameInformation();
    }
    void TearDown() override { MetaGameManager::getInstance().resetForTest(); }
    static const std::vector<int>& found() { return MetaGameManager::getInstance().getMetaGameInformation()->getNotes(); }
};

TEST_F(NotePickUp, CountsTheNoteAtOnceAndShowsItAfterAFifthOfASecond) {
    Scenario s(". .n");
    auto t = s.tile(1, 0);
    EXPECT_EQ(t->giveScroll(), nullptr);
    EXPECT_EQ(found(), std::vector<int>{7}); // the first note a player finds
    EXPECT_TRUE(t->hasScroll());
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(t->giveScroll(), nullptr); // picked up again before the screen opens: no second note
    plat::Tweener::advance(0.21);
    EXPECT_EQ(s.messages(), Strings{"Found a Note!"});
    EXPECT_TRUE(logged(s, "showNote 7"));
    EXPECT_EQ(s.services.count("showNote"), 1);
    EXPECT_FALSE(t->hasScroll());
    EXPECT_EQ(found(), std::vector<int>{7});
}

TEST_F(NotePickUp, ANewLevelBeforeTheScreenOpensKeepsTheNoteFound) {
    Scenario s(". .n");
    s.tile(1, 0)->giveScroll();
    plat::Tweener::reset(); // what a new level or a new game does to every timer
    plat::Tweener::advance(1.0);
    EXPECT_EQ(found(), std::vector<int>{7});
    EXPECT_EQ(s.services.count("showNote"), 0);
    // Stored at the pick-up: the record read back from storage, as the next start reads it, holds it.
    auto& manager = MetaGameManager::getInstance();
    manager.resetForTest();
    ASSERT_TRUE(manager.loadMetaGameInformation());
    EXPECT_EQ(found(), std::vector<int>{7});
}

TEST(StoryTriggers, FireOnceInPlacementOrderWhenTheHeroEndsATurnThere) {
    Scenario s(". .K .");
    std::vector<std::string> fired;
    auto scene = std::make_shared<Cutscene>(std::vector<Cutscene::Step>{[&] { fired.push_back("scene"); }});
    auto talk = std::make_shared<Conversation>(std::vector<Dialogue>{Dialogue("Hello", 3)}, Configuration::GAME);
    auto heroTile = s.tile(1, 0);
    heroTile->addHighlight();
    heroTile->addCommandActivator(scene);
    heroTile->addCutscene(talk);
    s.tile(2, 0)->addCommandActivator(
        std::make_shared<Cutscene>(std::vector<Cutscene::Step>{[&] { fired.push_back("elsewhere"); }}));
    s.turnUpkeep();
    EXPECT_EQ(fired, Strings{"scene"});
    EXPECT_EQ(Registry::inputMode, Configuration::CUTSCENE);
    EXPECT_EQ(Registry::cutscene, scene);
    EXPECT_FALSE(heroTile->highlight.lock());
    // The conversation trigger fired after the command trigger in the same pass.
    const auto& calls = s.services.calls();
    auto set = std::find(calls.begin(), calls.end(), "setCurrentConversation conversation");
    ASSERT_NE(set, calls.end());
    EXPECT_NE(std::find(set, calls.end(), "advanceConversation"), calls.end());
    s.services.clearCalls();
    s.turnUpkeep();
    EXPECT_EQ(fired, Strings{"scene"});
    EXPECT_EQ(s.services.count("setCurrentConversation"), 0);
    Registry::inputMode = Configuration::GAME;
    Registry::cutscene.reset();
}

} // namespace
} // namespace kelto::test
