// The sewer pipe level and the two cave levels in a running story game: the
// pipe scene from its trigger to the caves, the rumble, blocked scripted steps,
// the squids kept off the entrance, the caves' fade from black, the throne
// scene with the statue gone for good and the boss's company set down where
// there is room.
#include <gtest/gtest.h>

#include <set>

#include "LaterStoryFixture.h"
#include "generation/CaveLevelCreators.h"
#include "generation/LevelSixCreator.h"
#include "core/Utils.h"
#include "hud/TextFeed.h"
#include "monsters/ActorFactory.h"
#include "states/FadeOutState.h"
#include "support/CountOf.h"
#include "terrain/ExitTile.h"
#include "terrain/Orb.h"
#include "world/KeltoSortableSprite.h"
#include "../monsters/MonsterSupport.h"

namespace kelto::test {
namespace {

using C = Configuration;

constexpr IntPoint kSewerEntrance = LevelSixCreator::kTrigger;

class SewerTest : public LaterStoryTest {
protected:
    // An ASSERT that fails in SetUp keeps the test body from running, so the tests can rely on
    // level 10 being built and at rest.
    void SetUp() override {
        LaterStoryTest::SetUp();
        goTo(10);
        ASSERT_TRUE(settle());
    }
    /// The hero's tap from (23, 9) onto the entrance; the trigger fires in that turn's upkeep.
    void enterThePipeRooms() {
        // A step SE adds one to both coordinates, so the tap from (23, 9) lands on (24, 10). The
        // hero settles before the tap, so that it counts as a move of its own, and again after it,
        // so that the upkeep that fires the trigger has run.
        putHeroOn(23, 9);
        ASSERT_TRUE(settle());
        tapToward(Direction::SE);
        ASSERT_TRUE(settle());
        ASSERT_EQ(heroAt(), kSewerEntrance);
    }
    int turn() const { return game().hud->textFeed->turnTracker; }
};

TEST_F(SewerTest, ThePipeSceneRunsFromTheEntranceToTheCavesWithoutATurn) {
    enterThePipeRooms();
    ASSERT_TRUE(Registry::cutscene);
    EXPECT_EQ(Registry::cutscene->index, 0) << "the trigger started the scene";
    EXPECT_EQ(Registry::inputMode, C::ADVANCE_CUTSCENE);
    // Compared again at the end of the scene: the scripted walk, strike and fall move the hero
    // without passing a turn, so the troggle must still be on its tile as well.
    const int turnAtTrigger = turn();
    const auto troggle = first(ActorType::IntroTroggle);
    ASSERT_TRUE(troggle);
    const IntPoint troggleAt = troggle->getCoordinates();

    ASSERT_TRUE(runSceneTo(2));
    EXPECT_EQ(heroAt(), IntPoint(25, 11)) << "step 2 took him next to the pipe";
    EXPECT_TRUE(played("Walk"));

    // Clears the sounds so far, so that "Attack" has to come from the commands run next and not
    // from before.
    plat::Audio::clearRecorded();
    ASSERT_TRUE(runSceneTo(4));
    EXPECT_TRUE(game().hud->active);
    EXPECT_TRUE(played("Attack"));
    EXPECT_TRUE(played("abomination_nodamage"));

    ASSERT_TRUE(runSceneTo(7));
    // The cast is unchecked and fits only while the script of level 10 is running, so the
    // reference must not be used once the fade has led to the next level.
    auto& script = static_cast<LevelSixCreator&>(*story().script);
    ASSERT_TRUE(script.jammedPillar);
    EXPECT_EQ(script.jammedPillar->offset, IntPoint(1, 0)) << "the small hole lowers the pipe";

    ASSERT_TRUE(runSceneTo(9));
    EXPECT_EQ(script.jammedPillar->offset, IntPoint(-50, -42));
    EXPECT_DOUBLE_EQ(script.jammedPillar->getDisplayOrderValue(), 0.49);
    // Half a second before the fall is over the hero is nearly gone, at under a twentieth of his
    // size and opacity, while the scene still stands on command 9. Going on earlier would cut the
    // shrinking off.
    step(LevelSixCreator::kFall - 0.5);
    const auto& sprite = *hero().sprite();
    EXPECT_LT(sprite.scaleX, 0.05f);
    EXPECT_LT(sprite.alpha(), 0.05f);
    EXPECT_EQ(Registry::cutscene->index, 9) << "the next step waits for the end of the shrinking";

    ASSERT_TRUE(runSceneTo(11));
    const auto fade = std::dynamic_pointer_cast<FadeOutState>(rootChildren().back());
    ASSERT_TRUE(fade) << "the level's fade lies on top of the root";
    EXPECT_EQ(turn(), turnAtTrigger) << "no turn passed during the scene";
    EXPECT_EQ(troggle->getCoordinates(), troggleAt);

    // The extra 0.2 s carries the clock past the end of the fade, when the next level is up.
    step(FadeOutState::kDelay + FadeOutState::kFade + 0.2);
    EXPECT_EQ(story().currentLevelIndex, 11);
    EXPECT_EQ(board().getTheme(), C::Cave);
    // The fall left the hero tiny and almost transparent. The sprite is fetched anew and has to be
    // back at its defaults, or he would enter the caves unseen.
    const auto& back = *hero().sprite();
    EXPECT_FLOAT_EQ(back.scaleX, 1.0f);
    EXPECT_FLOAT_EQ(back.scaleY, 1.0f);
    EXPECT_FLOAT_EQ(back.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(back.rotation, 0.0f);
    EXPECT_FLOAT_EQ(back.pivotX, 0.0f);
}

TEST_F(SewerTest, EachTimedStepOfThePipeSceneWaitsItsOwnTime) {
    enterThePipeRooms();
    // Commands counted from 0: the walk to the pipe, the strike, the rumble, the small hole, the fall.
    const std::pair<int, double> waits[] = {{1, 2.5}, {3, 1.0}, {5, 3.0}, {7, 1.0}, {9, 5.0}};
    for (const auto& [command, seconds] : waits) {
        SCOPED_TRACE(testing::Message() << "command " << command);
        ASSERT_TRUE(runSceneTo(command));
        ASSERT_EQ(Registry::cutscene->index, command);
        // The move to the pipe happens inside the wait, so command 1 is measured in two parts: 1.4
        // s and 0.2 s are stepped by hand, and the time that remains, about 0.9 s, has to bring
        // the sum to 2.5 s. The other commands are measured whole.
        if (command == 1) {
            step(1.4);
            EXPECT_EQ(heroAt(), kSewerEntrance) << "the step to the pipe comes 1.5 s in";
            step(0.2);
            EXPECT_EQ(heroAt(), IntPoint(25, 11));
            EXPECT_NEAR(1.6 + secondsOnThisCommand(), seconds, 0.05);
        } else {
            EXPECT_NEAR(secondsOnThisCommand(), seconds, 0.05);
        }
    }
}

TEST_F(SewerTest, TheRumbleShakesUpFirstAndPutsTheBoardBackExactly) {
    enterThePipeRooms();
    ASSERT_TRUE(runSceneTo(5));
    const auto& layer = *board().spriteBitmap;
    // The step has just started its rumble; the board stands where it stood before.
    const float x0 = layer.x, y0 = layer.y;
    std::vector<float> seen;
    for (int i = 0; i < 70; ++i) {
        step(kFrame);
        EXPECT_EQ(layer.x, x0);
        // A height is added only when it differs from the last one, so one held over several
        // frames counts once. The counts below are therefore numbers of shakes, ten up and ten
        // down within 70 frames.
        if (seen.empty() || seen.back() != layer.y) seen.push_back(layer.y);
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), y0 - 1) << "the first shake is up";
    EXPECT_EQ(std::set<float>(seen.begin(), seen.end()), (std::set<float>{y0 - 1, y0 + 1, y0}));
    EXPECT_EQ(countOf(seen, y0 - 1), 10);
    EXPECT_EQ(countOf(seen, y0 + 1), 10);
    EXPECT_EQ(layer.y, y0) << "back where it was once the rumble ends";
    step(5);
    EXPECT_EQ(layer.y, y0) << "it rumbles once";
}

TEST_F(SewerTest, ABlockedStepLeavesTheHeroAtTheEntranceAndTheSceneGoesOn) {
    enterThePipeRooms();
    // The rat stands on the tile SE of the entrance, the one the scripted step would take. The
    // scene must not wait for a move that cannot happen: the hero only turns that way.
    ActorFactory::newActor(ActorType::Rat, at(25, 11));
    ASSERT_TRUE(runSceneTo(2));
    step(LevelSixCreator::kStepWait);
    EXPECT_EQ(heroAt(), kSewerEntrance);
    EXPECT_EQ(hero().getFacingDirection(), Direction::SE);
    ASSERT_TRUE(runSceneTo(11));
    EXPECT_EQ(heroAt(), kSewerEntrance) << "he shrank where he stood";
    step(FadeOutState::kDelay + FadeOutState::kFade + 0.2);
    EXPECT_EQ(story().currentLevelIndex, 11);
}

TEST_F(SewerTest, TheArrivalPadNeverEndsTheLevel) {
    putHeroOn(9, 8);
    ASSERT_TRUE(settle());
    tapToward(Direction::W);
    ASSERT_TRUE(settle());
    // The working exit of the cave test further down changes the level within 2.5 s, so 3 s
    // without a change show that this pad leads nowhere.
    step(3);
    EXPECT_EQ(heroAt(), LevelSixCreator::kStart);
    EXPECT_EQ(story().currentLevelIndex, 10);
}

/// A squid drawn onto the water that the eastern rooms turn into land, (23, 10) or (24, 10), is lost: the
/// entrance stays open and the pillar's tile holds only the pillar.
TEST_F(SewerTest, SquidsNeverStandOnTheEntranceNorOnThePillarBesideIt) {
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        plat::Random::seed(seed);
        // Builds the level again under this seed, in place of the one from SetUp.
        goTo(10);
        int squids = 0;
        for (const auto& a : board().listOfActors) {
            if (!a || !a->isOfType(ActorType::Squid)) continue;
            ++squids;
            const IntPoint p = a->getCoordinates();
            EXPECT_FALSE(p == IntPoint(24, 10) || p == IntPoint(23, 10)) << p.ix() << "," << p.iy();
        }
        // At most kSquids and not exactly that many, because a squid lost to one of the two tiles
        // is not set down elsewhere.
        EXPECT_LE(squids, LevelSixCreator::kSquids);
        EXPECT_TRUE(at(24, 10)->isActorFree());
        const auto pillar = actorOn(23, 10);
        ASSERT_TRUE(pillar);
        EXPECT_TRUE(pillar->isOfType(ActorType::Pillar));
    }
}

// ---- The caves ----

TEST_F(LaterStoryTest, TheFirstCaveFadesInFromBlackAndOpensItsLinesThreeSecondsIn) {
    goTo(11);
    const auto cover = rootQuads();
    ASSERT_EQ(cover.size(), 1u);
    EXPECT_EQ(cover[0]->color, 0x000000u);
    EXPECT_FLOAT_EQ(cover[0]->alpha(), 1.0f);
    const auto before = current();
    step(2.9);
    // The cover goes from 1 to 0 over 5 s, so at 2.9 s it has 1 - 2.9 / 5 = 0.42 left.
    EXPECT_NEAR(cover[0]->alpha(), 0.42f, 0.03f) << "a linear fade";
    EXPECT_EQ(current(), before) << "the opening lines wait 3 s";
    // Brings the clock to 3.1 s, just past the moment the lines open. The 2.0 s stepped further
    // down bring it to 5.1 s, just past the end of the fade.
    step(0.2);
    ASSERT_TRUE(current());
    ASSERT_NE(current(), before);
    EXPECT_EQ(current()->lines().front().getText(), TextConversations::Level7OpeningCutscene.front().getText());
    step(2.0);
    EXPECT_FALSE(cover[0]->parent()) << "gone at 5 s";
    EXPECT_EQ(board().getTheme(), C::Cave);
    EXPECT_TRUE(first(ActorType::IntroLich));
    EXPECT_TRUE(first(ActorType::Troggle));
}

class CaveThroneTest : public LaterStoryTest {
protected:
    void SetUp() override {
        LaterStoryTest::SetUp();
        goTo(12);
        ASSERT_TRUE(settle());
    }
    LevelEightCreator& script() { return static_cast<LevelEightCreator&>(*story().script); }
    /// The hero's tap from (17, 11) onto the trigger between the two pillars.
    void stepOntoTheTrigger() {
        putHeroOn(17, 11);
        ASSERT_TRUE(settle());
        tapToward(Direction::SW);
        ASSERT_TRUE(settle());
        ASSERT_EQ(heroAt(), LevelEightCreator::kTrigger);
        ASSERT_TRUE(Registry::cutscene);
    }
};

TEST_F(CaveThroneTest, TheStatueAndTheChamberPictureStandWhereTheyAreDrawn) {
    const auto statue = actorOn(19, 16);
    ASSERT_TRUE(statue);
    EXPECT_EQ(statue, script().statue);
    EXPECT_TRUE(statue->isOfType(ActorType::Pillar));
    EXPECT_EQ(statue->currentClip, "toy");
    EXPECT_EQ(clipName(*statue, "toy"), "caves_argo_statue");
    EXPECT_DOUBLE_EQ(clipFps(*statue, "toy"), 1.0);
    const auto& toy = *statue->movieClips->at("toy");
    EXPECT_EQ(IntPoint(toy.x, toy.y), IntPoint(3, -11)) << "the picture within the statue's sprite";
    EXPECT_EQ(statue->offset, IntPoint(14, 9));
    EXPECT_DOUBLE_EQ(statue->getDisplayOrderValue(), 0.6);

    // The chamber: the picture at (274, 474) of the board, in a sprite of order 0.5 on tile (0, 0), which
    // the board's sort puts over the floor's pictures and under every actor.
    const auto& layer = *board().spriteBitmap;
    const auto chamberPicture = script().bg;
    ASSERT_TRUE(chamberPicture);
    EXPECT_EQ(IntPoint(chamberPicture->x, chamberPicture->y), IntPoint(274, 474));
    const auto chamber = dynamic_cast<KeltoSortableSprite*>(chamberPicture->parent());
    ASSERT_TRUE(chamber);
    EXPECT_EQ(chamber->parent(), &layer);
    EXPECT_DOUBLE_EQ(chamber->getDisplayOrderValue(), 0.5);
    // The child indexes stand for the intended drawing order only after this sort. A child with a
    // higher index is drawn over one with a lower index.
    game().sortActorsInDisplayList();
    const int chamberAt = layer.getChildIndex(chamber);
    const auto indexOf = [&](const AnimatedObject& o) { return layer.getChildIndex(o.sprite().get()); };
    EXPECT_LT(indexOf(*at(8, 5)->orb.lock()), chamberAt) << "an orb";
    EXPECT_LT(indexOf(*at(6, 5)->exitTile.lock()), chamberAt) << "the arrival pad";
    for (const auto& a : board().listOfActors) {
        // An actor whose sprite is not a child of the board's layer has no index there to compare.
        if (a && a->sprite()->parent() == &layer) {
            EXPECT_GT(indexOf(*a), chamberAt) << name(a->actorType);
        }
    }
}

TEST_F(CaveThroneTest, EachTimedStepOfTheThroneSceneWaitsItsOwnTime) {
    stepOntoTheTrigger();
    // Commands counted from 0: the walk to the statue, the throw, the rumble.
    const std::pair<int, double> waits[] = {{1, 3.0}, {3, 2.5}, {5, 4.0}};
    for (const auto& [command, seconds] : waits) {
        SCOPED_TRACE(testing::Message() << "command " << command);
        ASSERT_TRUE(runSceneTo(command));
        ASSERT_EQ(Registry::cutscene->index, command);
        // Cleared for each command, so that a throw recorded earlier cannot pass for one that came
        // before its 1.5 s.
        plat::Audio::clearRecorded();
        if (command == 3) {
            // Measured in two parts: 1.6 s stepped by hand and about 0.9 s remaining make the 2.5
            // s of this command.
            step(1.4);
            EXPECT_FALSE(played("Monster_Throw_Stone")) << "the throw comes 1.5 s in";
            step(0.2);
            EXPECT_TRUE(played("Monster_Throw_Stone"));
            EXPECT_NEAR(1.6 + secondsOnThisCommand(), seconds, 0.05);
        } else {
            EXPECT_NEAR(secondsOnThisCommand(), seconds, 0.05);
        }
    }
}

TEST_F(CaveThroneTest, TheThroneSceneThrowsTheStatueSummonsTheBossAndOpensTheWayBack) {
    // This shared pointer keeps the statue alive after the level has let go of it, so the checks
    // below can look for the very same object in each list.
    const auto statue = script().statue;
    ASSERT_TRUE(statue);
    EXPECT_FALSE(at(6, 5)->isAnActiveExit()) << "no way out before the scene";
    stepOntoTheTrigger();

    ASSERT_TRUE(runSceneTo(2));
    EXPECT_EQ(heroAt(), IntPoint(18, 15)) << "walked next to the statue";
    // The statue leaves the level for good: its tile is open and it is nobody's turn any more.
    EXPECT_TRUE(at(19, 16)->isActorFree());
    // The statue has to leave four places: its tile, the monsters, the upkeep list and the board's
    // actors. If it stayed in one of them, a statue no longer in sight could still block the way
    // or be given turns.
    EXPECT_FALSE(listedMonster(statue.get()));
    EXPECT_FALSE(upkept(statue.get()));
    EXPECT_TRUE(std::none_of(board().listOfActors.begin(), board().listOfActors.end(),
                             [&](const auto& a) { return a == statue; }));

    plat::Audio::clearRecorded();
    ASSERT_TRUE(runSceneTo(4));
    step(0.3);
    EXPECT_TRUE(played("Monster_Throw_Stone"));
    EXPECT_EQ(heroAt(), IntPoint(18, 14));
    EXPECT_TRUE(played("effect_splash"));

    ASSERT_TRUE(runSceneTo(7));
    const auto argo = script().argo;
    ASSERT_TRUE(argo);
    EXPECT_EQ(argo->getCoordinates(), LevelEightCreator::kTrigger);
    EXPECT_TRUE(actorOn(15, 5) && actorOn(15, 5)->isOfType(ActorType::IntroLordVargas));
    EXPECT_TRUE(actorOn(15, 6) && actorOn(15, 6)->isOfType(ActorType::Bat));
    EXPECT_TRUE(at(6, 5)->isAnActiveExit()) << "the arrival tile is the way out now";
    EXPECT_EQ(SoundManager::getCurrentlyPlayingMusic(), "argoencounter.mp3");

    ASSERT_TRUE(runSceneTo(10));
    EXPECT_FALSE(listedMonster(argo.get())) << "the boss left the level";
    EXPECT_FALSE(upkept(argo.get())) << "and the upkeep list";
    EXPECT_NE(actorOn(17, 12), argo);
    step(1.5);
    EXPECT_EQ(Registry::inputMode, C::GAME);
    EXPECT_TRUE(game().hud->active);

    // The step west from (7, 5) leads onto (6, 5), the tile the hero arrived on, which was no
    // active exit before the scene.
    putHeroOn(7, 5);
    ASSERT_TRUE(settle());
    tapToward(Direction::W);
    ASSERT_TRUE(settle());
    step(2.5);
    EXPECT_EQ(story().currentLevelIndex, 13) << "the way back leads to the boss fight";
}

TEST_F(CaveThroneTest, TheArrivalPadGivesWayToTheWorkingExitWhenTheBossArrives) {
    auto pictures = [&] {
        // Searches the updatables and does not ask the tile, because the tile refers to one
        // ExitTile only and a second picture left on the board would go unnoticed. Calling it
        // again after the scene takes a fresh look.
        std::vector<std::shared_ptr<ExitTile>> found;
        for (const auto& u : board().listOfUpdatables)
            if (auto e = std::dynamic_pointer_cast<ExitTile>(u); e && e->getCoordinates() == IntPoint(6, 5))
                found.push_back(e);
        return found;
    };
    ASSERT_EQ(pictures().size(), 1u);
    EXPECT_EQ(pictures().front()->currentClip, "fading");
    stepOntoTheTrigger();
    ASSERT_TRUE(runSceneTo(7));
    const auto left = pictures();
    ASSERT_EQ(left.size(), 1u) << "the faded pad left the board";
    // Being the object the tile itself refers to shows that the picture left is the new exit and
    // not the old pad.
    EXPECT_EQ(left.front(), at(6, 5)->exitTile.lock());
    EXPECT_EQ(left.front()->currentClip, "default");
    EXPECT_EQ(left.front()->sprite()->parent(), board().spriteBitmap.get());
}

TEST_F(CaveThroneTest, TheBossAndHisCompanyTakeTheNearestFreeTilesWhereTheirOwnAreHeld) {
    // The Curse Kid still stands on (14, 5), and a blocked first step keeps the hero on the boss's tile.
    ASSERT_TRUE(actorOn(14, 5) && actorOn(14, 5)->isOfType(ActorType::IntroCurseKid));
    stepOntoTheTrigger();
    // The rats stop the hero's walk at its first step, so he still holds the boss's tile when the
    // boss is due. The Curse Kid holds (14, 5) against the Lich in the same way.
    for (const IntPoint p : {IntPoint(17, 13), IntPoint(18, 13), IntPoint(17, 11)})
        ActorFactory::newActor(ActorType::Rat, at(p.ix(), p.iy()));
    ASSERT_TRUE(runSceneTo(7));
    EXPECT_EQ(heroAt(), LevelEightCreator::kTrigger) << "his walk was blocked at once";
    const auto argo = script().argo;
    ASSERT_TRUE(argo);
    EXPECT_NE(argo->getCoordinates(), LevelEightCreator::kTrigger);
    EXPECT_TRUE(actorOn(14, 5)->isOfType(ActorType::IntroCurseKid));
    const auto lich = first(ActorType::Lich);
    ASSERT_TRUE(lich);
    EXPECT_NE(lich->getCoordinates(), IntPoint(14, 5));
    EXPECT_EQ(Utils::getDistance(lich->getCoordinates(), IntPoint(14, 5)), 1) << "beside its own tile";
    // Every actor holds a tile of its own.
    for (const auto& a : board().listOfActors) {
        if (!a || a->isOfType(ActorType::Squid)) continue;
        // If two actors had been set down on one tile, getActor() could return only one of them
        // and the check would fail for the other. Squids are left out of this rule.
        EXPECT_EQ(a->getTile()->getActor(), a) << a->getCoordinates().ix() << "," << a->getCoordinates().iy();
    }
}

} // namespace
} // namespace kelto::test
