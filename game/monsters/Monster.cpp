/*
 * Supplies the steps, status handling, taunts and reloading from which the monster kinds build
 * their turns. The turn engine's torch must be handed on once per turn: moveCloserToKelto() and
 * moveAwayFromKelto() do so even when no step is possible, while
 * moveCloserToKeltoWithoutPassingTurn() leaves it to the caller. Steps are chosen by listing
 * directions relative to the hero and taking the first that passes canSafelyWalkTo() and
 * hasNoFire(). The skill needs its owner set through adoptSkill() after making and after loading.
 */
#include "monsters/Monster.h"

#include <limits>

#include "behaviors/weightclasses/WeightClass.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "plat/Services.h"
#include "playercharacters/Player.h"
#include "save/SerialKinds.h"
#include "services/Conversations.h"
#include "services/Service.h"
#include "services/TorchList.h"
#include "skills/Skill.h"
#include "terrain/TerrainFactory.h"
#include "world/Conversation.h"
#include "world/DirectionTool.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {
/// Above this first draw the kind's second, rarer taunt plays.
constexpr double kSecondTauntDraw = 0.97;
} // namespace

Monster::Monster(ActorType type, std::shared_ptr<plat::MovieClip> defaultClip) : Actor(type, std::move(defaultClip)) {
    awake = false;
}

Monster::Monster(plat::RestoreTag tag) : Actor(tag) {}

Monster::~Monster() = default;

// ---- The turn ----

void Monster::nowTakingTurn() { Service<TorchList>::get().addTorch(self()); }

void Monster::takeTurn() { nextEnemy(); }

bool Monster::shouldNotMove() const { return isAsleep() || stunned() || frozen(); }

bool Monster::canSafelyWalkTo(const std::shared_ptr<Tile>& tile) const { return tile && tile->isSafeToWalkTo(); }

// True for a missing tile, so this test alone does not keep a monster on the board;
// firstSafeStep() pairs it with canSafelyWalkTo(), which refuses a missing tile.
bool Monster::hasNoFire(const std::shared_ptr<Tile>& tile) const { return !tile || tile->hasNoFire(); }

bool Monster::isNextToPlayer() const {
    const Player* hero = Registry::player;
    return hero && TileLocator::areAdjacentTiles(getTile(), hero->getTile());
}

bool Monster::attackReady() const { return skill && skill->isReady(); }

Player* Monster::hero() { return Registry::player; }

std::optional<Direction> Monster::lineToHero() const {
    const Player* h = hero();
    if (!h || !getTile() || !h->getTile()) return std::nullopt;
    return TileLocator::strictDirectionFromTileToTile(getTile(), h->getTile());
}

int Monster::distanceToHero() const {
    const Player* h = hero();
    // The largest int makes any "within N tiles" test fail when there is no hero or either actor
    // has no tile.
    if (!h || !getTile() || !h->getTile()) return std::numeric_limits<int>::max();
    return Utils::getDistanceFromActorToActor(*this, *h);
}

std::pair<std::shared_ptr<Actor>, int> Monster::firstActorOnLine(Direction direction, int maxTiles) const {
    // Counting starts at 1 to leave out the monster's own tile. With maxTiles 3 and actors two and
    // three tiles away, the result is the nearer one and 2.
    for (int i = 1; i <= maxTiles; ++i) {
        const auto t = TileLocator::newTileInDirection(direction, getTile(), i);
        if (!t) break;
        if (auto a = t->getActor()) return {a, i};
    }
    return {nullptr, 0};
}

std::vector<Direction> Monster::stepsToHero() const {
    const Player* hero = Registry::player;
    if (!hero || !getTile() || !hero->getTile()) return {};
    return DirectionTool::possibleDirectionsToActor(*this, *hero);
}

std::optional<Direction> Monster::firstSafeStep(const std::vector<Direction>& candidates) const {
    // The order of the candidates is the order of preference: a later direction is tried only when
    // the earlier ones are blocked or burning.
    for (Direction d : candidates) {
        const auto t = TileLocator::newTileInDirection(d, getTile());
        if (canSafelyWalkTo(t) && hasNoFire(t)) return d;
    }
    return std::nullopt;
}

void Monster::moveCloserToKelto() {
    // The extra reference keeps the monster alive until the method ends, even if the step kills it
    // and the board lets it go.
    auto keep = self();
    const auto d = firstSafeStep(stepsToHero());
    if (!d) {
        nextEnemy();
        return;
    }
    facing = *d;
    // PASS_WHEN_CLEAR leaves handing on the torch to the move, so nextEnemy() must not follow it.
    moveInDirection(*d, PASS_WHEN_CLEAR);
}

void Monster::moveAwayFromKelto() {
    auto keep = self();
    const auto d = firstSafeStep(DirectionTool::reverseDirections(stepsToHero()));
    if (!d) {
        nextEnemy();
        return;
    }
    facing = *d;
    moveInDirection(*d, PASS_WHEN_CLEAR);
}

bool Monster::moveCloserToKeltoWithoutPassingTurn() {
    auto keep = self();
    const auto d = firstSafeStep(stepsToHero());
    if (!d) return false;
    facing = *d;
    moveInDirection(*d, NO_TURN);
    return true;
}

void Monster::twoStepWalk(const std::function<void()>& besideHero) {
    auto keep = self();
    if (!moveCloserToKeltoWithoutPassingTurn()) {
        nextEnemy();
        return;
    }
    // A death on the way has handed the torch on; trouble on the new tile is checked at the step's end,
    // and those checks hand it on (a second step held now would fire at some later move instead).
    if (isDead() || !getTile() || getTile()->hasTrouble()) return;
    // The first step takes its new tile at once, so the hero's nearness is judged from there.
    if (!isNextToPlayer()) {
        // The torch stays here between the two steps; the held moveCloserToKelto() hands it on
        // after the second, or at once if that step is blocked.
        heldFunction = whileAlive(&Monster::moveCloserToKelto);
        return;
    }
    // besideHero takes over the torch and has to hand it on, since nothing after this call does.
    if (besideHero) besideHero();
    else nextEnemy();
}

// ---- Sleep ----

void Monster::wakeUp() {
    if (isAsleep()) awake = true;
}

void Monster::wakeUpWithFullCooldown() {
    // Without this guard a repeated call would restart the cooldown of a monster already awake.
    if (!isAsleep()) return;
    awake = true;
    if (skill) skill->deplete();
}

// ---- Statuses and cooldown ----

void Monster::freeze(int duration) {
    Actor::freeze(duration);
    // Only the weight object is swapped. unfreeze() tells a former flier by weightClass, which
    // therefore has to go on reading FLIER during the freeze.
    if (weightClass == FLIER) setWeightClassObject(std::make_shared<Lightweight>(this));
}

void Monster::unfreeze() {
    if (weightClass == FLIER) setWeightClassObject(std::make_shared<Flier>(this));
}

void Monster::removeEffect(StatusType type) {
    if (!hasEffect(type)) return;
    Actor::removeEffect(type);
    if (type == StatusType::SmokeyFlavor) giveProperCooldownColor();
    // Calls the Actor version directly, as a stun ending this way needs none of the extra handling
    // above.
    if (type == StatusType::Frozen || type == StatusType::SmokeyFlavor) Actor::removeEffect(StatusType::Stunned);
}

void Monster::upkeep() {
    auto keep = self();
    // Ageing comes first, so a freeze that runs out in this upkeep no longer blocks the cooldown
    // in the same upkeep. A stun does not hold the cooldown back.
    updateStatusEffects();
    if (!frozen() && skill) skill->handleCooldown();
}

void Monster::giveProperCooldownColor() {
    if (skill && skill->getRemainingCooldown() > 0) color();
    else uncolor();
}

void Monster::adoptSkill() {
    if (skill) skill->setOwner(self());
}

// ---- Reactions ----

void Monster::getSnowballed(Actor*) {
    auto keep = self();
    const Player* hero = Registry::player;
    // The direction runs from the hero to the monster, so a hero on its left sends it right. Off a
    // straight line, or without a hero, the blow does nothing.
    const auto d = hero ? TileLocator::strictDirectionFromTileToTile(hero->getTile(), getTile()) : std::nullopt;
    if (!d) return;
    facing = *d;
    // The local copy keeps the weight object alive while it reacts, even if the reaction leads to
    // its replacement.
    if (auto w = weightClassObject) w->getSnowballed(*d);
}

// ---- Taunts ----

int Monster::tauntChoice(double firstDraw, double secondDraw, double threshold) {
    // With a threshold of 0.8, draws of 0.98 and anything give 2, 0.5 and 0.85 give 1, and 0.5 and
    // 0.8 give 0, because both comparisons are strict. That is about 3% for the second taunt and
    // 19% for the first.
    if (firstDraw > kSecondTauntDraw) return 2;
    return secondDraw > threshold ? 1 : 0;
}

bool Monster::trashTalk(const std::vector<Dialogue>& first, const std::vector<Dialogue>& second, double threshold) {
    const double a = plat::Random::next();
    // The second draw is made only when the first did not pick the rare taunt.
    const int choice = tauntChoice(a, a > kSecondTauntDraw ? 0.0 : plat::Random::next(), threshold);
    if (choice == 0) return false;
    Service<Conversations>::get().playConversation(
        std::make_shared<Conversation>(choice == 2 ? second : first, Configuration::GAME));
    return true;
}

// ---- Saving ----

void Monster::registerSerialMembers(plat::SerialMembers& members) {
    Actor::registerSerialMembers(members);
    members.add("skill", skill);
}

std::shared_ptr<plat::MovieClip> Monster::makeDefaultClip(bool) const { return ActorFactory::lookFor(actorType); }

void Monster::addClips(bool) {}

std::shared_ptr<plat::MovieClip> Monster::characterClip(const std::string& prefix, double fps, int heldFrame,
                                                        double heldSeconds) {
    auto clip = TerrainFactory::newClip(TerrainFactory::textureAtlas, prefix, fps);
    if (clip && heldFrame >= 0) clip->setFrameDuration(heldFrame, heldSeconds);
    return clip;
}

void Monster::addFrozenClips(const std::string& frozen, const std::string& cracked) {
    addMovieClip(characterClip(frozen, 1), "frozen");
    addMovieClip(characterClip(cracked, 1), "cracked");
}

void Monster::PostUnserializeInit() {
    // Remembered before the rebuild, because play("default") below changes the current clip.
    const std::string saved = currentClip;
    Actor::PostUnserializeInit();
    if (auto clip = makeDefaultClip(true)) {
        addMovieClip(std::move(clip), "default");
        play("default");
    }
    addClips(true);
    // Comes after the clips are back, since taking ownership tints the clip that is shown.
    adoptSkill();
    play(saved);
    // A look it has no clip for stays named, as it was saved.
    currentClip = saved;
}

} // namespace kelto
