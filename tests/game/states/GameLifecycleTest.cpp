// A game's life: resuming a saved play game, the change of level, restart and
// tear-down, saving at suspend, and the callbacks of a game torn down.
#include <algorithm>
#include <set>

#include "GameFixture.h"
#include "effects/AnimatedEffect.h"
#include "effects/EffectFactory.h"
#include "generation/DifficultyGenerators.h"
#include "hud/HudButton.h"
#include "hud/HudScrollButton.h"
#include "monsters/ActorFactory.h"
#include "monsters/Monster.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "plat/Events.h"
#include "save/SerializationManager.h"
#include "score/Score.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "states/LevelEndState.h"
#include "states/MenuState.h"
#include "states/PlayHubState.h"
#include "states/TitleState.h"
#include "hud/TextFeed.h"
#include "support/CountOf.h"

namespace kelto::test {
namespace {

using C = Configuration;

/// The game in progress as the store holds it, read back as the title reads it when the game starts.
void reloadStoredProgress() {
    // Dropping the copy in memory first makes the next start depend on what was really written to
    // the store.
    auto& progress = KeltoProgressManager::getInstance();
    progress.resetForTest();
    ASSERT_TRUE(progress.loadGameProgress());
}

// A failed assertion ends this helper but not the test that called it, which then runs on with the
// failure recorded.
void captureAndSave() { ASSERT_TRUE(KeltoProgressManager::getInstance().captureAndSaveGameProgress()); }

/// A free land tile of the board that is not an exit, the farthest from the hero's.
std::shared_ptr<Tile> freeExit() {
    // Gives the first exit without an actor in column order, or null when there is none, so
    // callers must test the result.
    for (const auto& column : GameTest::board().matrixOfTiles)
        for (const auto& t : column)
            if (t->isAnExit() && !t->hasAnActor()) return t;
    return nullptr;
}

/// The tile `steps` east of the hero, free, made land or open water as asked.
std::shared_ptr<Tile> eastOfHero(int steps, bool land) {
    auto t = TileLocator::newTileInDirection(Direction::E, GameTest::hero().getTile(), steps);
    // A function that returns a value cannot use the fatal assertions, so a bad tile is reported
    // here and the null test below keeps the helper from crashing. The tile is changed only when
    // it differs from what was asked.
    EXPECT_TRUE(t && !t->isAWall && !t->isAnExit() && t->isActorFree());
    if (t && t->isTile != land) t->setIfTile(land);
    return t;
}

/// Where the actor saved in the air was going, read again on the resumed board.
IntPoint flightTarget;
// The target is looked up by coordinates because resuming builds new tiles: a tile pointer kept
// from before the save would belong to the old board.
std::shared_ptr<Tile> flightTargetTile() {
    return GameTest::board().getTileByCoordinates(flightTarget.ix(), flightTarget.iy());
}

/// As a bounce eastward leaves an actor in the air on its way to target: its tile already, not the
/// tile's slot.
void inTheAirTo(Actor& a, const std::shared_ptr<Tile>& target) {
    a.facing = Direction::E;
    // The old slot is given up before the actor takes the target as its tile. The target's slot
    // stays empty, and that is the state which resuming has to repair.
    a.leaveTile();
    a.visitTile(target);
    a.addToListOfMovers();
    flightTarget = target->getCoordinates();
}

// Counts by address, so two equal but separate objects are not taken for one listed twice.
int occurrences(const std::vector<std::shared_ptr<Upkeepable>>& list, const Upkeepable* u) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [u](const auto& e) { return e.get() == u; }));
}

TEST_F(GameTest, AResumedGameHasItsSpellsInOrderAndEachCandyOnItsOwnSide) {
    start(C::NORMAL, true);
    // The first level's grants would otherwise mix with the three spells and the candy whose order
    // and side are checked.
    emptyHanded();
    const SkillType kinds[] = {SkillType::Jump, SkillType::Snowball, SkillType::Gale};
    for (SkillType k : kinds) hero().giveSkill(SkillFactory::newSkill(k));
    // Only the left side is filled, so a candy restored to the wrong button shows up as a full
    // right one.
    hero().leftScroll = SkillFactory::newSkill(SkillType::Floe);
    game().score->totalPoints = 17;
    captureAndSave();
    reloadStoredProgress();

    auto g = start(C::NORMAL, true);
    ASSERT_EQ(g->hud->numSkills, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g->hud->getButtonByIndex(i)->getSkill()->skillType, kinds[i]);
    ASSERT_TRUE(g->hud->leftScroll->isFull());
    EXPECT_EQ(g->hud->leftScroll->getSkill()->skillType, SkillType::Floe);
    EXPECT_FALSE(g->hud->rightScroll->isFull()) << "the right button stays empty";
    EXPECT_EQ(g->score->totalPoints, 17) << "the saved score is the game's";
    EXPECT_EQ(g->torchHolders, (std::vector<std::shared_ptr<Actor>>{hero().self()}));
    // Read back, not built: every actor and terrain feature of the board is upkept once, the text feed
    // too, and the score (whose upkeep acts only in story mode) not at all.
    EXPECT_EQ(occurrences(g->listOfUpkeepables, g->score.get()), 0);
    EXPECT_EQ(occurrences(g->listOfUpkeepables, g->hud->textFeed.get()), 1);
    // Counting each entry against the whole list finds any object listed twice, which would be
    // upkept twice a turn.
    for (const auto& u : g->listOfUpkeepables) EXPECT_EQ(occurrences(g->listOfUpkeepables, u.get()), 1);
    for (const auto& a : board().listOfActors)
        EXPECT_EQ(occurrences(g->listOfUpkeepables, a.get()), 1) << name(a->actorType);
}

TEST_F(GameTest, AResumedBoardIsDealtWithAsItStood) {
    struct Row {
        const char* what;
        // Changes the running game just before it is captured. The check then runs on the resumed
        // game, so it must fetch hero and tiles anew and keep no pointers from here.
        std::function<void()> asSaved;
        std::function<void(GameState&)> check;
    };
    const Row rows[] = {
        {"the hero on an exit goes straight to the level-end screen",
         [] {
             // An assertion inside one of these functions leaves that function only; the row is
             // still saved, resumed and checked.
             auto exit = freeExit();
             ASSERT_TRUE(exit);
             hero().leaveTileAndMoveToNewTile(exit);
             hero().adjustBitmap();
         },
         [](GameState&) { EXPECT_TRUE(std::dynamic_pointer_cast<LevelEndState>(Registry::currentState)); }},
        {"a drowning hero is brought back onto land",
         [] {
             // The flag and the hidden sprite are set by hand, so the capture catches the drowning
             // before anything has brought him back.
             hero().flagDrowning = true;
             hero().hideSprite();
         },
         [](GameState&) {
             GameTest::run(2);
             EXPECT_FALSE(hero().isDrowning());
             EXPECT_TRUE(hero().sprite()->visible);
             EXPECT_TRUE(hero().getTile()->isWalkable());
         }},
        {"a game saved in the middle of a walk takes taps again",
         [] {
             const auto next = TileLocator::newTileInDirection(Direction::E, hero().getTile());
             const auto [x, y] = GameTest::spotOf(*next);
             // The tap runs the runtime for just two frames of 1/60 s, so the walk is still under
             // way when the game is saved.
             GameTest::tapAt(x, y);
             ASSERT_FALSE(GameTest::board().listOfMovers.empty()) << "saved while he walks";
         },
         [](GameState&) {
             // The interrupted walk must not come back as a mover. The following tap goes the
             // other way, so a changed tile comes from that tap.
             EXPECT_TRUE(GameTest::board().listOfMovers.empty());
             const auto before = hero().getTile();
             GameTest::tapToward(Direction::W);
             ASSERT_TRUE(GameTest::settle());
             EXPECT_NE(hero().getTile(), before) << "the tap was taken";
         }},
        {"the hero saved in the air stands in the slot of the tile he was going to",
         [] {
             // As a bounce leaves him: off his tile's slot, among the movers.
             hero().leaveTile();
             // No new tile is visited here: his own tile is the target, and only its slot lacks
             // him.
             hero().addToListOfMovers();
         },
         [](GameState&) {
             ASSERT_TRUE(hero().getTile());
             EXPECT_EQ(hero().getTile()->getActor().get(), &hero());
             ASSERT_TRUE(GameTest::settle());
         }},
        {"the hero saved in the air over open water drowns there",
         [] { inTheAirTo(hero(), eastOfHero(1, false)); },
         [](GameState&) {
             // Checked before any frame has run, so the resume itself must have found the water
             // under him. Two seconds later he must be back on land and in a slot.
             EXPECT_TRUE(hero().isDrowning());
             GameTest::run(2);
             EXPECT_FALSE(hero().isDrowning());
             ASSERT_TRUE(hero().getTile()->isTile) << "brought back onto land";
             EXPECT_EQ(hero().getTile()->getActor().get(), &hero());
         }},
        {"the hero saved in the air over a squid is thrown back by it",
         [] {
             const auto water = eastOfHero(1, false);
             // The squid has to be in the water before the hero is sent there, since it is the
             // occupant his landing meets.
             ASSERT_TRUE(ActorFactory::newActor(ActorType::Squid, water));
             inTheAirTo(hero(), water);
         },
         [](GameState&) {
             ASSERT_TRUE(GameTest::settle());
             // Compared with the target tile as it stands on the resumed board; staying there
             // would mean that the squid was ignored.
             EXPECT_NE(hero().getTile().get(), flightTargetTile().get()) << "thrown back";
             EXPECT_TRUE(hero().getTile()->isTile);
             EXPECT_EQ(hero().getTile()->getActor().get(), &hero());
             EXPECT_FALSE(hero().isDrowning());
         }},
        {"the hero saved in the air over a vortex is bounced on by it",
         [] {
             eastOfHero(4, true);   // where the vortex throws him
             // The vortex lies two tiles east and throws him two further, to tile 4, which was
             // made land first so that he does not end in water.
             const auto vortex = eastOfHero(2, true);
             vortex->addCurrent();
             inTheAirTo(hero(), vortex);
         },
         [](GameState&) {
             ASSERT_TRUE(GameTest::settle());
             // A vortex is used up by a bounce, so a current still on the tile would show that the
             // landing was never dealt with.
             EXPECT_FALSE(flightTargetTile()->hasCurrent()) << "the vortex bounced him and dispersed";
             EXPECT_NE(hero().getTile().get(), flightTargetTile().get());
             EXPECT_EQ(hero().getTile()->getActor().get(), &hero());
         }},
        {"a monster saved in the air over a vortex is bounced on by it and stands in a slot",
         [] {
             auto rat = ActorFactory::newActor(ActorType::Rat, eastOfHero(1, true));
             ASSERT_TRUE(rat);
             eastOfHero(5, true);   // where the vortex throws it
             // Rat at 1, vortex at 3, landing at 5: the same two-tile throw as for the hero, begun
             // one tile further on to leave the hero's own tile alone.
             const auto vortex = eastOfHero(3, true);
             vortex->addCurrent();
             inTheAirTo(*rat, vortex);
         },
         [](GameState&) {
             ASSERT_TRUE(GameTest::settle());
             EXPECT_FALSE(flightTargetTile()->hasCurrent()) << "the vortex bounced it and dispersed";
             // The board was emptied before the rat was made, so it is the one monster left. It is
             // found through the list because resuming created a new object for it.
             ASSERT_EQ(GameTest::board().listOfMonsters.size(), 1u);
             const auto& rat = GameTest::board().listOfMonsters.front();
             ASSERT_TRUE(rat->getTile());
             EXPECT_NE(rat->getTile().get(), flightTargetTile().get());
             EXPECT_EQ(rat->getTile()->getActor().get(), rat.get()) << "it stands in its tile's slot";
         }},
        {"a squid saved on its way swims on in its own slot",
         [] {
             auto squid = ActorFactory::newActor(ActorType::Squid, eastOfHero(1, false));
             ASSERT_TRUE(squid);
             // The tile ahead must be water before the move begins, or the squid would have
             // nowhere to swim.
             eastOfHero(2, false);
             squid->moveInDirection(Direction::E, Actor::NO_TURN);
             ASSERT_FALSE(GameTest::board().listOfMovers.empty()) << "saved on its way";
         },
         [](GameState&) {
             ASSERT_TRUE(GameTest::settle());
             // The hero has not moved, so two tiles east of him is still the squid's goal. The
             // squid must be in the squid slot there, and the ordinary actor slot must be empty.
             const auto water = TileLocator::newTileInDirection(Direction::E, hero().getTile(), 2);
             ASSERT_TRUE(water && water->hasSquid());
             EXPECT_FALSE(water->hasAnActor()) << "a squid keeps to the squid slot";
         }},
        {"a monster saved while a push takes it into the water lands there and drowns",
         [] {
             auto rat = ActorFactory::newActor(ActorType::Rat, GameTest::board().getTileByCoordinates(6, 4));
             ASSERT_TRUE(rat);
             // (6, 3) is the north-east neighbour of (6, 4): by spotOf its centre lies 25 further
             // right and 43 higher, at x 250 instead of 225 and y 158 instead of 201. The
             // assertion stops the row's setup if the board is laid out differently there.
             ASSERT_TRUE(GameTest::board().getTileByCoordinates(6, 3)->isWater());
             rat->moveInDirection(Direction::NE, Actor::NO_TURN);
             ASSERT_FALSE(GameTest::board().listOfMovers.empty()) << "saved on its way";
         },
         [](GameState&) {
             // A fixed time is run instead of settle, which could return as soon as the movement
             // ends, before the drowning is over.
             GameTest::run(3);
             for (const auto& a : GameTest::board().listOfActors) {
                 if (a->isPlayer()) continue;
                 const auto& t = a->getTile();
                 ASSERT_TRUE(t);
                 // An actor can sit in any of three slots of its tile. Being in none leaves it
                 // unreachable from the board, and being in two would count it double.
                 const Actor* seated[] = {t->getActor().get(), t->getSlime().get(), t->getSquid().get()};
                 EXPECT_EQ(countOf(seated, a.get()), 1)
                     << name(a->actorType) << " stands outside its tile";
             }
             EXPECT_TRUE(GameTest::board().listOfMonsters.empty()) << "the rat drowned";
         }},
        {"an effect still playing at the capture shows nothing of itself on the resumed board",
         [] {
             // Both effects are captured without a frame in between, so they are surely unfinished
             // when saved.
             ASSERT_TRUE(EffectFactory::newEffect(EffectType::PlayerAttack, hero().getTile()));
             ASSERT_TRUE(EffectFactory::newEffect(EffectType::IceDust, hero().getTile()));
         },
         [](GameState&) {
             // Only actors and terrain go back on the board: every picture on it is one of theirs.
             const auto& layer = *GameTest::board().spriteBitmap;
             for (const auto& o : GameTest::board().listOfUpdatables) {
                 const bool effect = std::dynamic_pointer_cast<AnimatedEffect>(o) != nullptr;
                 // The equality covers both directions: an effect must not be on the board's
                 // layer, and anything else must be.
                 EXPECT_EQ(o->sprite()->parent() == &layer, !effect) << o->serialClassName();
             }
             GameTest::run(2);
             EXPECT_TRUE(GameTest::settle()) << "and nothing waits for them";
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The previous row's progress is still in memory, and a start would resume it instead of
        // making a new game.
        KeltoProgressManager::getInstance().resetForTest();
        start(C::EASY);
        // A copy of the list is walked because evicting a monster takes it off the board's own
        // list.
        const auto monsters = board().listOfMonsters;
        for (const auto& m : monsters) board().evictActor(m);   // nothing acts between saving and resuming
        r.asSaved();
        // The capture goes through the store and back before the second start, so the check sees
        // only what the saved text could carry.
        captureAndSave();
        reloadStoredProgress();
        auto g = start(C::EASY);
        r.check(*g);
    }
}

TEST_F(GameTest, ACaptureReadBackWritesTheSameText) {
    start(C::HARD, true);
    // Waits until the opening movement is over, so that a plain resting board is captured.
    ASSERT_TRUE(settle(1));
    captureAndSave();
    const std::string text = stores->texts["KELTOGAMEPROGRESS"];
    auto& sm = SerializationManager::getInstance();
    auto back = sm.unserializeObject(text);
    ASSERT_TRUE(back);
    // Comparing the two texts finds any field that is lost, altered or reordered on reading,
    // without naming the fields one by one.
    EXPECT_EQ(sm.serializeObject(*back), text);
}

TEST_F(GameTest, ALevelChangeKeepsTheScoreTheFeedAndTheHeroInOrderThenTheNewBoard) {
    auto g = start(C::EASY);
    const auto score = g->score;
    const auto feed = g->hud->textFeed;
    const auto heroBefore = hero().self();
    const auto oldBoard = g->level;
    // Addresses of everything upkept on the first level, to recognise an object wrongly carried
    // over.
    std::set<const Upkeepable*> old;
    for (const auto& u : g->listOfUpkeepables) old.insert(u.get());
    // Below full on purpose: the level change adds two, so 5 is expected. A hero built anew or
    // left untouched would show another value.
    hero().hp = 3;

    g->nextLevel();
    ASSERT_NE(g->level, oldBoard);
    EXPECT_EQ(g->generator->currentLevelIndex, 2);
    ASSERT_GE(g->listOfUpkeepables.size(), 3u);
    EXPECT_EQ(g->listOfUpkeepables[0].get(), static_cast<Upkeepable*>(score.get()));
    EXPECT_EQ(g->listOfUpkeepables[1], feed);
    EXPECT_EQ(g->listOfUpkeepables[2].get(), static_cast<Upkeepable*>(heroBefore.get()));
    // The first three entries, score, feed and hero, are meant to survive the change, so the
    // search for old objects begins after them.
    for (std::size_t i = 3; i < g->listOfUpkeepables.size(); ++i)
        EXPECT_FALSE(old.count(g->listOfUpkeepables[i].get())) << "nothing of the old board is upkept again";
    // The new board's actors follow in the order they were made.
    std::vector<const Upkeepable*> actorsInList;
    // The hero is left out of both sequences because he already stands at index 2, ahead of the
    // new actors. The rest must agree in order as well as in content.
    for (const auto& u : g->listOfUpkeepables)
        if (auto* a = dynamic_cast<const Actor*>(u.get()); a && !a->isPlayer()) actorsInList.push_back(u.get());
    std::vector<const Upkeepable*> actorsOfBoard;
    for (const auto& a : board().listOfActors)
        if (!a->isPlayer()) actorsOfBoard.push_back(a.get());
    EXPECT_EQ(actorsInList, actorsOfBoard);

    EXPECT_EQ(Registry::player, heroBefore.get()) << "the same hero";
    EXPECT_EQ(hero().hp, 5) << "two barrier points for the new level";
    EXPECT_EQ(hero().getTile()->getCoordinates(), board().start);
    EXPECT_TRUE(countOf(board().listOfActors, heroBefore))
        << "listed on the new board, so a save of it resumes with him";
    const auto& look = *hero().sprite();
    EXPECT_EQ(look.parent(), board().spriteBitmap.get()) << "his sprite stands on the new board";
    EXPECT_GT(look.width(), 0.0f) << "with his pictures: disposing the old board left them alone";
    EXPECT_EQ(g->torchHolders, (std::vector<std::shared_ptr<Actor>>{heroBefore}));
    // The board is drawn directly beneath the HUD: anything between them, or the board above,
    // would break the layering.
    EXPECT_EQ(g->getChildIndex(board().spriteBitmap.get()), g->getChildIndex(g->hud.get()) - 1);
    // All monsters of the new board must be due for a turn, or some would stand idle in the first
    // round.
    EXPECT_EQ(board().listOfMonstersToTakeTurn.size(), board().listOfMonsters.size());

    // Saved on that level, the game resumes with its hero and goes on counting from there.
    reloadStoredProgress();
    // Nothing is captured by this test itself, so finding level 2 here shows that the level change
    // stored the game on its own.
    auto resumed = start(C::EASY);
    ASSERT_TRUE(Registry::player);
    EXPECT_EQ(resumed->generator->currentLevelIndex, 2);
    resumed->nextLevel();
    EXPECT_EQ(resumed->generator->currentLevelIndex, 3);
}

/// An Easy builder that writes down each call the game makes of it, with the level number it had.
struct CallLog : EasyDifficultyGenerator {
    // Keeps a pointer to the caller's list, which must therefore outlive the builder.
    explicit CallLog(std::vector<std::string>& log) : calls(&log) {}
    void note(const char* what) { calls->push_back(std::string(what) + " " + std::to_string(currentLevelIndex)); }
    void preCreateLevel() override {
        note("preCreateLevel");
        EasyDifficultyGenerator::preCreateLevel();
    }
    std::shared_ptr<Level> createLevel() override {
        // Noted after the real work, unlike the other calls, so the number is that of the level
        // just built: 1 for the first, while preCreateLevel still sees 0.
        auto built = EasyDifficultyGenerator::createLevel();
        note("createLevel");
        return built;
    }
    void postCreateLevel() override { note("postCreateLevel"); }
    void grantPlayerSkills() override {
        note("grantPlayerSkills");
        EasyDifficultyGenerator::grantPlayerSkills();
    }
    void grantPlayerItems() override {
        note("grantPlayerItems");
        EasyDifficultyGenerator::grantPlayerItems();
    }
    void postCreation() override {
        note("postCreation");
        EasyDifficultyGenerator::postCreation();
    }
    std::shared_ptr<Level> loadLevel(std::shared_ptr<Level> saved) override {
        // Noted before the base class acts, so the number shows that the saved level was already
        // set when the board was handed over.
        note("loadLevel");
        return EasyDifficultyGenerator::loadLevel(std::move(saved));
    }
    std::vector<std::string>* calls;
};

TEST_F(GameTest, TheGameAsksItsBuilderInOrderAndGrantsOnTheFirstLevelOnly) {
    std::vector<std::string> calls;
    // The hook is static and its function refers to the local list, so it must not remain set once
    // this test is over.
    GameState::playModeBuilder = [&calls] { return std::make_shared<CallLog>(calls); };
    // A shared pointer runs its deleter even when it holds null. The hook is thus cleared at the
    // end of the scope, also when the test is left early.
    const std::shared_ptr<void> restore(nullptr, [](void*) { GameState::playModeBuilder = nullptr; });
    auto g = start(C::EASY);
    EXPECT_EQ(calls, (std::vector<std::string>{"preCreateLevel 0", "createLevel 1", "postCreateLevel 1",
                                               "grantPlayerSkills 1", "grantPlayerItems 1", "postCreation 1"}));
    calls.clear();
    g->nextLevel();
    EXPECT_EQ(calls, (std::vector<std::string>{"preCreateLevel 1", "createLevel 2", "postCreateLevel 2",
                                               "postCreation 2"}))
        << "a later level grants nothing";

    // Resumed on its saved level: the board is handed over and nothing else is asked of the builder.
    g->generator->currentLevelIndex = 4;
    // The number was set to 4 although this is the second board, so a resumed game that counted
    // anew could not produce the expected "loadLevel 4".
    captureAndSave();
    reloadStoredProgress();
    calls.clear();
    g = start(C::EASY);
    EXPECT_EQ(calls, std::vector<std::string>{"loadLevel 4"});
    calls.clear();
    g->nextLevel();
    // Entry 0 is preCreateLevel, so entry 1 names the level built: 4 + 1 = 5. If too few calls
    // were made, at() throws instead of reading past the end.
    EXPECT_EQ(calls.at(1), "createLevel 5") << "the next level follows the saved number";
}

TEST_F(GameTest, RestartAndTearDown) {
    // Ladder level 5 gives this difficulty the goal of 60 checked below, where level 1 gives 25,
    // so the restart must have used the record.
    ladder(5);
    auto g = start(C::HARD, true);
    // Holding the old hero and score keeps them alive, so the new objects cannot reuse their
    // addresses and the comparisons below mean something.
    const auto firstHero = hero().self();
    const auto firstScore = g->score;
    // A spell beyond the first-level grant: were it carried over, the new hero would hold more
    // than three.
    hero().giveSkill(SkillFactory::newSkill(SkillType::Dash));

    KeltoProgressManager::getInstance().wipeProgress();   // as the loss overlay and the menu do first
    g->restart();
    EXPECT_EQ(Registry::gameState, g) << "the same game screen";
    EXPECT_EQ(Registry::difficulty, C::HARD);
    EXPECT_TRUE(Registry::rankedGame);
    EXPECT_EQ(g->currentGameScoreGoal, 60);
    ASSERT_TRUE(Registry::player);
    EXPECT_NE(Registry::player, firstHero.get()) << "a new hero";
    // The new hero holds his own first-level grant, nothing of the old one's.
    EXPECT_EQ(hero().skillArray.size(), 3u);
    // The count alone would miss a spell that still points at the old hero, so the owner of each
    // is checked as well.
    for (const auto& s : hero().skillArray) EXPECT_EQ(s->getOwner(), hero().self()) << "who owes the old one nothing";
    EXPECT_NE(g->score, firstScore);
    EXPECT_EQ(g->generator->currentLevelIndex, 1);
    EXPECT_TRUE(g->initialized());

    g->destroy();
    EXPECT_FALSE(g->initialized());
    EXPECT_EQ(g->numChildren(), 0);
    EXPECT_EQ(Registry::level(), nullptr) << "a torn-down game is no longer the running one";
    const auto upkeeps = g->listOfUpkeepables.size();
    // Tearing down twice must be harmless, because a screen may do it to a game already torn down.
    // The registry keeps the game object even so.
    g->destroy();   // as the loss overlay does
    EXPECT_EQ(g->numChildren(), 0);
    EXPECT_EQ(g->listOfUpkeepables.size(), upkeeps) << "the lists stay as they were";
    EXPECT_EQ(Registry::gameState, g);
}

TEST_F(GameTest, ALateCallbackOfAGameTornDownDoesNothing) {
    struct Row {
        const char* what;
        std::function<void(GameState&)> leave;
        // Tells which screen to expect: the title for the first row, the play hub for both others.
        bool title;
    };
    const Row rows[] = {
        {"to the title", [](GameState& g) { g.goToTitle(); }, true},
        {"to the play hub", [](GameState& g) { g.goToPlayHub(10, true); }, false},
        {"to the custom hub", [](GameState& g) { g.goToCustomHub(); }, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto g = start(C::NORMAL, true);
        // Read after the start and before the death, so a loss booked by either the death or the
        // leaving would show.
        const int losses = MetaGameManager::getInstance().getMetaGameInformation()->getLosses();
        hero().die();   // his game end comes two seconds later
        r.leave(*g);
        EXPECT_EQ(g->parent(), nullptr) << "the game screen is off the root";
        // Remembered now, because the pending game end would put its own screen over this one.
        const auto screen = Registry::currentState;
        EXPECT_TRUE(r.title ? static_cast<bool>(std::dynamic_pointer_cast<TitleState>(screen))
                            : static_cast<bool>(std::dynamic_pointer_cast<PlayHubState>(screen)));
        // Three seconds pass the two after which the dead hero's game end falls due.
        run(3);
        EXPECT_EQ(Registry::currentState, screen) << "nothing is stacked over the new screen";
        EXPECT_EQ(MetaGameManager::getInstance().getMetaGameInformation()->getLosses(), losses)
            << "no loss is booked by the game left";
    }
}

TEST_F(GameTest, ASuspendSavesDuringPlayAndUnderTheMenu) {
    start(C::NORMAL, true);
    auto suspend = [this] {
        // The stored text is removed first, so finding it afterwards proves that this very suspend
        // wrote it, not an earlier save.
        stores->texts.erase("KELTOGAMEPROGRESS");
        plat::ResponseEvent event("keltoDeactivate", nullptr);
        // The handler is called directly on the root, so no real loss of focus is needed.
        root->onDeactivate(event);
        return stores->texts.count("KELTOGAMEPROGRESS") > 0;
    };
    EXPECT_TRUE(suspend());
    auto menu = std::make_shared<MenuState>();
    // With false the game stays on the root under the menu, so the menu is current while there is
    // still a game to save.
    root->switchState(menu, false);
    menu->init();
    EXPECT_TRUE(suspend()) << "the game goes on beneath the menu";
    menu->exit();
    EXPECT_TRUE(suspend());
}

TEST_F(GameTest, ASavedPracticeGameResumesUnrankedWhateverTheHubStartsIt) {
    start(C::HARD, false);
    captureAndSave();
    reloadStoredProgress();
    auto hub = std::make_shared<PlayHubState>();
    root->switchState(hub, true);
    hub->init();   // the hub's resume test starts the saved game as a ranked one
    ASSERT_TRUE(std::dynamic_pointer_cast<GameState>(Registry::currentState));
    EXPECT_EQ(Registry::difficulty, C::HARD);
    // The saved flag wins over what the hub asked for. An unranked game has no score goal, which
    // the -1 below stands for.
    EXPECT_FALSE(Registry::rankedGame);
    EXPECT_EQ(game().currentGameScoreGoal, -1);
}

TEST_F(GameTest, ARecordWrittenBeforeTheRankedFlagReadsAsRanked) {
    start(C::HARD, false);
    captureAndSave();
    std::string& text = stores->texts["KELTOGAMEPROGRESS"];
    // Makes sure that the character cut next is the flag and not part of another value, should the
    // record ever gain a field.
    ASSERT_EQ(text.substr(text.size() - 2), "f]") << "the flag is the record's last value";
    // Takes out the one character before the bracket, so a text ending in "f]" now ends in "]" and
    // has no flag at all.
    text.erase(text.size() - 2, 1);   // as a record of the first form was written
    reloadStoredProgress();
    // The game was started unranked, so true can only come from the default used for a missing
    // flag.
    EXPECT_TRUE(KeltoProgressManager::getInstance().gameProgress->isRankedPlayModeGame());
    // Asked for as unranked, yet the resumed record decides: the game is ranked and gets the goal
    // of 25 for ladder level 1.
    auto g = start(C::HARD, false);
    EXPECT_TRUE(Registry::rankedGame);
    EXPECT_EQ(g->currentGameScoreGoal, 25);
}

} // namespace
} // namespace kelto::test
