#include "generation/PlayModeGenerator.h"

#include <algorithm>
#include <numeric>

#include "config/Configuration.h"
#include "core/IntPoint.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Services.h"
#include "progress/KeltoProgressManager.h"
#include "services/HudMessages.h"
#include "services/Service.h"
#include "services/UpkeepList.h"
#include "sound/SoundManager.h"

namespace kelto {

namespace {
/// The start tile's six neighbours and the two tiles that close the start area towards the strip.
constexpr IntPoint kStartArea[] = {IntPoint(6, 5), IntPoint(6, 4), IntPoint(7, 5), IntPoint(7, 6), IntPoint(6, 6),
                                   IntPoint(5, 5), IntPoint(5, 4), IntPoint(7, 4), IntPoint(7, 7)};

/// A tile drawn at random from the level's available tiles; none when there is none left.
std::shared_ptr<Tile> pickAvailable(const Level& level) {
    return Utils::randomElement(level.listOfAvailableTiles).value_or(nullptr);
}
} // namespace

PlayModeGenerator::PlayModeGenerator()
    : availableTilesets(Configuration::allTilesets.begin(), Configuration::allTilesets.end()) {
    makeLevel();
}

void PlayModeGenerator::preCreateLevel() {
    Registry::inputMode = Configuration::GAME;
    Service<HudMessages>::get().clearTextFeed();
}

void PlayModeGenerator::postCreation() {
    if (Registry::isPlayMode()) KeltoProgressManager::getInstance().captureAndSaveGameProgress();
}

std::shared_ptr<Level> PlayModeGenerator::createLevel() {
    // Whatever a dropped board put on the upkeep list takes no further part in the game.
    auto& upkeep = Service<UpkeepList>::get();
    const auto upkeepBefore = upkeep.copyOfUpkeepables();
    resetVariablesForNewLevel();
    createNormalModeLevel(true);
    while (level->isBlocked()) {
        ++droppedBoards;
        upkeep.restoreUpkeepables(upkeepBefore);
        makeLevel();
        totalMonsters = 0;
        createNormalModeLevel(false);
    }
    levelOpeningConversation();
    SoundManager::startPlayModeMusic(currentLevelIndex);
    return level;
}

void PlayModeGenerator::resetVariablesForNewLevel() {
    totalMonsters = 0;
    ++currentLevelIndex;
    makeLevel();
    monstersToAdd.clear();
    staticGaggleNumbers.clear();
}

void PlayModeGenerator::createNormalModeLevel(bool firstBoardOfLevel) {
    assignRandomTileset();
    initializeFullMap();
    if (firstBoardOfLevel && currentLevelIndex > 1) getSkills();
    determineStaticMonsters();
    determineTotalMonsters();
    addStartingTiles();
    addRemainingTiles();
    addHoles();
    addPillars();
    addCandies();
    addNotes();
    removeOrbs();
    addAllMonsters();
}

void PlayModeGenerator::assignRandomTileset() {
    if (availableTilesets.empty())
        availableTilesets.assign(Configuration::allTilesets.begin(), Configuration::allTilesets.end());
    const auto i = static_cast<std::size_t>(Utils::randomInt(static_cast<int>(availableTilesets.size())));
    const int tileset = availableTilesets[i];
    availableTilesets.erase(availableTilesets.begin() + static_cast<std::ptrdiff_t>(i));
    level->setTileset(tileset);
}

void PlayModeGenerator::initializeFullMap() { level->fillMatrixWithNewTiles(); }

void PlayModeGenerator::determineStaticMonsters() {
    monstersToAdd.clear();
    staticGaggleNumbers.clear();
    monstersFromEveryLevel();
    switch (currentLevelIndex) {
    case 1: monstersOnLevelOne(); break;
    case 2: monstersOnLevelTwo(); break;
    case 3: monstersOnLevelThree(); break;
    case 4: monstersOnLevelFour(); break;
    default:
        if (currentLevelIndex >= 5) monstersOnLevelFiveAndUp();
        break;
    }
}

void PlayModeGenerator::determineTotalMonsters() {
    totalMonsters = std::accumulate(staticGaggleNumbers.begin(), staticGaggleNumbers.end(), 0);
}

void PlayModeGenerator::addStartingTiles() {
    for (const IntPoint& p : kStartArea)
        if (auto t = level->getTileByCoordinates(p.ix(), p.iy())) t->setAsStartingTile();
    if (auto start = level->getTileByCoordinates(level->start.ix(), level->start.iy())) start->giveFakeExit();
}

void PlayModeGenerator::addRemainingTiles() {
    const int lastRow = level->height - 1;
    level->endX = std::min(stripEnd(totalMonsters), level->width);
    int y = kStripTopRow;
    for (int x = kStripFirstColumn; x < level->endX; ++x) {
        const int thickness =
            std::min(kFirstThickness + (x - kStripFirstColumn) / Configuration::rowsAtEachThickness,
                     Configuration::maxThickness);
        // The strip only moves down; once a column's bottom would pass the last row it keeps its row,
        // and a column too thick for the rows left is cut at the last row, so every column overlaps
        // the one before it on the board.
        const int shifted = shiftY(y);
        if (shifted + thickness <= lastRow) y = shifted;
        const int bottom = std::min(thickness, lastRow - y);
        const bool exitColumn = x == level->endX - 1;
        const bool startColumn = x < kStripFirstColumn + kStartAreaColumns;
        for (int i = 0; i <= bottom; ++i) {
            auto t = level->getTileByCoordinates(x, y + i);
            if (!t) continue;
            if (startColumn) t->setAsStartingTile();
            else t->setIfTile(true);
            if (i > 0 && i < bottom && !exitColumn) t->giveOrb();
            if (exitColumn) t->giveExit();
        }
    }
}

int PlayModeGenerator::shiftY(int y) {
    if (plat::Random::next() < Configuration::percentChanceToCurveDownward) {
        if (consecutiveYShifts > 2) {
            consecutiveYShifts = 0;
            return y;
        }
        ++consecutiveYShifts;
        return y + 1;
    }
    if (consecutiveNotYShifts > 2) {
        consecutiveNotYShifts = 0;
        return y + 1;
    }
    ++consecutiveNotYShifts;
    return y;
}

void PlayModeGenerator::addHoles() { drillHoles(Utils::randomIntInRange(Configuration::minHoles, Configuration::maxHoles)); }

void PlayModeGenerator::addPillars() {
    raisePillars(Utils::randomIntInRange(Configuration::minPillars, Configuration::maxPillars));
}

void PlayModeGenerator::addCandies() {
    dropCandies(currentLevelIndex == 1 ? Configuration::playModeCandiesOnLevel1 : Configuration::playModeCandiesPerLevel);
}

void PlayModeGenerator::drillHoles(int n) {
    for (int i = 0; i < n; ++i)
        if (auto t = pickAvailable(*level)) t->addHole();
}

void PlayModeGenerator::raisePillars(int n) {
    for (int i = 0; i < n; ++i)
        if (auto t = pickAvailable(*level)) t->addPillar();
}

void PlayModeGenerator::dropCandies(int n) {
    for (int i = 0; i < n; ++i)
        if (auto t = pickAvailable(*level)) t->addScroll();
}

void PlayModeGenerator::addNotes() {
    if (plat::Random::next() < Configuration::chanceForNote / 100.0)
        if (auto t = pickAvailable(*level)) t->addNote();
}

void PlayModeGenerator::removeOrbs() {
    const Level::TileList withOrbs = level->getEveryTileThat([](const Tile& t) { return t.hasOrb(); });
    const int k = orbsToRemove(static_cast<int>(withOrbs.size()));
    for (int i = 0; i < k; ++i)
        if (auto t = Utils::randomElement(withOrbs)) (*t)->removeOrb();
}

void PlayModeGenerator::addAllMonsters() {
    for (std::size_t i = 0; i < monstersToAdd.size(); ++i) level->addActorsOfType(monstersToAdd[i], staticGaggleNumbers[i]);
}

void PlayModeGenerator::addMonster(ActorType kind, int count) {
    monstersToAdd.push_back(kind);
    staticGaggleNumbers.push_back(count);
}

bool PlayModeGenerator::coinFlippedHeads() { return plat::Random::next() > 0.5; }

int PlayModeGenerator::stripEnd(int monsters) {
    return std::min(kStripFirstColumn + 3 * monsters / 10 + Configuration::baseAmountOfRowsBonus,
                    Configuration::levelWidth);
}

int PlayModeGenerator::orbsToRemove(int orbs) {
    return roundHalfUpToInt(Configuration::baseOrbRemovalPercentage * static_cast<double>(orbs));
}

} // namespace kelto
