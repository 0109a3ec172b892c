// The story walked from the title's story button, level by level, through the real shell, game screen
// and HUD: the chase, the opening cinematic and both tutorial lessons played by taps as a player plays
// them (wrong directions and board taps refused where a lesson asks for one thing), with the sequence's
// state checked at each index.
#include <gtest/gtest.h>

#include "StoryWalker.h"
#include "generation/ChaunkoChaseCreator.h"
#include "generation/GeneratedStoryLevels.h"
#include "generation/LevelOpeningCreator.h"
#include "generation/TutorialLevelCreators.h"
#include "skills/TutorialSpells.h"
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

class StoryWalkTest : public StoryWalk {
protected:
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
        ASSERT_TRUE(waitForIndex(4, 10.0));
    }

    /// Index 4: the Jelly's bump and springboard, the Floe, the rat, then free play to the exit.
    void playTheSecondTutorial() {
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
        ASSERT_TRUE(waitForIndex(5, 10.0));
    }
};

TEST_F(StoryWalkTest, FromTheTitleThroughTheChaseTheOpeningAndBothTutorials) {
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
}

} // namespace
} // namespace kelto::test
