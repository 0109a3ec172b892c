// The tile operations that carry game rules: fire, ice, vortexes, drowning, explosions, crushing,
// pick-ups, exits, pillars and highlights.
#include <algorithm>

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "save/MetaGameManager.h"
#include "services/Conversations.h"
#include "services/HudMessages.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "terrain/StoryTriggers.h"
#include "texts/NoteChoice.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"
#include "world/Cutscene.h"
#include "core/Registry.h"
#include "effects/EffectFactory.h"
#include "services/BoardCamera.h"
#include "services/HudBarrier.h"
#include "services/HudMessages.h"
#include "services/Service.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/Monster.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "plat/Tween.h"
#include "skills/Skill.h"
#include "sound/SoundManager.h"
#include "terrain/BubblingWater.h"
#include "terrain/Current.h"
#include "terrain/ExitTile.h"
#include "terrain/Flame.h"
#include "terrain/Floe.h"
#include "terrain/Orb.h"
#include "terrain/Scroll.h"
#include "terrain/TerrainFactory.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {
constexpr double kNoteDelay = 0.2;
constexpr const char* kSquidHint =
    "Squids will smack you for 1 Barrier if you get close, and bounce back monsters thrown onto them!";

/// Chooses the note the hero has found and records it in the lifetime record at once, so that it
/// counts as found even if the note screen never opens (a new level or game cancels its timer).
int countFoundNote() {
    auto& manager = MetaGameManager::getInstance();
    MetaGameObject* record = manager.getMetaGameInformation();
    if (!record) record = &manager.loadOrCreateMetaGameInformation();
    const int index = NoteChoice::choose(record->getNotes());
    if (NoteChoice::isNew(record->getNotes(), index)) {
        record->addNoteIndex(index);
        manager.saveMetaGameData();
    }
    return index;
}

std::shared_ptr<Tile> selfOf(Tile& tile) { return tile.weak_from_this().lock(); }

template <class T>
std::shared_ptr<T> make(TerrainType kind, Tile& tile, bool onWater = false) {
    return std::static_pointer_cast<T>(TerrainFactory::newTerrain(kind, selfOf(tile), true, onWater));
}

/// The picture in the exit slot leaves the board before a new one takes the slot: the faded arrival pad
/// of a start that becomes a way out would stay drawn under the new exit, and be saved with the level.
void clearExitSlot(std::weak_ptr<ExitTile>& slot) {
    if (auto old = slot.lock())
        if (Level* level = Registry::level()) level->removeTerrain(old.get());
    slot.reset();
}
} // namespace

void Tile::addFlame() {
    removeAnyFloe();
    if (canBeFlamed()) {
        if (auto s = getSlime()) {
            s->takeDamage(1);
            EffectFactory::newEffect(EffectType::SingleFlame, selfOf(*this));
            return;
        }
        flame = make<Flame>(TerrainType::Flame, *this);
        return;
    }
    // A cover takes the fire like any monster; the hero and pillars are never scorched here.
    if (hasAMonster()) {
        getActor()->takeDamage(1, DamageType::FIRE);
        EffectFactory::newEffect(EffectType::SingleFlame, selfOf(*this));
    }
}

void Tile::snuffAnyFlames() {
    if (auto f = getFlame()) f->snuff();
    flame.reset();
}

void Tile::addFloe() {
    if (!canBeFloed()) return;
    snuffAnyFlames();
    if (auto existing = getFloe()) {
        existing->resetDuration();
        return;
    }
    floe = make<Floe>(TerrainType::Floe, *this, isWater());
}

void Tile::addPermaFloe() { floe = make<Floe>(TerrainType::PermaFloe, *this, isWater()); }

void Tile::removeAnyFloe() {
    auto f = getFloe();
    if (!f) return;
    if (Level* level = Registry::level()) level->remove(f.get());
    floe.reset();
    // Only water takes what stood on the floe. On land the check could only hand a torch back, ending
    // the turn of a hero who merely stands there while the turn closes.
    if (!isWater()) return;
    if (auto s = getSlime()) s->checkForWater();
    if (auto a = getActor()) a->checkForWater();
}

void Tile::addCurrent() {
    if (auto a = getActor(); a && a->actorType == ActorType::Argo) return;
    if (hasPillar() || hasCurrent()) return;
    current = make<Current>(TerrainType::Current, *this);
}

void Tile::disperseAnyCurrent() {
    if (auto c = getCurrent()) c->disperse();
    current.reset();
}

void Tile::tallyDrowning() {
    Level* level = Registry::level();
    if (!isBubbling()) {
        if (level) level->removeBubblingWater();
        auto mark = make<BubblingWater>(TerrainType::BubblingWater, *this);
        bubblingWater = mark;
        if (level) level->bubblingWater = mark;
        return;
    }
    // One squid per water tile: a drowning beside a living squid on the mark summons no second one,
    // which would take the slot from the first and leave it swimming outside the board.
    if (hasSquid()) return;
    if (Registry::tutorialInStory) {
        Service<Conversations>::get().playConversation(std::make_shared<Conversation>(
            std::vector<Dialogue>{Dialogue(kSquidHint, TextConversations::QUILLSH)}, Configuration::GAME));
    }
    auto squidActor = ActorFactory::newActor(ActorType::Squid, selfOf(*this));
    (void)squidActor;
    removeBubblingWater();
    SoundManager::play("squid_summon");
}

void Tile::explode() {
    EffectFactory::newEffect(EffectType::Explosion, selfOf(*this));
    for (Direction d : kAllDirections) {
        auto n = TileLocator::newTileInDirection(d, this, 1);
        auto a = n ? n->getActor() : nullptr;
        if (a && a->roomToBeForcePushed(d)) {
            a->stun(1);
            a->getPushedByPlayer(d, 1);
        }
    }
    Service<BoardCamera>::get().sortActorsInDisplayList();
    SoundManager::play("Bomb");
    Service<HudBarrier>::get().updateHp();
}

void Tile::crushAnyMonsters() {
    if (!hasAMonster()) return;
    auto m = getActor();
    Service<HudMessages>::get().playSystemMessage(m->properName + " was crushed");
    m->die();
    SoundManager::play("crush");
}

void Tile::killAnySquids() {
    if (auto s = getSquid()) s->die();
    squid.reset();
}

void Tile::removeAnyTerrain() {
    removeAnyFloe();
    snuffAnyFlames();
    disperseAnyCurrent();
    if (auto s = getSlime()) s->die();
}

void Tile::giveOrb() { orb = make<Orb>(TerrainType::Orb, *this); }

void Tile::claimOrb() {
    if (auto o = orb.lock()) o->deactivate();
}

void Tile::addScroll() {
    if (hasScroll() || !isWalkable() || isAnExit()) return;
    scroll = make<Scroll>(TerrainType::Scroll, *this);
    removeOrb();
}

void Tile::addNote() {
    if (hasScroll() || !isWalkable() || isAnExit()) return;
    scroll = make<Scroll>(TerrainType::Note, *this);
    removeOrb();
}

void Tile::removeScroll() {
    auto s = scroll.lock();
    if (!s) return;
    if (Level* level = Registry::level()) level->removeTerrain(s.get());
    scroll.reset();
}

std::shared_ptr<Skill> Tile::giveScroll() {
    auto s = scroll.lock();
    if (!s) return nullptr;
    std::shared_ptr<Skill> skill = s->getSkill();
    if (s->isNote()) {
        // A second pick-up before the screen opens counts no second note.
        if (s->pendingNoteIndex >= 0) return nullptr;
        s->pendingNoteIndex = countFoundNote();
        std::weak_ptr<Tile> weakSelf = weak_from_this();
        plat::Tweener::timer(kNoteDelay)->onComplete([weakSelf] {
            if (auto t = weakSelf.lock()) t->playNote();
        });
        return nullptr;
    }
    Service<HudMessages>::get().playSystemMessage(std::string("Picked up ") + (skill->skillType ? name(*skill->skillType) : "") + " candy");
    SoundManager::play("Pickup");
    removeScroll();
    return skill;
}

void Tile::playNote() {
    auto note = scroll.lock();
    if (!note) return;
    Service<HudMessages>::get().playSystemMessage("Found a Note!");
    // The screen opens only over the game whose board holds this tile.
    Level* level = Registry::level();
    if (level && level->getTileByCoordinates(coordinates.ix(), coordinates.iy()).get() == this)
        Service<Screens>::get().showNote(note->pendingNoteIndex);
    SoundManager::play("Pickup");
    removeScroll();
}

void Tile::giveExit() {
    if (!isTile) return;
    isExit = true;
    clearExitSlot(exitTile);
    exitTile = make<ExitTile>(TerrainType::ExitTile, *this);
    removeOrb();
}

void Tile::giveFakeExit() {
    if (!isTile) return;
    clearExitSlot(exitTile);
    auto pad = make<ExitTile>(TerrainType::ExitTile, *this);
    exitTile = pad;
    removeOrb();
    pad->deactivate();
}

void Tile::deactivateExit() {
    if (auto e = exitTile.lock()) e->deactivate();
}

void Tile::addPillar() {
    if (isAnExit()) return;
    ActorFactory::newActor(ActorType::Pillar, selfOf(*this));
    removeOrb();
    if (Level* level = Registry::level()) {
        auto& list = level->listOfAvailableTiles;
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& t) { return t.get() == this; });
        if (it != list.end()) list.erase(it);
    }
}

void Tile::addCutscene(std::shared_ptr<Conversation> conversation) {
    auto trigger = Terrain::create<CutsceneActivator>(std::move(conversation));
    trigger->setTile(selfOf(*this));
    if (Level* level = Registry::level()) level->add(trigger, true);
}

void Tile::addCommandActivator(std::shared_ptr<Cutscene> cutscene) {
    auto trigger = Terrain::create<CommandActivator>(std::move(cutscene));
    trigger->setTile(selfOf(*this));
    if (Level* level = Registry::level()) level->add(trigger, true);
}

void Tile::addHighlight() { highlight = TerrainFactory::newTerrain(TerrainType::Highlight, selfOf(*this)); }

void Tile::removeHighlight() {
    auto h = highlight.lock();
    if (!h) return;
    if (Level* level = Registry::level()) level->remove(h.get());
    highlight.reset();
}

} // namespace kelto
