#include "skills/IceSpells.h"

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "effects/EffectFactory.h"
#include "services/HudActivity.h"
#include "skills/SpellSupport.h"
#include "sound/SoundManager.h"

namespace kelto {

using spells::isMonsterTileWithoutSquid;
using spells::message;

namespace {

/// The snowball's reach along its line.
constexpr int kSnowballReach = 3;

/// The area freeze of the ice spells: the living actor of the tile freezes for one turn and re-checks
/// its footing (a frozen flier over open water drops in). False when there is none to freeze.
bool freezeForOneTurn(const std::shared_ptr<Tile>& tile, bool withDust) {
    auto actor = tile ? tile->getActor() : nullptr;
    if (!actor || actor->isDead()) return false;
    actor->freeze(Configuration::iceSpellAdjacentFreezeDuration);
    if (withDust) EffectFactory::newEffect(EffectType::IceDust, tile);
    actor->makeChecks();
    return true;
}

} // namespace

// ---- Snowball ----

SnowballSkill::SnowballSkill() { takeSpellSettings(SkillType::Snowball); }

bool SnowballSkill::AffectActor(const std::shared_ptr<Tile>& tile) const {
    if (!tile) return false;
    const Player* hero = Registry::player;
    if (hero && hero->getTile() == tile) return true;
    return isMonsterTileWithoutSquid(tile);
}

void SnowballSkill::execute(std::optional<Direction> direction, std::optional<TiltedDirection>) {
    throwSnowball(direction);
}

bool SnowballSkill::throwSnowball(std::optional<Direction> direction) {
    auto keep = shared_from_this();
    auto hero = spells::hero();
    // Without a tapped direction there is no line to aim along: the spell stays armed.
    if (!direction || !hero || !hero->getTile()) return false;
    const auto target = spells::firstActorInLine(hero->getTile(), *direction, kSnowballReach).tile;
    if (!target) {
        cancelCast();
        message("No targets!");
        return false;
    }
    const auto struck = target->getActor();
    playSparkles(target);
    EffectFactory::newEffect(EffectType::IceDust, target);
    freezeAdjacentActors(target);
    SoundManager::play("Monster_Throw_Stone");
    if (struck && !struck->isDead()) {
        struck->freeze(Configuration::snowballFreezeDuration);
        struck->makeChecks();
    }
    if (auto still = target->getActor()) still->getSnowballed(still.get());
    SoundManager::play("Ice_Wall");
    message("Snowball thrown!");
    exhaust();
    spells::sortBoard();
    return true;
}

void SnowballSkill::playSparkles(const std::shared_ptr<Tile>& tile) { EffectFactory::playIceSparkles(tile); }

void SnowballSkill::freezeAdjacentActors(const std::shared_ptr<Tile>& tile) {
    const Player* hero = Registry::player;
    for (const auto& n : TileLocator::adjacentTiles(tile)) {
        if (!AffectActor(n)) continue;
        const bool self = hero && hero->getTile() == n;
        auto actor = n->getActor();
        if (!actor || actor->isDead()) continue;
        actor->freeze(Configuration::iceSpellAdjacentFreezeDuration);
        if (self && actor->isFrozen()) {
            message("Froze self for 1 turn");
            Service<HudActivity>::get().makeTapToContinueTextVisible();
        }
        actor->makeChecks();
    }
}

// ---- Floe ----

FloeSkill::FloeSkill() { takeSpellSettings(SkillType::Floe); }

bool FloeSkill::AffectActor(const std::shared_ptr<Tile>& tile) const { return isMonsterTileWithoutSquid(tile); }

void FloeSkill::execute(std::optional<Direction> direction, std::optional<TiltedDirection>) { layFloe(direction); }

bool FloeSkill::layFloe(std::optional<Direction> direction) {
    auto keep = shared_from_this();
    auto hero = spells::hero();
    if (!direction || !hero || !hero->getTile()) return false;
    // The centre and its neighbours are found by position, so a centre past the board's edge still
    // covers the neighbours that are on it.
    const IntPoint own = hero->getTile()->getCoordinates();
    const HexStep out = step(*direction);
    const int cx = own.ix() + range * out.dx;
    const int cy = own.iy() + range * out.dy;
    std::vector<std::shared_ptr<Tile>> covered;
    for (Direction d : kAllDirections) {
        if (d == *direction) continue;
        const HexStep s = step(d);
        covered.push_back(spells::tileAt(cx + s.dx, cy + s.dy));
    }
    covered.push_back(spells::tileAt(cx, cy));
    // The centre is floed first, then its neighbours in direction order; it is listed last.
    if (covered.back()) covered.back()->addFloe();
    for (std::size_t i = 0; i + 1 < covered.size(); ++i)
        if (covered[i]) covered[i]->addFloe();
    for (const auto& t : covered)
        if (AffectActor(t)) freezeForOneTurn(t, true);
    exhaust();
    SoundManager::play("Ice");
    message("Floe created");
    return true;
}

// ---- Abomination ----

AbominationSkill::AbominationSkill() { takeSpellSettings(SkillType::Abomination); }

bool AbominationSkill::AffectActor(const std::shared_ptr<Tile>& tile) const {
    return isMonsterTileWithoutSquid(tile);
}

void AbominationSkill::execute(std::optional<Direction>, std::optional<TiltedDirection>) {
    auto keep = shared_from_this();
    auto hero = spells::hero();
    if (!hero || !hero->getTile()) return;
    hero->becomeAbomination();
    hero->playAdjacentSparkles();
    message("Became an Abomination");
    SoundManager::play("Abomination");
    const auto own = hero->getTile();
    own->addFloe();
    for (const auto& n : TileLocator::adjacentTiles(own))
        if (AffectActor(n)) freezeForOneTurn(n, false);
    exhaust();
}

} // namespace kelto
