/*
 * Performs three of the hero's spells, each through an execute override that checks the board,
 * acts on tiles and actors, and ends a successful cast with exhaust from Skill. Flames ignores the
 * tapped direction, while Rotisserie and Blast do nothing without one. A cast that finds nothing
 * to act on returns before exhaust, so its cooldown is not spent.
 */
#include "skills/FireSpells.h"

#include <algorithm>
#include <vector>

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "skills/SpellSupport.h"
#include "sound/SoundManager.h"
#include "world/DirectionTool.h"

namespace kelto {

using spells::message;

// ---- Flames ----

FlamesSkill::FlamesSkill() { takeSpellSettings(SkillType::Flames); }

void FlamesSkill::execute(std::optional<Direction>, std::optional<TiltedDirection>) {
    // exhaust may drop the hero's reference to this skill, from currentSkill or a candy slot, so
    // this one keeps the object alive until execute returns.
    auto keep = shared_from_this();
    SoundManager::play("Set Flame");
    for (const auto& t : getFlamesTiles()) {
        if (!t->hasAMonster()) {
            if (!t->hasSlime()) t->addFlame();
        } else if (auto monster = t->getActor(); monster && !monster->isDead()) {
            monster->addEffect(StatusType::SmokeyFlavor, Configuration::smokeyFlavorDuration);
        }
    }
    // Runs even when no tile took a flame: the cast is spent either way.
    exhaust();
}

// ---- Rotisserie ----

RotisserieSkill::RotisserieSkill() { takeSpellSettings(SkillType::Rotisserie); }

bool RotisserieSkill::AffectActor(const std::shared_ptr<Tile>& tile) const {
    return spells::isMonsterTileWithoutSquid(tile);
}

void RotisserieSkill::execute(std::optional<Direction> direction, std::optional<TiltedDirection>) {
    auto keep = shared_from_this();
    auto hero = spells::hero();
    if (!direction || !hero || !hero->getTile()) return;
    const auto centre = hero->getTile();
    // The three directions on the right spin clockwise; W, NW and SW spin the other way.
    const bool clockwise = *direction == Direction::NE || *direction == Direction::E || *direction == Direction::SE;

    std::vector<std::shared_ptr<Actor>> ring;
    for (const auto& t : TileLocator::tileSpiral(centre, 1))
        if (AffectActor(t))
            if (auto a = t->getActor()) ring.push_back(a);
    // With nobody to spin the spell is disarmed. When monsters are present but none can move, the
    // exit further down leaves it armed, so another direction can be tapped.
    if (ring.empty()) {
        cancelCast();
        message("There's no one to Rotisserie");
        return;
    }
    if (clockwise) std::reverse(ring.begin(), ring.end());

    int spunCount = 0;
    // A monster blocked in one pass is tried again in the next, when the place ahead of it may
    // have emptied. Those that moved leave the ring, so each spins at most once per cast.
    for (int pass = 0; pass < maxPasses && !ring.empty(); ++pass) {
        std::vector<const Actor*> spunNow;
        for (const auto& monster : ring) {
            if (monster->isDead() || !monster->getTile()) continue;
            const auto around = TileLocator::strictDirectionFromTileToTile(centre, monster->getTile());
            if (!around) continue;
            // The spin is a step direction seen from the monster's own tile, not from the hero's:
            // going from his east side to his southeast side, for example, is a step SW.
            const Direction spin = clockwise ? DirectionTool::clockwiseAroundPoint(*around)
                                             : DirectionTool::counterClockwiseAroundPoint(*around);
            const auto next = TileLocator::newTileInDirection(spin, monster->getTile());
            // Off the board there is no next place to spin to.
            if (!next) continue;
            const bool onVortex = monster->getTile()->hasCurrent();
            if (!monster->canSpin(spin) && !onVortex) continue;
            const bool roomAhead = (next->isActorFree() && next->isWalkable()) || next->isWater();
            // Fliers and monsters on a vortex need no room ahead; others need a free walkable tile
            // or water.
            if (monster->weightClass != Actor::FLIER && !onVortex && !roomAhead) continue;
            monster->getSpun(spin);
            monster->addEffect(StatusType::SmokeyFlavor, Configuration::smokeyFlavorDuration);
            spunNow.push_back(monster.get());
            ++spunCount;
        }
        // Erased after the pass because the loop above is still iterating over the ring.
        std::erase_if(ring, [&](const auto& m) { return std::find(spunNow.begin(), spunNow.end(), m.get()) != spunNow.end(); });
    }
    if (spunCount == 0) {
        SoundManager::play("Select");
        message("No monsters could be Rotisseried in that direction");
        return;
    }
    SoundManager::play("Rotisserie");
    exhaust();
    message("Rotisseried!");
    spells::sortBoard();
}

// ---- Blast ----

BlastSkill::BlastSkill() { takeSpellSettings(SkillType::Blast); }

void BlastSkill::execute(std::optional<Direction> direction, std::optional<TiltedDirection>) {
    auto keep = shared_from_this();
    auto hero = spells::hero();
    if (!direction || !hero || !hero->getTile()) return;
    const auto own = hero->getTile();
    // The bound is exclusive: a range of 4 hits the tiles at steps 1, 2 and 3. Actors do not stop
    // the blast.
    for (int i = 1; i < range; ++i) {
        const auto t = TileLocator::newTileInDirection(*direction, own, i);
        if (!t) continue;
        if (auto actor = t->getActor()) actor->takeDamage(1, DamageType::NORMAL);
        // Asked again after the damage, so a tile whose actor is gone by now also gets a flame.
        if (!t->hasAnActor()) t->addFlame();
    }
    recoil(DirectionTool::reverseDirection(*direction));
    SoundManager::play("Bomb");
    exhaust();
}

void BlastSkill::recoil(Direction back) {
    auto hero = spells::hero();
    const auto own = hero->getTile();
    const auto behind = TileLocator::newTileInDirection(back, own);
    // The hero's own tile decides first: on a current he is attacked backward, and what stands
    // behind him is not looked at.
    if (own->hasCurrent()) {
        hero->getAttacked(back);
    } else if (hero->canMoveToTile(behind)) {
        hero->movingForcefully = true;
        hero->moveInDirection(back, Actor::NO_TURN, 1, recoilSpeed);
    } else if (behind && behind->hasAMonster()) {
        auto monster = behind->getActor();
        // The monster goes first to clear the tile for the hero. If it has no room and its tile
        // has no current, neither of them moves.
        if (monster && (monster->roomToBePushed(back) || behind->hasCurrent())) {
            monster->getBlasted(back, 1);
            hero->getPushed(back, 1);
        }
    }
}

} // namespace kelto
