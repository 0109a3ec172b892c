/*
 * Plays the squid's turn, keeps its tile slot up to date and limits its throws. hasBounced links
 * bounce with upkeep: the first landing sets it, a further one is fatal to both sides, and upkeep
 * clears it.
 */
#include "monsters/Squid.h"

#include "levels/Tile.h"
#include "skills/Skill.h"

namespace kelto {

namespace {
constexpr double kSquidFps = 8;
} // namespace

Squid::Squid() : Monster(ActorType::Squid, characterClip("Squid", kSquidFps)) {}

std::shared_ptr<plat::MovieClip> Squid::makeDefaultClip(bool) const { return characterClip("Squid", kSquidFps); }

bool Squid::canSafelyWalkTo(const std::shared_ptr<Tile>& tile) const {
    // A tile whose squid slot is taken is refused, so two squids never swim into one slot.
    return tile && tile->isWater() && !tile->hasSquid() && !tile->hasFloe();
}

void Squid::takeTurn() {
    auto keep = self();
    if (shouldNotMove()) {
        nextEnemy();
    } else if (isNextToPlayer()) {
        if (attackReady()) bite();
        else nextEnemy();
    } else {
        moveCloserToKeltoWithoutPassingTurn();
        // Runs whether or not the step succeeded, so a blocked squid still ends its turn.
        nextEnemy();
    }
}

void Squid::bite() {
    auto keep = self();
    if (skill) skill->execute();
    nextEnemy();
}

void Squid::bounce(Actor& actor) {
    auto keep = self();
    auto keepActor = actor.self();
    if (!hasBounced) {
        // Set before the throw, so a lander that falls back here during it counts as the second.
        hasBounced = true;
        actor.reverseBounce();
        return;
    }
    die();
    actor.drown();
}

void Squid::die() {
    auto keep = self();
    if (const auto& tile = getTile(); tile && tile->getSquid().get() == this) tile->removeSquid();
    Monster::die();
}

void Squid::upkeep() {
    hasBounced = false;
    Monster::upkeep();
}

void Squid::initializeTile(const std::shared_ptr<Tile>& tile) {
    setTile(tile);
    if (tile) tile->addSquid(std::static_pointer_cast<Squid>(self()));
}

void Squid::moveToNewTile(const std::shared_ptr<Tile>& tile) {
    if (hp <= 0 || !tile) return;
    auto keep = self();
    tile->addSquid(std::static_pointer_cast<Squid>(self()));
    // leaveTile must run before this, since it finds the slot to empty through getTile().
    setTile(tile);
    if (tile->hasFloe()) tile->removeAnyFloe();
}

void Squid::leaveTile() {
    if (const auto& tile = getTile(); tile && tile->getSquid().get() == this) tile->removeSquid();
}

} // namespace kelto
