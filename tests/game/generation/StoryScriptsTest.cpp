// The hand-made story scripts on the manual clock, with the HUD recorded: the chase's shout and
// release, the opening cinematic's timeline and exit scene, the tutorials' boards, triggers and
// commands, and the script form's rumble and liveness.
#include <gtest/gtest.h>

#include <cmath>

#include "StoryFixture.h"
#include "generation/ChaunkoChaseCreator.h"
#include "generation/LevelOpeningCreator.h"
#include "generation/TutorialLevelCreators.h"
#include "levels/Tile.h"
#include "plat/Display.h"
#include "skills/Skill.h"
#include "skills/TutorialSpells.h"
#include "states/FadeOutState.h"
#include "terrain/ExitTile.h"
#include "terrain/Orb.h"
#include "terrain/Scroll.h"
#include "text/KeltoTextField.h"
#include "world/Conversation.h"

namespace kelto::test {
namespace {

using A = ActorType;
using C = Configuration;
using TC = TextConversations;

/// The land of each row, as text: a run per row, "5-9 11" for columns 5 to 9 and 11.
std::string landOf(const Level& level, int y) {
    std::string out;
    for (int x = 0; x < level.width; ++x) {
        if (!level.getTileByCoordinates(x, y)->isTile) continue;
        // Stretches end to the last land column of the run. For land at 5 to 9 and 11: x is 5, end
        // reaches 9 and "5-9" is written; then 11 stands alone and adds " 11". The bound is tested
        // first, so no column past the edge is asked for.
        int end = x;
        while (end + 1 < level.width && level.getTileByCoordinates(end + 1, y)->isTile) ++end;
        if (!out.empty()) out += ' ';
        out += end == x ? std::to_string(x) : std::to_string(x) + "-" + std::to_string(end);
        // Jumps to the run's last column; the loop's own increment then goes on behind it, so no
        // column is written twice. A row without land gives an empty string.
        x = end;
    }
    return out;
}

// The actor has to stand on a tile, since the result of getTile() is used unchecked. The second
// overload takes the hero by reference, as placeHero returns him.
IntPoint at(const std::shared_ptr<Actor>& actor) { return actor->getTile()->getCoordinates(); }
IntPoint at(const Player& actor) { return actor.getTile()->getCoordinates(); }

// Adds to the story fixture what timed scripts need: a look at the recorded conversation and a
// clock that runs until something happens.
class ScriptTest : public StoryTest {
protected:
    /// The running conversation, as the recorder keeps it.
    const std::shared_ptr<Conversation>& talk() const { return services.conversation; }
    /// Whether the current conversation plays these lines.
    bool playing(const TC::Conversation& lines) const {
        // Compares the number of lines and the text of the first, which is enough to tell the
        // scripts' conversations apart here. The null test comes first, so no running conversation
        // simply means false.
        return talk() && talk()->lines().size() == lines.size() && talk()->lines().front().getText() == lines.front().getText();
    }
    /// Frames (1/60 s) until cond holds, at most limit seconds; the seconds it took.
    double until(const std::function<bool()>& cond, double limit) {
        // The condition is tested before every frame, so one that already holds costs 0 s;
        // otherwise the result is a whole number of frames, up to one frame late. On a timeout the
        // failure is noted but the test goes on, because EXPECT does not stop it.
        double t = 0;
        while (!cond() && t < limit) {
            run(1.0 / 60.0);
            t += 1.0 / 60.0;
        }
        EXPECT_TRUE(cond()) << "not within " << limit << " s";
        return t;
    }
};

// ---- The chase ----

TEST_F(ScriptTest, TheChaseShoutsUntilTappedThroughThenReleasesTheBoard) {
    auto built = build(1);
    // The chase is a single corridor of nine tiles: the hero starts on (8, 6) with Chaunko two
    // columns behind him on (6, 6), and the exit closes the far end on (13, 6).
    EXPECT_EQ(landOf(*built, 6), "5-13");
    for (int y = 0; y < built->height; ++y) {
        if (y == 6) continue;
        EXPECT_EQ(landOf(*built, y), "") << "row " << y;
    }
    EXPECT_TRUE(built->getTileByCoordinates(13, 6)->isAnExit());
    EXPECT_FALSE(built->getTileByCoordinates(8, 6)->exitTile.lock()) << "no arrival pad";
    ASSERT_TRUE(built->getTileByCoordinates(6, 6)->getActor());
    EXPECT_EQ(built->getTileByCoordinates(6, 6)->getActor()->actorType, A::ChaseChaunko);
    EXPECT_TRUE(built->getEveryTileThat([](const Tile& t) { return t.hasOrb(); }).empty());
    // The shout runs in ADVANCE_CUTSCENE from the start: a tap only advances it.
    EXPECT_TRUE(playing(TC::ChaunkoChaseOpening));
    EXPECT_EQ(talk()->endingMode(), C::ADVANCE_CUTSCENE);
    EXPECT_EQ(Registry::inputMode, C::ADVANCE_CUTSCENE);
    ASSERT_TRUE(Registry::cutscene);
    EXPECT_EQ(Registry::cutscene->index, 0);

    services.clearCalls();
    // Calls the cutscene's next step directly, in place of tapping through the shout. The exact
    // call list then fixes the order, with the shout ended before the hint appears, and excludes
    // any other HUD call.
    Registry::cutscene->nextCommand();   // the shout's end
    EXPECT_EQ(services.calls(), (std::vector<std::string>{"endConversation",
                                                          "playSystemMessage \"Tap in a direction to move.\""}));
    EXPECT_EQ(Registry::inputMode, C::GAME);
}

// ---- The opening cinematic ----

TEST_F(ScriptTest, TheThroneRoomIsLaidRowByRow) {
    auto built = build(2);
    const std::vector<std::string> rows = {"4 9",  "4-5 7 9-10", "4-5 7-8 10-11", "4-12", "4-13", "4-14",
                                           "5-14", "6-14",       "7-14",          "8-14", "9-14"};
    // The list starts at row 4, hence y - 4: rows[0] is row 4 and rows[10] is row 14.
    for (int y = 4; y <= 14; ++y) EXPECT_EQ(landOf(*built, y), rows[static_cast<std::size_t>(y - 4)]) << "row " << y;
    EXPECT_EQ(built->startingWallX, -300);
    EXPECT_EQ(built->startingWallY, 38);
    const auto teleporter = built->getTileByCoordinates(11, 13);
    // Fatal because the next check dereferences the tile's exit. The board test wants both facts:
    // the tile counts as an exit, yet its exit object is inactive.
    ASSERT_TRUE(teleporter->isAnExit());
    EXPECT_FALSE(teleporter->exitTile.lock()->active) << "shown as an exit, but it ends nothing";
    EXPECT_TRUE(std::dynamic_pointer_cast<FadeOutState>(built->endingState));
    const std::pair<IntPoint, A> actors[] = {{{4, 4}, A::Pillar},    {{9, 4}, A::Pillar},   {{9, 14}, A::Pillar},
                                             {{14, 14}, A::Pillar},  {{6, 8}, A::Pillar},   {{11, 8}, A::Pillar},
                                             {{10, 11}, A::Pillar},  {{8, 7}, A::King},     {{5, 9}, A::QuillshActor},
                                             {{8, 11}, A::Jester},   {{12, 11}, A::Jester}};
    for (const auto& [p, kind] : actors) {
        auto actor = built->getTileByCoordinates(p.ix(), p.iy())->getActor();
        ASSERT_TRUE(actor) << p.ix() << "," << p.iy();
        EXPECT_EQ(actor->actorType, kind);
    }
    // Three of the seven pillars carry the cover's look: their own clip, display order and sprite
    // offset, on top of being ordinary Pillar actors in the table above.
    for (IntPoint p : {IntPoint{6, 8}, IntPoint{11, 8}, IntPoint{10, 11}}) {
        auto cover = built->getTileByCoordinates(p.ix(), p.iy())->getActor();
        EXPECT_EQ(cover->currentClip, "colorPillar");
        EXPECT_EQ(cover->getDisplayOrderValue(), 0.4);
        EXPECT_EQ(cover->offset, C::portalCoverSpriteOffset);
    }
    // The 21 power tiles are faded decoration: no tile holds an orb the hero could take.
    int orbs = 0;
    // The orbs are counted through the board's updatables because no tile refers to them; a search
    // by tile, as in the last check, finds none.
    for (const auto& u : built->listOfUpdatables)
        if (auto orb = std::dynamic_pointer_cast<Orb>(u)) {
            ++orbs;
            EXPECT_FALSE(orb->active);
        }
    EXPECT_EQ(orbs, 21);
    EXPECT_TRUE(built->getEveryTileThat([](const Tile& t) { return t.hasOrb(); }).empty());
}

TEST_F(ScriptTest, TheOpeningsTimelineFromTheBlackCoverToTheFirstLines) {
    // Any value but 0 shows that the layout follows it: the cover gets 480 + 2 * 44 = 568 high,
    // and the board's y goes from 330 + 44 = 374 to -339 + 44 = -295.
    Registry::iOSadjustment = 44;
    build(2);
    Player& hero = placeHero();
    // A cast to a reference throws std::bad_cast if another script is running, so the test ends
    // here instead of reading fields of the wrong class.
    auto& script = dynamic_cast<LevelOpeningCreator&>(*gen->script);
    EXPECT_FALSE(services.active) << "board taps are ignored from the start";
    ASSERT_TRUE(script.blackQuad);
    EXPECT_EQ(script.blackQuad->parent(), services.root.get());
    EXPECT_EQ(script.blackQuad->alpha(), 1.0f);
    EXPECT_EQ(script.blackQuad->height(), 480.0f + 88.0f);

    // Three frames: 0.05 * 60 + 0.5 is 3.5, cut to 3. That is enough for the script's first
    // delayed steps, which need the placed hero.
    run(0.05);
    EXPECT_EQ(level().spriteBitmap->x, -90.0f);
    EXPECT_EQ(level().spriteBitmap->y, 330.0f + 44.0f) << "the top of the hall";
    EXPECT_FALSE(hero.sprite()->visible);
    EXPECT_EQ(hero.currentClip, "staffless");
    EXPECT_TRUE(called("makeNumbersInvisible"));

    // 4.1 s: the first caption goes and a second fade takes the cover over from about 41 %.
    auto first = script.firstCaption;
    // until() counts from its own call, so the time already run is added to get a time on the
    // script's clock; the later marks add up in the same way.
    const double captionGone = 0.05 + until([&] { return !first->parent(); }, 5.0);
    EXPECT_NEAR(captionGone, 4.11, 0.05);
    // The first fade is linear over 7 s from full black, so at 4.1 s it has reached 1 - 4.1 / 7,
    // about 0.414. The tolerance of 0.02 is worth about 0.14 s of that fade.
    EXPECT_NEAR(script.blackQuad->alpha(), 1.0 - 4.1 / 7.0, 0.02);
    // An own shared pointer, so the cover can still be asked for its parent after it has left the
    // screen. From here the second fade needs about 4 s, from 4.11 to 8.11.
    auto cover = script.blackQuad;
    const double coverGone = captionGone + until([&] { return !cover->parent(); }, 4.5);
    EXPECT_NEAR(coverGone, 8.11, 0.05);

    // 6.3 s: touches again and the pan down the hall; 14.3 s: the skip button, and not before.
    const double skip = coverGone + until([&] { return called("makeSkipSceneVisible"); }, 7.0);
    EXPECT_NEAR(skip, 14.31, 0.05);
    EXPECT_TRUE(called("setTouchable true"));
    EXPECT_FALSE(script.secondCaption->parent()) << "the pacing caption leaves when it is done";
    EXPECT_NEAR(level().spriteBitmap->x, -90.0f, 0.01);
    // The pan is vertical only: x is still -90, while y has moved 669 from 374 to -295. A small
    // tolerance is allowed because a tween computes the end value.
    EXPECT_NEAR(level().spriteBitmap->y, -339.0f + 44.0f, 0.01) << "the pan ends on the teleporter";
    EXPECT_FALSE(services.active);

    // 15.3 s: Chaunko on the teleporter over the hidden hero; 16.3 s: the hero shown.
    run(1.05);
    ASSERT_TRUE(script.chaunkoActor);
    EXPECT_EQ(at(script.chaunkoActor), IntPoint(11, 13));
    // For this second both share the teleporter tile; hiding the hero until Chaunko has been seen
    // there keeps them from being drawn over each other.
    EXPECT_EQ(at(hero), IntPoint(11, 13));
    EXPECT_FALSE(hero.sprite()->visible);
    run(1.0);
    EXPECT_TRUE(hero.sprite()->visible);

    // 20.3 s: both have walked in, the HUD is active and the first lines are set.
    run(4.5);
    // By now about 20.9 s have run. Chaunko has gone four rows up from (11, 13), the hero has
    // ended two columns beside him, and Quillsh has not moved yet.
    EXPECT_EQ(at(script.chaunkoActor), IntPoint(11, 9));
    EXPECT_EQ(at(hero), IntPoint(9, 9));
    EXPECT_EQ(at(script.quillshActor), IntPoint(5, 9));
    EXPECT_TRUE(services.active);
    EXPECT_TRUE(playing(TC::OpeningCutscenePreQuillsh));
    EXPECT_EQ(Registry::inputMode, C::ADVANCE_CUTSCENE);

    // Nothing but the end of those lines moves the scene on.
    run(10.0);
    // Ten more seconds change nothing: the timed part is over, and the scene now waits for
    // nextCommand, which the end of a conversation calls in the game.
    EXPECT_EQ(Registry::cutscene->index, 0);
    Registry::cutscene->nextCommand();
    run(2.5);
    EXPECT_EQ(at(script.quillshActor), IntPoint(7, 9));
    EXPECT_TRUE(playing(TC::OpeningCutscenePostQuillsh));
    EXPECT_TRUE(called("makeTapToContinueTextVisible"));
    Registry::cutscene->nextCommand();
    EXPECT_TRUE(playing(TC::OpeningCutsceneReleasePlayer));
    EXPECT_EQ(Registry::inputMode, C::GAME);
    // The adjustment is a static that SetUp and TearDown of the story fixture do not reset, so it
    // is put back here for the tests that follow.
    Registry::iOSadjustment = 0;
}

TEST_F(ScriptTest, TheExitSceneHandsOverTheStaffAndFadesToTheNextLevel) {
    build(2);
    Player& hero = placeHero();
    auto& script = dynamic_cast<LevelOpeningCreator&>(*gen->script);
    // Longer than the opening's timeline, which ends a little after 20 s, so the first lines are
    // set before the cutscene is stepped. The two commands then bring it to the free walk.
    run(25.0);
    Registry::cutscene->nextCommand();
    run(2.5);
    Registry::cutscene->nextCommand();
    ASSERT_EQ(Registry::inputMode, C::GAME);
    // Kept for comparison: the exit scene shows itself by replacing Registry's cutscene, so a
    // changed pointer is the sign that the trigger has fired.
    const auto opening = Registry::cutscene;

    // The free walk: off the teleporter and back; the trigger fires at that upkeep, once.
    upkeep();
    EXPECT_EQ(Registry::cutscene, opening) << "standing off the teleporter";
    // The level's start is the teleporter on (11, 13), so this puts him on the trigger. The move
    // alone starts nothing; the upkeep that follows does.
    hero.setToStart();
    upkeep();
    ASSERT_NE(Registry::cutscene, opening);
    const auto exitScene = Registry::cutscene;
    EXPECT_EQ(exitScene->index, 0);
    EXPECT_FALSE(services.active);
    EXPECT_EQ(Registry::inputMode, C::CUTSCENE);
    EXPECT_TRUE(playing(TC::OpeningCutsceneExit1));
    EXPECT_EQ(talk()->endingMode(), C::ADVANCE_AUTOMATIC);
    // He still stands on the teleporter, so only the trigger's own memory of having fired keeps
    // the scene from starting again.
    upkeep();
    EXPECT_EQ(exitScene->index, 0) << "fired once";

    exitScene->nextCommand();
    run(2.1);
    // After 2.1 s Quillsh's drawing order has changed while the HUD is still locked; only a second
    // later has he arrived and do the lines and the HUD come back.
    EXPECT_EQ(script.quillshActor->getDisplayOrderValue(), 0.51);
    EXPECT_FALSE(services.active);
    run(1.0);
    EXPECT_EQ(at(script.quillshActor), IntPoint(10, 12));
    EXPECT_TRUE(services.active);
    EXPECT_TRUE(playing(TC::OpeningCutsceneExit2));

    exitScene->nextCommand();
    // Checked with no time run in between: the staff changes hands within the command itself,
    // through the clips of both figures. Only the next lines wait about a second.
    EXPECT_EQ(hero.currentClip, "default") << "he holds the staff";
    EXPECT_EQ(script.quillshActor->currentClip, "staffless");
    run(1.1);
    EXPECT_TRUE(playing(TC::OpeningCutsceneExit3));
    exitScene->nextCommand();
    EXPECT_FALSE(hero.sprite()->visible) << "warped out";
    run(1.1);
    EXPECT_TRUE(playing(TC::OpeningCutsceneExit4));

    services.clearCalls();
    exitScene->nextCommand();
    // The ending state was made with the board; the last command hangs it on the root. It asks for
    // the next level at about 8 s: not after 7.9 s, but by 8.1 s.
    auto fade = level().endingState;
    EXPECT_EQ(fade->parent(), services.root.get());
    run(7.9);
    EXPECT_FALSE(called("nextLevel"));
    run(0.2);
    EXPECT_TRUE(called("nextLevel"));
    EXPECT_FALSE(fade->parent());
}

TEST_F(ScriptTest, WhatTheOpeningLaysOnTheRootGoesWithItsLevel) {
    build(2);
    placeHero();
    run(1.0);
    // A shared pointer of the test's own keeps the cover alive past its script, so its parent can
    // be read after the next build. At 1 s the first fade is still running.
    const auto cover = dynamic_cast<LevelOpeningCreator&>(*gen->script).blackQuad;
    ASSERT_TRUE(cover->parent());
    // A restart or a new game drops the level's script while the cover still lies over everything.
    build(3);
    EXPECT_FALSE(cover->parent());
    // Counts the root's children too, so a caption left behind by the old script would be caught
    // as well as the cover.
    EXPECT_EQ(services.root->numChildren(), 0);
    run(10.0);   // and no step of the old level runs on
    EXPECT_FALSE(called("makeSkipSceneVisible"));
}

// ---- The tutorials ----

TEST_F(ScriptTest, TheFirstTutorialsBoardAndOpening) {
    auto built = build(3);
    const std::vector<std::string> rows = {"11-12", "8 11 13", "5-9 11 14", "5-8 10-11 14", "6-8 14",
                                           "15",    "16-17 19-21", "16-22", "17-18 20-23"};
    // Row 5 is rows[0], hence y - 5. Besides the land, the tiles checked below carry the lesson:
    // pillars beside the exits, orbs on the way and the candy on (20, 12).
    for (int y = 5; y <= 13; ++y) EXPECT_EQ(landOf(*built, y), rows[static_cast<std::size_t>(y - 5)]) << "row " << y;
    EXPECT_EQ(built->startingWallX, -120);
    EXPECT_EQ(built->getTileByCoordinates(8, 6)->getActor()->actorType, A::SleepyRat);
    EXPECT_EQ(built->getTileByCoordinates(11, 6)->getActor()->actorType, A::NotAsSleepyRat);
    for (IntPoint p : {IntPoint{20, 11}, IntPoint{21, 12}, IntPoint{21, 13}, IntPoint{22, 13}})
        EXPECT_TRUE(built->getTileByCoordinates(p.ix(), p.iy())->hasPillar());
    for (IntPoint p : {IntPoint{21, 11}, IntPoint{22, 12}, IntPoint{23, 13}})
        EXPECT_TRUE(built->getTileByCoordinates(p.ix(), p.iy())->isAnExit());
    for (IntPoint p : {IntPoint{14, 7}, IntPoint{14, 8}, IntPoint{14, 9}, IntPoint{15, 10}})
        EXPECT_TRUE(built->getTileByCoordinates(p.ix(), p.iy())->hasOrb());
    // The tile refers to the candy weakly, so the lock has to succeed before its skill can be
    // read.
    auto candy = built->getTileByCoordinates(20, 12)->scroll.lock();
    ASSERT_TRUE(candy);
    EXPECT_TRUE(std::dynamic_pointer_cast<FakeJump>(candy->getSkill())) << "the practice Jump";

    EXPECT_TRUE(playing(TC::TutorialCutsceneOpening));
    EXPECT_EQ(Registry::inputMode, C::CUTSCENE) << "set before the lines, which are tapped or timed through";
    EXPECT_EQ(talk()->endingMode(), C::GAME);
    // The highlighted tile (8, 7) is also the first trigger tile, so the opening points the player
    // to where the first lesson starts.
    EXPECT_EQ(talk()->highlightTile(), built->getTileByCoordinates(8, 7));
    EXPECT_EQ(SoundManager::getCurrentlyPlayingMusic(), "quillsh.mp3");
}

TEST_F(ScriptTest, TheFirstTutorialsTriggersPlayTheirLessonsOnce) {
    auto built = build(3);
    Player& hero = placeHero();
    struct Row {
        IntPoint tile;
        const TC::Conversation* lines;
        C::InputMode ending;
        // Zero stands for no required direction, matching value_or(0) below; only the fifth
        // lesson, which ends in free play, uses it.
        uint32_t color;
    };
    const Row rows[] = {{{8, 7}, &TC::TutorialCutsceneFirstTile, C::REQUIRED_DIRECTION, C::NEColor},
                        {{11, 8}, &TC::TutorialCutsceneSecondTile, C::REQUIRED_DIRECTION, C::NEColor},
                        {{11, 7}, &TC::TutorialCutsceneThirdTile, C::REQUIRED_DIRECTION, C::NEColor},
                        {{16, 11}, &TC::TutorialCutsceneFourthTile, C::REQUIRED_DIRECTION, C::SEColor},
                        {{19, 12}, &TC::TutorialCutsceneFifthTile, C::GAME, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.tile.ix() << "," << r.tile.iy());
        hero.leaveTileAndMoveToNewTile(built->getTileByCoordinates(r.tile.ix(), r.tile.iy()));
        // The previous lesson left CUTSCENE behind. Resetting it makes sure that the mode checked
        // below was set by this tile's trigger.
        Registry::inputMode = C::GAME;
        upkeep();
        EXPECT_TRUE(playing(*r.lines));
        EXPECT_EQ(Registry::inputMode, C::CUTSCENE);
        EXPECT_EQ(talk()->endingMode(), r.ending);
        EXPECT_EQ(talk()->requiredColor().value_or(0), r.color);
        // Emptying the recorder makes a replay visible: the hero stays on the tile for a second
        // upkeep, and any conversation found afterwards would be a second firing.
        services.conversation.reset();
        upkeep();
        EXPECT_FALSE(talk()) << "each trigger fires once";
    }
    EXPECT_EQ(built->getTileByCoordinates(16, 11)->getActor(), nullptr);
}

TEST_F(ScriptTest, TheCandyTileWallsTheHeroInThenAsksForTheCandy) {
    auto built = build(3);
    Player& hero = placeHero();
    const auto candyTile = built->getTileByCoordinates(20, 12);
    // Three pillars laid with the board stand on neighbours of the candy tile. Shared pointers
    // keep them comparable after new pillars have taken their places.
    std::vector<std::shared_ptr<Actor>> oldPillars;
    for (IntPoint p : {IntPoint{20, 11}, IntPoint{21, 12}, IntPoint{21, 13}})
        oldPillars.push_back(built->getTileByCoordinates(p.ix(), p.iy())->getActor());
    hero.leaveTileAndMoveToNewTile(candyTile);
    services.clearCalls();
    upkeep();
    // The command trigger first, then the conversation trigger on the same tile.
    for (const auto& n : candyTile->getNeighboringTiles()) {
        SCOPED_TRACE(testing::Message() << n->getCoordinates().ix() << "," << n->getCoordinates().iy());
        auto pillar = n->getActor();
        ASSERT_TRUE(pillar);
        EXPECT_EQ(pillar->actorType, A::Pillar);
        EXPECT_FALSE(pillar->sprite()->visible) << "hidden";
        EXPECT_FALSE(n->isSafeToWalkTo());
    }
    // An old pillar still names its tile, but that tile now answers with another actor, so the
    // wall was laid over the pillars instead of sparing occupied tiles.
    for (const auto& old : oldPillars) EXPECT_NE(old->getTile()->getActor(), old) << "the new pillar took the slot";
    EXPECT_TRUE(playing(TC::TutorialCutsceneScrollTile));
    EXPECT_EQ(talk()->endingMode(), C::REQUIRED_HUD);
    EXPECT_EQ(Registry::inputMode, C::CUTSCENE);
    // The jump's one target, TNE, is free: an exit.
    const auto target = built->getTileByCoordinates(21, 11);
    // Every neighbour of the candy tile was just found blocked, so this free exit lies beyond the
    // wall and can be reached only by the jump that the candy teaches.
    EXPECT_TRUE(target->isAnExit());
    EXPECT_TRUE(target->isSafeToWalkTo());
}

TEST_F(ScriptTest, TheSecondTutorialsBoardAndItsCommands) {
    auto built = build(4);
    Player& hero = placeHero();
    const std::vector<std::string> rows = {"10", "5-9 11", "12 15-17", "14-18", "13-19"};
    // Row 7 is rows[0], hence y - 7. The brute on (19, 12) lies below the rows compared here and
    // is covered by the actor table.
    for (int y = 7; y <= 11; ++y) EXPECT_EQ(landOf(*built, y), rows[static_cast<std::size_t>(y - 7)]) << "row " << y;
    EXPECT_EQ(built->startingWallX, -190);
    const std::pair<IntPoint, A> actors[] = {{{5, 8}, A::Pillar},      {{8, 8}, A::TutorialSlime},
                                             {{14, 11}, A::Tutorial2Rat}, {{13, 11}, A::Pillar},
                                             {{19, 11}, A::HarmlessBat},  {{19, 12}, A::HarmlessBrute}};
    for (const auto& [p, kind] : actors) {
        auto actor = built->getTileByCoordinates(p.ix(), p.iy())->getActor();
        ASSERT_TRUE(actor) << p.ix() << "," << p.iy();
        EXPECT_EQ(actor->actorType, kind);
    }
    EXPECT_TRUE(built->getTileByCoordinates(19, 11)->isAnExit());
    EXPECT_TRUE(playing(TC::Tutorial2_1));
    EXPECT_EQ(Registry::inputMode, C::REQUIRED_DIRECTION) << "from the first line";
    EXPECT_EQ(talk()->requiredColor(), std::optional<uint32_t>(C::EColor));

    // The Floe lesson on (12, 9): the way back closes and the practice Floe is learnt.
    services.conversation.reset();
    // Moving him onto (12, 9) lets one upkeep run the whole lesson: the pillar on (11, 8) behind
    // him, the spell, the HUD flash and the lines.
    hero.leaveTileAndMoveToNewTile(built->getTileByCoordinates(12, 9));
    services.clearCalls();
    upkeep();
    auto behind = built->getTileByCoordinates(11, 8)->getActor();
    ASSERT_TRUE(behind);
    EXPECT_EQ(behind->actorType, A::Pillar);
    EXPECT_FALSE(behind->sprite()->visible);
    // Fatal because front() needs an element. Exactly one spell also shows that the lesson gives
    // the practice Floe and nothing besides.
    ASSERT_EQ(hero.skillArray.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<FakeFloe>(hero.skillArray.front()));
    EXPECT_EQ(services.skillsAdded, hero.skillArray);
    EXPECT_TRUE(called("playHudFlashes FakeFloe"));
    EXPECT_TRUE(playing(TC::Tutorial2_5));
    EXPECT_EQ(Registry::inputMode, C::REQUIRED_HUD);

    // (14, 10): the floe's water and the tile by the exit become land, once; the input comes back
    // only when no conversation is left running.
    const auto water = built->getTileByCoordinates(13, 10);
    const auto byExit = built->getTileByCoordinates(14, 12);
    EXPECT_FALSE(water->isTile);
    hero.leaveTileAndMoveToNewTile(built->getTileByCoordinates(14, 10));
    upkeep();
    auto& script = dynamic_cast<LevelTutorial2Creator&>(*gen->script);
    EXPECT_TRUE(script.addedExtraTiles);
    EXPECT_TRUE(water->isTile);
    EXPECT_TRUE(byExit->isTile);
    EXPECT_EQ(Registry::inputMode, C::CUTSCENE) << "taps go to Tutorial2_5, which still runs, until it ends";
    // The land count after the first run of the command; the second run must leave it the same, or
    // tiles would be listed twice.
    const std::size_t land = built->listOfLandTiles.size();
    // The trigger under the pillar on (13, 11) runs the same command: no tiles again, input back.
    services.conversation->ended = true;
    // The pillar has to leave before the hero can take its tile. The temporary shared pointer
    // lives to the end of the statement, so the actor exists throughout the call.
    built->getTileByCoordinates(13, 11)->removeActor(built->getTileByCoordinates(13, 11)->getActor().get());
    hero.leaveTileAndMoveToNewTile(built->getTileByCoordinates(13, 11));
    upkeep();
    EXPECT_EQ(built->listOfLandTiles.size(), land);
    EXPECT_EQ(Registry::inputMode, C::GAME);
}

// ---- The script form ----

TEST_F(ScriptTest, TheRumbleShakesTheBoardAPixelAndPutsItBackExactly) {
    auto built = build(1);
    // A fraction that a float holds exactly, as it does 122.5 and 124.5, so the comparisons below
    // can be exact and would show any drift.
    built->spriteBitmap->y = 123.5f;
    // A minimal script that lays nothing on the board and opens rumble() to the test through
    // shake().
    struct Probe : StoryLevelCreator {
        using StoryLevelCreator::StoryLevelCreator;
        void createLevel() override {}
        void shake() { rumble(); }
    };
    auto probe = std::make_shared<Probe>(*gen, built);
    probe->shake();
    std::vector<float> seen;
    for (int tick = 0; tick < 21; ++tick) {
        // Only the tweener moves, not the timers, so the rumble has to run on tweens. One tick of
        // 0.05 s is one shake, and 21 ticks make 1.05 s.
        plat::Tweener::advance(0.05);
        seen.push_back(built->spriteBitmap->y);
    }
    // Even ticks sit one pixel above the start and odd ones one below: tick 0 gives 122.5, tick 1
    // gives 124.5. Both are measured from 123.5, not from the last position.
    for (int tick = 0; tick < 20; ++tick)
        EXPECT_EQ(seen[static_cast<std::size_t>(tick)], tick % 2 == 0 ? 122.5f : 124.5f) << "tick " << tick + 1;
    EXPECT_EQ(seen.back(), 123.5f) << "back in place at 1.05 s";
    // Another second passes to show that no shake is left over which would move the board again.
    plat::Tweener::advance(1.0);
    EXPECT_EQ(built->spriteBitmap->y, 123.5f);
}

TEST_F(ScriptTest, AStepOfALevelThatIsGoneDoesNothing) {
    build(1);
    // Holds the chase's cutscene after Registry has gone on to the opening's. The object lives on,
    // but the script its steps work for is gone.
    const auto chase = Registry::cutscene;
    build(2);
    services.clearCalls();
    // In the chase's own test this same call shows the hint on how to move; here it must find its
    // script gone and do nothing.
    chase->nextCommand();   // a late end of the chase's shout
    EXPECT_FALSE(called("playSystemMessage")) << "the chase's script is gone with its level";
}

} // namespace
} // namespace kelto::test
