// The boss fight on the scenario board: the covers that move only onto their own portals, Argo's
// turn and his field-off scene on the manual clock, the refused bumps, the 7 s battle reset, his
// drowning that hands over to the cutscene, and the scenes a new level cuts short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/Configuration.h"
#include "core/KeltoSprite.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/Argo.h"
#include "playercharacters/Player.h"
#include "plat/Audio.h"
#include "sound/SoundManager.h"
#include "states/GameState.h"
#include "game/playercharacters/HeroSupport.h"
#include "support/Scenario.h"
#include "terrain/Portal.h"
#include "terrain/TerrainFactory.h"
#include "texts/TextConversations.h"
#include "world/ClickInfo.h"
#include "world/Conversation.h"
#include "world/Cutscene.h"

using namespace kelto;
using namespace kelto::test;

namespace {

using TC = TextConversations;

bool has(const Strings& list, const std::string& s) { return std::find(list.begin(), list.end(), s) != list.end(); }

bool says(const Scenario& s, const std::vector<Dialogue>& line) {
    return s.services.conversation && s.services.conversation->lines().size() == line.size() &&
           s.services.conversation->lines().front().getText() == line.front().getText();
}

/// Runs the clock on to `t` seconds after `start`.
void runTo(Scenario& s, double start, double t) {
    const double left = start + t - s.now();
    if (left > 0) s.run(left);
}

// The fight's board: Argo at (2, 2), the hero below him at (2, 3), water above at (2, 1). The
// portals lie at (5, 1), (5, 3) and (1, 4), each cover starting on its portal, stepping off to the
// tile beside it: (6, 1), (6, 3) and (0, 4).
constexpr const char* kArena = R"(
    ~ ~  ~ ~ ~ ~  ~
    . .  ~ . . .C .
    . .  .A . . . .
    . .  .K . . .C .
    . .C . . . .  .
    . .  . . . .  .
)";

struct Point {
    int x, y;
};
constexpr Point kPortals[] = {{5, 1}, {5, 3}, {1, 4}};
constexpr Point kStepOff[] = {{6, 1}, {6, 3}, {0, 4}};

/// The boss level's set-up as its script makes it: covers, portals, Argo, their links; then the
/// opening cutscene's field and the covers stepping off.
struct Battle {
    explicit Battle(const char* fixture = kArena) : s(fixture) {
        argo = std::static_pointer_cast<Argo>(s.at(2, 2));
        for (int i = 0; i < 3; ++i) {
            auto tile = s.tile(kPortals[i].x, kPortals[i].y);
            portals.push_back(std::static_pointer_cast<Portal>(TerrainFactory::newTerrain(TerrainType::Portal, tile)));
            covers.push_back(std::static_pointer_cast<Cover>(s.at(kPortals[i].x, kPortals[i].y)));
            covers[i]->setOffPortalTile(s.tile(kStepOff[i].x, kStepOff[i].y));
            covers[i]->setPortal(portals[i]);
        }
        argo->addPortals(portals);
        argo->addCovers(covers);
        argo->forceFieldOn();
        argo->removeAllCovers();
        s.settle();
        s.clearLogs();
    }
    /// Puts the first n covers back onto their portals.
    void coverPortals(int n) {
        for (int i = 0; i < n; ++i) covers[i]->leaveTileAndMoveToNewTile(portals[i]->getTile());
    }
    /// Argo's turn as the turn engine gives it.
    void argoTurn() { s.act(argo, [&] { argo->takeTurn(); }); }

    Scenario s;
    std::shared_ptr<Argo> argo;
    std::vector<std::shared_ptr<Cover>> covers;
    std::vector<std::shared_ptr<Portal>> portals;
};

std::pair<double, double> camera(const Scenario& s) {
    return {s.level().spriteBitmap->x, s.level().spriteBitmap->y};
}

} // namespace

TEST(Cover, MovesOnlyOntoItsOwnPortalAndThenStops) {
    Battle b;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(b.covers[i]->isOnPortal()) << i;
        EXPECT_EQ(b.covers[i]->getTile(), b.s.tile(kStepOff[i].x, kStepOff[i].y)) << "stepped off to its own tile";
    }

    // The first cover stands at (6, 1), its portal at (5, 1) to its W. The hero comes to (7, 1)...
    Scenario s(". .K .C . .\n. . . . .");
    auto cover = std::static_pointer_cast<Cover>(s.at(2, 0));
    auto portal = std::static_pointer_cast<Portal>(TerrainFactory::newTerrain(TerrainType::Portal, s.tile(3, 0)));
    cover->setPortal(portal);
    cover->setOffPortalTile(s.tile(2, 0));

    // ...a bump from below, toward a tile that is not its portal, is refused and moves nothing.
    auto hero = s.hero();
    hero->leaveTileAndMoveToNewTile(s.tile(2, 1));
    hero->adjustBitmap();
    s.clearLogs();
    tapHero(s, Direction::NE);
    EXPECT_EQ(s.at(2, 0), cover);
    EXPECT_TRUE(has(s.sounds(), "backButtonPress")) << "the hero's can't-do feedback";

    // Toward its portal with a rat on it: refused too.
    hero->leaveTileAndMoveToNewTile(s.tile(1, 0));
    hero->adjustBitmap();
    auto rat = ActorFactory::newActor(ActorType::Rat, s.tile(3, 0));
    s.clearLogs();
    tapHero(s, Direction::E);
    EXPECT_EQ(s.at(2, 0), cover);
    rat->die();
    s.settle();

    // With the portal free, one tile onto it, "heavy_land", and the turn goes on.
    s.clearLogs();
    tapHero(s, Direction::E);
    EXPECT_EQ(s.at(3, 0), cover);
    EXPECT_TRUE(cover->isOnPortal());
    EXPECT_TRUE(has(s.sounds(), "heavy_land"));
    EXPECT_TRUE(s.game().torchHolders.empty());

    // On its portal it goes no farther, and it never acts.
    cover->getPushedByPlayer(Direction::E, 1);
    s.act(cover, [&] { cover->takeTurn(); });
    EXPECT_EQ(s.at(3, 0), cover);
    EXPECT_EQ(portal->getTile(), cover->getTile());
    portal->addMonster();
    EXPECT_EQ(s.at(3, 0), cover) << "a covered portal spawns nothing";
}

TEST(Cover, AnOccupiedStepOffTileKeepsItOnItsPortal) {
    Battle b;
    b.coverPortals(3);
    ActorFactory::newActor(ActorType::Rat, b.s.tile(kStepOff[1].x, kStepOff[1].y));
    b.argo->removeAllCovers();
    b.s.settle();
    EXPECT_FALSE(b.covers[0]->isOnPortal());
    EXPECT_TRUE(b.covers[1]->isOnPortal());
    EXPECT_FALSE(b.covers[2]->isOnPortal());
}

TEST(Argo, DropsHisFieldOnlyAtHisTurnWithTwoCoversOnTheirPortals) {
    for (int covered : {0, 1, 2, 3}) {
        SCOPED_TRACE(covered);
        Battle b;
        b.coverPortals(covered);
        EXPECT_EQ(b.argo->coversOnPortals(), covered);
        EXPECT_TRUE(b.argo->hasForceField) << "nothing happens before his turn";
        b.argo->stun(1);
        b.argoTurn();
        EXPECT_EQ(b.s.emptied, 1) << "his turn passes at once, stunned or not";
        EXPECT_EQ(b.s.services.count("becomeInactive"), covered >= 2 ? 1 : 0);
        b.s.run(2.1);
        EXPECT_EQ(b.argo->hasForceField, covered < 2);
        b.s.services.touch();
        b.s.run(2.1);
        EXPECT_TRUE(b.s.services.active || covered < 2);
    }
}

TEST(Argo, TheFieldOffSceneOnTheManualClock) {
    Battle b;
    Scenario& s = b.s;
    s.level().spriteBitmap->x = 10;
    s.level().spriteBitmap->y = -20;
    s.services.active = true;
    // The field's flames stand 13 points left of and 25 above his sprite's origin.
    ASSERT_EQ(b.argo->currentClip, "forceField");
    EXPECT_FLOAT_EQ(b.argo->currentMovieClip()->x, -13);
    EXPECT_FLOAT_EQ(b.argo->currentMovieClip()->y, -25);
    b.coverPortals(2);
    b.argoTurn();

    // The HUD goes inactive and the view glides for 2 s until Argo stands where the hero stood:
    // the hero's tile (2, 3) has its midpoint at (25, 129), Argo's (2, 2) at (50, 86).
    EXPECT_FALSE(s.services.active);
    EXPECT_EQ(b.argo->originalX, 10);
    EXPECT_EQ(b.argo->originalY, -20);
    s.run(1.0);
    const auto halfway = camera(s);
    EXPECT_LT(halfway.first, -2.5) << "the default easing is well past the middle at half time";
    EXPECT_GT(halfway.first, -15);
    s.services.touch();
    EXPECT_EQ(s.services.touchListeners(), 0u) << "a touch during the pan does nothing";
    EXPECT_TRUE(b.argo->hasForceField);
    s.run(1.05);
    EXPECT_FLOAT_EQ(camera(s).first, -15);
    EXPECT_FLOAT_EQ(camera(s).second, 23);

    // Then the field goes off and Argo warns the hero; the game waits for a touch.
    EXPECT_FALSE(b.argo->hasForceField);
    EXPECT_EQ(b.argo->currentClip, "default");
    EXPECT_TRUE(has(s.sounds(), "Blazing_Off"));
    EXPECT_TRUE(says(s, TC::BossFightStopMessingMyPortals));
    EXPECT_EQ(s.services.conversation->endingMode(), Configuration::GAME);
    EXPECT_EQ(s.services.touchListeners(), 1u);
    s.run(5);
    s.services.touch(false);
    EXPECT_EQ(s.services.touchListeners(), 1u) << "only a touch's beginning counts";
    EXPECT_FALSE(s.services.active);

    // The touch: the banner is asked for at once with its 2 s delay, the view glides back, then the
    // HUD is active again.
    s.services.clearCalls();
    s.services.touch();
    EXPECT_EQ(s.services.touchListeners(), 0u);
    EXPECT_EQ(s.services.count("playObjectiveText \"" + TC::levelBossFightObjective2 + "\" 2"), 1);
    s.run(1.9);
    EXPECT_FALSE(s.services.active);
    s.run(0.15);
    EXPECT_TRUE(s.services.active);
    EXPECT_FLOAT_EQ(camera(s).first, 10);
    EXPECT_FLOAT_EQ(camera(s).second, -20);
    EXPECT_EQ(s.services.count("becomeActive"), 1);
}

TEST(Argo, BumpsHisFieldAndHisSideRefuse) {
    {
        // With the field on, even a bump from below is refused, with his line.
        Battle b;
        tapHero(b.s, Direction::NE);
        EXPECT_EQ(b.s.at(2, 2), b.argo);
        EXPECT_TRUE(says(b.s, TC::BossFightCantTouchThis));
        EXPECT_EQ(b.s.services.count("becomeInactive"), 0);
    }
    {
        // Without it, from the W side toward the E: refused.
        Battle b;
        b.argo->hasForceField = false;
        auto hero = b.s.hero();
        hero->leaveTileAndMoveToNewTile(b.s.tile(1, 2));
        hero->adjustBitmap();
        tapHero(b.s, Direction::E);
        EXPECT_EQ(b.s.at(2, 2), b.argo);
        EXPECT_EQ(b.s.services.count("becomeInactive"), 0);
    }
    {
        // Nothing freezes him, and no vortex forms under him.
        Battle b;
        b.argo->freeze(Configuration::snowballFreezeDuration);
        EXPECT_FALSE(b.argo->isFrozen());
        b.argo->getTile()->addCurrent();
        EXPECT_FALSE(b.argo->getTile()->hasCurrent());
    }
}

TEST(Argo, ABumpOntoLandResetsTheBattleOverSevenSeconds) {
    // Land above Argo this time: the bump from below pushes him NE onto (2, 1).
    Battle b(R"(
        ~ ~  ~ ~ ~ ~  ~
        . .  . . . .C .
        . .  .A . . . .
        . .  .K . . .C .
        . .C . . . .  .
        . .  . . . .  .
    )");
    Scenario& s = b.s;
    b.argo->hasForceField = false;
    b.argo->play("default");
    s.services.active = true;
    b.coverPortals(1);
    // A rat waits on the second portal; the third is free.
    auto rat = ActorFactory::newActor(ActorType::Rat, b.portals[1]->getTile());
    s.clearLogs();

    const double bumped = s.now();
    tapHero(s, Direction::NE);
    EXPECT_EQ(s.at(2, 1), b.argo);
    EXPECT_FALSE(s.services.active);
    EXPECT_TRUE(says(s, TC::BossGotBumped));
    EXPECT_TRUE(s.game().torchHolders.empty()) << "the scene holds no torch";

    runTo(s, bumped, 2.95);
    EXPECT_FALSE(rat->isDead());
    EXPECT_TRUE(b.covers[0]->isOnPortal());
    runTo(s, bumped, 3.05);
    EXPECT_TRUE(rat->isDead()) << "monsters on the portals die";
    EXPECT_TRUE(has(s.messages(), "Rat died"));
    s.run(0.3);
    EXPECT_FALSE(b.covers[0]->isOnPortal()) << "covers step off";

    const auto spawned = [&](int i) {
        auto a = s.at(kPortals[i].x, kPortals[i].y);
        return a && a != b.covers[static_cast<std::size_t>(i)];
    };
    runTo(s, bumped, 3.95);
    EXPECT_FALSE(spawned(0));
    runTo(s, bumped, 4.05);
    EXPECT_TRUE(spawned(0));
    EXPECT_FALSE(spawned(1));
    runTo(s, bumped, 4.3);
    EXPECT_TRUE(spawned(1));
    EXPECT_FALSE(spawned(2));
    runTo(s, bumped, 4.55);
    EXPECT_TRUE(spawned(2));

    runTo(s, bumped, 6.95);
    EXPECT_FALSE(s.services.active);
    EXPECT_FALSE(b.argo->hasForceField);
    runTo(s, bumped, 7.05);
    EXPECT_TRUE(s.services.active);
    EXPECT_TRUE(b.argo->hasForceField);
    EXPECT_EQ(b.argo->currentClip, "forceField");
    EXPECT_TRUE(has(s.sounds(), "Blazing"));
    EXPECT_EQ(s.services.count("becomeInactive"), 1);
    EXPECT_EQ(s.services.count("becomeActive"), 1);
}

TEST(Argo, DrowningEndsTheBattleThroughTheCutsceneWithoutAReset) {
    Battle b;
    Scenario& s = b.s;
    b.argo->hasForceField = false;
    auto rat = ActorFactory::newActor(ActorType::Rat, b.portals[2]->getTile());
    SoundManager::playMusic("finalboss.mp3");
    Strings order;
    Registry::cutscene = std::make_shared<Cutscene>(std::vector<Cutscene::Step>{[&] {
        order.push_back(std::string("cutscene: rat ") + (rat->isDead() ? "dead" : "alive") + ", Argo " +
                        (b.argo->isDead() ? "dead" : "alive") + ", music " +
                        (plat::Audio::recorded().back().op == "stopMusic" ? "stopped" : "playing"));
    }});
    s.clearLogs();

    tapHero(s, Direction::NE);
    EXPECT_TRUE(b.argo->isDead());
    EXPECT_EQ(order, Strings{"cutscene: rat dead, Argo alive, music stopped"});
    EXPECT_EQ(s.messages(), Strings{"Rat died"}) << "Argo's own death shows no message";
    EXPECT_EQ(s.services.count("addKill"), 2) << "but it gives points";
    EXPECT_EQ(s.services.count("becomeInactive"), 0) << "no reset";
    s.run(8);
    EXPECT_EQ(s.services.count("becomeInactive"), 0);
    Registry::cutscene.reset();
}

TEST(Argo, ANewLevelCutsHisScenesShortWithTheHudActive) {
    {
        // During the reset's seven seconds.
        Battle b(R"(
            ~ ~  . ~ ~ ~  ~
            . .  . . . .C .
            . .  .A . . . .
            . .  .K . . .C .
            . .C . . . .  .
        )");
        b.argo->hasForceField = false;
        tapHero(b.s, Direction::NE);
        b.s.run(3.5);
        ASSERT_FALSE(b.s.services.active);
        auto next = std::make_shared<Level>();
        EXPECT_TRUE(b.s.services.active);
        b.s.run(8);
        EXPECT_EQ(b.s.services.count("becomeActive"), 1) << "closed once";
    }
    {
        // While the field-off scene waits for the touch.
        Battle b;
        b.coverPortals(2);
        b.argoTurn();
        b.s.run(2.1);
        ASSERT_EQ(b.s.services.touchListeners(), 1u);
        auto next = std::make_shared<Level>();
        EXPECT_TRUE(b.s.services.active);
        EXPECT_EQ(b.s.services.touchListeners(), 0u);
        b.s.services.touch();
        b.s.run(3);
        EXPECT_FLOAT_EQ(camera(b.s).first, -25) << "no pan back after the cut";
    }
}
