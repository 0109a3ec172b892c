// The game screen's turn engine: the torch list, the monsters' turns in their
// order, the close of a turn with its upkeep walk, and the out-of-moves check;
// with the camera and the board's drawing order, which every turn refreshes.
#include <algorithm>
#include <limits>

#include "actors/Actor.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "effects/FloatingText.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Monster.h"
#include "playercharacters/Player.h"
#include "score/Score.h"
#include "plat/Display.h"
#include "plat/Tween.h"
#include "skills/Skill.h"
#include "sound/SoundManager.h"
#include "states/GameState.h"
#include "world/TileLocator.h"
#include "world/Upkeepable.h"

namespace kelto {

namespace {

/// Slimes go first, tricksters last, every other kind between.
int turnRank(const Monster& m) {
    if (m.isOfType(ActorType::Slime)) return 0;
    if (m.isOfType(ActorType::Trickster)) return 2;
    return 1;
}

/// Tiles to the hero; off the board (or without a hero) farther than any tile.
int distanceToHero(const Monster& m) {
    const Player* hero = Registry::player;
    if (!hero || !hero->getTile() || !m.getTile()) return std::numeric_limits<int>::max();
    return Utils::getDistanceFromActorToActor(m, *hero);
}

} // namespace

// ---- The torch list ----

void GameState::addTorch(const std::shared_ptr<Actor>& actor) {
    if (actor) torchHolders.push_back(actor);
}

void GameState::giveUpTorch(const std::shared_ptr<Actor>& actor) {
    if (!actor) return;
    actor->OnPostRelinquishTorch();
    auto it = std::find(torchHolders.begin(), torchHolders.end(), actor);
    // A torch that is not held changes nothing: a kill by the hero's spell must not hand his turn on.
    if (it == torchHolders.end()) return;
    torchHolders.erase(it);
    if (torchHolders.empty() && onTorchListEmpty) onTorchListEmpty();
}

void GameState::moveNextEnemy() {
    if (!level) return;
    auto& turns = level->listOfMonstersToTakeTurn;
    while (!turns.empty()) {
        auto monster = turns.back();
        turns.pop_back();
        // A monster that died or left the board since the list was made has no turn.
        if (!monster || monster->isDead() || !monster->getTile()) continue;
        monster->nowTakingTurn();
        monster->takeTurn();
        return;
    }
    passTurn();
}

void GameState::passTurn() {
    auto h = hero();
    // A defeated hero's game ends by his own timer; no turn closes after it.
    if (!h || h->isDead()) return;
    addTorch(h);
    upkeep();
    addMonstersToTurnList();
    sortActorsInDisplayList();
    if (score) {
        if (shouldDrainSegments()) score->drainSegments();
        score->resetThisTurnPoints();
    }
    checkForWin();
    checkForOutOfMoves();
}

void GameState::upkeep() {
    // By position, the length read afresh: what joins during the walk is upkept in it too, and the
    // entry being upkept is held while its upkeep may take it off the list.
    for (std::size_t i = 0; i < listOfUpkeepables.size(); ++i) {
        const auto entry = listOfUpkeepables[i];
        if (entry) entry->upkeep();
    }
}

bool GameState::compareByTypeThenDistance(const Monster& a, const Monster& b) {
    const int ra = turnRank(a), rb = turnRank(b);
    if (ra != rb) return ra < rb;
    return distanceToHero(a) < distanceToHero(b);
}

void GameState::addMonstersToTurnList() {
    if (!level) return;
    auto list = level->getCopyOfMonsterList();
    std::erase(list, nullptr);
    // The list is taken from its end, so the first to act stands last; ties keep the board's order.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return compareByTypeThenDistance(*b, *a); });
    level->listOfMonstersToTakeTurn = std::move(list);
}

// ---- Out of moves ----

void GameState::checkForOutOfMoves() {
    auto h = hero();
    // A drowned hero is away from the board until he comes back; he is judged there.
    if (!h || h->isDead() || h->isDrowning()) return;
    const auto& here = h->getTile();
    if (!here) return;
    const bool abomination = h->inAbominationMode();
    for (Direction d : kAllDirections) {
        const auto next = TileLocator::newTileInDirection(d, here);
        if (!next) continue;
        const auto occupant = next->getActor();
        bool open;
        if (abomination) {
            // The form wades into open water and bumps what others cannot; it is judged by its own rules.
            open = occupant ? occupant.get() != h.get() &&
                                  (occupant->canBeAttacked(d) || !occupant->isOfType(ActorType::Yeti))
                            : h->canWalkToTileForTurn(next);
        } else {
            open = occupant ? occupant.get() == h.get() || occupant->canBeAttacked(d) : next->isWalkable();
        }
        if (open) return;
    }
    const auto& spells = h->skillArray;
    const auto notReady = std::count_if(spells.begin(), spells.end(), [](const auto& s) { return s && !s->isReady(); });
    if (notReady < static_cast<std::ptrdiff_t>(spells.size())) return;
    if (h->leftScroll || h->rightScroll) return;
    h->outOfMoves();
}

bool GameState::shouldDrainSegments() const {
    if (score && score->gotPointsThisTurn()) return false;
    const Player* h = Registry::player;
    const auto tile = h ? h->getTile() : nullptr;
    return !(tile && tile->isAnExit());
}

// ---- Camera and drawing order ----

void GameState::centerCamera() {
    if (Registry::cameraFrozen || !level || !level->spriteBitmap) return;
    const Player* h = Registry::player;
    if (!h || !h->sprite()) return;
    const auto& s = *h->sprite();
    const double w = s.width(), ht = s.height();
    level->spriteBitmap->x = static_cast<float>(kCameraX - w / 2 - s.x);
    level->spriteBitmap->y = static_cast<float>(stage::height() / 2 - ht / 2 - kCameraYAboveMiddle - s.y);
}

void GameState::sortActorsInDisplayList() {
    if (level) level->sortBoard();
}

void GameState::playGenericScreenFlash() {
    auto flash = std::make_shared<plat::Quad>(stage::kWidth, stage::height(), 0xFFFFFF);
    addChild(flash);
    std::weak_ptr<plat::Quad> weak = flash;
    plat::Tweener::to(flash, kFlashTime, {{plat::Prop::Alpha, 0.0}})->onComplete([weak] {
        if (auto f = weak.lock()) f->removeFromParent(true);
    });
}

void GameState::keltoSqueaks() {
    Player* h = Registry::player;
    if (!h) return;
    h->hop();
    h->displayFloatingText(FloatingText::squeakCode);
    SoundManager::play("Meow!");
}

} // namespace kelto
