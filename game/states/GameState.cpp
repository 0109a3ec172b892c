#include "states/GameState.h"

#include <algorithm>

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "generation/DebugLevelGenerator.h"
#include "generation/DifficultyGenerators.h"
#include "generation/StoryModeGenerator.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "plat/Runtime.h"
#include "plat/Services.h"
#include "playercharacters/Player.h"
#include "progress/KeltoProgressManager.h"
#include "save/MetaGameManager.h"
#include "score/Score.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "skills/Skill.h"
#include "sound/SoundManager.h"
#include "states/LevelEndState.h"
#include "states/PlayHubState.h"
#include "states/TitleState.h"
#include "terrain/Terrain.h"
#include "hud/Hud.h"
#include "hud/TextFeed.h"

namespace kelto {

namespace {

/// The score goal of a ranked game at the lifetime record's ladder level (level 1 without a record).
int ladderGoal() {
    const MetaGameObject* record = MetaGameManager::getInstance().getMetaGameInformation();
    return Utils::getScoreGoal(record ? record->getLevel() : 1);
}

/// The four difficulties of the ranked ladder, whose goal depends on the ranked flag.
bool ladderDifficulty(int d) {
    return d == Configuration::EASY || d == Configuration::NORMAL || d == Configuration::HARD ||
           d == Configuration::MASTER;
}

/// The difficulties whose boards a play-mode builder makes; any other code is story, tutorial or debug.
bool generatedDifficulty(int d) {
    return ladderDifficulty(d) || d == Configuration::PLACEMENT || d == Configuration::MADNESS;
}

} // namespace

GameState::GameState() {
    onTorchListEmpty = [this] { moveNextEnemy(); };
    // A board can be built on a game screen that was never set up (tools and tests do so).
    ServiceList<RunningGame, UpkeepList, TorchList, ProgressHooks>::fill(this);
}

// A game dropped without destroy() must not leave listeners on the runtime stage nor fill a slot.
GameState::~GameState() {
    dropListeners();
    uninstallServices();
}

void GameState::installServices() {
    AllServices::fill(this);
    if (hud) hud->installServices();
}

void GameState::uninstallServices() {
    AllServices::empty(this);
    if (hud) hud->uninstallServices();
}

std::shared_ptr<Player> GameState::hero() {
    return Registry::player ? std::static_pointer_cast<Player>(Registry::player->self()) : nullptr;
}

// ---- Setting up ----

void GameState::init() {
    installServices();
    // The hero of a game before this one is never this game's, even while something still holds him.
    Registry::player = nullptr;
    torchHolders.clear();
    textLogRecord.clear();
    streakBonusXP = 0;
    xpToReward = 0;
    shouldLevelUp = shouldLevelDown = false;
    winScreenPending_ = levelChangeHeld_ = false;
    winFlash.reset();
    currentGameScoreGoal = ladderGoal();
    Registry::currentObjective = std::string();

    auto& progress = KeltoProgressManager::getInstance();
    // The saved game's ranked flag comes back here too, before the goal is chosen from it.
    if (Registry::isPlayMode()) progress.updatePlayModeDifficulty();
    chooseGenerator();

    const MetaGameObject* record = MetaGameManager::getInstance().getMetaGameInformation();
    animationMode_ = !record || record->getQuickPlaySetting();

    // A saved record whose board could not be read, or holds no hero, starts a fresh game instead.
    std::shared_ptr<Level> saved = Registry::isPlayMode() ? progress.getPlayModeLevel() : nullptr;
    const bool resumable = saved && std::any_of(saved->listOfActors.begin(), saved->listOfActors.end(),
                                                [](const auto& a) { return a && a->isPlayer(); });
    if (resumable && progress.updatePlayModeProgress()) loadGame(saved);
    else prepFirstGame();
    if (generator->leftTheGame()) return;

    auto& stage = plat::Runtime::get().stage();
    if (!keyListener_)
        keyListener_ = stage.addEventListener(plat::RuntimeEvents::KeyUp, [](plat::Event& e) {
            if (auto* key = dynamic_cast<plat::KeyEvent*>(&e)) Service<Screens>::get().handleDeviceKey(*key);
        });
    offsetX = offsetY = 0;
}

void GameState::chooseGenerator() {
    const int ladder = currentGameScoreGoal;
    level.reset();
    generator.reset();
    switch (Registry::difficulty) {
    case Configuration::TUTORIAL: generator = std::make_shared<StoryModeGenerator>(); break;
    case Configuration::STORY:
        generator = std::make_shared<StoryModeGenerator>();
        currentGameScoreGoal = -1;
        KeltoProgressManager::getInstance().updateStoryModeProgress();
        break;
    case Configuration::EASY: generator = std::make_shared<EasyDifficultyGenerator>(); break;
    case Configuration::NORMAL: generator = std::make_shared<NormalDifficultyGenerator>(); break;
    case Configuration::HARD: generator = std::make_shared<HardDifficultyGenerator>(); break;
    case Configuration::MASTER: generator = std::make_shared<MasterDifficultyGenerator>(); break;
    case Configuration::PLACEMENT:
        generator = std::make_shared<NormalDifficultyGenerator>();
        currentGameScoreGoal = Configuration::placementMasterThreshold;
        break;
    case Configuration::MADNESS:
        generator = std::make_shared<MadnessDifficultyGenerator>();
        currentGameScoreGoal = -1;
        break;
    default: generator = std::make_shared<DebugLevelGenerator>(); break;
    }
    if (ladderDifficulty(Registry::difficulty)) currentGameScoreGoal = Registry::rankedGame ? ladder : -1;
    if (playModeBuilder && generatedDifficulty(Registry::difficulty)) {
        generator.reset();
        level.reset();
        generator = playModeBuilder();
    }
}

void GameState::prepFirstGame() {
    Service<Screens>::get().returnToGameState();
    listOfUpkeepables.clear();
    score = Score::create();
    wonThisGame_ = false;
    if (hud) hud->uninstallServices();
    hud = std::make_shared<Hud>(*this);
    addChild(hud);
    loadColorMaps();
    if (!buildLevel()) return;
    createHero();
    generator->grantPlayerSkills();
    generator->grantPlayerItems();
    generator->postCreation();
    hud->updateHp();
    addMonstersToTurnList();
    if (auto h = hero()) {
        h->checkSleepingActors();
        // His first tap is his turn as on every other level: a cast before it must not hand the turn on.
        addTorch(h);
    }
    hookFrames();
}

bool GameState::buildLevel() {
    generator->preCreateLevel();
    if (auto built = generator->createLevel()) level = std::move(built);
    // The end of a sequence has put another screen in the game's place: nothing more happens on the
    // board it left, and the game stops listening to frames and keys.
    if (generator->leftTheGame()) {
        destroy();
        return false;
    }
    generator->postCreateLevel();
    if (!level) throw std::logic_error("the level builder made no level");
    putBoardUnderHud();
    level->drawTiles(true);
    level->drawTheWalls();
    return true;
}

void GameState::putBoardUnderHud() {
    const auto& board = level->spriteBitmap;
    if (hud && hud->parent() == this) addChildAt(board, getChildIndex(hud.get()));
    else addChild(board);
}

void GameState::createHero() {
    IntPoint at = level->start;
    // Every play mode starts the hero at the same tile of the matrix, whatever the start tile says; a
    // code of no mode is a debug game, which starts on its start tile.
    if (generatedDifficulty(Registry::difficulty)) at = IntPoint(6, 5);
    ActorFactory::newActor(ActorType::KELTO, level->getTileByCoordinates(at.ix(), at.iy()));
    if (Registry::difficulty == Configuration::STORY) {
        KeltoProgressManager::getInstance().setupStoryModePlayer();
        // A resumed story's candies are usable again: each on the button of its own side.
        if (auto h = hero()) showCandiesOnTheirSides(*h);
    }
    centerCamera();
}

void GameState::showCandiesOnTheirSides(const Player& h) {
    if (!hud) return;
    if (h.rightScroll) hud->setRightScroll(h.rightScroll);
    if (h.leftScroll) hud->setLeftScroll(h.leftScroll);
}

void GameState::loadGame(std::shared_ptr<Level> saved) {
    Service<Screens>::get().returnToGameState();
    for (const auto& a : saved->listOfActors)
        if (a && a->isPlayer()) {
            Registry::player = static_cast<Player*>(a.get());
            break;
        }
    removeChildren(false);
    torchHolders.clear();
    listOfUpkeepables.clear();
    if (hud) hud->uninstallServices();
    hud = std::make_shared<Hud>(*this);
    addChild(hud);
    loadColorMaps();
    if (level) level->cleanUp();
    level = generator->loadLevel(saved);
    if (!level) level = saved;
    putBoardUnderHud();
    level->drawTiles(false);
    level->drawTheWalls();
    // A game captured in the middle of a move would refuse every tap: nothing moves on a resumed board.
    const auto onTheirWay = level->listOfMovers;
    level->listOfMovers.clear();

    const auto updatables = level->listOfUpdatables;
    for (const auto& entry : updatables) {
        if (auto upkept = std::dynamic_pointer_cast<Upkeepable>(entry)) addUpkeepable(upkept);
        if (std::dynamic_pointer_cast<Actor>(entry) || std::dynamic_pointer_cast<Terrain>(entry))
            level->addToStage(entry, false);
    }

    auto h = hero();
    centerCamera();
    if (h) {
        addTorch(h);
        for (const auto& spell : h->skillArray) hud->addSkill(spell);
        showCandiesOnTheirSides(*h);
    }
    hud->updateHp();
    hud->updateSkills();
    sortActorsInDisplayList();
    // Whatever a push, a throw or a bounce was taking somewhere stands on the tile it was going to and
    // meets it as its landing would have: one pushed into the water drowns there, one in the air lands as
    // a bounce does. The hero holds the torch, so no monster's landing here starts a monster's turn.
    const auto inTheAir = [](const Actor& a) { return a.getTile() && !a.getTile()->holds(a); };
    for (const auto& mover : onTheirWay) {
        if (!mover || mover == h || mover->isDead() || !mover->getTile()) continue;
        if (inTheAir(*mover)) mover->stopMovingAndCheckBounce();
        else mover->stopMovingAndMakeChecks();
    }
    if (h) {
        const auto& tile = h->getTile();
        const bool wasOnHisWay = std::find(onTheirWay.begin(), onTheirWay.end(), h) != onTheirWay.end();
        if (wasOnHisWay && inTheAir(*h)) {
            // A hero saved in the air (a bounce) lands as he would have: the water, a squid or a vortex
            // there acts on him, and a landing that ends his action hands his torch on.
            h->stopMovingAndCheckBounce();
        } else {
            if (tile && tile->isAnExit()) h->advanceToNextLevel();
            if (h->isDrowning()) h->undrown();
        }
    }
    hookFrames();
}

// ---- Changing level ----

void GameState::nextLevel() {
    // A new board resets every tween, which would cut a win's sequence short before its screen.
    if (winScreenPending_) {
        levelChangeHeld_ = true;
        return;
    }
    Service<Screens>::get().returnToGameState();
    auto h = hero();
    torchHolders.clear();
    addTorch(h);
    removeChildren(false);
    loadColorMaps();
    // The hero goes on to the next board: his sprite leaves this one before its pieces are disposed.
    if (h && h->sprite()) h->sprite()->removeFromParent(false);
    if (level) level->cleanUp();
    // Only the game's own upkept objects outlive the board.
    std::erase_if(listOfUpkeepables, [&](const auto& u) {
        return u.get() != score.get() && (!hud || u != hud->textFeed) && (!h || u.get() != static_cast<Upkeepable*>(h.get()));
    });
    addChild(hud);
    if (!buildLevel()) return;
    if (h) {
        h->resetNewLevel();
        level->add(h);
        // Listed on the new board as on the first one, so a saved later level resumes with its hero.
        if (std::find(level->listOfActors.begin(), level->listOfActors.end(), h) == level->listOfActors.end())
            level->listOfActors.push_back(h);
        h->setToStart();
        centerCamera();
    }
    // Before the builder's post-creation, which saves a play game: the new level's record has scored
    // nothing yet, so a resumed game does not count the last level's kills again.
    if (score) score->resetThisLevelPoints();
    generator->postCreation();
    if (h) h->checkSleepingActors();
    addMonstersToTurnList();
    sortActorsInDisplayList();
    hud->hideSkipSceneButton();
}

// ---- Tearing down ----

void GameState::restart() {
    dropOverlays();
    destroy();
    init();
}

void GameState::destroy() {
    if (generator) generator->gameEnded();
    dropListeners();
    removeChildren(true);
    uninstallServices();
}

void GameState::leaveFor(const std::function<std::shared_ptr<State>()>& nextScreen) {
    const auto keep = shared_from_this();
    dropOverlays();
    destroy();
    // Made once the game is torn down, the next screen finds no game running.
    Service<Screens>::get().switchState(nextScreen(), true);
    if (parent()) removeFromParent(true);
}

void GameState::goToTitle() {
    leaveFor([] { return std::make_shared<TitleState>(); });
}

void GameState::goToPlayHub(int xpGained, bool levelUp, bool levelDown) {
    leaveFor([=] { return std::make_shared<PlayHubState>(xpGained, levelUp, levelDown); });
}

void GameState::goToCustomHub() {
    leaveFor([] { return std::make_shared<PlayHubState>(); });
}

void GameState::dropOverlays() {
    auto* root = parent();
    if (!root) return;
    // A note under the menu is still on the root when the menu resigns or restarts: every screen above
    // the game is its own, and none may outlive it there.
    for (int i = root->numChildren() - 1; i > root->getChildIndex(this); --i) {
        const auto overlay = std::dynamic_pointer_cast<State>(root->getChildAt(i));
        if (!overlay) continue;
        if (Registry::currentState == overlay) Registry::currentState = Registry::gameState;
        overlay->cleanUp();
        root->removeChild(overlay.get(), true);
    }
}

void GameState::hookFrames() {
    if (!frameListener_)
        frameListener_ = plat::Runtime::get().stage().addEventListener(plat::RuntimeEvents::EnterFrame,
                                                                       [this](plat::Event&) { update(); });
}

void GameState::dropListeners() {
    auto& stage = plat::Runtime::get().stage();
    if (frameListener_) stage.removeEventListener(frameListener_);
    if (keyListener_) stage.removeEventListener(keyListener_);
    frameListener_ = keyListener_ = 0;
}

void GameState::update() {
    if (hud) hud->updateText();
}

bool GameState::mayCaptureProgress() const {
    if (!shouldCaptureProgressInState()) return false;
    // A game whose end is pending is over: his board without him would be resumed with his loss never
    // booked, a won board would be won again.
    if (winScreenPending_ || (Registry::player && Registry::player->gameEndPending())) return false;
    const auto& top = Registry::currentState;
    return !top || top.get() == this || top->savesGameBeneath();
}

void GameState::finishPendingGameEnd() {
    if (!initialized()) return;
    if (auto h = hero(); h && h->gameEndPending()) h->gameEnd();
    if (winScreenPending_) goToWinState();
}

// ---- The upkeep list ----

void GameState::addUpkeepable(std::shared_ptr<Upkeepable> object) { listOfUpkeepables.push_back(std::move(object)); }

void GameState::removeUpkeepable(const Upkeepable* object) {
    auto it = std::find_if(listOfUpkeepables.begin(), listOfUpkeepables.end(),
                           [object](const auto& u) { return u.get() == object; });
    if (it != listOfUpkeepables.end()) listOfUpkeepables.erase(it);
}

// ---- The score ----

void GameState::addKill() {
    if (score) score->addKill();
}
int GameState::getBonusPoints() const { return score ? score->getBonusPoints() : 0; }
void GameState::levelEndSegmentIncrease() {
    if (score) score->levelEndSegmentIncrease();
}
int GameState::takeKillsThisLevel() { return score ? score->takeKillsThisLevel() : 0; }
int GameState::currentSegments() const { return score ? score->currentSegments : 0; }

// ---- Results ----

void GameState::showLevelEnd() { stackOverlay(std::make_shared<LevelEndState>()); }

void GameState::stackOverlay(const std::shared_ptr<State>& overlay) {
    // The menu may be open over the game (its area answers in every mode): it goes first, so that it
    // is not left on the root under the overlay.
    Service<Screens>::get().returnToGameState();
    Service<Screens>::get().switchState(overlay, false);
    overlay->init();
}

// ---- The game in progress ----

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

void GameState::setGameScore(std::shared_ptr<Score> restored) {
    if (!restored) restored = Score::create();
    // A fresh score put itself at the end of the list; the restored one takes the replaced one's place.
    std::erase(listOfUpkeepables, restored);
    for (auto& entry : listOfUpkeepables)
        if (score && entry.get() == score.get()) {
            entry = restored;
            break;
        }
    score = std::move(restored);
}

} // namespace kelto
