// The hero's leaps and steps for the jump spell, the camera that keeps him on
// one screen point, the Abomination form, and his saved members.
#include <array>
#include <cmath>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "effects/EffectFactory.h"
#include "effects/Shadow.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "playercharacters/Player.h"
#include "playercharacters/PrinceKelto.h"
#include "plat/Tween.h"
#include "save/SerialKinds.h"
#include "services/BoardCamera.h"
#include "services/HudBarrier.h"
#include "services/Service.h"
#include "skills/Skill.h"
#include "world/DirectionTool.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {

// The display order he gets back when a jump ends. Setting it does not reorder the list by itself,
// so the three places that use it call sortBoard() afterwards.
constexpr double kStandingOrder = 0.5;
constexpr double kHopHeight = 6;
constexpr double kHopTime = 0.1;

/// The leap's control point offset from the landing tile, by tilted direction index.
constexpr std::array<IntPoint, 6> kLeapControl = {
    IntPoint{0, -100}, IntPoint{-40, -100}, IntPoint{20, -120},
    IntPoint{0, -140}, IntPoint{-20, -120}, IntPoint{40, -100},
};

void sortBoard() { Service<BoardCamera>::get().sortActorsInDisplayList(); }

} // namespace

// ---- Jumps ----

void Player::jumpToTile(const std::shared_ptr<Tile>& tile, TiltedDirection tiltedDirection) {
    // Leap and step share one flight and differ only in the landing routine: a leap looks at what
    // lies on the tile, a step simply ends there.
    skillJumpToTile(tile, tiltedDirection, &Player::checkWhereJumpLanded);
}

void Player::stepToTile(const std::shared_ptr<Tile>& tile, TiltedDirection tiltedDirection) {
    skillJumpToTile(tile, tiltedDirection, &Player::checkWhereStepLanded);
}

// The board changes before the picture does. He leaves the old tile and visits the target at once,
// so during the flight getTile() is already the landing tile while the sprite is still on its way.
// He holds no slot there until a landing routine gives him one.
void Player::skillJumpToTile(const std::shared_ptr<Tile>& tile, TiltedDirection tiltedDirection,
                             void (Player::*landing)()) {
    if (!tile || isDead()) return;
    auto keep = self();
    // Read before leaveTile(), because the shadow needs the take-off tile to travel from.
    const auto oldTile = getTile();
    leaveTile();
    visitTile(tile);
    if (hasDied_) return;   // burned at the take-off
    // Marked before the flight starts, since updateCamera() shifts the board by the distance from
    // this mark. With an old mark the first update would jerk the board.
    markCameraBaseline();
    flight_ = tiltedArcToTile(tile, tiltedDirection, oldTile);
    // Remembered beside the tween so that landFlightNow() can run the same landing when it cuts
    // the flight short.
    flightLanding_ = landing;
    flight_->onComplete(whileAlive<Player>([landing](Player& hero) {
        if (!hero.isDead()) (hero.*landing)();
    }));
}

// Ends a leap that is still in the air: the tween is killed, the sprite is put on the tween's end
// point and the landing is called by hand. With no flight under way it does nothing.
void Player::landFlightNow() {
    // The done() test keeps a flight that has already ended from landing a second time.
    if (!flight_ || flight_->done() || !flightLanding_) return;
    auto keep = self();
    flight_->kill();
    flight_.reset();
    if (isDead()) return;
    if (const auto tile = getTile(); tile && sprite_) {
        // The same end point as in tiltedArcToTile(): the tile's middle plus his offset. The
        // camera update that follows moves the board by the part of the path that was skipped.
        sprite_->x = static_cast<float>(tile->midPointX() + offset.x);
        sprite_->y = static_cast<float>(tile->midPointY() + offset.y);
        updateCamera();
    }
    (this->*flightLanding_)();
}

plat::TweenPtr Player::tiltedArcToTile(const std::shared_ptr<Tile>& tile, TiltedDirection tiltedDirection,
                                       const std::shared_ptr<Tile>& oldTile) {
    const double time = Configuration::arcTimer;
    // With a tile middle of (200, 300) and direction index 1, the control point is (160, 200). His
    // sprite offset is added to the end point only, not to the control point.
    const IntPoint control = kLeapControl[static_cast<std::size_t>(index(tiltedDirection))];
    const double mx = tile->midPointX();
    const double my = tile->midPointY();
    // Without a sprite a plain timer of the same length stands in, so the landing still comes, and
    // at the same moment.
    plat::TweenPtr tween = sprite_ ? plat::Tweener::bezier(sprite_, time, mx + control.x, my + control.y,
                                                           mx + offset.x, my + offset.y)
                                   : plat::Tweener::timer(time);
    tween->ease(plat::Ease::Linear);
    tween->onUpdate(whileAlive(&Player::updateCamera));
    if (shadow) shadow->shadowToTile(oldTile, tile, time);
    return tween;
}

// Decides by the landing tile whether the jump is over. The first matching branch wins, so their
// order matters: an exit comes before anything standing on it, and a jelly or squid before the
// general case of another actor. Branches that exhaust the spell end the jump; those that create
// highlights leave it open for another leap.
void Player::checkWhereJumpLanded() {
    auto keep = self();
    stopMoving();
    if (currentSkill) currentSkill->removeHighlights();
    const auto tile = getTile();
    if (!tile) return;
    const bool abomination = inAbominationMode();
    if (abomination) tile->addFloe();
    // Read after the Abomination has laid his floe, so that water he has just covered no longer
    // counts as open.
    const bool openWater = tile->isWater() && !tile->hasFloe();
    if (tile->isAnActiveExit()) {
        endedJumpEarly();
        // He stands in the slot at once, as after every other landing that ends the jump.
        takeTileSlot();
    } else if (abomination && !tile->hasYeti() && (tile->isActorFree() || tile->hasAMonster())) {
        // Only a monster is crushed: under a pillar, as under a Yeti, he steps off as from any actor.
        tile->crushAnyMonsters();
        if (auto slime = tile->getSlime()) slime->die();
        if (currentSkill) currentSkill->exhaust();
        jumpDirection.reset();
        setDisplayOrderValue(kStandingOrder);
        sortBoard();
        takeTileSlot();
    } else if (auto slime = tile->getSlime()) {
        // On the jelly as a walk onto it leaves him: it launches him, or ends his action once a turn.
        takeTileSlot();
        // The bounce comes before endedJumpEarly(), which clears jumpDirection; until then
        // bounceMe() still takes the jump's path.
        slime->bounce(*this);
        endedJumpEarly();
    } else if (tile->hasSquid()) {
        // Turned round before the bounce, because bounceMe() aims along jumpDirection while it is
        // set. This sends him back the way he came.
        jumpDirection = DirectionTool::reverseTiltedDirection(*jumpDirection);
        getBounced();
        if (currentSkill) currentSkill->exhaust();
    } else if (auto occupant = tile->getActor(); occupant && occupant.get() != this) {
        // Only over open water does a flier drown beneath him, and never beneath the Abomination.
        if (!abomination && openWater && occupant->weightClass == FLIER) occupant->drown();
        // The tile belongs to someone else, so he cannot stay: the spell is not exhausted and new
        // targets are shown.
        if (currentSkill) currentSkill->createHighlights();
    } else if (openWater && !tile->hasCurrent()) {
        if (currentSkill) currentSkill->createHighlights();
    } else if (tile->hasCurrent()) {
        // The old aim is dropped before new targets are shown, so the next leap does not depend on
        // the direction he came from.
        jumpDirection.reset();
        if (currentSkill) currentSkill->createHighlights();
    } else {
        finishJumping();
    }
    flagDisabledJump = false;
}

// A step ends the jump whatever the tile holds, so none of the leap's cases are tried here.
// makeChecks() runs last, when finishJumping() has already moved him onto the tile.
void Player::checkWhereStepLanded() {
    auto keep = self();
    stopMoving();
    if (currentSkill) currentSkill->removeHighlights();
    finishJumping();
    flagDisabledJump = false;
    makeChecks();
}

void Player::finishJumping() {
    auto keep = self();
    jumpDirection.reset();
    setDisplayOrderValue(kStandingOrder);
    sortBoard();
    if (currentSkill) currentSkill->exhaust();
    const auto tile = getTile();
    if (!tile) return;
    // He has been visiting this tile since the take-off. He is taken off it first and then enters
    // through moveToNewTile(), like any ordinary arrival.
    tile->removeActor(this);
    moveToNewTile(tile);
    tile->addCurrent();
}

// Closes the jump without moving him: unlike finishJumping() it does not touch the tile, so the
// caller sees to his slot.
void Player::endedJumpEarly() {
    jumpDirection.reset();
    setDisplayOrderValue(kStandingOrder);
    if (currentSkill) currentSkill->exhaust();
    sortBoard();
}

void Player::bounceMe() {
    if (!jumpDirection) {
        Actor::bounceMe();
        return;
    }
    const auto& tile = getTile();
    // During a jump he is bounced along the tilted direction instead of the walking one. Without a
    // tile the target is null.
    checkWallsAndBounce(tile ? TileLocator::newTileInTiltedDirection(tile, *jumpDirection) : nullptr, true,
                        jumpDirection);
}

void Player::reverseBounce() {
    // While a jump direction is set, it alone steers his bounces, so the walking reversal is
    // ignored.
    if (jumpDirection) return;
    Actor::reverseBounce();
}

plat::TweenPtr Player::arcToTile(const std::shared_ptr<Tile>& tile, Direction direction, double duration) {
    // The base arc moves the sprite directly, so the board has to follow through updateCamera(),
    // starting from a new mark.
    markCameraBaseline();
    plat::TweenPtr tween = Actor::arcToTile(tile, direction, duration);
    tween->onUpdate(whileAlive(&Player::updateCamera));
    return tween;
}

plat::TweenPtr Player::animateToTile(const std::shared_ptr<Tile>& tile, double speed) {
    addToListOfMovers();
    const IntPoint to = Utils::getPixelPoint(tile->getCoordinates().x, tile->getCoordinates().y, offset);
    // Already in place: a timer of zero length still gives the caller a tween to work with. The
    // target is cast to float because the sprite stores floats.
    if (!sprite_ || (sprite_->x == static_cast<float>(to.x) && sprite_->y == static_cast<float>(to.y)))
        return plat::Tweener::timer(0);
    std::weak_ptr<Actor> weak = self();
    // The step goes through setXY() rather than the sprite's own properties, since setXY() moves
    // the board against him at every update.
    return plat::Tweener::setter(self(), "step", stepTime(speed),
                                 {{sprite_->x, to.x}, {sprite_->y, to.y}}, [weak](const std::vector<double>& v) {
                                     if (auto a = weak.lock()) a->setXY(v[0], v[1]);
                                 });
}

void Player::hop() {
    if (!sprite_) return;
    const double y = sprite_->y;
    plat::Tweener::to(sprite_, kHopTime, {{plat::Prop::Y, y - kHopHeight}})->overwrite(false);
    plat::Tweener::to(sprite_, kHopTime, {{plat::Prop::Y, y + kHopHeight}})->delay(kHopTime).overwrite(false);
    plat::Tweener::to(sprite_, kHopTime, {{plat::Prop::Y, y}})->delay(kHopTime).overwrite(false);
}

// ---- Camera ----

void Player::setXY(double x, double y) {
    if (!sprite_) return;
    // The first placement only puts him on the board. Later ones shift the board by the opposite
    // amount: going from x 100 to 104 moves it by -4, so he keeps his point on the screen.
    if (firstTime) {
        firstTime = false;
    } else if (Level* level = Registry::level(); level && level->spriteBitmap) {
        level->spriteBitmap->x += static_cast<float>(sprite_->x - x);
        level->spriteBitmap->y += static_cast<float>(sprite_->y - y);
    }
    AnimatedObject::setXY(x, y);
}

void Player::adjustBitmap() {
    AnimatedObject::adjustBitmap();
    // The sprite may just have been shifted; marking anew keeps the next camera update from
    // treating that as a walk.
    markCameraBaseline();
}

void Player::markCameraBaseline() {
    if (!sprite_) return;
    oldX = sprite_->x;
    oldY = sprite_->y;
}

// Moves the board by whole pixels and carries the fraction over. From x 100 to 102.5 the
// difference is -2.5: the board moves -3 and 0.5 remains. On to 105, -2.5 plus 0.5 gives -2 and
// nothing remains, so 5 pixels of travel moved the board by 5. While the camera is frozen the mark
// stays, and the first update afterwards covers the whole distance unless something marks anew.
void Player::updateCamera() {
    if (!sprite_ || Registry::cameraFrozen) return;
    const double ddx = oldX - sprite_->x + remainderX;
    const double ddy = oldY - sprite_->y + remainderY;
    const double wholeX = std::floor(ddx);
    const double wholeY = std::floor(ddy);
    if (Level* level = Registry::level(); level && level->spriteBitmap) {
        level->spriteBitmap->x += static_cast<float>(wholeX);
        level->spriteBitmap->y += static_cast<float>(wholeY);
    }
    remainderX = ddx - wholeX;
    remainderY = ddy - wholeY;
    markCameraBaseline();
}

// ---- The Abomination form ----

void Player::becomeAbomination() {
    // Cleared before the form is added, or the form's own status would be removed with the rest.
    removeAllEffects();
    if (const auto& tile = getTile()) tile->snuffAnyFlames();
    addEffect(StatusType::Abomination, Configuration::AbominationDuration);
    offset = Configuration::abominationSpriteOffset;
    createShadow(Configuration::abominationShadowOffset);
    setBitmap();
    // The new offset and picture may move the sprite; the board must not follow that.
    markCameraBaseline();
    Service<HudBarrier>::get().updateHp();
}

int Player::getAbominationDuration() const {
    for (const Status& s : statusEffects)
        if (s.type == StatusType::Abomination) return s.duration;
    // Zero means that he is not in the form.
    return 0;
}

void Player::playAdjacentSparkles() { EffectFactory::playIceSparkles(getTile()); }

// ---- Saving ----

void Player::registerSerialMembers(plat::SerialMembers& members) {
    Actor::registerSerialMembers(members);
    // The strings are the keys of the saved record, so renaming a field must leave its key as it
    // is. The current spell and the flight are not listed: a restored hero starts without a cast.
    members.add("metWithHealer", metWithHealer)
        .add("jumpDirection", jumpDirection)
        .add("damageForTurn", damageForTurn)
        .add("firstTime", firstTime)
        .add("oldX", oldX)
        .add("oldY", oldY)
        .add("remainderX", remainderX)
        .add("remainderY", remainderY)
        .add("recordOrbs", recordOrbs)
        .add("shouldPassTurn", shouldPassTurn)
        .add("dx", dx)
        .add("dy", dy)
        .add("counter", counter)
        .add("skillArray", skillArray)
        .add("numIceSkills", numIceSkills)
        .add("numairSkills", numairSkills)
        .add("numFireSkills", numFireSkills)
        .add("numUnknownSkills", numUnknownSkills)
        .add("leftScroll", leftScroll)
        .add("rightScroll", rightScroll)
        .add("flagDrowning", flagDrowning);
}

void Player::PostUnserializeInit() {
    Actor::PostUnserializeInit();
    // The base gave him his kind's shadow; the form stands on other feet.
    if (inAbominationMode()) createShadow(Configuration::abominationShadowOffset);
    addMovieClip(HeroClips::makeDefault(), "default");
    play("default");
    addMovieClip(HeroClips::makeAbomination(), "abomination");
    // Registry's player is left alone: reading a record (at the title, or the stored one a capture starts
    // from) must not replace the hero of the game that runs. The resume of a saved game (loadGame) names
    // its hero itself.
    currentSkill.reset();
    // A damaged record may hold no spell in a slot of the list.
    std::erase(skillArray, nullptr);
    // The flag is saved but the hidden sprite is not listed, so a hero saved while drowning is
    // hidden again.
    if (flagDrowning) hideSprite();
}

} // namespace kelto
