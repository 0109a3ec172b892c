/*
 * Runs a monster in a straight line, hurting the monsters in its path and the hero if it reaches
 * him. The path is measured tile by tile before the runner moves; the hero is then struck directly
 * if he stood in the way, or through a function left with the runner that tests whether the two
 * are adjacent.
 */
#include "skills/monsterSkills/TroggleCharge.h"

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Tile.h"
#include "playercharacters/Player.h"
#include "world/TileLocator.h"

namespace kelto {

TroggleCharge::TroggleCharge() : Skill(std::nullopt, DisciplineType::Monster) {
    maxCooldown = Configuration::troggleChargeCooldown;
}

void TroggleCharge::execute(std::optional<Direction> direction, std::optional<TiltedDirection>) {
    auto keep = shared_from_this();
    auto runner = owner.lock();
    if (!runner || !direction) {
        exhaust();
        return;
    }
    Player* hero = Registry::player;
    runner->movingForcefully = true;

    const auto start = runner->getTile();
    int steps = 0;
    bool hitHero = false;
    for (int i = 1; i <= range; ++i) {
        const auto t = TileLocator::newTileInDirection(*direction, start, i);
        // Off the board the run stops as it does at water.
        if (!t) break;
        // Tested before the terrain, so a monster standing in flame or water is struck and passed.
        // With monsters on tile 1, tile 2 free and the hero on tile 3, steps ends at 2 and hitHero
        // is set.
        if (t->hasAMonster()) {
            if (auto m = t->getActor()) m->takeDamage(monsterDamage, DamageType::NORMAL);
            ++steps;
            continue;
        }
        if (t->hasFlame()) break;
        if (t->hasPillar()) break;
        if (hero && t->getActor().get() == hero) {
            hitHero = true;
            break;
        }
        if (t->isLiquid()) break;
        ++steps;
    }

    // Left only when the path did not meet the hero, so one charge cannot hurt him twice. The weak
    // pointer keeps the runner's function from holding the skill alive.
    if (!hitHero) {
        std::weak_ptr<Skill> weak = std::static_pointer_cast<Skill>(keep);
        runner->heldFunction = [weak] {
            if (auto s = weak.lock()) static_cast<TroggleCharge&>(*s).checkForPlayer();
        };
    }
    // On a tile with a current the counted steps are dropped and the current decides the movement,
    // though monsters in the path have already been hurt.
    if (!runner->getTile() || !runner->getTile()->hasCurrent()) {
        runner->moveInDirection(*direction, Actor::PASS_WHEN_DONE_ANIMATING, steps, chargeSpeed);
    } else {
        runner->facing = *direction;
        runner->reactToCurrent();
    }
    // Tile and hp are read again after the movement call, so a runner now dead, in water or off
    // the board does no damage.
    if (hitHero && hero && runner->getTile() && !runner->getTile()->isWater() && runner->hp > 0) hero->takeDamage(1);
    exhaust();
}

void TroggleCharge::checkForPlayer() {
    auto runner = owner.lock();
    Player* hero = Registry::player;
    if (!runner || !hero || runner->hp <= 0) return;
    if (TileLocator::areAdjacentTiles(runner->getTile(), hero->getTile())) hero->takeDamage(1);
}

} // namespace kelto
