/*
 * Checks how a game in progress is captured, stored as text, read back and resumed, with a fake
 * level builder and a recorder in place of the game screen. The fixture prepares a small level, a
 * hero state and a score; startGame then puts a running game into the Registry for a capture to
 * find. captureGameProgress fills the record in memory and saveGameProgress writes it to the
 * store. Tests call resetForTest before loading, so that what they read comes from the stored text
 * and not from memory. Later tests damage that text and check what is kept.
 */
#include "../save/SaveFixture.h"

#include <functional>
#include <stdexcept>

#include "config/Configuration.h"
#include "core/SaveNotices.h"
#include "save/FileIO.h"
#include "levels/Generator.h"
#include "levels/Level.h"
#include "states/GameState.h"
#include "services/Service.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "score/Score.h"
#include "support/ServiceRecorder.h"

namespace kelto::test {
namespace {

/// A spell of the kind as the skill factory makes it, with a cooldown still to run.
std::shared_ptr<Skill> spell(SkillType kind, int cooldown) {
    auto s = SkillFactory::newSkill(kind);
    s->remainingCooldown = cooldown;
    return s;
}

/// A game's score standing at the points.
std::shared_ptr<Score> scoreOf(int points) {
    auto s = Score::create();
    s->totalPoints = points;
    return s;
}

// The story flag chooses which side of the record a capture fills, and flagged counts the calls of
// flagLoadingSkills so that a resume can be checked for making exactly one.
struct FakeGenerator : Generator {
    bool story = false;
    int flagged = 0;
    bool isStoryMode() const override { return story; }
    std::shared_ptr<Level> createLevel() override { return nullptr; }
    void flagLoadingSkills() override { ++flagged; }
};

// A state for the top of the screen that forbids capturing, whatever game lies beneath it.
struct RefusingState : State {
    bool shouldCaptureProgressInState() const override { return false; }
};

// Its members are public because the cases in RefusedCapturesSaveNothing are lambdas that call
// startGame on the fixture from outside the class.
class Progress : public SaveTest {
public:
    KeltoProgressManager& pm = KeltoProgressManager::getInstance();
    std::shared_ptr<FakeGenerator> generator;
    std::shared_ptr<Score> score = scoreOf(42);
    std::shared_ptr<Level> level;
    StoryHeroState hero;
    std::unique_ptr<ServiceRecorder> services;

    void SetUp() override {
        SaveTest::SetUp();
        level = std::make_shared<Level>();
        // The size is set before the matrix is filled, since fillMatrixWithNewTiles is given none:
        // 3 by 2 makes six tiles.
        level->width = 3;
        level->height = 2;
        level->fillMatrixWithNewTiles();
        level->setTileset(Configuration::Sewer);
        hero.skillArray = std::make_shared<SkillList>();
        // The same Gale object goes into the list and into the right slot. The story test relies
        // on this to see whether a shared spell is still one object after loading.
        auto gale = spell(SkillType::Gale, 3);
        hero.skillArray->push_back(gale);
        hero.skillArray->push_back(spell(SkillType::Floe, 1));
        hero.leftScroll = spell(SkillType::Blast, 0);
        hero.rightScroll = gale;
        hero.numIceSkills = 1;
        hero.numAirSkills = 1;
        hero.numFireSkills = 0;
        hero.hp = 5;
        services = std::make_unique<ServiceRecorder>();
        // The hero state holds its skill list by shared pointer, so the recorder and the fixture
        // refer to one list, and tests can compare pointers.
        services->hero = hero;
        services->savedScore = score;
    }
    void TearDown() override {
        services.reset();
        SaveTest::TearDown();
    }

    // Starts a fresh game around the fixture's one level. It can be called again within a test to
    // act as a restart: the Registry gets a new game state and builder, while the record held by
    // the progress manager stays as it is.
    void startGame(int difficulty, bool story, int index) {
        Registry::difficulty = difficulty;
        Registry::gameState = std::make_shared<GameState>();
        generator = std::make_shared<FakeGenerator>();
        generator->story = story;
        generator->currentLevelIndex = index;
        Registry::gameState->generator = generator;
        Registry::gameState->level = level;
        // A capture asks the current state whether it may run, so the game state has to be on top
        // as well as registered as the game.
        Registry::currentState = Registry::gameState;
        Service<ProgressHooks>::set(services.get());   // the recorder answers for the hero and the score
    }
};

TEST_F(Progress, StoryCaptureSaveAndResume) {
    startGame(Configuration::STORY, true, 5);
    SoundManager::playMusic("storygameplay.mp3");
    ASSERT_TRUE(pm.captureAndSaveGameProgress());
    // The story side stores the builder's index less one: captured at 5, it holds 4. The builder
    // has to count up again when it builds the level that was being played.
    EXPECT_EQ(pm.gameProgress->storyModeLevelIndex, 4);
    // The capture takes the pointer and not a copy, so a change to the hero's list after this
    // would also show in the record in memory.
    EXPECT_EQ(pm.gameProgress->playerSkills, hero.skillArray) << "the hero's very list";

    // From here on the values come from the stored text. The reference r below stays good because
    // nothing later in the test replaces the record.
    pm.resetForTest();
    ASSERT_TRUE(pm.loadGameProgress());
    const auto& r = *pm.gameProgress;
    EXPECT_TRUE(pm.hasStoryModeProgress());
    EXPECT_FALSE(pm.hasPlayModeProgress());
    EXPECT_TRUE(pm.shouldSkipOpening());
    ASSERT_TRUE(r.hasStoryModeSkills());
    ASSERT_EQ(r.playerSkills->size(), 2u);
    auto right = r.rightScroll;
    auto left = r.leftScroll;
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->skillType, SkillType::Blast) << "left candy back in the left slot";
    EXPECT_EQ(right->getRemainingCooldown(), 3);
    // Pointer equality, not equal values: were the Gale read back as two objects, the cooldown of
    // one could run down without the other.
    EXPECT_EQ(right, (*r.playerSkills)[0]) << "a spell in two places is one object";
    EXPECT_EQ(r.storyModeIceSkills(), 1);
    EXPECT_EQ(r.storyModeAirSkills(), 1);
    EXPECT_EQ(r.storyModeFireSkills(), 0);
    EXPECT_EQ(r.storyModePlayerHP(), 5);
    ASSERT_TRUE(r.storyModeScore);
    EXPECT_EQ(r.storyModeScore->totalPoints, 42);
    EXPECT_EQ(r.getStoryModeMusic(), "storygameplay.mp3");

    // Restart: a new builder at index 0 resumes at 4; level 5 built again is not saved again.
    startGame(Configuration::STORY, true, 0);
    // Cleared so that the last recorded sound can come from the resume and not from the music
    // started above.
    plat::Audio::clearRecorded();
    ASSERT_TRUE(pm.updateStoryModeProgress());
    EXPECT_EQ(generator->currentLevelIndex, 4);
    EXPECT_EQ(generator->flagged, 1);
    ASSERT_FALSE(plat::Audio::recorded().empty());
    EXPECT_EQ(plat::Audio::recorded().back().path, "assets/music/storygameplay.mp3");
    // The stored index 4 stands for level 5, so 5 counts as saved already and 6 is the first that
    // is new.
    EXPECT_FALSE(pm.shouldSaveStoryModeProgress(5));
    EXPECT_TRUE(pm.shouldSaveStoryModeProgress(6));

    services->clearCalls();
    // The recorder's score is dropped first, so that the score found below must have been handed
    // over from the record. The exact list of calls also fixes the order: hero state, then score.
    services->savedScore.reset();
    pm.setupStoryModePlayer();
    EXPECT_EQ(services->calls(), (std::vector<std::string>{"giveHeroStoryState hp=5", "setGameScore Score"}));
    EXPECT_EQ(services->savedScore, r.storyModeScore);
}

TEST_F(Progress, AGameWhoseScreenDoesNotAnswerForHeroAndScoreFailsLoudly) {
    // A play game saved, so that there is something to resume.
    startGame(Configuration::NORMAL, false, 2);
    ASSERT_TRUE(pm.captureAndSaveGameProgress());
    // The play capture left the story side empty. It is filled by hand so that the story resume
    // has a hero and a score to hand over.
    pm.gameProgress->setStoryModeMembers(3, hero, score, "");
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"a play capture", [&] { pm.captureGameProgress(); }},
        {"a play resume", [&] { pm.updatePlayModeProgress(); }},
        {"a story resume", [&] { pm.setupStoryModePlayer(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With no hooks registered there is nobody to ask for the hero or the score, which is the
        // condition each case must refuse with a logic_error.
        Service<ProgressHooks>::set(nullptr);
        // The record's whole text is taken before the call, so a step that changed part of the
        // record and then threw would be noticed.
        const std::string before = SerializationManager::getInstance().serializeObject(*pm.gameProgress);
        EXPECT_THROW(c.call(), std::logic_error);
        EXPECT_EQ(SerializationManager::getInstance().serializeObject(*pm.gameProgress), before) << "nothing changed";
    }
    startGame(Configuration::STORY, true, 4);
    // This has to follow startGame, which registers the recorder again.
    Service<ProgressHooks>::set(nullptr);
    EXPECT_THROW(pm.captureGameProgress(), std::logic_error) << "a story capture";
}

TEST_F(Progress, StoryPositionRules) {
    EXPECT_TRUE(pm.shouldSaveStoryModeProgress(3)) << "nothing stored";
    pm.newGameProgress();
    EXPECT_FALSE(pm.shouldSkipOpening());
    // Index 1 is stored as 0. Without a hero state the record gets an empty skill list, not a null
    // one, and full health, so a resume has something to work with.
    pm.gameProgress->setStoryModeMembers(1, std::nullopt, nullptr, "");
    EXPECT_EQ(pm.gameProgress->storyModeLevelIndex, 0);
    // The first level is the exception to the rule that a stored level is not saved again: with 4
    // stored, level 5 is refused, but with 0 stored, level 1 is accepted.
    EXPECT_TRUE(pm.shouldSaveStoryModeProgress(1)) << "a game resumed at its first level saves it again";
    EXPECT_TRUE(pm.gameProgress->playerSkills && pm.gameProgress->playerSkills->empty());
    EXPECT_EQ(pm.gameProgress->storyModeHP, Configuration::keltoMaxHealth);
    // 0 less one gives -1, which means no level has been reached, so the opening is still shown.
    pm.gameProgress->setStoryModeMembers(0, std::nullopt, nullptr, "");
    EXPECT_FALSE(pm.shouldSkipOpening()) << "saved index -1";
}

TEST_F(Progress, PlayCaptureSavesTheLevelAndResumes) {
    startGame(Configuration::HARD, false, 3);
    SoundManager::playMusic("gameplay3.mp3");
    ASSERT_TRUE(pm.captureAndSaveGameProgress());
    // A play capture calls this hook once.
    EXPECT_EQ(services->count("disarmHeroSpell"), 1);
    // The record shares the running level, so the level written is the one in its state at the
    // time of saving.
    EXPECT_EQ(pm.getPlayModeLevel(), level) << "the game screen's own level";

    pm.resetForTest();
    // The Registry is emptied too, so the difficulty checked below can only come from the record.
    // The recorder is then installed again to answer the hooks.
    Registry::resetAll();
    services->install();
    ASSERT_TRUE(pm.loadGameProgress());
    EXPECT_TRUE(pm.hasPlayModeProgress());
    EXPECT_FALSE(pm.hasStoryModeProgress());
    pm.updatePlayModeDifficulty();
    EXPECT_EQ(Registry::difficulty, Configuration::HARD);

    auto lvl = pm.getPlayModeLevel();
    ASSERT_TRUE(lvl);
    // The fixture still holds the level that was captured, so its tiles can be compared with those
    // of the level read back, which is a different object.
    EXPECT_EQ(lvl->tileMatrixToString(), level->tileMatrixToString());
    EXPECT_EQ(lvl->getThemeString(), "sewer_");

    startGame(Configuration::HARD, false, 0);
    services->savedScore.reset();
    ASSERT_TRUE(pm.updatePlayModeProgress());
    // The play side stores the index as it stands, 3 for 3, where the story side takes one off.
    EXPECT_EQ(generator->currentLevelIndex, 3);
    EXPECT_EQ(services->savedScore, pm.gameProgress->playModeScore);
    EXPECT_FALSE(pm.updateStoryModeProgress()) << "no story side";
}

TEST_F(Progress, TheRunningGamesLevelIsSavedAsTheLevelRecord) {
    startGame(Configuration::NORMAL, false, 2);
    ASSERT_TRUE(pm.captureGameProgress());
    ASSERT_TRUE(pm.saveGameProgress());
    pm.resetForTest();
    ASSERT_TRUE(pm.loadGameProgress());
    EXPECT_TRUE(pm.getPlayModeLevel());

    // The level record is separate from the progress record: serializeLevel writes the running
    // game's level by itself, and loadLevel reads it back from its own place in the store.
    auto& sm = SerializationManager::getInstance();
    const std::string text = sm.serializeLevel();
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(FileIO::getInstance().writeToSharedObjectSaveGame(text));
    EXPECT_TRUE(sm.loadLevel());
    // Both pointers hold the same game state, so both are dropped to end the game. With no game
    // running the answer is an empty text, not an error.
    Registry::currentState.reset();
    Registry::gameState.reset();
    EXPECT_EQ(sm.serializeLevel(), "");
}

TEST_F(Progress, ALevelMemberOfAnotherClassReadsBackAsNoLevel) {
    startGame(Configuration::NORMAL, false, 2);
    ASSERT_TRUE(pm.captureAndSaveGameProgress());
    std::string text = stores->texts["KELTOGAMEPROGRESS"];
    // A member object is written inside the record just as it would be alone, so the level's own
    // text can be found there and cut out.
    const std::string levelText = SerializationManager::getInstance().serializeObject(*level);
    const auto at = text.find(levelText);
    ASSERT_NE(at, std::string::npos);
    // The replacement is a well-formed object of another class. The values after it therefore keep
    // their places, which is why the index and the music can still be read below.
    text.replace(at, levelText.size(), "cKeltoVersionObject:[i18:]");
    stores->texts["KELTOGAMEPROGRESS"] = text;

    pm.resetForTest();
    ASSERT_TRUE(pm.loadGameProgress()) << "one unreadable member does not lose the record";
    EXPECT_EQ(pm.getPlayModeLevel(), nullptr) << "the version record is not taken for a level";
    EXPECT_TRUE(pm.hasPlayModeProgress());
    EXPECT_EQ(pm.gameProgress->getPlayModeLevelIndex(), 2);
    EXPECT_EQ(pm.gameProgress->getPlayModeMusic(), SoundManager::getCurrentlyPlayingMusic());
}

TEST_F(Progress, RefusedCapturesSaveNothing) {
    struct Case {
        const char* what;
        std::function<void(Progress&)> setUp;
    };
    // Each case takes away one condition of a capture. The tutorial has a story builder at a
    // usable index, so the difficulty is what refuses it; the last two start a complete game first
    // and then spoil one part.
    const Case cases[] = {
        {"tutorial", [](Progress& t) { t.startGame(Configuration::TUTORIAL, true, 2); }},
        {"no game", [](Progress&) {}},
        {"no level builder",
         [](Progress& t) {
             t.startGame(Configuration::EASY, false, 1);
             Registry::gameState->generator.reset();
         }},
        {"screen on top refuses",
         [](Progress& t) {
             t.startGame(Configuration::EASY, false, 1);
             Registry::currentState = std::make_shared<RefusingState>();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Nothing may carry over from the case before. The "no game" case depends on this, since
        // its own setup does nothing.
        Registry::resetAll();
        stores->texts.clear();
        pm.resetForTest();
        c.setUp(*this);
        EXPECT_FALSE(pm.captureAndSaveGameProgress());
        // Counted instead of read with operator[], which would create the entry.
        EXPECT_FALSE(stores->texts.count("KELTOGAMEPROGRESS"));
        ASSERT_TRUE(pm.gameProgress) << "a refused capture still leaves a record in memory";
        EXPECT_FALSE(pm.hasStoryModeProgress() || pm.hasPlayModeProgress());
    }
}

TEST_F(Progress, CaptureKeepsTheOtherSideAndWipeClearsBoth) {
    startGame(Configuration::STORY, true, 2);
    ASSERT_TRUE(pm.captureAndSaveGameProgress());
    // The second capture goes into the same record. It fills the play side and must leave the
    // story side from the first capture standing.
    startGame(Configuration::EASY, false, 1);
    ASSERT_TRUE(pm.captureAndSaveGameProgress());
    pm.resetForTest();
    ASSERT_TRUE(pm.loadGameProgress());
    EXPECT_TRUE(pm.hasStoryModeProgress() && pm.hasPlayModeProgress());

    pm.wipeProgress();
    EXPECT_FALSE(pm.hasStoryModeProgress() || pm.hasPlayModeProgress());
    // Loading again shows that the wipe reached the store and not just the record in memory. A
    // wiped record is still readable; its play difficulty of -1 marks that there is none.
    pm.resetForTest();
    ASSERT_TRUE(pm.loadGameProgress());
    EXPECT_FALSE(pm.hasStoryModeProgress() || pm.hasPlayModeProgress());
    EXPECT_EQ(pm.gameProgress->playModeDifficulty, -1);
}

TEST_F(Progress, WritingTwiceGivesEqualTexts) {
    startGame(Configuration::NORMAL, false, 2);
    ASSERT_TRUE(pm.captureGameProgress());
    auto& sm = SerializationManager::getInstance();
    // Anything the writer remembered from the first call, such as objects it had already written,
    // would alter the second text.
    EXPECT_EQ(sm.serializeObject(*pm.gameProgress), sm.serializeObject(*pm.gameProgress));
}

TEST_F(Progress, UnwritableStoreIsNotReportedAsSaved) {
    startGame(Configuration::EASY, false, 1);
    stores->refuse.insert("KELTOGAMEPROGRESS");
    EXPECT_FALSE(pm.captureAndSaveGameProgress());
    EXPECT_TRUE(traced("Error occurred: "));
}

TEST_F(Progress, DamagedRecordIsNoGameInProgressAndNeverTouchesTheLifetimeRecord) {
    MetaGameManager::getInstance().newMetaGameInformation().setXP(250);
    MetaGameManager::getInstance().saveMetaGameData();
    const std::string lifetime = stores->texts["METAGAMEINFORMATION"];

    // Two captures fill both sides, so the damage below falls on story values as well as on play
    // values and the level.
    startGame(Configuration::STORY, true, 3);
    ASSERT_TRUE(pm.captureAndSaveGameProgress());
    startGame(Configuration::EASY, false, 2);
    ASSERT_TRUE(pm.captureAndSaveGameProgress());
    const std::string text = stores->texts["KELTOGAMEPROGRESS"];
    Registry::resetAll();

    // Stores the damaged text, loads it with no record in memory and answers whether it was
    // readable. The text is stored anew on each call because a failed load moves it aside.
    auto loadDamaged = [&](const std::string& damaged) {
        stores->texts["KELTOGAMEPROGRESS"] = damaged;
        pm.resetForTest();
        const bool ok = pm.loadGameProgress();
        if (!ok) {
            EXPECT_FALSE(pm.gameProgress);
            EXPECT_FALSE(pm.hasStoryModeProgress() || pm.hasPlayModeProgress() || pm.shouldSkipOpening());
            // A lost record must not block saving: with nothing in memory, any level may be saved.
            EXPECT_TRUE(pm.shouldSaveStoryModeProgress(4));
        } else {
            // The text was readable but its values may be anything, so no results are compared;
            // the calls must simply come through with whatever was read.
            pm.hasStoryModeProgress();
            pm.getPlayModeLevel();
            SerializationManager::getInstance().serializeObject(*pm.gameProgress);
        }
        return ok;
    };

    // Every proper prefix is tried, beginning with the empty text. Even losing just the last
    // bracket makes the record unreadable.
    for (std::size_t n = 0; n < text.size(); ++n) EXPECT_FALSE(loadDamaged(text.substr(0, n))) << "prefix " << n;
    int readable = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string t = text;
        // Changes one bit of the character. Digits 0 to 7 stay digits, so '1' becomes '5' and the
        // text is still well formed, while '8' becomes '<' and breaks the number.
        t[i] = static_cast<char>(t[i] ^ 0x04);
        readable += loadDamaged(t);
    }
    EXPECT_GT(readable, 0) << "some flips only change a value";

    struct Case {
        const char* what;
        std::string text;
    };
    const std::string head = "cKeltoProgressObject:[";
    // The first case cuts four characters after the head, the flag 't' and "i2:", since story
    // index 3 is stored as 2. The value missing drops the opening 't' and the closing "f]", then
    // closes the record again: 18 values become 16, one fewer than the 17 of the first form.
    const Case bad[] = {
        {"reference out of range", head + "tr99:" + text.substr(head.size() + 4)},   // replaces "i2:"
        {"unknown class", "cNoSuchRecord:[]"},
        {"a value too many", text.substr(0, text.size() - 1) + "n]"},
        // One value short of the record's first form (the appended ranked flag is its last value).
        {"a value missing", head + text.substr(head.size() + 1, text.size() - head.size() - 3) + "]"},
        {"trailing bytes", text + "x"},
    };
    for (const auto& c : bad) EXPECT_FALSE(loadDamaged(c.text)) << c.what;

    // A capture after a failed load starts from a blank record.
    stores->texts["KELTOGAMEPROGRESS"] = "garbage";
    pm.resetForTest();
    startGame(Configuration::EASY, false, 1);
    EXPECT_TRUE(pm.captureGameProgress());
    EXPECT_FALSE(pm.hasStoryModeProgress());
    // Both records share one store, so after all this damage the lifetime text must still be the
    // same byte for byte.
    EXPECT_EQ(stores->texts["METAGAMEINFORMATION"], lifetime);
}

// A damaged game in progress is moved aside before anything can replace it, each one under a name of its
// own, and the player is told once where it went.
TEST_F(Progress, ADamagedGameIsKeptAsideUnderANumberedNameAndToldOnce) {
    startGame(Configuration::STORY, true, 3);
    ASSERT_TRUE(pm.captureAndSaveGameProgress());
    const std::string text = stores->texts["KELTOGAMEPROGRESS"];
    Registry::resetAll();
    std::string flipped = text;
    flipped[0] = 'x';
    struct Damage {
        const char* what;
        std::string text;
        std::string copy;
    };
    // Each text differs, so a copy can be traced to its damage. The first copy has no number and
    // the next ones go on from _2.
    const Damage damages[] = {
        {"cut short", text.substr(0, text.size() / 2), "KELTOGAMEPROGRESS_DAMAGED"},
        {"a byte changed", flipped, "KELTOGAMEPROGRESS_DAMAGED_2"},
        {"bytes after the record", text + "x", "KELTOGAMEPROGRESS_DAMAGED_3"},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        stores->texts["KELTOGAMEPROGRESS"] = d.text;
        pm.resetForTest();
        EXPECT_FALSE(pm.loadGameProgress());
        EXPECT_EQ(stores->texts[d.copy], d.text);
        // The count is used here because operator[] would bring the missing entry back.
        EXPECT_EQ(stores->texts.count("KELTOGAMEPROGRESS"), 0u) << "moved aside, not copied twice";
        ASSERT_TRUE(SaveNotices::pending());
        // Taking the notice also clears it, which is why a pending one after the next load would
        // be a new one.
        const SaveNotices::Notice told = SaveNotices::take();
        EXPECT_EQ(told.heading, "Saved game damaged");
        EXPECT_EQ(told.text, "Your saved game could not be read, so it cannot go on. It was kept aside in the "
                             "saves folder as " + d.copy + ".store.");
        // The next load, in this run or the next, finds no game and keeps and tells nothing more.
        pm.resetForTest();
        EXPECT_FALSE(pm.loadGameProgress());
        EXPECT_FALSE(SaveNotices::pending());
        // A new game is saved in its place as usual.
        startGame(Configuration::EASY, false, 1);
        EXPECT_TRUE(pm.captureAndSaveGameProgress());
        EXPECT_TRUE(pm.hasPlayModeProgress() && !pm.hasStoryModeProgress());
        // Ends the new game, so the next damage is again met with no game running.
        Registry::resetAll();
    }
    EXPECT_EQ(stores->texts["KELTOGAMEPROGRESS_DAMAGED"], damages[0].text) << "no copy is written over";

    // When no copy can be made the damaged text stays in place, and the failed copy is what is told.
    stores->refuse.insert("KELTOGAMEPROGRESS_DAMAGED_4");
    stores->texts["KELTOGAMEPROGRESS"] = damages[0].text;
    pm.resetForTest();
    EXPECT_FALSE(pm.loadGameProgress());
    EXPECT_EQ(stores->texts["KELTOGAMEPROGRESS"], damages[0].text);
    ASSERT_TRUE(SaveNotices::pending());
    EXPECT_EQ(SaveNotices::take().text, "Could not save the copy of a damaged save: the disk is full");
}

// Players' records are read by position: every member keeps its place and its field. Each field holds
// a value of its own, so a swap of two members, or of the fields two members bind, changes the text.
TEST_F(Progress, StoredMembersKeepTheirOrderAndFields) {
    KeltoProgressObject r;
    std::vector<std::string> got;
    // The names are read from the binding list in its order, which is the order in which the
    // values are written.
    for (const auto& m : r.serialMembers()) got.push_back(m.memberName());
    EXPECT_EQ(got, (std::vector<std::string>{
                       "hasStoryModeProgress", "storyModeLevelIndex", "playerSkills", "leftScroll", "rightScroll",
                       "numIceSkills", "numFireSkills", "numAirSkills", "storyModeHP", "storyModeScore",
                       "storyModeMusic", "hasPlayModeProgress", "playModeScore", "playModeDifficulty",
                       "playModeLevelIndex", "playModeLevel", "playModeMusic", "rankedGame"}));
    r.hasStoryModeProgress = true;
    // The fields are set directly, so no index is lowered: 3 is written as i3.
    r.storyModeLevelIndex = 3;
    r.playerSkills = std::make_shared<SkillList>(SkillList{spell(SkillType::Gale, 1)});
    r.leftScroll = spell(SkillType::Blast, 2);
    r.rightScroll = spell(SkillType::Floe, 3);
    r.numIceSkills = 4;
    r.numFireSkills = 5;
    r.numAirSkills = 6;
    r.storyModeHP = 7;
    r.storyModeScore = scoreOf(8);
    r.storyModeMusic = "opening.mp3";
    r.hasPlayModeProgress = false;
    r.playModeScore = scoreOf(9);
    r.playModeDifficulty = 10;
    r.playModeLevelIndex = 11;
    // playModeLevel was left null, which is written as a bare n and still takes up its place.
    r.playModeMusic = "gameplay3.mp3";
    r.rankedGame = false;
    // Each spell is written as a skill's own record would be.
    auto& sm = SerializationManager::getInstance();
    // The nested texts are made by the writer itself, so this test fixes their places in the
    // record and not the format of a skill or a score.
    const std::string gale = sm.serializeObject(*(*r.playerSkills)[0]);
    const std::string blast = sm.serializeObject(*r.leftScroll);
    const std::string floe = sm.serializeObject(*r.rightScroll);
    const std::string eight = sm.serializeObject(*r.storyModeScore);
    const std::string nine = sm.serializeObject(*r.playModeScore);
    // rfind from position 0 tests whether the text starts so, which shows that the spliced parts
    // are what they are taken for.
    ASSERT_EQ(gale.rfind("cGaleSkill:[", 0), 0u);
    ASSERT_EQ(eight.rfind("cScore:[i8:", 0), 0u);
    // Strings carry their length, as in y11:opening.mp3, lists stand between l and h, and flags
    // are a single t or f. The n before y13: is the null level.
    EXPECT_EQ(sm.serializeObject(r), "cKeltoProgressObject:[ti3:l" + gale + "h" + blast + floe + "i4:i5:i6:i7:" +
                                         eight + "y11:opening.mp3f" + nine + "i10:i11:ny13:gameplay3.mp3f]");
}

} // namespace
} // namespace kelto::test
