// The story walked from the title's story button, level by level, through the real shell, game screen
// and HUD to the credits and the title again: the chase, the opening cinematic, both tutorial lessons,
// the triggers of the sewer and the cave throne and the boss's opening played by taps as a player plays
// them (wrong directions and board taps refused where a lesson asks for one thing); the play levels left
// by a shortcut to their exits and the boss drowned; the sequence's state checked at each index.
#include <gtest/gtest.h>

#include "StoryWalker.h"
#include "generation/CaveLevelCreators.h"
#include "generation/ChaunkoChaseCreator.h"
#include "generation/GeneratedStoryLevels.h"
#include "generation/LevelBossFightCreator.h"
#include "generation/LevelEndingCreator.h"
#include "generation/LevelOpeningCreator.h"
#include "generation/LevelSixCreator.h"
#include "generation/TutorialLevelCreators.h"
#include "monsters/Argo.h"
#include "states/CreditsState.h"
#include "states/TitleState.h"
#include "skills/TutorialSpells.h"
#include "progress/KeltoProgressObject.h"
#include "skills/SkillFactory.h"
#include "states/GameEndStates.h"
#include "states/HelpState.h"
#include "states/NoteState.h"

namespace kelto::test {
namespace {

using C = Configuration;
using TC = TextConversations;
using D = Direction;
using S = SkillType;

const std::string kStopped = SoundManager::NOMUSIC;

// What each index gives once its level stands, on a fresh lifetime record with the tutorials in the story.
const StoryRow kChase{1, &typeid(ChaunkoChaseCreator), C::Castle, kStopped, true, C::ADVANCE_CUTSCENE, false, {}, "",
                      0, false, false};
const StoryRow kOpening{2, &typeid(LevelOpeningCreator), C::Castle, "opening.mp3", false, C::GAME, false, {}, "",
                        1, false, false};
const StoryRow kTutorial{3, &typeid(LevelTutorialCreator), C::Castle, "quillsh.mp3", true, C::CUTSCENE, false, {},
                         "", 2, false, false};
const StoryRow kTutorial2{4, &typeid(LevelTutorial2Creator), C::Castle, "quillsh.mp3", true, C::REQUIRED_DIRECTION,
                          false, {S::Snowball}, "", 3, false, false};
// Built when asked: the objective's text is another file's static.
StoryRow levelOneRow() {
    return {5, &typeid(LevelOneCreator), C::Cellar, "storygameplay.mp3", true, C::GAME, true, {S::Snowball, S::Floe},
            TC::levelOneObjective, 4, true, true};
}

/// The row of a later index: the first play level's state with this index's script, tileset, music and
/// spells, saved at the index before.
StoryRow laterRow(int index, const std::type_info& script, int tileset, const std::string& music,
                  std::vector<S> spells) {
    StoryRow row = levelOneRow();
    row.index = index;
    row.script = &script;
    row.tileset = tileset;
    row.music = music;
    row.spells = std::move(spells);
    row.objective = "";
    row.savedIndex = index - 1;
    return row;
}

class StoryWalkTest : public StoryWalk {
protected:
    /// Logic frames without drawing, for the long stretches that only run on timers.
    static void idle(double seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i) {
            frame();
            plat::Event enterFrame(plat::RuntimeEvents::EnterFrame);
            plat::Runtime::get().stage().dispatchEvent(enterFrame);
        }
    }
    /// The hero set down on (x, y), the camera on him: the shortcut to a trigger's doorstep.
    static void putHeroOn(int x, int y) {
        hero().leaveTileAndMoveToNewTile(board().getTileByCoordinates(x, y));
        hero().adjustBitmap();
        game().centerCamera();
    }
    /// A shortcut through free play: the hero to an exit of the level's last column.
    static void leaveByAnExit() {
        const auto exits = board().getEveryTileThat([](const Tile& t) { return t.isAnActiveExit(); });
        ASSERT_FALSE(exits.empty());
        const int from = index();
        const IntPoint e = exits.front()->getCoordinates();
        ASSERT_TRUE(stepOntoExit(e.ix(), e.iy())) << "index " << from;
        ASSERT_TRUE(waitForIndex(from + 1));
    }
    /// A scene played as a player plays it: every line a tap may move on tapped through, until done holds.
    static bool tapThroughScene(const std::function<bool()>& done, double limit) {
        for (double t = 0; t < limit; t += 0.25) {
            if (done()) return true;
            const auto c = talk();
            if (c && !c->isEnded() && Registry::inputMode == C::ADVANCE_CUTSCENE) tapThrough();
            else steps(0.25);
        }
        return done();
    }

    /// Indices 5 to 14: the Jelly, the generated levels, the sewer's pipe scene, the caves, the throne
    /// scene and the way back, the boss's opening and fight, the ending, the credits and the title.
    void playToTheCredits() {
        const std::vector<S> pair = {S::Snowball, S::Floe};
        const std::vector<S> withJump = {S::Snowball, S::Floe, S::Jump};
        const std::vector<S> withGale = {S::Snowball, S::Floe, S::Jump, S::Gale};
        for (const auto& m : board().getCopyOfMonsterList())
            if (m->isOfType(ActorType::IntroSlime)) m->die();   // the Jelly knocked into the water
        leaveByAnExit();
        check(laterRow(6, typeid(LevelTwoCreator), C::Cellar, "storygameplay.mp3", pair));
        leaveByAnExit();
        check(laterRow(7, typeid(LevelThreeCreator), C::Dungeon, "storygameplay.mp3", withJump));
        leaveByAnExit();
        check(laterRow(8, typeid(LevelFourCreator), C::Dungeon, "storygameplay.mp3", withGale));
        leaveByAnExit();
        check(laterRow(9, typeid(LevelFiveCreator), C::Sewer, kStopped, withGale));
        leaveByAnExit();
        StoryRow sewer = laterRow(10, typeid(LevelSixCreator), C::Sewer, kStopped, withGale);
        sewer.objective = TC::levelSixObjective;
        check(sewer);

        putHeroOn(23, 9);
        walk(D::SE);
        ASSERT_EQ(heroAt(), LevelSixCreator::kTrigger);
        ASSERT_TRUE(tapThroughScene([] { return index() == 11; }, 60)) << "the fall leads to the caves";
        check(laterRow(11, typeid(LevelSevenCreator), C::Cave, "gameplay3.mp3", withGale));
        leaveByAnExit();
        check(laterRow(12, typeid(LevelEightCreator), C::Cave, "gameplay3.mp3", withGale));

        putHeroOn(17, 11);
        walk(D::SW);
        ASSERT_EQ(heroAt(), LevelEightCreator::kTrigger);
        ASSERT_TRUE(tapThroughScene([] { return Registry::inputMode == C::GAME && Registry::cutscene->index == 10; }, 60));
        ASSERT_TRUE(board().getTileByCoordinates(6, 5)->isAnActiveExit());
        ASSERT_TRUE(stepOntoExit(6, 5));
        ASSERT_TRUE(waitForIndex(13));
        StoryRow fight = laterRow(13, typeid(LevelBossFightCreator), C::Castle, "argodialogue.mp3", withGale);
        fight.hudActive = false;
        check(fight);
        EXPECT_EQ(hero().hp, hero().maxHp);

        auto& boss = dynamic_cast<LevelBossFightCreator&>(*story().script);
        ASSERT_TRUE(tapThroughScene([] { return Registry::inputMode == C::GAME && Registry::cutscene->index == 7; }, 90))
            << "the boss's opening to the fight";
        EXPECT_EQ(SoundManager::getCurrentlyPlayingMusic(), "finalboss.mp3");
        ASSERT_TRUE(boss.argo);
        boss.argo->drown();   // knocked into the water
        ASSERT_TRUE(waitForIndex(14, 12.0));
        StoryRow ending = laterRow(14, typeid(LevelEndingCreator), C::Castle, "staffroll.mp3", {});
        ending.hudActive = false;
        ending.inputMode = C::ADVANCE_AUTOMATIC;
        check(ending);

        const auto creditsOn = [] { return std::dynamic_pointer_cast<CreditsState>(Registry::currentState) != nullptr; };
        for (double t = 0; t < 80 && !creditsOn(); t += 0.5) idle(0.5);
        ASSERT_TRUE(creditsOn()) << "the ending leads to the credits";
        EXPECT_TRUE(std::dynamic_pointer_cast<CreditsState>(Registry::currentState)->shouldPlayThankYouShot);
        EXPECT_FALSE(KeltoProgressManager::getInstance().hasStoryModeProgress()) << "nothing of the story stays saved";
        EXPECT_EQ(MetaGameManager::getInstance().getMetaGameInformation()->getStoryModeCompletions(), 1);
        const auto titleOn = [] { return std::dynamic_pointer_cast<TitleState>(Registry::currentState) != nullptr; };
        for (double t = 0; t < 130 && !titleOn(); t += 0.5) idle(0.5);
        EXPECT_TRUE(titleOn()) << "and the credits to the title";
    }

    /// Index 1: the shout tapped through, then five steps east past nothing but the chaser.
    void playTheChase() {
        EXPECT_TRUE(playing(TC::ChaunkoChaseOpening));
        const IntPoint start = heroAt();
        tapToward(D::E);
        steps(0.5);
        EXPECT_EQ(heroAt(), start) << "a board tap only goes through the shout";
        ASSERT_TRUE(tapThrough());
        ASSERT_TRUE(waitFor([] { return Registry::inputMode == C::GAME; }, 2.0)) << "the release";
        walk(D::W);
        walk(D::W);   // a bump on Chaunko: his line
        EXPECT_EQ(heroAt(), IntPoint(start.ix() - 1, start.iy())) << "no way past Chaunko to the west";
        for (int i = 0; i < 6 && index() == 1; ++i) walk(D::E);
        EXPECT_EQ(hero().hp, 7) << "Chaunko never hurts him";
        ASSERT_TRUE(waitForIndex(2));
    }

    /// Index 2: the timeline to the first lines, both conversations tapped through, a bump on Quillsh,
    /// the walk back to the teleporter and the exit scene to its fade.
    void playTheOpening() {
        auto& script = dynamic_cast<LevelOpeningCreator&>(*story().script);
        tapToward(D::NE);
        steps(0.5);
        EXPECT_EQ(heroAt(), IntPoint(11, 13)) << "board taps are ignored while the cover fades";
        ASSERT_TRUE(waitFor([] { return playing(TC::OpeningCutscenePreQuillsh); }, 25.0));
        EXPECT_EQ(heroAt(), IntPoint(9, 9));
        EXPECT_EQ(script.chaunkoActor->getTile()->getCoordinates(), IntPoint(11, 9));
        ASSERT_TRUE(tapThrough());
        ASSERT_TRUE(waitFor([] { return playing(TC::OpeningCutscenePostQuillsh); }, 5.0));
        EXPECT_EQ(script.quillshActor->getTile()->getCoordinates(), IntPoint(7, 9));
        ASSERT_TRUE(tapThrough());
        ASSERT_TRUE(waitFor([] { return Registry::inputMode == C::GAME; }, 2.0));

        walk(D::W);
        walk(D::W);   // a bump on Quillsh: his line, and nobody moves
        EXPECT_EQ(heroAt(), IntPoint(8, 9));
        EXPECT_EQ(script.quillshActor->getTile()->getCoordinates(), IntPoint(7, 9));
        for (D d : {D::E, D::SE, D::SE, D::SW, D::SW}) walk(d);
        EXPECT_EQ(heroAt(), IntPoint(11, 13));
        EXPECT_FALSE(hud().active) << "the exit scene holds the board";
        ASSERT_TRUE(waitFor([] { return playing(TC::OpeningCutsceneExit2); }, 12.0));
        EXPECT_EQ(script.quillshActor->getTile()->getCoordinates(), IntPoint(10, 12));
        ASSERT_TRUE(tapThrough());
        EXPECT_EQ(hero().currentClip, "default") << "he holds the staff";
        EXPECT_EQ(script.quillshActor->currentClip, "staffless");
        ASSERT_TRUE(waitFor([] { return playing(TC::OpeningCutsceneExit3); }, 3.0));
        ASSERT_TRUE(tapThrough());
        ASSERT_TRUE(waitFor([] { return playing(TC::OpeningCutsceneExit4); }, 3.0));
        ASSERT_TRUE(tapThrough());
        ASSERT_TRUE(waitForIndex(3, 12.0)) << "the fade builds the next level";
        EXPECT_EQ(hero().sprite()->alpha(), 1.0f);
    }

    /// Index 3: walking, the bump, the barrier, the Snowball, the power tiles and the Jump candy.
    void playTheFirstTutorial() {
        const int first = index();
        ASSERT_TRUE(tapThrough());
        ASSERT_TRUE(waitFor([] { return Registry::inputMode == C::GAME; }, 2.0));
        EXPECT_TRUE(board().getTileByCoordinates(8, 7)->highlight.lock()) << "the first tile is marked";
        for (D d : {D::E, D::NE, D::E}) walk(d);
        ASSERT_EQ(heroAt(), IntPoint(8, 7));
        ASSERT_TRUE(tapThrough());
        ASSERT_EQ(Registry::inputMode, C::REQUIRED_DIRECTION);
        EXPECT_TRUE(Registry::tapHere) << "the tap-here marker";
        walk(D::E);
        EXPECT_EQ(heroAt(), IntPoint(8, 7)) << "a wrong direction is refused";
        walk(D::NE);   // the frozen rat bumped into the water
        EXPECT_FALSE(board().getTileByCoordinates(8, 6)->getActor());
        ASSERT_TRUE(tapThrough());

        for (D d : {D::E, D::SE, D::E}) walk(d);
        ASSERT_EQ(heroAt(), IntPoint(11, 8));
        ASSERT_TRUE(tapThrough());
        walk(D::NE);
        EXPECT_EQ(hero().hp, 6) << "the awake rat bites";
        ASSERT_TRUE(tapThrough());
        walk(D::NE);   // the bump that teaches the Snowball
        ASSERT_TRUE(waitFor([] { return Registry::inputMode == C::REQUIRED_HUD; }, 3.0));
        ASSERT_TRUE(buttonOf<FakeSnowball>());
        walk(D::E);
        EXPECT_EQ(heroAt(), IntPoint(11, 7)) << "board taps are refused until the spell is tapped";
        tap(*buttonOf<FakeSnowball>());
        steps(0.5);
        ASSERT_TRUE(tapThrough());
        ASSERT_EQ(Registry::inputMode, C::REQUIRED_DIRECTION);
        walk(D::NE);   // the throw
        ASSERT_TRUE(waitFor([] { return playing(TC::TutorialCutsceneSecondRatDead); }, 5.0));
        ASSERT_TRUE(tapThrough());
        ASSERT_TRUE(waitFor([] { return Registry::inputMode == C::GAME; }, 6.0)) << "control back after 5 s";

        // Over the four power tiles to the lesson on them, then to the candy.
        for (D d : {D::NE, D::NE, D::E, D::SE, D::SE, D::SW, D::SW, D::SE, D::SE}) walk(d);
        ASSERT_EQ(heroAt(), IntPoint(16, 11));
        ASSERT_TRUE(tapThrough());
        walk(D::SE);
        for (D d : {D::E, D::E}) walk(d);
        ASSERT_EQ(heroAt(), IntPoint(19, 12));
        ASSERT_TRUE(tapThrough());
        walk(D::E);
        ASSERT_EQ(heroAt(), IntPoint(20, 12));
        ASSERT_TRUE(hero().rightScroll) << "the Jump candy picked up";
        for (const auto& n : hero().getTile()->getNeighboringTiles()) EXPECT_FALSE(n->isSafeToWalkTo()) << "walled in";
        ASSERT_TRUE(playing(TC::TutorialCutsceneScrollTile));
        ASSERT_TRUE(tapThrough());
        ASSERT_EQ(Registry::inputMode, C::REQUIRED_HUD);
        walk(D::SW);
        EXPECT_EQ(heroAt(), IntPoint(20, 12)) << "board taps are refused until the candy is tapped";
        tap(*hud().rightScroll);
        steps(0.5);
        ASSERT_TRUE(waitFor([] { return Registry::inputMode == C::REQUIRED_TILTED_DIRECTION; }, 8.0));
        const auto [x, y] = spotOf(*board().getTileByCoordinates(21, 11));
        tapAt(x, y);
        settle();
        EXPECT_EQ(heroAt(), IntPoint(21, 11)) << "the jump over the pillars onto the exit";
        ASSERT_TRUE(waitForIndex(first + 1, 10.0));
    }

    /// Index 4: the Jelly's bump and springboard, the Floe, the rat, then free play to the exit.
    void playTheSecondTutorial() {
        const int second = index();
        walk(D::W);
        EXPECT_EQ(heroAt(), IntPoint(6, 8)) << "a wrong direction is refused";
        walk(D::E);   // the Jelly bumps him back
        EXPECT_EQ(heroAt(), IntPoint(6, 8));
        ASSERT_TRUE(tapThrough());
        walk(D::E);
        walk(D::E);   // the bump flattens the Jelly
        ASSERT_TRUE(tapThrough());
        walk(D::E);
        walk(D::E);   // the springboard
        ASSERT_EQ(heroAt(), IntPoint(11, 8));
        ASSERT_TRUE(tapThrough());
        walk(D::SE);
        ASSERT_EQ(heroAt(), IntPoint(12, 9));
        ASSERT_TRUE(board().getTileByCoordinates(11, 8)->getActor()) << "the way back is closed";
        ASSERT_EQ(Registry::inputMode, C::REQUIRED_HUD);
        ASSERT_TRUE(buttonOf<FakeFloe>());
        tap(*buttonOf<FakeFloe>());
        steps(0.5);
        ASSERT_TRUE(tapThrough());
        walk(D::SE);   // the cast
        EXPECT_TRUE(board().getTileByCoordinates(13, 10)->hasFloe());
        EXPECT_EQ(spells(), (std::vector<S>{S::Snowball, S::Floe})) << "the practice spells replaced by real ones";
        ASSERT_TRUE(tapThrough());
        walk(D::SE);
        ASSERT_EQ(heroAt(), IntPoint(13, 10));
        ASSERT_TRUE(tapThrough());
        walk(D::SE);   // the rat bumped into the water
        ASSERT_TRUE(waitFor([] { return playing(TC::Tutorial2_8); }, 3.0));
        walk(D::E);    // onto (14, 10) while the last lines run: taps go to them until they end
        EXPECT_EQ(Registry::inputMode, C::CUTSCENE);
        tapToward(D::E);
        steps(0.5);
        EXPECT_EQ(heroAt(), IntPoint(14, 10));
        ASSERT_TRUE(tapThrough());
        ASSERT_TRUE(waitFor([] { return Registry::inputMode == C::GAME; }, 2.0));
        EXPECT_TRUE(board().getTileByCoordinates(14, 12)->isTile);
        ASSERT_TRUE(stepOntoExit(19, 11));
        ASSERT_TRUE(waitForIndex(Registry::difficulty == C::STORY ? 5 : second + 1, 10.0));
    }
};

TEST_F(StoryWalkTest, FromTheTitleThroughEveryLevelToTheCreditsAndTheTitle) {
    startFromTheTitle();
    check(kChase);
    playTheChase();
    check(kOpening);
    playTheOpening();
    check(kTutorial);
    playTheFirstTutorial();
    check(kTutorial2);
    playTheSecondTutorial();
    check(levelOneRow());
    auto note = std::dynamic_pointer_cast<NoteState>(Registry::currentState);
    ASSERT_TRUE(note) << "the story's welcome over the first play level";
    EXPECT_EQ(note->introNote, C::storyModeIntroNote);
    tap(*note->returnToGameButton);
    steps(0.5);
    EXPECT_TRUE(playing(TC::Level1OpeningCutscene));
    playToTheCredits();
}

TEST_F(StoryWalkTest, WithTheTutorialDoneTheSkippedOpeningLeadsStraightToTheFirstPlayLevel) {
    ladder(1).setHasDoneTutorial();
    MetaGameManager::getInstance().saveMetaGameData();
    startFromTheTitle();
    EXPECT_FALSE(Registry::tutorialInStory);
    playTheChase();
    ASSERT_EQ(index(), 2);
    ASSERT_TRUE(waitFor([] { return hud().skipButton->visible && hud().skipButton->parent(); }, 16.0))
        << "the skip comes at 14.3 s";
    tap(*hud().skipButton);
    std::vector<int> seen;
    waitFor([&] {
        if (seen.empty() || seen.back() != index()) seen.push_back(index());
        return index() == 5;
    }, 5.0);
    EXPECT_EQ(seen, (std::vector<int>{2, 5})) << "one level change, no empty level in between";
    StoryRow row = levelOneRow();
    row.inputMode = C::GAME;
    check(row);
    EXPECT_EQ(Registry::currentState, Registry::gameState) << "no welcome note without the tutorials";
    EXPECT_TRUE(playing(TC::Level1OpeningCutscene));
    EXPECT_EQ(hero().currentClip, "default") << "the skip gives him his staff";
}

TEST_F(StoryWalkTest, TheTutorialFromTheHelpOverlayEndsOnTheTitleAndSavesNothing) {
    root->showTitle();
    steps(0.6);
    auto title = std::dynamic_pointer_cast<TitleState>(Registry::currentState);
    ASSERT_TRUE(title);
    tap(*title->helpButton);
    auto help = std::dynamic_pointer_cast<HelpState>(Registry::currentState);
    ASSERT_TRUE(help && help->playTutorialButton);
    tap(*help->playTutorialButton);
    ASSERT_TRUE(waitFor([] { return Registry::gameState && Registry::currentState == Registry::gameState; }, 5.0));
    EXPECT_EQ(Registry::difficulty, C::TUTORIAL);
    ASSERT_EQ(index(), 1);
    EXPECT_EQ(typeid(*story().script), typeid(LevelTutorialCreator));
    playTheFirstTutorial();
    ASSERT_EQ(index(), 2);
    EXPECT_EQ(typeid(*story().script), typeid(LevelTutorial2Creator));
    EXPECT_EQ(SoundManager::getCurrentlyPlayingMusic(), "quillsh.mp3");
    playTheSecondTutorial();
    EXPECT_TRUE(waitFor([] { return std::dynamic_pointer_cast<TitleState>(Registry::currentState) != nullptr; }, 3.0));
    EXPECT_EQ(stores->texts.count("KELTOGAMEPROGRESS"), 0u);
    EXPECT_FALSE(MetaGameManager::getInstance().getMetaGameInformation()->getHasDoneTutorial())
        << "only the story's first play level marks the tutorial done";
    const auto game = Registry::gameState;
    steps(5.0);
    EXPECT_FALSE(game->initialized()) << "the tutorial's game keeps no hook";
}

TEST_F(StoryWalkTest, AStoryResumedAtEachIndexRebuildsItWithTheSavedSpellsAndCandies) {
    struct Row {
        int saved;
        int built;
        std::vector<S> spells;
        std::vector<S> after;
    };
    const std::vector<S> pair = {S::Snowball, S::Floe};
    const std::vector<S> withJump = {S::Snowball, S::Floe, S::Jump};
    const std::vector<S> withGale = {S::Snowball, S::Floe, S::Jump, S::Gale};
    // Once the tutorial is done, a story resumed at start-up runs without it: 3 and 4 become the first
    // play level.
    ladder(1).setHasDoneTutorial();
    MetaGameManager::getInstance().saveMetaGameData();
    const Row rows[] = {{1, 2, pair, pair},         {2, 5, {S::Snowball}, pair}, {4, 5, withJump, pair},
                        {5, 6, pair, pair},         {6, 7, pair, pair},          {7, 8, withJump, withJump},
                        {8, 9, withGale, withGale}, {9, 10, withGale, withGale}, {10, 11, withGale, withGale},
                        {11, 12, withGale, withGale}, {12, 13, withGale, withGale},
                        // The ending clears only the spells of a hero who walked into it.
                        {13, 14, withGale, withGale}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "saved at " << r.saved);
        auto& progress = KeltoProgressManager::getInstance();
        KeltoProgressObject& record = progress.newGameProgress();
        record.hasStoryModeProgress = true;
        record.storyModeLevelIndex = r.saved;
        record.playerSkills = std::make_shared<SkillList>();
        for (S kind : r.spells) record.playerSkills->push_back(SkillFactory::newSkill(kind));
        record.leftScroll = SkillFactory::newSkill(S::Dash);
        record.rightScroll = SkillFactory::newSkill(S::Rotisserie);
        record.storyModeHP = 5;
        ASSERT_TRUE(progress.saveGameProgress());
        const std::string stored = stores->texts.at("KELTOGAMEPROGRESS");
        progress.resetForTest();
        Registry::tutorialInStory = false;   // as after the application starts
        root->showTitle();                   // which resumes the stored story at once
        ASSERT_TRUE(Registry::gameState && Registry::currentState == Registry::gameState);
        steps(0.5);
        EXPECT_EQ(index(), r.built);
        EXPECT_EQ(spells(), r.after) << "no extra Jump or Gale";
        for (int slot = 0; slot < Hud::kSpellSlots; ++slot) {
            const auto* button = hud().getButtonByIndex(slot);
            const auto shown = button ? button->getSkill() : nullptr;
            const auto held = static_cast<std::size_t>(slot) < hero().skillArray.size()
                                  ? hero().skillArray[static_cast<std::size_t>(slot)]
                                  : nullptr;
            EXPECT_EQ(shown.get(), held.get()) << "spell button " << slot;
        }
        ASSERT_TRUE(hud().leftScroll && hud().rightScroll);
        EXPECT_EQ(hud().leftScroll->getSkill().get(), hero().leftScroll.get());
        EXPECT_EQ(hud().rightScroll->getSkill().get(), hero().rightScroll.get());
        ASSERT_TRUE(hero().leftScroll && hero().rightScroll);
        EXPECT_EQ(hero().leftScroll->skillType, S::Dash);
        EXPECT_EQ(hero().rightScroll->skillType, S::Rotisserie);
        if (r.built == r.saved + 1) {
            EXPECT_EQ(stores->texts.at("KELTOGAMEPROGRESS"), stored) << "the rebuilt level is not saved again";
        } else {
            EXPECT_EQ(storedIndex(), 4) << "the skipped tutorials' level is new: saved";
        }
    }
}

TEST_F(StoryWalkTest, AStoryLeftInTheSecondLessonResumesThereAndGoesOnAsIfNeverLeft) {
    startFromTheTitle();
    playTheChase();
    playTheOpening();
    playTheFirstTutorial();
    check(kTutorial2);

    // The window closed in the lesson, then the program started again on its stores.
    plat::ResponseEvent suspend("keltoDeactivate", nullptr);
    root->onDeactivate(suspend);
    KeltoProgressManager::getInstance().resetForTest();
    MetaGameManager::getInstance().resetForTest();
    SoundManager::resetForTest();
    Registry::tutorialInStory = false;   // as after the application starts
    root->showTitle();                   // which resumes the stored story at once
    ASSERT_TRUE(Registry::gameState && Registry::currentState == Registry::gameState);
    check(kTutorial2);
    playTheSecondTutorial();
    check(levelOneRow());
    auto note = std::dynamic_pointer_cast<NoteState>(Registry::currentState);
    ASSERT_TRUE(note) << "the story's welcome after the tutorials";
    EXPECT_EQ(note->introNote, C::storyModeIntroNote);
}

TEST_F(StoryWalkTest, ALostStoryKeepsItsPositionAndResumesFromTheTitle) {
    auto& progress = KeltoProgressManager::getInstance();
    KeltoProgressObject& record = progress.newGameProgress();
    record.hasStoryModeProgress = true;
    record.storyModeLevelIndex = 5;
    record.playerSkills = std::make_shared<SkillList>();
    for (S kind : {S::Snowball, S::Floe}) record.playerSkills->push_back(SkillFactory::newSkill(kind));
    ASSERT_TRUE(progress.saveGameProgress());
    progress.resetForTest();
    root->showTitle();
    ASSERT_EQ(index(), 6);
    hero().takeDamage(hero().hp);
    ASSERT_TRUE(waitFor([] { return std::dynamic_pointer_cast<StoryLostState>(Registry::currentState) != nullptr; }, 5.0));
    EXPECT_EQ(storedIndex(), 5) << "the position stays for the next try";
    tap(*std::dynamic_pointer_cast<StoryLostState>(Registry::currentState)->cover);
    auto title = std::dynamic_pointer_cast<TitleState>(Registry::currentState);
    ASSERT_TRUE(title);
    steps(0.6);
    tap(*title->storyButton);
    ASSERT_TRUE(waitFor([] { return Registry::currentState == Registry::gameState; }, 5.0)) << "no intro: a saved story";
    EXPECT_EQ(index(), 6);
    EXPECT_EQ(spells(), (std::vector<S>{S::Snowball, S::Floe}));
}

} // namespace
} // namespace kelto::test
