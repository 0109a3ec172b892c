// The boss fight and the ending in a running story game: the opening scene
// with its pans, play held off while the screen fades in, the boss's death
// running the last step once and leading white into the ending, a defeat of
// the hero after the boss, the ending's 74 s to the credits and its blocked
// step, the in-game menu open while the white quads come and go, and a story
// resigned from that menu during the ending's last lines.
#include <gtest/gtest.h>

#include <set>

#include "LaterStoryFixture.h"
#include "../monsters/MonsterSupport.h"
#include "generation/LevelBossFightCreator.h"
#include "generation/LevelEndingCreator.h"
#include "monsters/Argo.h"
#include "support/CountOf.h"
#include "terrain/Portal.h"
#include "states/CreditsState.h"
#include "states/MenuState.h"
#include "states/GameEndStates.h"
#include "states/TitleState.h"
#include "support/RisingNumber.h"

namespace kelto::test {
namespace {

using C = Configuration;

// Starts every test at level index 13 of a running story, with the opening scene not yet tapped
// through.
class BossFightTest : public LaterStoryTest {
protected:
    void SetUp() override {
        LaterStoryTest::SetUp();
        goTo(13);
    }
    // The cast is unchecked, so this is valid only while the fight's script is the current one.
    // Once the story moves to level 14, anything needed from it must have been fetched beforehand.
    LevelBossFightCreator& script() { return static_cast<LevelBossFightCreator&>(*story().script); }
    /// The opening scene tapped through to the fight.
    void toTheFight() {
        // A failed ASSERT leaves only this helper; the calling test carries on, which is why the
        // callers check the boss pointer themselves.
        ASSERT_TRUE(runSceneTo(7));
        ASSERT_EQ(Registry::inputMode, C::GAME);
    }
    // Returns the menu so that a test can later ask whether it still has a parent, which is how
    // closing it is detected.
    std::shared_ptr<MenuState> openMenu() {
        auto menu = std::make_shared<MenuState>();
        root->switchState(menu, false);
        menu->init();
        return menu;
    }
    // Counts by colour, so the black quad of the opening fade is left out.
    int whiteQuads() const {
        int n = 0;
        for (const auto& q : rootQuads()) n += q->color == 0xFFFFFF;
        return n;
    }
};

TEST_F(BossFightTest, TheOpeningFadesInPansToQuillshAndBackExactlyThenHandsTheFightOver) {
    EXPECT_FALSE(game().hud->active) << "nothing is played during the fade from black";
    tapToward(Direction::E);
    step(0.5);
    EXPECT_EQ(heroAt(), LevelBossFightCreator::kStart) << "a tap in the fade moves nobody";

    // With the 0.5 s already run, this ends 0.1 s after the fade.
    step(LevelBossFightCreator::kFadeIn - 0.4);
    EXPECT_TRUE(game().hud->active);
    EXPECT_TRUE(rootQuads().empty()) << "the black quad is gone";
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->lines().front().getText(), TextConversations::PreBossFightCutscene1.front().getText());

    // A reference, so later reads see the moving layer, while x0 and y0 are copies of where it
    // stood before the pans.
    const auto& layer = *board().spriteBitmap;
    const float x0 = layer.x, y0 = layer.y;
    ASSERT_TRUE(runSceneTo(1));
    EXPECT_DOUBLE_EQ(script().originalX, x0);
    EXPECT_DOUBLE_EQ(script().originalY, y0);
    step(LevelBossFightCreator::kPanToQuillsh + 0.1);
    EXPECT_EQ(layer.x, x0) << "the pan to Quillsh changes only y";
    EXPECT_FLOAT_EQ(layer.y, LevelBossFightCreator::kQuillshViewY);
    ASSERT_TRUE(script().quillshToy);
    EXPECT_EQ(script().quillshToy->offset, C::toyQuillshOffset);
    // Covers the wait at the toy and the whole pan back in one go, with 0.2 s to spare. The
    // comparison after it is exact on purpose: a board that came back slightly off would stay
    // shifted for the fight.
    step(LevelBossFightCreator::kToyWait + LevelBossFightCreator::kPanBack + 0.2);
    EXPECT_EQ(layer.x, x0);
    EXPECT_EQ(layer.y, y0) << "the pan back ends exactly where the board stood";
    EXPECT_EQ(Registry::cutscene->index, 1) << "the next step waits for the second lines";

    toTheFight();
    const auto argo = script().argo;
    ASSERT_TRUE(argo);
    EXPECT_TRUE(argo->hasForceField);
    for (const auto& cover : argo->covers) EXPECT_FALSE(cover->isOnPortal()) << "pushed off their portals";
    EXPECT_EQ(SoundManager::getCurrentlyPlayingMusic(), "finalboss.mp3");
    EXPECT_TRUE(game().hud->active);
}

TEST_F(BossFightTest, TheHerosScreamShowsHisSqueakOverHim) {
    // Makes sure no number is up before the call, so the one found afterwards must come from the
    // scream. Clearing the recorded sounds does the same for the audio.
    ASSERT_EQ(risingNumber(board()), "");
    plat::Audio::clearRecorded();
    script().playScream();
    EXPECT_TRUE(played("Kelto Scream"));
    EXPECT_EQ(risingNumber(board()), "floating_!");
}

TEST_F(BossFightTest, TheThroneRoomHoldsItsFourFlamesAndACoverOfEachColourOnItsPortal) {
    // Every tile of the board is compared with this set, so an extra flame fails as surely as a
    // missing one.
    const std::set<std::pair<int, int>> flames = {{4, 5}, {10, 7}, {9, 12}, {13, 11}};
    for (int x = 0; x < board().width; ++x)
        for (int y = 0; y < board().height; ++y)
            EXPECT_EQ(at(x, y)->hasFlame(), flames.count({x, y}) == 1) << x << "," << y;

    struct Row {
        IntPoint portal;
        const char* colour;
        IntPoint offPortal;
    };
    // The row order matters: index i is used for the expected colour and also for the boss's cover
    // and portal lists. The last column is the tile next to the portal to which the cover is
    // pushed when the fight begins, for example from (6, 8) to (5, 8).
    const Row rows[] = {{{6, 8}, "cover_purple", {5, 8}}, {{11, 8}, "cover_blue", {12, 8}},
                        {{10, 11}, "cover_red", {10, 12}}};
    const auto argo = script().argo;
    ASSERT_TRUE(argo);
    ASSERT_EQ(argo->covers.size(), 3u);
    ASSERT_EQ(argo->portals.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.colour);
        const auto cover = std::dynamic_pointer_cast<Cover>(actorOn(r.portal.ix(), r.portal.iy()));
        ASSERT_TRUE(cover);
        EXPECT_EQ(argo->covers[i], cover) << "the boss holds the covers in the portals' order";
        EXPECT_EQ(cover->currentClip, "colorPillar");
        EXPECT_EQ(clipName(*cover, "colorPillar"), r.colour);
        EXPECT_EQ(cover->movieClips->at("colorPillar")->numFrames(), 1) << "a still picture, not the pulse";
        EXPECT_EQ(cover->offset, IntPoint(0, -10));
        ASSERT_TRUE(cover->portal);
        EXPECT_EQ(cover->portal->getCoordinates(), r.portal) << "its own portal lies under it";
        EXPECT_EQ(argo->portals[i], cover->portal);
    }
    // The covers must be examined on their portals first, since reaching the fight moves them.
    toTheFight();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].colour);
        EXPECT_EQ(argo->covers[i]->getCoordinates(), rows[i].offPortal) << "pushed off to its own tile";
    }
}

TEST_F(BossFightTest, TheBossDeathRunsTheLastStepOnceAndLeadsWhiteIntoTheEnding) {
    toTheFight();
    const auto argo = script().argo;
    ASSERT_TRUE(argo);
    // Opened before the boss dies so that the test can see the level change close it.
    const auto menu = openMenu();
    // The death itself runs the last step. The extra nextCommand() after it must do nothing, and a
    // single white quad is the proof.
    argo->drown();
    Registry::cutscene->nextCommand();   // a second call finds no step to run again
    ASSERT_EQ(whiteQuads(), 1);
    // The handle is kept now because script() can no longer be used after the change of level, and
    // both levels lay a white quad that only identity tells apart.
    const auto fightsWhite = script().whiteQuad;
    EXPECT_FALSE(game().hud->active) << "play is over";
    EXPECT_TRUE(game().wonThisGame());
    // Just past the fade: fully white, but the level must not have changed until the hold has
    // passed too.
    step(LevelBossFightCreator::kWhiteFade + 0.1);
    EXPECT_EQ(whiteQuads(), 1);
    EXPECT_FLOAT_EQ(rootQuads().back()->alpha(), 1.0f);
    EXPECT_EQ(story().currentLevelIndex, 13);

    step(LevelBossFightCreator::kWhiteHold);
    EXPECT_EQ(story().currentLevelIndex, 14);
    EXPECT_EQ(Registry::currentState, Registry::gameState) << "the level change closed the menu";
    EXPECT_FALSE(menu->parent());
    EXPECT_FALSE(fightsWhite->parent()) << "the fight's white went by its handle";
    ASSERT_EQ(whiteQuads(), 1) << "and the ending laid its own";
    EXPECT_GT(rootQuads().back()->alpha(), 0.95f) << "the screen stays white across the change";
    EXPECT_TRUE(game().initialized());
}

// Winning and losing can fall close together, and the win must take precedence. The hero is struck
// down right after the boss, and the lost state may appear neither as the current state nor
// anywhere among the root's children.
TEST_F(BossFightTest, AHeroDefeatedAfterTheBossLosesNothing) {
    toTheFight();
    script().argo->drown();
    hero().takeDamage(99);
    step(3);
    EXPECT_FALSE(std::dynamic_pointer_cast<StoryLostState>(Registry::currentState)) << "the win stands";
    const auto children = rootChildren();   // one copy: begin and end of two copies walk off both
    EXPECT_TRUE(std::none_of(children.begin(), children.end(), [](const auto& c) {
        return std::dynamic_pointer_cast<StoryLostState>(c) != nullptr;
    }));
    // The 3 s already run make this longer than the fade and hold need. The index must have moved
    // on exactly once, from 13 to 14.
    step(LevelBossFightCreator::kWhiteFade + LevelBossFightCreator::kWhiteHold);
    EXPECT_EQ(story().currentLevelIndex, 14);
}

// ---- The ending ----

class EndingTest : public BossFightTest {
protected:
    // Calls the grandparent's SetUp and skips the boss fight's, which would go to level 13.
    // Progress is captured and saved before the jump, so that the credits have stored progress to
    // wipe.
    void SetUp() override {
        LaterStoryTest::SetUp();
        KeltoProgressManager::getInstance().captureGameProgress();
        KeltoProgressManager::getInstance().saveGameProgress();
        goTo(14);
    }
    /// Frames until the predicate holds; the time it took, or -1. Each timer that a step starts counts from
    /// the next frame, so a chain of waits may end a frame late per link.
    static double timeUntil(const std::function<bool()>& holds, double limit) {
        // The condition is tested before each frame, so one that already holds gives 0, and it is
        // tested once more at the limit. A result of -1 added into a running total makes the next
        // time check fail.
        for (double t = 0; t < limit; t += kFrame) {
            if (holds()) return t;
            step(kFrame);
        }
        return holds() ? limit : -1;
    }
    static bool creditsOn() { return std::dynamic_pointer_cast<CreditsState>(Registry::currentState) != nullptr; }
};

// Follows one clock through the scene: about 44 s to the first step, 51 s to the second, 66 s to
// the fade and 74 s to the credits. The variable t sums up both the measured waits and the fixed
// steps between them, so any step added here must be added to t as well, or the later checks
// drift.
TEST_F(EndingTest, TheCourtSceneWalksItsHeroAndOpensTheCreditsSeventyFourSecondsIn) {
    EXPECT_FALSE(game().hud->active);
    EXPECT_EQ(Registry::inputMode, C::ADVANCE_AUTOMATIC);
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->currentDialogueIndex, -1) << "set, not started";
    ASSERT_EQ(whiteQuads(), 1);
    const auto exit = at(11, 13);
    EXPECT_TRUE(exit->isAnExit());
    EXPECT_FALSE(exit->isAnActiveExit()) << "shown, and takes nobody";

    // Drops the sounds made so far, so the walking sounds counted below belong to this scene.
    plat::Audio::clearRecorded();
    double t = timeUntil([] { return Registry::cutscene->index >= 1; }, 50);
    EXPECT_NEAR(t, 44, 0.25) << "3 s of white, then ten lines of 4 s and the end a second later";
    EXPECT_EQ(whiteQuads(), 0);
    // Remembered because the lines have advanced by themselves; the tap must leave the index where
    // it was.
    const int linesSeen = current()->currentDialogueIndex;
    tapAt(160, 40);
    EXPECT_EQ(current()->currentDialogueIndex, linesSeen) << "taps do nothing";
    step(0.3);
    EXPECT_EQ(heroAt(), IntPoint(9, 10));
    // South-east adds one to both coordinates, so from (9, 10) the hero faces (10, 11), where the
    // purple pillar stands. He turns but does not move, and the following step takes him to (9,
    // 11).
    step(0.5);
    EXPECT_EQ(heroAt(), IntPoint(9, 10)) << "the purple pillar stops the SE step";
    EXPECT_EQ(hero().getFacingDirection(), Direction::SE);
    step(0.5);
    EXPECT_EQ(heroAt(), IntPoint(9, 11));
    const auto walked = sounds();
    EXPECT_EQ(countOf(walked, std::string("Walk")), 3);

    // The 1.3 is the sum of the three fixed steps above, 0.3 + 0.5 + 0.5.
    t += 1.3 + timeUntil([] { return Registry::cutscene->index >= 2; }, 10);
    EXPECT_NEAR(t, 51, 0.3);
    step(0.4);
    EXPECT_EQ(heroAt(), IntPoint(8, 10));

    t += 0.4 + timeUntil([this] { return !rootQuads().empty(); }, 20);
    EXPECT_NEAR(t, 66, 0.35) << "the fade starts 14 s after the last lines began, whether or not they ended";
    // Still stored once the fade begins; it is gone when the credits have opened.
    EXPECT_TRUE(KeltoProgressManager::getInstance().hasStoryModeProgress());
    t += timeUntil(creditsOn, 10);
    EXPECT_NEAR(t, 74, 0.4);

    auto& credits = dynamic_cast<CreditsState&>(*Registry::currentState);
    EXPECT_TRUE(credits.shouldPlayThankYouShot);
    EXPECT_FALSE(KeltoProgressManager::getInstance().hasStoryModeProgress()) << "the story's progress is wiped";
    // Loading again before reading shows that the completion reached storage and was not merely
    // counted in memory.
    ASSERT_TRUE(MetaGameManager::getInstance().loadMetaGameInformation());
    EXPECT_EQ(MetaGameManager::getInstance().getMetaGameInformation()->getStoryModeCompletions(), 1)
        << "counted and stored";
    EXPECT_FALSE(game().parent()) << "the credits replaced the game";
    EXPECT_FALSE(game().initialized()) << "and the game is torn down";
    EXPECT_TRUE(rootQuads().empty());
}

TEST_F(EndingTest, TheCourtStandsInItsPlacesAndItsColouredPillarsAreSortedWithTheCastByRow) {
    const std::pair<IntPoint, ActorType> cast[] = {
        {{6, 7}, ActorType::Jester},  {{10, 7}, ActorType::Jester},      {{8, 7}, ActorType::King},
        {{11, 10}, ActorType::Chaunko}, {{7, 9}, ActorType::QuillshActor}, {{4, 4}, ActorType::Pillar},
        {{9, 4}, ActorType::Pillar},  {{9, 14}, ActorType::Pillar},      {{14, 14}, ActorType::Pillar},
        {{6, 8}, ActorType::Pillar},  {{11, 8}, ActorType::Pillar},      {{10, 11}, ActorType::Pillar}};
    for (const auto& [p, kind] : cast) {
        const auto actor = actorOn(p.ix(), p.iy());
        ASSERT_TRUE(actor) << p.ix() << "," << p.iy();
        EXPECT_EQ(actor->actorType, kind) << p.ix() << "," << p.iy();
    }
    EXPECT_EQ(actorOn(7, 9)->currentClip, "staffless") << "Quillsh has given his staff away";

    // These tiles are the ones the covers hold in the boss fight, but the colours differ: (6, 8)
    // is blue here and purple there. The two tables cannot be shared.
    const std::pair<IntPoint, const char*> pillars[] = {
        {{6, 8}, "cover_blue"}, {{11, 8}, "cover_red"}, {{10, 11}, "cover_purple"}};
    for (const auto& [p, colour] : pillars) {
        SCOPED_TRACE(colour);
        const auto pillar = actorOn(p.ix(), p.iy());
        EXPECT_EQ(pillar->currentClip, "colorPillar");
        EXPECT_EQ(clipName(*pillar, "colorPillar"), colour);
        EXPECT_EQ(pillar->movieClips->at("colorPillar")->numFrames(), 1) << "a still picture, not the pulse";
        EXPECT_EQ(pillar->offset, IntPoint(0, -10));
        EXPECT_DOUBLE_EQ(pillar->getDisplayOrderValue(), 0.5) << "at the actors' order";
    }
}

TEST_F(EndingTest, AMenuOpenOverTheWhiteStaysUntilTheCreditsTakeTheGameAway) {
    // With the 2.2 s below this makes 3.2 s, just past the 3 s of white, so the quad is removed
    // while the menu is open. Removing whatever lies on top instead would take the menu away.
    step(1);
    const auto menu = openMenu();
    step(2.2);
    EXPECT_EQ(whiteQuads(), 0) << "the white went by its handle";
    EXPECT_EQ(menu->parent(), root.get()) << "and the menu stays open";
    // Confirms that the credits did open within the limit; without it the checks below could fail
    // for an unrelated reason.
    ASSERT_GE(timeUntil(creditsOn, 75), 0);
    EXPECT_FALSE(menu->parent());
    EXPECT_FALSE(game().parent()) << "neither the game nor the menu is left under the credits";
    ASSERT_EQ(root->numChildren(), 1);
    EXPECT_EQ(root->getChildAt(0), Registry::currentState);
}

TEST_F(EndingTest, AStoryResignedDuringTheEndingNeverOpensTheCredits) {
    // Lies between the start of the last lines at about 52 s and the fade at 66 s, so a timer is
    // pending when the story is given up.
    step(55);   // the last lines have begun, and the timer toward the fade with them
    const auto menu = openMenu();
    menu->resign();
    menu->confirmOK();
    const auto title = std::dynamic_pointer_cast<TitleState>(Registry::currentState);
    ASSERT_TRUE(title);
    // Brings the total to 80 s, beyond the 74 s at which the credits would have opened. The title
    // must still be the current state and the sole child of the root, and no completion may be
    // counted.
    step(25);
    EXPECT_EQ(Registry::currentState, title) << "the ending's steps went with the game";
    EXPECT_EQ(MetaGameManager::getInstance().getMetaGameInformation()->getStoryModeCompletions(), 0);
    ASSERT_EQ(root->numChildren(), 1);
    EXPECT_EQ(root->getChildAt(0), title);
}

} // namespace
} // namespace kelto::test
