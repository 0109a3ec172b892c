/*
 * Runs the boss fight as a cycle between turns and bumps. While the field is on, takeTurn counts
 * the covers on portals, and two or more open a scene that drops the field. From then on
 * canBePushed can accept a bump, and one that leaves Argo on land starts a second scene, whose
 * timed steps reset the board and raise the field again. hasForceField links the two halves, so
 * each change to it must keep takeTurn and canBePushed in agreement. The portal and cover lists
 * must be filled first, since the counting, spawning and clearing all walk them.
 */
#include "monsters/Argo.h"

#include <algorithm>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/BoardScene.h"
#include "playercharacters/Player.h"
#include "plat/Tween.h"
#include "services/Conversations.h"
#include "services/HudActivity.h"
#include "services/HudScenes.h"
#include "services/Service.h"
#include "sound/SoundManager.h"
#include "terrain/Portal.h"
#include "terrain/TerrainFactory.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"
#include "world/Cutscene.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {

constexpr double kArgoFps = 9;
constexpr double kCoverFps = 12;
/// Where the field's flames sit on Argo's sprite.
constexpr float kFieldX = -13;
constexpr float kFieldY = -25;
/// The three portals spawn this long after spawnMonsters, in order.
constexpr double kSpawnDelays[] = {1, 1.25, 1.5};
/// From a bump that leaves Argo on land to the reset, and from the reset to the field's return.
constexpr double kResetDelay = 3;
constexpr double kFieldBackDelay = 4;
/// The second objective shows this long after the touch that ends the field-off scene.
constexpr double kObjectiveDelay = 2;

// Shared by the constructor and makeDefaultClip, so a new cover and a rebuilt one get the same
// picture.
std::shared_ptr<plat::MovieClip> coverClip() {
    return TerrainFactory::newClip(TerrainFactory::wallAtlas, "cover_blue", kCoverFps);
}

} // namespace

// ---- Argo ----

Argo::Argo() : Monster(ActorType::Argo, characterClip("Argo", kArgoFps)) { addClips(false); }

std::shared_ptr<plat::MovieClip> Argo::makeDefaultClip(bool) const { return characterClip("Argo", kArgoFps); }

// The key "forceField" must stay the same as the one forceFieldOn plays.
void Argo::addClips(bool) {
    auto field = characterClip("argofire", kArgoFps);
    field->x = kFieldX;
    field->y = kFieldY;
    addMovieClip(std::move(field), "forceField");
}

void Argo::addPortals(std::vector<std::shared_ptr<Portal>> list) { portals = std::move(list); }

void Argo::addCovers(std::vector<std::shared_ptr<Cover>> list) { covers = std::move(list); }

// The dead check matters because resetBattle's delayed step can still reach Argo after he has
// died.
void Argo::forceFieldOn() {
    if (isDead()) return;
    play("forceField");
    SoundManager::play("Blazing");
    hasForceField = true;
}

void Argo::removeAllCovers() {
    for (const auto& cover : covers)
        if (cover && cover->isOnPortal()) cover->moveOffPortal();
}

// The loop stops at the shorter of the two lists: a fourth portal would never spawn, and with two
// portals the 1.5 s delay goes unused. The timers hold weak pointers, so a portal that is gone by
// then is skipped.
void Argo::spawnMonsters() {
    for (std::size_t i = 0; i < portals.size() && i < std::size(kSpawnDelays); ++i) {
        std::weak_ptr<Portal> portal = portals[i];
        plat::Tweener::timer(kSpawnDelays[i])->onComplete([portal] {
            if (auto p = portal.lock()) p->addMonster();
        });
    }
}

// Empty entries and dead covers don't count, so a cover has to be alive and on its own portal's
// tile to help bring the field down.
int Argo::coversOnPortals() const {
    return static_cast<int>(std::count_if(covers.begin(), covers.end(),
                                          [](const auto& c) { return c && !c->isDead() && c->isOnPortal(); }));
}

void Argo::takeTurn() {
    auto keep = self();
    if (hasForceField && coversOnPortals() >= 2) fieldOffScene();
    nextEnemy();
}

// Needs the hero, his tile and Argo's tile, and returns before begin() without them, so the HUD is
// not left inactive by a scene that has no steps.
void Argo::fieldOffScene() {
    const Player* h = hero();
    if (!h || !h->getTile() || !getTile()) return;
    auto scene = BoardScene::begin();
    const auto from = BoardScene::layerPosition();
    // Saved before the pan starts, because panTo moves the same layer and the old position could
    // not be read back later.
    originalX = from.first;
    originalY = from.second;
    const auto [x, y] = BoardScene::framing(from, *h->getTile(), *getTile());
    std::weak_ptr<Actor> weak = self();
    // The steps hold Argo and the scene weakly. The pan back and the scene's end don't depend on
    // Argo: if he dies during the pan, only the dropping of the field is left out.
    scene->panTo(x, y, [weak, scene = std::weak_ptr<BoardScene>(scene)] {
        auto s = scene.lock();
        auto a = std::static_pointer_cast<Argo>(weak.lock());
        if (!s) return;
        // Copied out of Argo here so that the tap step can pan back without him.
        const double backX = a ? a->originalX : 0, backY = a ? a->originalY : 0;
        if (a && !a->isDead()) {
            a->play("default");
            SoundManager::play("Blazing_Off");
            a->hasForceField = false;
        }
        s->waitForTap([weakScene = std::weak_ptr<BoardScene>(s), backX, backY] {
            auto tapped = weakScene.lock();
            if (!tapped) return;
            tapped->panTo(backX, backY, [weakScene] {
                if (auto done = weakScene.lock()) done->end();
            });
            // Called at the touch, not after the pan. Its 2 s delay equals the 2 s pan back, so
            // the objective shows about when the camera arrives.
            Service<HudScenes>::get().playObjectiveText(TextConversations::levelBossFightObjective2, kObjectiveDelay);
        });
        playLines(TextConversations::BossFightStopMessingMyPortals);
    });
}

void Argo::getPushedByPlayer(Direction direction, int distance) {
    auto keep = self();
    Monster::getPushedByPlayer(direction, distance);
    // Asked after the base bump, because what counts is the tile he ends on: in water no reset is
    // started.
    if (isDead() || !getTile() || getTile()->isWater()) return;
    auto scene = BoardScene::begin();
    resetScene_ = scene;
    playLines(TextConversations::BossGotBumped);
    scene->after(kResetDelay, whileAlive(&Argo::resetBattle));
}

// Counted from the bump, the reset comes at 3 s, the portals spawn at 4, 4.25 and 4.5 s, and the
// field returns at 7 s. That leaves the hero without a field to break, but with an inactive HUD,
// until the scene ends.
void Argo::resetBattle() {
    auto keep = self();
    auto scene = resetScene_;
    // The member is cleared so that a later bump can store its own scene; the local copy carries
    // this one on to the last step.
    resetScene_.reset();
    if (!isDead()) {
        // Monsters are cleared first and covers moved next, because a portal brings a monster only
        // when nothing stands on it. The earliest spawn is 1 s away, which leaves the covers time
        // to step off.
        killMonstersOnPortals();
        removeAllCovers();
        spawnMonsters();
    }
    // Scheduled even when Argo is dead, since this step also ends the scene and gives the HUD
    // back; forceFieldOn then does nothing. Without a scene a plain timer brings the field back.
    std::weak_ptr<Actor> weak = self();
    auto fieldBack = [weak, s = std::weak_ptr<BoardScene>(scene)] {
        if (auto a = weak.lock()) static_cast<Argo&>(*a).forceFieldOn();
        if (auto done = s.lock()) done->end();
    };
    if (scene) scene->after(kFieldBackDelay, fieldBack);
    else plat::Tweener::timer(kFieldBackDelay)->onComplete(fieldBack);
}

void Argo::killMonstersOnPortals() {
    Level* level = Registry::level();
    if (!level) return;
    std::vector<std::shared_ptr<Tile>> tiles;
    for (const auto& p : portals)
        if (p && p->getTile()) tiles.push_back(p->getTile());
    // Walks a copy, so deaths that change the level's own list don't disturb the loop. Argo is
    // skipped, which also keeps die() from calling itself through here.
    for (const auto& m : level->getCopyOfMonsterList()) {
        if (!m || m.get() == this || m->isOfType(ActorType::Cover) || m->isDead()) continue;
        if (std::find(tiles.begin(), tiles.end(), m->getTile()) != tiles.end()) m->die();
    }
}

void Argo::die() {
    // Keeps a repeated call from advancing the cutscene a second time.
    if (hasDied_) return;
    auto keep = self();
    killMonstersOnPortals();
    SoundManager::stopMusic();
    if (auto scene = Registry::cutscene) scene->nextCommand();
    Monster::die();
}

// The order of the tests decides: the field refuses everything, then water accepts any direction,
// and only then does the direction count. With the field down, a bump to the SE is refused on land
// but accepted if the next tile is water.
bool Argo::canBePushed(Direction direction) {
    if (hasForceField) return false;
    const auto next = TileLocator::newTileInDirection(direction, getTile());
    if (next && next->isWater()) return true;
    if (direction != Direction::NE && direction != Direction::NW) return false;
    return roomToBePushed(direction);
}

// ---- Cover ----

Cover::Cover() : Monster(ActorType::Cover, coverClip()) {}

std::shared_ptr<plat::MovieClip> Cover::makeDefaultClip(bool) const { return coverClip(); }

// Compares tile identity, not position. The null test comes first so that a missing tile never
// matches a portal that has no tile.
bool Cover::isPortalTile(const std::shared_ptr<Tile>& tile) const {
    return tile && portal && portal->getTile() == tile;
}

bool Cover::isOnPortal() const { return isPortalTile(getTile()); }

bool Cover::towardPortal(Direction direction) const {
    return isPortalTile(TileLocator::newTileInDirection(direction, getTile()));
}

void Cover::moveOffPortal() {
    auto keep = self();
    if (!isOnPortal() || !offPortalTile || !offPortalTile->isActorFree()) return;
    // The step-off tile must lie in a strict direction and be adjacent; otherwise the cover stays
    // on its portal.
    const auto d = TileLocator::strictDirectionFromTileToTile(getTile(), offPortalTile);
    if (!d || !TileLocator::areAdjacentTiles(getTile(), offPortalTile)) return;
    facing = *d;
    moveInDirection(*d, NO_TURN);
}

bool Cover::canBeAttacked(Direction direction) { return towardPortal(direction) && Monster::canBeAttacked(direction); }

// Looks at the tile ahead, so a cover already on its portal is refused too: the tile beyond is not
// the portal's.
bool Cover::canBePushed(Direction direction) { return towardPortal(direction); }

void Cover::getPushedByPlayer(Direction direction, int distance) {
    // Tested before the base bump, which moves the cover and so changes the answer.
    if (!towardPortal(direction)) return;
    auto keep = self();
    Monster::getPushedByPlayer(direction, distance);
    SoundManager::play("heavy_land");
}

} // namespace kelto
