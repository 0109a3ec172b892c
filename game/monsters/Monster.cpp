#include "monsters/Monster.h"

#include "behaviors/weightclasses/WeightClass.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "plat/Services.h"
#include "playercharacters/Player.h"
#include "save/SerialKinds.h"
#include "services/Conversations.h"
#include "services/Service.h"
#include "services/TorchList.h"
#include "skills/Skill.h"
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

bool Monster::hasNoFire(const std::shared_ptr<Tile>& tile) const { return !tile || tile->hasNoFire(); }

bool Monster::isNextToPlayer() const {
    const Player* hero = Registry::player;
    return hero && TileLocator::areAdjacentTiles(getTile(), hero->getTile());
}

std::vector<Direction> Monster::stepsToHero() const {
    const Player* hero = Registry::player;
    if (!hero || !getTile() || !hero->getTile()) return {};
    return DirectionTool::possibleDirectionsToActor(*this, *hero);
}

std::optional<Direction> Monster::firstSafeStep(const std::vector<Direction>& candidates) const {
    for (Direction d : candidates) {
        const auto t = TileLocator::newTileInDirection(d, getTile());
        if (canSafelyWalkTo(t) && hasNoFire(t)) return d;
    }
    return std::nullopt;
}

void Monster::moveCloserToKelto() {
    auto keep = self();
    const auto d = firstSafeStep(stepsToHero());
    if (!d) {
        nextEnemy();
        return;
    }
    facing = *d;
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

void Monster::twoStepWalk() {
    auto keep = self();
    // The first step takes its new tile at once, so the hero's nearness is judged from there.
    if (moveCloserToKeltoWithoutPassingTurn() && !isDead() && !isNextToPlayer()) {
        std::weak_ptr<Actor> weak = self();
        heldFunction = [weak] {
            if (auto a = weak.lock()) static_cast<Monster&>(*a).moveCloserToKelto();
        };
        return;
    }
    if (!isDead()) nextEnemy();
}

// ---- Sleep ----

void Monster::wakeUp() {
    if (isAsleep()) awake = true;
}

// ---- Statuses and cooldown ----

void Monster::freeze(int duration) {
    Actor::freeze(duration);
    if (weightClass == FLIER) setWeightClassObject(std::make_shared<Lightweight>(this));
}

void Monster::unfreeze() {
    if (weightClass == FLIER) setWeightClassObject(std::make_shared<Flier>(this));
}

void Monster::removeEffect(StatusType type) {
    if (!hasEffect(type)) return;
    Actor::removeEffect(type);
    if (type == StatusType::SmokeyFlavor) giveProperCooldownColor();
    if (type == StatusType::Frozen || type == StatusType::SmokeyFlavor) Actor::removeEffect(StatusType::Stunned);
}

void Monster::upkeep() {
    auto keep = self();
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
    const auto d = hero ? TileLocator::strictDirectionFromTileToTile(hero->getTile(), getTile()) : std::nullopt;
    if (!d) return;
    facing = *d;
    if (auto w = weightClassObject) w->getSnowballed(*d);
}

// ---- Taunts ----

int Monster::tauntChoice(double firstDraw, double secondDraw, double threshold) {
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

void Monster::PostUnserializeInit() {
    const std::string saved = currentClip;
    Actor::PostUnserializeInit();
    // A kind without clips of its own shows its catalogue look again.
    if (movieClips && !movieClips->count("default"))
        if (auto look = ActorFactory::lookFor(actorType)) {
            addMovieClip(look, "default");
            play("default");
            play(saved);
            // A look it has no clip for stays named, as it was saved.
            currentClip = saved;
        }
    adoptSkill();
}

} // namespace kelto
