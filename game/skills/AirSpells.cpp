/*
 * Carries out the three air spells on the hero, the monsters and the vortexes lying on tiles. Dash
 * and Gale do their work in a single execute() and spend themselves with exhaust() at its end. The
 * jump spreads over several taps: isFirstJump says whether the cast has leapt yet, while the
 * hero's jumpDirection says whether the next tap is a leap or a step. createHighlights() is where
 * a jump with nowhere left to go is ended.
 */
#include "skills/AirSpells.h"

#include <algorithm>

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "core/Utils.h"
#include "monsters/Monster.h"
#include "skills/SpellSupport.h"
#include "sound/SoundManager.h"
#include "world/DirectionTool.h"

namespace kelto {

using spells::message;

namespace {

/// How far the dash looks for an actor.
constexpr int kDashReach = 3;
/// The gale pushes only monsters this near, though it gathers them from farther.
constexpr int kGalePushReach = 2;
/// A leaping hero is drawn above the standing actors.
constexpr double kLeapingOrder = 0.6;

constexpr const char* kCantJump = "Can't jump that way!";

} // namespace

// ---- Dash ----

DashSkill::DashSkill() { takeSpellSettings(SkillType::Dash); }

void DashSkill::execute(std::optional<Direction> direction, std::optional<TiltedDirection>) {
    // Holds the skill through exhaust(), which can drop the last reference to a used candy.
    auto keep = shared_from_this();
    auto hero = spells::hero();
    if (!direction || !hero || !hero->getTile()) return;
    const auto [target, distance] = spells::firstActorInLine(hero->getTile(), *direction, kDashReach);
    if (!target) {
        cancelCast();
        message("There's no one to Draw!");
        return;
    }
    if (distance == 1) {
        auto actor = target->getActor();
        // A refused swap returns with the cast neither spent nor cancelled, so the player can
        // still pick another direction.
        if (!actor || !dashSwap(*actor)) return;
        hero->checkForExit();
        // The tile is read again after the swap, so the vortex goes where the hero now stands.
        if (const auto& own = hero->getTile()) own->addCurrent();
        exhaust();
        spells::sortBoard();
        return;
    }
    hero->addEffect(StatusType::WindTrail, 1);
    // He stops one tile short of the actor: one found at distance 3 makes him move 2.
    lunge(distance - 1, *direction);
    SoundManager::play("Monster_Throw_Stone");
    // Must come before the move, because the tiles are counted from where the hero still stands.
    checkForAndGrabAnyScrolls(*hero, *direction, distance);
    // A hero already standing on a vortex is carried by it instead of walking. reactToCurrent()
    // takes no direction, so his facing is set first.
    if (hero->getTile() && hero->getTile()->hasCurrent()) {
        hero->facing = *direction;
        hero->reactToCurrent();
    } else {
        hero->moveInDirection(*direction, Actor::NO_TURN, distance - 1);
    }
    SoundManager::play("Rush");
    hero->removeEffect(StatusType::WindTrail);
    if (const auto& own = hero->getTile()) own->addCurrent();
    exhaust();
    spells::sortBoard();
}

void DashSkill::lunge(int distance, Direction direction) {
    SoundManager::play("Rush");
    if (Player* hero = Registry::player) hero->movingForcefully = true;
    distanceToMove = distance;
    directionToMove = direction;
    message("Zip!");
}

bool DashSkill::dashSwap(Actor& actor) {
    // The message below still reads the actor after the swap, so a reference is held until the
    // end.
    auto keepActor = actor.self();
    auto hero = spells::hero();
    if (!hero) return false;
    if (actor.weightClass == Actor::S_HEAVY || actor.weightClass == Actor::YETIWEIGHT) {
        message("Too heavy! Can't do it.");
        return false;
    }
    hero->dashSwap(actor);
    SoundManager::play("DashSwap");
    message("Swapped places with a " + actor.properName);
    return true;
}

void DashSkill::checkForAndGrabAnyScrolls(Player& mover, Direction direction, int distance) {
    const auto start = mover.getTile();
    // Stops before the landing tile: at distance 3 it visits offsets 0 and 1, at distance 2 only
    // offset 0. The free slot is checked anew for each tile, so filling the second one ends the
    // collecting.
    for (int i = 0; i <= distance - 2; ++i) {
        const auto t = TileLocator::newTileInDirection(direction, start, i);
        if (t && t->hasScroll() && (!mover.leftScroll || !mover.rightScroll)) mover.pickUpScroll(t);
    }
}

// ---- Jump ----

JumpSkill::JumpSkill() { takeSpellSettings(SkillType::Jump); }

void JumpSkill::registerSerialMembers(plat::SerialMembers& members) {
    Skill::registerSerialMembers(members);
    // Saved so that a game restored in mid-jump still refuses to cancel it.
    members.add("isFirstJump", isFirstJump);
}

bool JumpSkill::canJumpToTile(const std::shared_ptr<Tile>& tile, TiltedDirection) const {
    if (!tile || tile->isAWall) return false;
    const Player* hero = Registry::player;
    const auto& own = hero ? hero->getTile() : nullptr;
    // Open water is water that cannot be walked on, so a floe does not count. From open water a
    // leap to a floe is allowed and one to more open water is not; from dry land both are.
    const bool inOpenWater = own && own->isWater() && !own->isWalkable();
    return !(inOpenWater && tile->isWater() && !tile->isWalkable());
}

bool JumpSkill::canStepToTile(const std::shared_ptr<Tile>& tile) const {
    const Player* hero = Registry::player;
    // canMoveToTile() must come first and refuse a null tile, because stepTarget() may pass one
    // and isWater() is called on it next.
    return hero && hero->canMoveToTile(tile) && !tile->isWater();
}

// Not the same as the isFirstJump flag: this asks whether the next tap is a leap, and it can be
// true again in the middle of a cast once the hero's jumpDirection has been cleared.
bool JumpSkill::firstJump() const {
    const Player* hero = Registry::player;
    return !hero || !hero->jumpDirection;
}

void JumpSkill::jumpToTile(const std::shared_ptr<Tile>& tile, TiltedDirection tiltedDirection) {
    if (Player* hero = Registry::player) hero->jumpToTile(tile, tiltedDirection);
}

void JumpSkill::execute(std::optional<Direction> direction, std::optional<TiltedDirection> tiltedDirection) {
    auto keep = shared_from_this();
    auto hero = spells::hero();
    if (!hero || !hero->getTile() || hero->isDisabledJump()) return;
    const auto own = hero->getTile();
    if (firstJump()) {
        const auto target = tiltedDirection ? TileLocator::newTileInTiltedDirection(own, *tiltedDirection) : nullptr;
        // A missing tilted direction gives a null target, so the test on target also guards the
        // dereference that follows.
        if (!target || !isTileHighlighted(target) || !canJumpToTile(target, *tiltedDirection)) {
            message(kCantJump);
            return;
        }
        SoundManager::play("SlimeLaunch");
        hero->setDisplayOrderValue(kLeapingOrder);
        spells::sortBoard();
        // From here firstJump() is false, so the next tap is taken as a step, and stepTarget()
        // uses this direction to find the way back.
        hero->jumpDirection = *tiltedDirection;
        // Only the take-off of the whole cast leaves a vortex here; further leaps of the same cast
        // do not.
        if (isFirstJump) own->addCurrent();
        // Set before the leap starts: the landing that ends the jump sets it back.
        isFirstJump = false;
        // Set before the hero moves, so that a tap during the leap is turned away at the top of
        // this method.
        hero->setDisabledJump(true);
        jumpToTile(target, *tiltedDirection);
        return;
    }
    bool allowed = false;
    const auto target = stepTarget(direction, allowed);
    if (!target || !allowed) {
        message(kCantJump);
        return;
    }
    SoundManager::play("SlimeLaunch");
    hero->setDisabledJump(true);
    // value_or() evaluates its argument even when a direction was given, so jumpDirection must be
    // set; the firstJump() branch above has already returned otherwise.
    hero->stepToTile(target, tiltedDirection.value_or(DirectionTool::reverseTiltedDirection(*hero->jumpDirection)));
}

std::shared_ptr<Tile> JumpSkill::stepTarget(std::optional<Direction> direction, bool& allowed) const {
    allowed = false;
    const Player* hero = Registry::player;
    if (!hero || !hero->getTile() || !hero->jumpDirection) return nullptr;
    const auto own = hero->getTile();
    const auto back = TileLocator::newTileInTiltedDirection(own, DirectionTool::reverseTiltedDirection(*hero->jumpDirection));
    const auto around = TileLocator::adjacentTiles(own);
    const bool anyStep = std::any_of(around.begin(), around.end(), [this](const auto& t) { return canStepToTile(t); });
    // While a dry neighbour and highlights exist, the tapped direction decides. Otherwise the
    // tap's direction is ignored and the only candidate is the tile back along the leap.
    if (anyStep && !highlights.empty()) {
        const auto target = direction ? TileLocator::newTileInDirection(*direction, own) : nullptr;
        allowed = canStepToTile(target);
        return target;
    }
    // With no dry tile to step to, the step goes back whence the leap came, onto water too, so the jump
    // never holds him where he cannot stay.
    allowed = canStepToTile(back) || (!anyStep && hero->canMoveToTile(back));
    return back;
}

bool JumpSkill::hasAWayOn() const {
    const Player* hero = Registry::player;
    if (!hero || !hero->getTile()) return false;
    if (firstJump()) {
        return std::any_of(kAllTiltedDirections.begin(), kAllTiltedDirections.end(), [&](TiltedDirection t) {
            const auto target = TileLocator::newTileInTiltedDirection(hero->getTile(), t);
            return isTileHighlighted(target) && canJumpToTile(target, t);
        });
    }
    bool allowed = false;
    // Without a direction this yields no target when dry neighbours are highlighted, which is why
    // the neighbours are tested again below. What it adds is the step back onto water when none of
    // them is dry.
    stepTarget(std::nullopt, allowed);
    const auto around = TileLocator::adjacentTiles(hero->getTile());
    return allowed || std::any_of(around.begin(), around.end(), [this](const auto& t) { return canStepToTile(t); });
}

void JumpSkill::createHighlights() {
    // An ended jump may drop the hero's last hold on a used candy.
    auto keep = shared_from_this();
    // The base call comes first because hasAWayOn() asks which tiles are highlighted.
    Skill::createHighlights();
    checkForAWayOn();
}

void JumpSkill::checkForAWayOn() {
    // Before the first leap the player can still disarm the spell, so a lack of targets ends
    // nothing then.
    if (!isFirstJump && flagBeingCast && !hasAWayOn()) endWithNoWayOn();
}

void JumpSkill::endWithNoWayOn() {
    auto keep = shared_from_this();
    auto hero = spells::hero();
    if (!hero || !hero->getTile()) {
        exhaust();
        return;
    }
    const auto occupant = hero->getTile()->getActor();
    if (occupant && occupant != hero) {
        // He cannot stay on another actor's tile: he is thrown back along the leap, as a squid throws him.
        hero->jumpDirection = DirectionTool::reverseTiltedDirection(hero->jumpDirection.value_or(TiltedDirection::TN));
        hero->getBounced();
        exhaust();
        return;
    }
    hero->finishJumping();
    // finishJumping() may already have ended the cast, and the flag keeps it from being spent
    // twice.
    if (flagBeingCast) exhaust();
    hero->makeChecks();
}

void JumpSkill::exhaust() {
    // A candy's exhaust empties the slot that may hold the last reference to it.
    auto keep = shared_from_this();
    Skill::exhaust();
    // Written after the base call, when only keep may still hold this object.
    isFirstJump = true;
}

bool JumpSkill::cancelCast() {
    if (isFirstJump) return Skill::cancelCast();
    message("Complete the jump!");
    return false;
}

// ---- Gale ----

GaleSkill::GaleSkill() { takeSpellSettings(SkillType::Gale); }

bool GaleSkill::compareByNorthmost(const Monster& a, const Monster& b) {
    // Smaller y lies further north. These orders read the tile unchecked, so each monster compared
    // must stand on one; getMonstersInRange() leaves out those that do not.
    return a.getTile()->getCoordinates().iy() < b.getTile()->getCoordinates().iy();
}
bool GaleSkill::compareBySouthmost(const Monster& a, const Monster& b) {
    return a.getTile()->getCoordinates().iy() > b.getTile()->getCoordinates().iy();
}
bool GaleSkill::compareByEastmost(const Monster& a, const Monster& b) {
    return a.getTile()->getCoordinates().ix() > b.getTile()->getCoordinates().ix();
}
bool GaleSkill::compareByWestmost(const Monster& a, const Monster& b) {
    return a.getTile()->getCoordinates().ix() < b.getTile()->getCoordinates().ix();
}

std::vector<std::shared_ptr<Monster>> GaleSkill::getMonstersInRange(const std::vector<std::shared_ptr<Monster>>& list) const {
    std::vector<std::shared_ptr<Monster>> out;
    const Player* hero = Registry::player;
    if (!hero || !hero->getTile()) return out;
    for (const auto& m : list)
        if (m && !m->isDead() && m->getTile() && hero->distanceToActor(*m) <= Configuration::galeRange) out.push_back(m);
    return out;
}

std::vector<std::shared_ptr<Monster>> GaleSkill::getMonstersSortedByDirection(std::vector<std::shared_ptr<Monster>> list,
                                                                             Direction direction) {
    // The front-most monster has to move first to clear the tile for the one behind it. For a push
    // to the east, the monster at x = 5 goes before the one at x = 4. The four slanting directions
    // look at the row alone.
    bool (*before)(const Monster&, const Monster&) = nullptr;
    switch (direction) {
    case Direction::NE:
    case Direction::NW: before = &compareByNorthmost; break;
    case Direction::E: before = &compareByEastmost; break;
    case Direction::SE:
    case Direction::SW: before = &compareBySouthmost; break;
    case Direction::W: before = &compareByWestmost; break;
    }
    // A strict order on one coordinate, and a stable sort: monsters level with each other count as
    // equal, and keep the order they were gathered in.
    std::stable_sort(list.begin(), list.end(), [before](const auto& a, const auto& b) { return before(*a, *b); });
    return list;
}

std::vector<std::shared_ptr<Monster>> GaleSkill::getSortedGaleableMonsters(Direction direction) const {
    Level* level = Registry::level();
    if (!level) return {};
    // A copy that shares ownership, so pushes that change the level's own list cannot upset the
    // loop in execute(). Reversed, it makes monsters level with each other go in the opposite of
    // the level's order.
    auto list = level->getCopyOfMonsterList();
    std::reverse(list.begin(), list.end());
    return getMonstersSortedByDirection(getMonstersInRange(list), direction);
}

bool GaleSkill::monsterIsInGaleRange(const Monster& monster, Direction) const {
    const Player* hero = Registry::player;
    return hero && hero->getTile() && monster.getTile() && hero->distanceToActor(monster) <= kGalePushReach;
}

void GaleSkill::execute(std::optional<Direction> direction, std::optional<TiltedDirection>) {
    auto keep = shared_from_this();
    if (!direction || !Registry::player) return;
    std::vector<std::shared_ptr<Monster>> needVortex;
    for (const auto& m : getSortedGaleableMonsters(*direction)) {
        // Checked again for each monster, since an earlier push in this loop may have killed or
        // moved it after the list was gathered.
        if (m->isDead() || !m->getTile() || !monsterIsInGaleRange(*m, *direction) || !m->canBePushed(*direction))
            continue;
        const auto ahead = TileLocator::newTileInDirection(*direction, m->getTile());
        // Judged before the push, from the monster's old tile and the one ahead. The vortexes
        // themselves wait until all pushes are done, so a new one cannot affect the monsters still
        // to come.
        if (!m->getTile()->hasCurrent() && !(ahead && ahead->hasCurrent())) needVortex.push_back(m);
        m->getGaled(*direction);
    }
    // The vortex goes under the monster's tile after the push. A squid gets none, nor does a
    // monster that died or lost its tile on the way.
    for (const auto& m : needVortex)
        if (!m->isOfType(ActorType::Squid) && !m->isDead() && m->getTile()) m->getTile()->addCurrent();
    SoundManager::play("Gale");
    // The gale is spent even when it pushed no one.
    exhaust();
}

} // namespace kelto
