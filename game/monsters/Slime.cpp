#include "monsters/Slime.h"

#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "plat/Services.h"
#include "playercharacters/Player.h"
#include "save/SerialKinds.h"
#include "services/BoardCamera.h"
#include "services/Conversations.h"
#include "services/HudMessages.h"
#include "services/Service.h"
#include "skills/Skill.h"
#include "sound/SoundManager.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {

constexpr double kJellyFps = 6.5;
constexpr double kJellyHeld = 0.4;
constexpr double kCharlesReloadedFps = 7;
constexpr double kFlatOrder = 0.409;
constexpr double kStandingOrder = 0.5;
/// Above this draw the mentor remarks on Charles.
constexpr double kRemarkDraw = 0.8;

void sortBoard() { Service<BoardCamera>::get().sortActorsInDisplayList(); }

void remark(const std::vector<Dialogue>& line) {
    if (plat::Random::next() > kRemarkDraw) playLines(line);
}

/// The shove of the jellies: ready, facing the hero, who can be moved and is neither frozen nor an
/// Abomination. True when it shoved (the attack then holds the hero's torch); false after giving the
/// torch up.
bool jellyShove(Monster& jelly) {
    Player* hero = Registry::player;
    if (!jelly.attackReady() || !hero || !hero->getTile()) {
        jelly.nextEnemy();
        return false;
    }
    if (auto d = TileLocator::strictDirectionFromTileToTile(jelly.getTile(), hero->getTile())) jelly.facing = *d;
    const bool movable = hero->roomToBePushed(jelly.facing) || hero->getTile()->hasCurrent();
    if (!movable || hero->inAbominationMode() || hero->isFrozen()) {
        jelly.nextEnemy();
        return false;
    }
    jelly.skill->execute(jelly.facing);
    return true;
}

} // namespace

// ---- Slime ----

Slime::Slime() : Slime(ActorType::Slime) {}

Slime::Slime(ActorType kind) : Monster(kind, characterClip("Slime_not_flat", kJellyFps, 0, kJellyHeld)) {
    addClips(false);
}

std::shared_ptr<plat::MovieClip> Slime::makeDefaultClip(bool) const {
    return characterClip("Slime_not_flat", kJellyFps, 0, kJellyHeld);
}

void Slime::addClips(bool) {
    addFrozenClips("frozen_slime", "frozen_cracked_slime");
    addMovieClip(characterClip("Slime_flat", 1), "flattened");
}

bool Slime::shouldNotMove() const { return Monster::shouldNotMove() || flattened; }

void Slime::takeTurn() {
    auto keep = self();
    if (shouldNotMove()) nextEnemy();
    else if (isNextToPlayer()) shove();
    else moveCloserToKelto();
}

void Slime::shove() {
    if (jellyShove(*this)) Service<HudMessages>::get().playSystemMessage("Jelly shoves Kelto");
}

void Slime::getPushedByPlayer(Direction direction, int distance) {
    auto keep = self();
    facing = direction;
    stun(1);
    if (roomToBePushed(direction)) {
        getPushed(direction, distance);
        heldFunction = whileAlive(&Slime::tryToBecomeFlattened);
    } else {
        tryToBecomeFlattened();
        nextEnemy();
    }
}

void Slime::getAttacked(Direction direction) {
    auto keep = self();
    Monster::getAttacked(direction);
    // Only a move the bump started ends in a flattening; a jelly that stayed has had its chance.
    Level* level = Registry::level();
    if (!isDead() && level && level->IsMover(this)) heldFunction = whileAlive(&Slime::tryToBecomeFlattened);
}

void Slime::getGaled(Direction direction) {
    if (!flattened) Monster::getGaled(direction);
}

bool Slime::shouldFlatten() const {
    // A tile has one slime slot: a jelly that ends on another flat jelly (a launch turned back by a
    // wall right ahead) stays upright rather than push that one out of its slot.
    const auto& tile = getTile();
    const bool slotTaken = tile && tile->hasSlime() && tile->getSlime().get() != this;
    return !flattened && !isOnCurrent() && !frozen() && !slotTaken;
}

void Slime::tryToBecomeFlattened() {
    if (hp > 0 && shouldFlatten()) becomeFlattened();
}

void Slime::becomeFlattened() {
    auto keep = self();
    slimeTimer = Configuration::SlimeTimeUntilReady;
    flattened = true;
    play("flattened");
    if (const auto& tile = getTile()) {
        tile->removeActor(this);
        tile->addSlime(std::static_pointer_cast<Slime>(self()));
    }
    setDisplayOrderValue(kFlatOrder);
    sortBoard();
    SoundManager::play("SlimeFlatten");
}

void Slime::becomeUnflattened() {
    slimeTimer = 0;
    flattened = false;
    play("default");
    setDisplayOrderValue(kStandingOrder);
    sortBoard();
    if (const auto& tile = getTile()) {
        if (tile->getSlime().get() == this) tile->removeSlime(this);
        if (!isDead()) tile->addActor(self());
    }
    heldFunction = nullptr;
    if (skill) skill->RecolorOwner();
}

void Slime::slimeTimerTick() {
    if (slimeTimer == 0) return;
    if (--slimeTimer > 0) return;
    const auto& tile = getTile();
    const Player* h = hero();
    const bool heroHere = h && tile && h->getTile() == tile;
    if (tile && tile->isActorFree() && !heroHere) becomeUnflattened();
    else slimeTimer = 1;
}

void Slime::bounce(Actor& actor) {
    if (&actor == this) return;
    auto keep = self();
    auto keepActor = actor.self();
    if (bouncedActor.lock().get() == &actor) {
        // Once a turn: back on the jelly, its action ends here.
        actor.nextEnemy();
        return;
    }
    const auto tile = getTile();
    actor.getBounced();
    bouncedActor = actor.self();
    if (actor.getTile() != tile) {
        // A launch can end the launched actor's life at take-off and so start the next monster's
        // turn before it returns: one that has stepped onto the tile meanwhile keeps the slot, and
        // the jelly stands up at the first upkeep that finds the tile clear.
        if (tile && tile->isActorFree()) becomeUnflattened();
        else slimeTimer = 1;
    }
    stun(1);
}

void Slime::upkeep() {
    auto keep = self();
    Monster::upkeep();
    slimeTimerTick();
    bouncedActor.reset();
}

void Slime::die() {
    auto keep = self();
    if (const auto& tile = getTile(); tile && tile->getSlime().get() == this) tile->removeSlime(this);
    Monster::die();
}

void Slime::registerSerialMembers(plat::SerialMembers& members) {
    Monster::registerSerialMembers(members);
    members.add("flattened", flattened).add("slimeTimer", slimeTimer);
}

// ---- Charles the Slime ----

CharlesTheSlime::CharlesTheSlime()
    : Monster(ActorType::CharlesTheSlime, characterClip("Charles", kJellyFps, 0, kJellyHeld)) {
    addClips(false);
}

std::shared_ptr<plat::MovieClip> CharlesTheSlime::makeDefaultClip(bool) const {
    return characterClip("Charles", kCharlesReloadedFps);
}

void CharlesTheSlime::addClips(bool) { addFrozenClips("frozen_slime", "frozen_cracked_slime"); }

void CharlesTheSlime::takeTurn() {
    auto keep = self();
    if (shouldNotMove()) nextEnemy();
    else if (isNextToPlayer()) shove();
    else moveCloserToKelto();
}

void CharlesTheSlime::shove() {
    if (jellyShove(*this)) remark(TextConversations::CharlesPraise);
}

void CharlesTheSlime::wakeUp() {
    if (!isAsleep()) return;
    remark(TextConversations::CharlesHello);
    Monster::wakeUp();
}

void CharlesTheSlime::die() {
    if (hasDied_) return;
    remark(TextConversations::CharlesLament);
    Monster::die();
}

// ---- The tutorial jelly ----

TutorialSlime::TutorialSlime() : Slime(ActorType::TutorialSlime) {}

void TutorialSlime::shove() {
    auto keep = self();
    Slime::shove();
    addAnInvisiblePillar();
}

void TutorialSlime::addAnInvisiblePillar() {
    // One hidden blocker is enough; a pillar at every shove would pile orphans on one tile.
    if (pillarBuilt) return;
    Level* level = Registry::level();
    auto tile = level ? level->getTileByCoordinates(pillarX, pillarY) : nullptr;
    if (!tile) return;
    pillarBuilt = true;
    ActorFactory::newActor(ActorType::Pillar, tile)->hideSprite();
}

void TutorialSlime::getPushedByPlayer(Direction direction, int distance) {
    auto keep = self();
    Slime::getPushedByPlayer(direction, distance);
    Registry::inputMode = Configuration::CUTSCENE;
    auto lesson = std::make_shared<Conversation>(TextConversations::Tutorial2_3, Configuration::REQUIRED_DIRECTION,
                                                 Configuration::EColor);
    if (Level* level = Registry::level()) lesson->setHighlightTile(level->getTileByCoordinates(highlightX, highlightY));
    auto& talk = Service<Conversations>::get();
    talk.setCurrentConversation(lesson);
    talk.advanceConversation();
}

void TutorialSlime::bounce(Actor& actor) {
    auto keep = self();
    if (Level* level = Registry::level())
        if (auto t = level->getTileByCoordinates(highlightX, highlightY)) t->removeHighlight();
    Slime::bounce(actor);
}

} // namespace kelto
