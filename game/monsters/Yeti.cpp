/*
 * Drives a monster that alternates between resting and acting, with cooldownTurn as the switch. A
 * step toward the hero sets it, and the next turn clears it and merely passes the torch. Floe goes
 * down before a chosen step, on tiles passed freely, and at the end of a forced move.
 */
#include "monsters/Yeti.h"

#include "levels/Tile.h"
#include "playercharacters/Player.h"
#include "save/SerialKinds.h"
#include "skills/Skill.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {
constexpr double kYetiFps = 8;
} // namespace

Yeti::Yeti() : Monster(ActorType::Yeti, characterClip("abomination", kYetiFps)) {}

std::shared_ptr<plat::MovieClip> Yeti::makeDefaultClip(bool) const { return characterClip("abomination", kYetiFps); }

bool Yeti::canSafelyWalkTo(const std::shared_ptr<Tile>& tile) const {
    return tile && tile->isActorFree() && !tile->isAWall && !tile->hasSquid() && !tile->hasFlame();
}

void Yeti::passThroughTile() {
    if (movingForcefully) return;
    if (const auto& tile = getTile()) tile->addFloe();
}

void Yeti::stopMoving() {
    auto keep = self();
    // Read before the base stop, so the choice below rests on how the move was made, whatever the
    // base does to the flag.
    const bool forced = movingForcefully;
    Monster::stopMoving();
    if (forced)
        if (const auto& tile = getTile()) tile->addFloe();
}

bool Yeti::playerIsStompable() const {
    const Player* h = hero();
    return h && isNextToPlayer() && !h->inAbominationMode();
}

void Yeti::handleCooldownColor() {
    // Called before the turn changes the flag: if it is set, this turn rests and the next one
    // acts, so the tint comes off.
    if (cooldownTurn) uncolor();
    else color();
}

void Yeti::takeTurn() {
    auto keep = self();
    handleCooldownColor();
    if (shouldNotMove() || cooldownTurn) {
        cooldownTurn = false;
        nextEnemy();
    } else if (playerIsStompable()) {
        // The hero's death ends the game: the yeti keeps the torch.
        if (skill) skill->execute();
    } else {
        moveCloserToKelto();
        // Set even when no step was possible. From a new yeti the turns run rest, step, rest,
        // step.
        cooldownTurn = true;
    }
}

void Yeti::moveCloserToKelto() {
    auto keep = self();
    for (Direction d : stepsToHero()) {
        const auto t = TileLocator::newTileInDirection(d, getTile());
        if (!canSafelyWalkTo(t)) continue;
        facing = d;
        // Frozen before the move begins, because canSafelyWalkTo lets open water through.
        t->addFloe();
        moveInDirection(d, PASS_WHEN_CLEAR);
        return;
    }
    nextEnemy();
}

void Yeti::registerSerialMembers(plat::SerialMembers& members) {
    Monster::registerSerialMembers(members);
    // Saved so that a restored yeti keeps its place in the rhythm of resting and acting.
    members.add("cooldownTurn", cooldownTurn);
}

void Yeti::PostUnserializeInit() {
    Monster::PostUnserializeInit();
    // Grey until its next turn sets the tint by its phase.
    color();
}

} // namespace kelto
