/*
 * Carries a skill through its life: settings from the factory row, arming or immediate casting,
 * aiming highlights, and the cooldown that follows a use. setAsCurrentSpellOrCast either executes
 * at once or arms the skill and lays highlights; from there cancelCast disarms it without touching
 * the cooldown, and exhaust ends a use and starts the cooldown. The owner is held weakly, so
 * methods lock it and do nothing for it when it is gone. Cooldown changes pass through
 * SetRemainingCooldown, which keeps a monster's tint in step with the count.
 */
#include "skills/Skill.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "actors/Actor.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "effects/EffectFactory.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "playercharacters/Player.h"
#include "save/SerialKinds.h"
#include "services/HudMessages.h"
#include "services/HudSpells.h"
#include "services/Service.h"
#include "skills/SkillFactory.h"
#include "sound/SoundManager.h"
#include "terrain/Terrain.h"
#include "terrain/TerrainFactory.h"
#include "world/DirectionTool.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {

/// How far the target scan looks in each direction.
constexpr int kScanSteps = 3;

/// The kind's tag as the picture names and labels spell it; empty for a skill without a kind.
std::string kindName(const std::optional<SkillType>& kind) { return kind ? name(*kind) : ""; }

// Disciplines without a colour of their own share the plain highlight.
TerrainType highlightOf(DisciplineType discipline) {
    switch (discipline) {
    case DisciplineType::Ice: return TerrainType::IceHighlight;
    case DisciplineType::Air: return TerrainType::AirHighlight;
    case DisciplineType::Fire: return TerrainType::FireHighlight;
    default: return TerrainType::Highlight;
    }
}

/// The arrow of a discipline pointing one way, in Direction index order NE, E, SE, SW, W, NW.
std::optional<TerrainType> arrowOf(DisciplineType discipline, Direction d) {
    // These tables are read by position, so their entries must stay in Direction index order; a
    // swapped pair would show an arrow pointing the wrong way.
    static constexpr std::array<TerrainType, 6> ice{TerrainType::IceArrowUpRight,   TerrainType::IceArrowRight,
                                                    TerrainType::IceArrowDownRight, TerrainType::IceArrowDownLeft,
                                                    TerrainType::IceArrowLeft,      TerrainType::IceArrowUpLeft};
    static constexpr std::array<TerrainType, 6> air{TerrainType::AirArrowUpRight,   TerrainType::AirArrowRight,
                                                    TerrainType::AirArrowDownRight, TerrainType::AirArrowDownLeft,
                                                    TerrainType::AirArrowLeft,      TerrainType::AirArrowUpLeft};
    static constexpr std::array<TerrainType, 6> fire{TerrainType::FireArrowUpRight,   TerrainType::FireArrowRight,
                                                     TerrainType::FireArrowDownRight, TerrainType::FireArrowDownLeft,
                                                     TerrainType::FireArrowLeft,      TerrainType::FireArrowUpLeft};
    const auto i = static_cast<std::size_t>(index(d));
    switch (discipline) {
    case DisciplineType::Ice: return ice[i];
    case DisciplineType::Air: return air[i];
    case DisciplineType::Fire: return fire[i];
    // Other disciplines have no arrows, and addArrows then lays nothing for them.
    default: return std::nullopt;
    }
}

// addArrows takes a vector, so the fixed list of directions is copied into one.
std::vector<Direction> allDirections() { return {kAllDirections.begin(), kAllDirections.end()}; }

} // namespace

Skill::Skill(std::optional<SkillType> type, DisciplineType discipline) : disciplineType(discipline), skillType(type) {}

Skill::~Skill() = default;

// A field that must survive a save and load has to be added here. The armed flag, the highlights
// and the owner are left out on purpose: they describe the running board and are set up again
// after a load.
void Skill::registerSerialMembers(plat::SerialMembers& m) {
    m.add("tier", tier)
        .add("disciplineType", disciplineType)
        .add("skillType", skillType)
        .add("maxCooldown", maxCooldown)
        .add("remainingCooldown", remainingCooldown)
        .add("baseDamage", baseDamage)
        .add("damageType", damageType)
        .add("range", range)
        .add("duration", duration)
        .add("hudImage", hudImage)
        .add("hudImageInactive", hudImageInactive)
        .add("mustBeCast", mustBeCast)
        .add("skillPickerText", skillPickerText)
        .add("candyName", candyName)
        .add("smallCandyName", smallCandyName)
        .add("canBeScroll", canBeScroll)
        .add("flagIsDisabled", flagIsDisabled);
}

// Only the list is emptied here; unlike removeHighlights, this does not ask the level to remove
// anything.
void Skill::PostUnserializeInit() {
    highlights.clear();
    flagBeingCast = false;
}

void Skill::takeSpellSettings(SkillType kind) {
    // A kind without a row leaves the members at the defaults of the class.
    if (const SkillRow* r = SkillFactory::row(kind)) SkillFactory::applyRow(*this, *r);
}

// The lock ends on return, so the raw pointer is good only while something else holds the hero.
// Use it at once and do not store it.
Player* Skill::heroOwner() const {
    auto holder = owner.lock();
    return holder && holder->isPlayer() ? static_cast<Player*>(holder.get()) : nullptr;
}

// ---- Owner and cooldown ----

void Skill::setOwner(const std::shared_ptr<Actor>& actor) {
    owner = actor;
    RecolorOwner();
}

// The early return keeps the count from going below zero and makes the ready signal fire once, on
// the step that reaches zero. From 2, the first call leaves 1 and stays silent, the second leaves
// 0 and signals, and a third does nothing.
void Skill::handleCooldown() {
    if (isReady()) return;
    SetRemainingCooldown(remainingCooldown - 1);
    if (!isReady()) return;
    auto holder = owner.lock();
    if (!holder) return;
    holder->skillIsReady();
    if (holder->isPlayer()) {
        // The hero's signal is addressed by kind, so a skill without one gives no flash.
        if (skillType) Service<HudSpells>::get().playHudFlashes(*skillType);
    } else {
        EffectFactory::newEffect(EffectType::MonsterCooldownFlash, holder->getTile());
    }
}

// Unlike exhaust, this changes the cooldown alone: an armed skill stays armed and a candy keeps
// its slot.
void Skill::deplete() { SetRemainingCooldown(maxCooldown); }

void Skill::resetCooldown() { SetRemainingCooldown(0); }

// handleCooldown, deplete, resetCooldown and exhaust all set the count here; writing the field
// directly would leave a monster's tint out of date.
void Skill::SetRemainingCooldown(int n) {
    remainingCooldown = n;
    RecolorOwner();
}

void Skill::RecolorOwner() {
    auto holder = owner.lock();
    if (!holder || holder->isPlayer()) return;
    if (remainingCooldown > 0) holder->color();
    else holder->uncolor();
}

// For a monster's skill this only clears the flag, starts the cooldown and refreshes the HUD; the
// disarming and the candy slot concern the hero alone. Skills with a maxCooldown of 0 are ready
// again at once.
void Skill::exhaust() {
    // Resetting currentSkill or the slot below may release the last other reference to this skill,
    // and members are still used afterwards.
    auto keep = shared_from_this();
    flagBeingCast = false;
    SetRemainingCooldown(maxCooldown);
    if (Player* hero = heroOwner()) {
        if (hero->currentSkill.get() == this) hero->currentSkill.reset();
        removeHighlights();
        // A used candy leaves its slot at once, and a candy lying under the hero may take its place.
        auto& slot = hero->leftScroll.get() == this ? hero->leftScroll : hero->rightScroll;
        // The choice above falls to the right slot whenever the left does not match, so this test
        // is what tells a candy from an ordinary spell. The slot must be empty before
        // checkForScroll runs, or a candy underfoot would find it taken.
        if (slot.get() == this) {
            slot.reset();
            Service<HudSpells>::get().removeScroll(this);
            hero->checkForScroll();
        }
    }
    Service<HudSpells>::get().updateSkills();
}

// ---- Casting ----

std::string Skill::helpMessage(SkillType type) {
    // The turn counts and tile counts in these texts are plain words, not read from Configuration
    // or the factory rows, so a change of balance has to be made here as well.
    switch (type) {
    case SkillType::Flames: return "Tap anywhere to place Flames on all highlighted tiles.";
    case SkillType::Rotisserie:
        return "Spin adjacent monsters in a\ndirection, causing them to trail flame for 1 turn.";
    case SkillType::Blast: return "Blast a line of tiles, killing monsters, leaving flames, and kicking you backward.";
    case SkillType::Snowball: return "BUMP and FREEZE selected target for 6 turns. Anyone adjacent is frozen for 1 turn.";
    case SkillType::Floe: return "Freeze 6 nearby tiles, adding slippery FLOE and freezing monsters for 1 turn.";
    case SkillType::Abomination:
        return "Tap to freeze nearby actors/become an invincible, monster-tossing Abomination(6 turns).";
    case SkillType::Dash: return "Zip to a monster/pillar OR swap places with an adjacent actor, trailing Vortexes.";
    case SkillType::Jump: return "Choose a direction to jump and trail Vortexes.";
    case SkillType::Gale: return "BUMP all nearby monsters 1 tile in a direction, adding Vortexes to destination.";
    default: return "";
    }
}

void Skill::setAsCurrentSpellOrCast() {
    auto keep = shared_from_this();
    auto& messages = Service<HudMessages>::get();
    // A skill that needs no aiming runs with both directions absent, so an override that requires
    // a direction must have mustBeCast set to be of use from the HUD.
    if (!mustBeCast) {
        messages.playSystemMessage("Cast " + toString() + "!");
        execute();
        return;
    }
    // The hero shares ownership of the armed skill until exhaust or cancelCast resets it.
    if (Player* hero = Registry::player) hero->currentSkill = keep;
    flagBeingCast = true;
    createHighlights();
    if (skillType)
        if (const std::string help = helpMessage(*skillType); !help.empty()) messages.playSystemMessage(help);
}

// The cooldown is left alone, so the skill can be armed again straight away.
bool Skill::cancelCast() {
    flagBeingCast = false;
    removeHighlights();
    if (Player* hero = Registry::player) hero->currentSkill.reset();
    SoundManager::play("cantcast");
    return true;
}

void Skill::highlightedRandomMove() {
    if (highlights.empty()) return;
    auto holder = owner.lock();
    if (!holder) return;
    // The last index is the upper bound, which is why an empty list has to return earlier: it
    // would give a range of 0 to -1.
    const int pick = Utils::randomIntInRange(0, static_cast<int>(highlights.size()) - 1);
    const auto& target = highlights[static_cast<std::size_t>(pick)];
    // The highlight only gives the direction. With one three tiles to the east, the owner still
    // moves a single tile east; one off the straight lines means no move at all.
    const auto d = TileLocator::strictDirectionFromTileToTile(holder->getTile(), target ? target->getTile() : nullptr);
    if (!d) return;
    holder->moveInDirection(*d, Actor::PASS_WHEN_DONE_ANIMATING);
}

// ---- Highlights ----

void Skill::addHighlight(TerrainType kind, const std::shared_ptr<Tile>& tile) {
    if (!tile) return;
    // Only terrain that was really created is kept, so removeHighlights has a matching entry for
    // each one.
    if (auto t = TerrainFactory::newTerrain(kind, tile)) highlights.push_back(std::move(t));
}

// All arrows lie on the owner's tile, one for each direction, rather than on the tiles they point
// at.
void Skill::addArrows(DisciplineType discipline, const std::vector<Direction>& directions) {
    auto holder = owner.lock();
    if (!holder) return;
    for (Direction d : directions)
        if (auto arrow = arrowOf(discipline, d)) addHighlight(*arrow, holder->getTile());
}

// Only the first actor met in a direction counts. An adjacent pillar or yeti rules its direction
// out, and for the Snowball a yeti does so at any distance. A yeti two tiles away can therefore be
// aimed at by Dash but not by Snowball.
std::vector<Direction> Skill::findProjectileDirections() const {
    std::vector<Direction> kept;
    auto holder = owner.lock();
    if (!holder || !holder->getTile()) return kept;
    for (Direction d : kAllDirections) {
        for (int step = 1; step <= kScanSteps; ++step) {
            // Off the board counts as a tile without an actor.
            const auto t = TileLocator::newTileInDirection(d, holder->getTile(), step);
            if (!t || !t->hasAnActor()) continue;
            const bool pillar = t->hasPillar();
            const bool yeti = t->hasYeti();
            const bool dropped = (step == 1 && pillar) || (yeti && skillType == SkillType::Snowball) ||
                                 (yeti && step == 1);
            if (!dropped) kept.push_back(d);
            // Stops at the first actor even when it was dropped, so nothing standing behind it can
            // be aimed at.
            break;
        }
    }
    return kept;
}

// Applies no pillar or yeti rule of its own, so callers should pass directions already filtered by
// findProjectileDirections.
void Skill::addHighlightToFirstActor(DisciplineType discipline, const std::vector<Direction>& directions) {
    auto holder = owner.lock();
    if (!holder || !holder->getTile()) return;
    for (Direction d : directions) {
        for (int step = 1; step <= kScanSteps; ++step) {
            const auto t = TileLocator::newTileInDirection(d, holder->getTile(), step);
            if (t && t->hasAnActor()) {
                addHighlight(highlightOf(discipline), t);
                break;
            }
        }
    }
}

bool Skill::highlightTileIfNotSurrounded(int x, int y) {
    Level* level = Registry::level();
    const auto t = level ? level->getTileByCoordinates(x, y) : nullptr;
    // The result tells whether the tile qualified: false off the board, without a level, or when
    // surrounded.
    if (!t || t->isSurrounded()) return false;
    addHighlight(TerrainType::AirHighlight, t);
    return true;
}

// Both the highlights and the cast of Flames take their tiles from here, so what is lit is what
// the spell visits. Near the edge the list is shorter than six.
std::vector<std::shared_ptr<Tile>> Skill::getFlamesTiles() const {
    std::vector<std::shared_ptr<Tile>> out;
    auto holder = owner.lock();
    if (!holder || !holder->getTile()) return out;
    static constexpr TiltedDirection order[] = {TiltedDirection::TN,  TiltedDirection::TS,  TiltedDirection::TNE,
                                                TiltedDirection::TNW, TiltedDirection::TSE, TiltedDirection::TSW};
    for (TiltedDirection t : order)
        if (auto tile = TileLocator::newTileInTiltedDirection(holder->getTile(), t)) out.push_back(std::move(tile));
    return out;
}

void Skill::createHighlights() {
    // Comes before the checks, so old highlights go even when the skill has no owner, tile or kind
    // to lay new ones for.
    removeHighlights();
    auto holder = owner.lock();
    if (!holder || !holder->getTile() || !skillType) return;
    const auto own = holder->getTile();
    switch (*skillType) {
    case SkillType::Snowball:
    case SkillType::Dash: {
        const auto directions = findProjectileDirections();
        // The look follows the kind, not disciplineType.
        const DisciplineType look = *skillType == SkillType::Snowball ? DisciplineType::Ice : DisciplineType::Air;
        addHighlightToFirstActor(look, directions);
        addArrows(look, directions);
        break;
    }
    case SkillType::Floe: addArrows(DisciplineType::Ice, allDirections()); break;
    case SkillType::Abomination: addHighlight(TerrainType::FakeAbomination, own); break;
    case SkillType::Jump: {
        const Player* hero = holder->isPlayer() ? static_cast<const Player*>(holder.get()) : nullptr;
        // Jump is aimed in two stages. Before a jump direction is set, the tiles in the tilted
        // directions are offered unless surrounded; once it is set, the choice is among the
        // neighbours the hero could step onto.
        if (!hero || !hero->jumpDirection) {
            for (TiltedDirection t : kAllTiltedDirections)
                if (auto tile = TileLocator::newTileInTiltedDirection(own, t))
                    highlightTileIfNotSurrounded(tile->getCoordinates().ix(), tile->getCoordinates().iy());
            break;
        }
        for (const auto& n : TileLocator::adjacentTiles(own))
            if (n && n->isActorFree() && !n->isAWall && !n->isWater()) addHighlight(TerrainType::AirHighlight, n);
        // With no free neighbour, the tile one tilted step back against the jump is offered, so
        // the hero is not left without a choice while that tile is on the board.
        if (highlights.empty())
            addHighlight(TerrainType::AirHighlight,
                         TileLocator::newTileInTiltedDirection(own, DirectionTool::reverseTiltedDirection(*hero->jumpDirection)));
        break;
    }
    case SkillType::Gale:
        addHighlight(TerrainType::GaleOverlay, own);
        addArrows(DisciplineType::Air, allDirections());
        break;
    case SkillType::Flames:
        // Tiles with a monster or slime are lit too, although the cast sets no new flame there.
        for (const auto& t : getFlamesTiles()) addHighlight(TerrainType::FireHighlight, t);
        break;
    case SkillType::Blast: addArrows(DisciplineType::Fire, allDirections()); break;
    case SkillType::Rotisserie: addHighlight(TerrainType::RotisserieOverlay, own); break;
    default: break;
    }
}

void Skill::removeHighlights() {
    Level* level = Registry::level();
    while (!highlights.empty()) {
        // The local copy keeps the terrain alive while the level removes it, after the list has
        // already let go of it. Without a level the list is still emptied.
        auto h = highlights.back();
        highlights.pop_back();
        if (level) level->remove(h.get());
    }
}

bool Skill::isTileHighlighted(const std::shared_ptr<Tile>& tile) const {
    if (!tile) return false;
    // Compares the tile each highlight reports, so arrows and overlays make the owner's own tile
    // count as highlighted.
    return std::any_of(highlights.begin(), highlights.end(),
                       [&](const std::shared_ptr<Terrain>& h) { return h && h->getTile() == tile; });
}

// ---- Pictures and names ----

std::string Skill::assetStringHudOn() const { return "hud_skillicon_" + kindName(skillType) + "_on"; }
// The kind's name goes in unchanged, underscores included; renaming a kind therefore calls for
// pictures under the new name.
std::string Skill::assetStringHudOff() const {
    return "hud_skillicon_" + kindName(skillType) + "_dark";
}
std::string Skill::assetStringHudFlash() const {
    return "hud_skillicon_" + kindName(skillType) + "_glow";
}

std::string Skill::assetStringSkillPickOn() const {
    return "hud_skillpick_" + kindName(skillType) + "_on";
}
std::string Skill::assetStringSkillPickOff() const {
    return "hud_skillpick_" + kindName(skillType) + "_dark";
}

// Built from the discipline instead of the kind, so all disabled skills of one discipline share a
// picture. A discipline named "Ice" gives "hud_ice_blank_dark".
std::string Skill::assetStringHudDisabled() const {
    std::string tag = name(disciplineType);
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "hud_" + tag + "_blank_dark";
}

// For display only: a name such as "A_B" reads "A B" here, while the picture names need the
// underscore.
std::string Skill::toString() const {
    std::string text = kindName(skillType);
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

} // namespace kelto
