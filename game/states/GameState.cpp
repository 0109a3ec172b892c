#include "states/GameState.h"

#include <algorithm>
#include <limits>

#include "actors/Actor.h"

#include "core/Registry.h"
#include "core/Utils.h"
#include "levels/Level.h"
#include "monsters/Monster.h"
#include "playercharacters/Player.h"
#include "plat/Runtime.h"
#include "services/Screens.h"
#include "services/Service.h"

namespace kelto {

GameState::GameState() {
    Service<RunningGame>::set(this);
    Service<UpkeepList>::set(this);
    Service<TorchList>::set(this);
    Service<ProgressHooks>::set(this);
}

// A game dropped without destroy() must not leave listeners on the runtime stage.
GameState::~GameState() {
    dropListeners();
    Service<RunningGame>::unset(this);
    Service<UpkeepList>::unset(this);
    Service<TorchList>::unset(this);
    Service<ProgressHooks>::unset(this);
}

bool GameState::mayCaptureProgress() const {
    if (!shouldCaptureProgressInState()) return false;
    const auto& top = Registry::currentState;
    return !top || top.get() == this || top->shouldCaptureProgressInState();
}

std::optional<StoryHeroState> GameState::storyHero() const {
    if (!Registry::player) return std::nullopt;
    return Registry::player->storyState();
}

void GameState::disarmHeroSpell() {
    if (Registry::player) Registry::player->disarmForCapture();
}

void GameState::giveHeroStoryState(const KeltoProgressObject& record) {
    if (Registry::player) Registry::player->takeStoryState(record);
}

void GameState::addUpkeepable(std::shared_ptr<Upkeepable> object) { listOfUpkeepables.push_back(std::move(object)); }

void GameState::removeUpkeepable(const Upkeepable* object) {
    auto it = std::find_if(listOfUpkeepables.begin(), listOfUpkeepables.end(),
                           [object](const auto& u) { return u.get() == object; });
    if (it != listOfUpkeepables.end()) listOfUpkeepables.erase(it);
}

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

bool GameState::compareByTypeThenDistance(const Monster& a, const Monster& b) {
    const int ra = turnRank(a), rb = turnRank(b);
    if (ra != rb) return ra < rb;
    return distanceToHero(a) < distanceToHero(b);
}

void GameState::addMonstersToTurnList() {
    if (!level) return;
    auto list = level->getCopyOfMonsterList();
    std::erase(list, nullptr);
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return compareByTypeThenDistance(*b, *a); });
    level->listOfMonstersToTakeTurn = std::move(list);
}

void GameState::addTorch(const std::shared_ptr<Actor>& actor) {
    if (actor) torchHolders.push_back(actor);
}

void GameState::giveUpTorch(const std::shared_ptr<Actor>& actor) {
    if (!actor) return;
    actor->OnPostRelinquishTorch();
    auto it = std::find(torchHolders.begin(), torchHolders.end(), actor);
    if (it != torchHolders.end()) torchHolders.erase(it);
    if (torchHolders.empty() && onTorchListEmpty) onTorchListEmpty();
}

void GameState::dropListeners() {
    auto& stage = plat::Runtime::get().stage();
    if (frameListener_) stage.removeEventListener(frameListener_);
    if (keyListener_) stage.removeEventListener(keyListener_);
    frameListener_ = keyListener_ = 0;
}

void GameState::init() {
    Registry::currentObjective = std::string();
    auto& stage = plat::Runtime::get().stage();
    if (!frameListener_)
        frameListener_ = stage.addEventListener(plat::RuntimeEvents::EnterFrame, [this](plat::Event&) { update(); });
    if (!keyListener_)
        keyListener_ = stage.addEventListener(plat::RuntimeEvents::KeyUp, [](plat::Event& e) {
            if (auto* key = dynamic_cast<plat::KeyEvent*>(&e)) Service<Screens>::get().handleDeviceKey(*key);
        });
}

void GameState::destroy() {
    dropListeners();
    removeChildren(true);
}

} // namespace kelto
