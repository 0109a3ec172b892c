// The hero's leaps and their landings, the camera, the Abomination form and his saved record, on
// the scenario harness.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/Shadow.h"
#include "game/playercharacters/HeroSupport.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Slime.h"
#include "plat/Serial.h"
#include "playercharacters/PrinceKelto.h"
#include "skills/AirSpells.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "world/TileLocator.h"

using namespace kelto;
using namespace kelto::test;

namespace {

// Keeps the spell beside the hero, so a test can still ask for its cooldown once he no longer has
// it as his current skill.
struct Leap {
    std::shared_ptr<Player> hero;
    std::shared_ptr<Skill> jump;
};

/// Arms a jump and leaps north-east from (0, 1) to (1, 0), as the jump spell does; the hero holds
/// the torch, since a cast keeps it.
Leap leap(Scenario& s, bool abomination = false) {
    auto hero = s.hero();
    if (abomination) hero->becomeAbomination();
    auto jump = SkillFactory::newSkill(SkillType::Jump);
    hero->giveSkill(jump);
    hero->currentSkill = jump;
    // Armed by hand, because no tap on the spell comes before this leap. The landing or the
    // capture is what disarms it.
    jump->setCasting(true);
    s.game().addTorch(hero);
    hero->shouldPassTurn = false;   // the tap that cast it
    hero->jumpDirection = TiltedDirection::TNE;
    // Set for the time of the flight. The landing clears it, so a test that makes a further step
    // by hand has to set it again.
    hero->setDisabledJump(true);
    hero->jumpToTile(s.tile(1, 0), TiltedDirection::TNE);
    return {hero, jump};
}

// The board's picture moves under the camera and the hero's sprite moves inside that picture, so
// his place on the screen is the sum of both.
double screenX(const Scenario& s, const Player& hero) { return s.level().spriteBitmap->x + hero.sprite()->x; }
double screenY(const Scenario& s, const Player& hero) { return s.level().spriteBitmap->y + hero.sprite()->y; }

} // namespace

TEST(HeroJump, EachLandingKind) {
    struct Row {
        const char* name;
        const char* target;   // the tile at (1, 0)
        bool abomination;
        // Also stands for the cooldown: as long as the jump is armed its skill stays ready, and it
        // is used up only when the jump ends.
        bool armedAfter;           // the jump still armed (a step or a new leap to come)
        bool directionAfter;       // a jump direction still set
        // Kept apart from his tile, because over water, a vortex or a pillar getTile already names
        // the target while its slot is not his.
        bool standsThere;          // he is the tile's solid actor
        // A jump that ends on plain land leaves a vortex behind, while the vortex he lands on
        // stays there until the new leap.
        bool vortexThere;
        Strings messages;
    };
    const Row rows[] = {
        {"plain land", ".", false, false, false, true, true, {}},
        {"open water: step off", "~", false, true, true, false, false, {}},
        {"a vortex: a new leap", ".v", false, true, false, false, true, {}},
        {"a flier over open water drowns", "~B", false, true, true, false, false, {"Bat died"}},
        {"the Abomination crushes", ".R", true, false, false, true, false, {"Rat was crushed", "Rat died"}},
        {"a pillar the Abomination cannot crush: step off", ".P", true, true, true, false, false, {}},
    };
    for (const Row& r : rows) {
        Scenario s(std::string(". ") + r.target + "\n.K .");
        auto [hero, jump] = leap(s, r.abomination);
        // The flight takes 0.45 s, so 0.6 s covers the landing but not a second whole flight.
        s.run(0.6);
        const auto tile = s.tile(1, 0);
        EXPECT_EQ(hero->getTile(), tile) << r.name;
        EXPECT_EQ(hero->usingASkill(), r.armedAfter) << r.name;
        EXPECT_EQ(jump->isReady(), r.armedAfter) << r.name << ": the cooldown starts when the jump ends";
        EXPECT_EQ(hero->jumpDirection.has_value(), r.directionAfter) << r.name;
        EXPECT_EQ(tile->getActor() == hero, r.standsThere) << r.name;
        EXPECT_EQ(tile->hasCurrent(), r.vortexThere) << r.name;
        EXPECT_FALSE(hero->isDisabledJump()) << r.name;
        EXPECT_EQ(s.messages(), r.messages) << r.name;
        EXPECT_EQ(s.emptied, 0) << r.name << ": a landing never gives the torch up";
        // The Abomination's landing leaves a floe, also where it crushes a rat on land. The normal
        // form leaves none.
        EXPECT_EQ(tile->hasFloe(), r.abomination && !tile->hasPillar()) << r.name << ": no floe under a pillar";
    }
}

TEST(HeroJump, TheLeapIsAQuadraticCurveThroughItsTiltedDirectionsControlPointLinearInTime) {
    // The control point's offset from the target tile's anchor, by tilted direction.
    using T = TiltedDirection;
    const std::pair<T, IntPoint> rows[] = {
        {T::TN, IntPoint(0, -100)},  {T::TNE, IntPoint(-40, -100)}, {T::TSE, IntPoint(20, -120)},
        {T::TS, IntPoint(0, -140)},  {T::TSW, IntPoint(-20, -120)}, {T::TNW, IntPoint(40, -100)},
    };
    std::string land;
    // Seven by seven with the hero in the middle at (3, 3), which leaves room for the leap in each
    // of the six directions.
    for (int y = 0; y < 7; ++y) land += y == 3 ? ". . . .K . . .\n" : ". . . . . . .\n";
    for (const auto& [t, control] : rows) {
        SCOPED_TRACE(enumName(t));
        Scenario s(land);
        auto hero = s.hero();
        const auto target = TileLocator::newTileInTiltedDirection(s.tile(3, 3), t);
        ASSERT_TRUE(target && target->isTile);
        // Read before the leap, since the curve begins where the sprite stood at the take-off.
        const double x0 = hero->sprite()->x, y0 = hero->sprite()->y;
        s.game().addTorch(hero);
        hero->jumpToTile(target, t);
        // The control point is measured from the tile's anchor alone, while the end point two
        // lines down also carries the sprite's offset. Mixing the two up would bend the curve.
        const double cx = target->midPointX() + control.x, cy = target->midPointY() + control.y;
        const double x2 = target->midPointX() + hero->offset.x, y2 = target->midPointY() + hero->offset.y;
        s.run(0.15);   // a third of the 0.45 s flight
        const double f = 1.0 / 3;
        // At a third of the flight the start and the control point weigh 4/9 each and the target
        // 1/9. With any easing in time the sprite would be elsewhere on the curve.
        auto curve = [f](double a, double b, double c) { return (1 - f) * (1 - f) * a + 2 * f * (1 - f) * b + f * f * c; };
        EXPECT_NEAR(hero->sprite()->x, curve(x0, cx, x2), 0.5);
        EXPECT_NEAR(hero->sprite()->y, curve(y0, cy, y2), 0.5);
        // The clock reaches 0.55 s, past the end of the flight, where the sprite must stand on the
        // end point itself and not merely near it.
        s.run(0.4);
        EXPECT_FLOAT_EQ(hero->sprite()->x, static_cast<float>(x2));
        EXPECT_FLOAT_EQ(hero->sprite()->y, static_cast<float>(y2));
        EXPECT_EQ(hero->getTile(), target);
    }
}

TEST(HeroJump, ASquidThrowsHimBackAndAJellyLaunchesHim) {
    {
        Scenario s(". ~q\n.K .");
        auto [hero, jump] = leap(s);
        // Two seconds leave time for the flight out and the throw back.
        s.run(2);
        EXPECT_EQ(hero->getTile(), s.tile(0, 1)) << "back along the reversed direction";
        EXPECT_FALSE(hero->usingASkill());
        EXPECT_FALSE(jump->isReady());
    }
    {
        Scenario s(". .s . .\n.K . . .");
        auto [hero, jump] = leap(s);
        s.run(2);
        // The tile he ends on is left open. What matters is that he left the jelly and that the
        // jump is over.
        EXPECT_NE(hero->getTile(), s.tile(1, 0)) << "the jelly launched him on";
        EXPECT_FALSE(hero->usingASkill());
    }
}

TEST(HeroJump, ALeapOntoAJellyThatLaunchedHimThisTurnEndsThereInTheTilesSlot) {
    Scenario s(". .s\n.K .");
    auto slime = std::dynamic_pointer_cast<Slime>(s.piece(1, 0));
    ASSERT_TRUE(slime);
    auto hero = s.hero();
    // This mark on the jelly is what keeps it from launching the same actor again in one turn.
    // Without it he would fly on as in the test above.
    slime->bouncedActor = hero;   // it launched him earlier this turn
    auto [leaper, jump] = leap(s);
    s.run(2);
    EXPECT_EQ(hero->getTile(), s.tile(1, 0)) << "not launched a second time";
    EXPECT_EQ(s.tile(1, 0)->getActor(), hero);
    EXPECT_FALSE(hero->usingASkill());
}

TEST(HeroJump, AWallThatTurnsHisBounceBackTurnsHisJumpSoTheNextBounceGoesOnThatWay) {
    // A wall north-east of him: the bounce along his jump flies back south-west onto a jelly, which
    // launches him on along the same way.
    Scenario s(". . # .\n. . .K .\n. .s . .\n. . . .");
    auto hero = s.hero();
    hero->jumpDirection = TiltedDirection::TNE;
    s.act(hero, [&] {
        // The checks inside act see him between the two flights: his direction is already turned
        // and his tile is the jelly's. Those after act see where the second flight ended.
        hero->getBounced();
        EXPECT_EQ(hero->jumpDirection, TiltedDirection::TSW);
        EXPECT_EQ(hero->getTile(), s.tile(1, 2));
    });
    // He goes from (2, 1) to (1, 2) and on to (0, 3). Had the jump kept its old direction, the
    // jelly would have sent him north-east again.
    EXPECT_EQ(hero->getTile(), s.tile(0, 3)) << "not back to where he started";
    EXPECT_EQ(s.tile(0, 3)->getActor(), hero);
}

TEST(HeroJump, TheStepOffOpenWaterEndsTheJumpOnLandWithAVortex) {
    Scenario s(". ~ .\n.K .");
    auto [hero, jump] = leap(s);
    s.run(0.6);
    // Over open water the jump has to be still armed, or there would be no step left to test.
    ASSERT_TRUE(hero->usingASkill());
    // The landing cleared this, and the step is a flight like the first, so it is set again as
    // leap does.
    hero->setDisabledJump(true);
    hero->stepToTile(s.tile(2, 0), TiltedDirection::TN);
    s.run(0.6);
    EXPECT_EQ(s.tile(2, 0)->getActor(), hero);
    EXPECT_TRUE(s.tile(2, 0)->hasCurrent());
    EXPECT_FALSE(hero->usingASkill());
    EXPECT_FALSE(jump->isReady());
    EXPECT_FALSE(hero->jumpDirection);
    EXPECT_FALSE(hero->isDrowning());
    EXPECT_EQ(s.emptied, 0) << "the jump is a cast: the turn is still his";
}

TEST(HeroJump, ACaptureInTheMiddleOfAJumpLeavesHimInATileSlot) {
    // Mid-flight his tile is already the target, but its slot is not his; on a vortex between two leaps
    // no slot is his either. A capture must not keep him there, beside a rat or nowhere on the board.
    struct Row {
        const char* target;
        double seconds;   // from the take-off to the capture
        bool stepsOff;    // the capture's step takes him off the target
    };
    const Row rows[] = {{".", 0.2, false}, {".R", 0.2, true}, {".v", 0.6, false}};
    for (const Row& r : rows) {
        Scenario s(std::string(". ") + r.target + " .\n.K . .");
        auto [hero, jump] = leap(s);
        std::static_pointer_cast<JumpSkill>(jump)->isFirstJump = false;   // as the spell's own first leap sets it
        const auto occupant = s.tile(1, 0)->getActor();
        // At 0.2 s he is still in the 0.45 s flight. At 0.6 s he has landed on the vortex and its
        // new leap is still to come.
        s.run(r.seconds);
        ASSERT_TRUE(hero->usingASkill()) << r.target << ": the jump is under way";
        hero->disarmForCapture();
        const auto tile = hero->getTile();
        ASSERT_TRUE(tile) << r.target;
        EXPECT_EQ(tile->getActor(), hero) << r.target << ": he stands in his tile's slot";
        // Only the rat's row moves him elsewhere, as its slot is taken. On the other two he takes
        // the target's slot himself.
        EXPECT_EQ(tile != s.tile(1, 0), r.stepsOff) << r.target;
        if (occupant) {
            EXPECT_EQ(s.tile(1, 0)->getActor(), occupant) << r.target << ": the rat keeps its tile";
        }
        EXPECT_FALSE(hero->usingASkill()) << r.target;
        EXPECT_FALSE(jump->isReady()) << r.target << ": the jump counts as used";
        // Long enough for the stopped flight to have landed, so a landing still pending would show
        // in the checks that follow.
        s.run(1);
        EXPECT_EQ(hero->getTile()->getActor(), hero) << r.target << ": a stopped flight never lands again";
        EXPECT_FALSE(hero->jumpDirection) << r.target;
    }
}

TEST(HeroJump, AnOrbOnTheTargetIsTakenAtTheTakeOff) {
    Scenario s(". .o\n.K .");
    auto hero = s.hero();
    auto snowball = SkillFactory::newSkill(SkillType::Snowball);
    hero->giveSkill(snowball);
    snowball->remainingCooldown = 2;
    // The result is not needed, and no time has passed when the call returns, so the checks below
    // see the moment of the take-off.
    leap(s);
    EXPECT_EQ(snowball->remainingCooldown, 1) << "before the flight";
    EXPECT_FALSE(s.tile(1, 0)->hasActiveOrb());
    // Lets the flight finish before the scenario goes away.
    s.run(0.6);
}

TEST(HeroCamera, AWalkKeepsHimOnHisScreenPointExactlyAndALeapMovesTheBoardInWholePoints) {
    Scenario s(". .\n.K . .");
    auto hero = s.hero();
    // A board away from the origin shows that the camera moves it from where it is and does not
    // put it at a fixed place.
    s.level().spriteBitmap->x = 10;
    s.level().spriteBitmap->y = 20;
    const double x0 = screenX(s, *hero);
    const double y0 = screenY(s, *hero);
    s.game().addTorch(hero);
    hero->handleClick(tap(Direction::E));
    for (int frame = 0; frame < 30; ++frame) {
        s.run(1.0 / 60);
        // Checked on each frame, since a camera that only caught up at the end of the walk would
        // still leave him on the right point there.
        ASSERT_NEAR(screenX(s, *hero), x0, 1e-3) << "frame " << frame;
        ASSERT_NEAR(screenY(s, *hero), y0, 1e-3) << "frame " << frame;
    }
    s.settle();
    ASSERT_EQ(hero->getTile(), s.tile(1, 1));

    // A leap north-east from (1, 1) to (2, 0).
    s.tile(2, 0)->setIfTile(true);
    hero->jumpDirection = TiltedDirection::TNE;
    const double boardX = s.level().spriteBitmap->x;
    const double spriteX = hero->sprite()->x;
    hero->jumpToTile(s.tile(2, 0), TiltedDirection::TNE);
    double before = boardX;
    // Forty frames are about 0.67 s, which covers the 0.45 s flight and some frames after it.
    for (int frame = 0; frame < 40; ++frame) {
        s.run(1.0 / 60);
        const double bx = s.level().spriteBitmap->x;
        // The difference is compared with its own rounding; the small tolerance is for floating
        // point, not for part of a point.
        ASSERT_NEAR(bx - before, std::round(bx - before), 1e-4) << "whole points only, frame " << frame;
        before = bx;
        // The fraction left over is kept from 0 up to but not including 1, also when the board
        // moves west.
        ASSERT_GE(hero->remainderX, 0);
        ASSERT_LT(hero->remainderX, 1);
    }
    const double moved = s.level().spriteBitmap->x - boardX;
    const double flown = hero->sprite()->x - spriteX;
    // The board moves against the flight. If he flew 75.4 points east, the board would move -76
    // and the remainder would hold 0.6, and -76 + 0.6 = -75.4.
    EXPECT_NEAR(moved + hero->remainderX, -flown, 1e-3) << "the fractions are carried, never lost";
}

TEST(HeroCamera, TheFirstPlacementMovesNoCamera) {
    Scenario s(". .");
    // A hero made directly has not been placed yet, so the first setTile and adjustBitmap here are
    // really his first.
    auto hero = std::make_shared<PrinceKelto>();
    s.level().spriteBitmap->x = 7;
    hero->setTile(s.tile(1, 0));
    hero->adjustBitmap();
    EXPECT_EQ(s.level().spriteBitmap->x, 7);
    EXPECT_FALSE(hero->firstTime);
    hero->setTile(s.tile(0, 0));
    hero->adjustBitmap();
    // Going from (1, 0) to (0, 0) takes him 50 points west, so the board moves 50 east to keep him
    // in view.
    EXPECT_EQ(s.level().spriteBitmap->x, 7 + 50) << "later placements move the board";
}

TEST(HeroAbomination, TheFormSnuffsTheFlameUnderHimAndEndsAfterSixUpkeeps) {
    Scenario s(".hK .");
    auto hero = s.hero();
    hero->becomeAbomination();
    EXPECT_FALSE(s.tile(0, 0)->hasFlame());
    EXPECT_EQ(hero->getAbominationDuration(), Configuration::AbominationDuration);
    EXPECT_EQ(hero->currentClip, "abomination");
    EXPECT_EQ(hero->offset, Configuration::abominationSpriteOffset);
    // The five upkeeps here and the one after are written out, not taken from the constant, so a
    // new AbominationDuration needs a new count.
    for (int i = 0; i < 5; ++i) s.upkeep();
    EXPECT_TRUE(hero->inAbominationMode());
    s.upkeep();
    EXPECT_FALSE(hero->inAbominationMode());
    EXPECT_EQ(hero->currentClip, "default");
    EXPECT_EQ(hero->offset, Configuration::keltoSpriteOffset);
}

TEST(HeroSaving, InTheAbominationFormAndWhileDrowningHeReadsBackToTheSameText) {
    struct Row {
        const char* name;
        // Runs after the skills are in place, so each row saves a hero who has a cooling spell and
        // a scroll as well as his state.
        std::function<void(Scenario&, Player&)> state;
        const char* clip;
        bool visible;
    };
    const Row rows[] = {
        {"in the Abomination form",
         [](Scenario&, Player& h) {
             h.becomeAbomination();
             // A count already partly used up shows that the turns left are saved, and that
             // reading does not start the form afresh.
             h.getEffect(StatusType::Abomination)->duration = 4;
         },
         "abomination", true},
        {"while drowning",
         [](Scenario& s, Player& h) {
             h.hp = 3;
             h.leaveTileAndMoveToNewTile(s.tile(1, 0));
             h.drown();
         },
         "default", false},
    };
    for (const Row& r : rows) {
        Scenario s(".K ~");
        auto hero = s.hero();
        auto spell = SkillFactory::newSkill(SkillType::Floe);
        hero->giveSkill(spell);
        spell->remainingCooldown = 2;
        hero->acquireScroll(SkillFactory::newSkill(SkillType::Dash));
        r.state(s, *hero);
        // Saved as the game saves him: inside his level, which owns what his tile refers to.
        std::string error;
        const std::string text = plat::SerialWriter::serialize(s.level(), &error);
        ASSERT_TRUE(error.empty()) << r.name << ": " << error;
        // Cleared first, so that a reader which made the loaded hero the running one would be
        // noticed below.
        Registry::player = nullptr;
        auto level = std::dynamic_pointer_cast<Level>(plat::SerialReader::unserialize(text, &error));
        ASSERT_TRUE(level) << r.name << ": " << error;
        // Saving the loaded level again must give the same text, which catches a member that is
        // written but not read back.
        EXPECT_EQ(plat::SerialWriter::serialize(*level), text) << r.name;
        // He is looked for in the actor list because the loaded level holds new objects. The old
        // hero pointer belongs to the level that was saved.
        std::shared_ptr<PrinceKelto> back;
        for (const auto& a : level->listOfActors)
            if (auto k = std::dynamic_pointer_cast<PrinceKelto>(a)) back = k;
        ASSERT_TRUE(back) << r.name;
        EXPECT_EQ(Registry::player, nullptr) << r.name << ": reading him back names no running hero";
        EXPECT_EQ(back->currentClip, r.clip) << r.name;
        // The drowning hero is hidden and must be hidden again after loading, though his clip is
        // the default one.
        EXPECT_EQ(back->sprite()->visible, r.visible) << r.name;
        ASSERT_TRUE(back->shadow && back->shadow->shadow && hero->shadow && hero->shadow->shadow) << r.name;
        EXPECT_EQ(back->shadow->currentOffset, hero->shadow->currentOffset) << r.name << ": the shadow under his feet";
        EXPECT_FLOAT_EQ(back->shadow->shadow->x, hero->shadow->shadow->x) << r.name;
        EXPECT_FLOAT_EQ(back->shadow->shadow->y, hero->shadow->shadow->y) << r.name;
        EXPECT_EQ(back->getAbominationDuration(), hero->getAbominationDuration()) << r.name;
        EXPECT_EQ(back->isDrowning(), hero->isDrowning()) << r.name;
        ASSERT_EQ(back->skillArray.size(), 1u) << r.name;
        EXPECT_EQ(back->skillArray[0]->remainingCooldown, 2) << r.name;
        ASSERT_TRUE(back->rightScroll) << r.name;
        EXPECT_EQ(back->rightScroll->skillType, SkillType::Dash) << r.name;
        EXPECT_FALSE(back->usingASkill()) << r.name;
        // Puts the running hero back before the scenario goes away and before the next row starts.
        Registry::player = hero.get();
    }
}

TEST(HeroSaving, HisMembersFollowTheActorsInTheirOrder) {
    Scenario s(".K");
    std::vector<std::string> names;
    for (const auto& m : s.hero()->serialMembers()) names.push_back(m.memberName());
    // The order is part of what is tested. A member added to the hero needs its name here, in the
    // same place, or the comparison fails.
    const std::vector<std::string> own = {
        "metWithHealer", "jumpDirection", "damageForTurn", "firstTime", "oldX", "oldY", "remainderX",
        "remainderY", "recordOrbs", "shouldPassTurn", "dx", "dy", "counter", "skillArray", "numIceSkills",
        "numairSkills", "numFireSkills", "numUnknownSkills", "leftScroll", "rightScroll", "flagDrowning",
    };
    ASSERT_GE(names.size(), own.size());
    // Only the tail of the list is compared, so members added further up, among the inherited
    // ones, do not disturb it.
    EXPECT_EQ(std::vector<std::string>(names.end() - static_cast<long>(own.size()), names.end()), own);
    EXPECT_EQ(names[names.size() - own.size() - 1], "isHovering") << "the actor's last member just before";
}
