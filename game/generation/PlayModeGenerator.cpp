/*
 * Builds the random boards of a game, one level at a time. createLevel moves on to the next level
 * number, has createNormalModeLevel run the building steps in a fixed order, and builds another
 * board as long as the last one is blocked. The monsters are chosen before the tiles, because
 * their number sets the length of the strip, and are placed at the very end. The level number and
 * the tilesets not yet used carry over from level to level. Spell grants follow the difficulty,
 * and the opening words follow the difficulty, the score goal and the score.
 */
#include "generation/PlayModeGenerator.h"

#include <algorithm>
#include <numeric>

#include "config/Configuration.h"
#include "config/ConfigurationObjects.h"
#include "core/IntPoint.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Services.h"
#include "progress/KeltoProgressManager.h"
#include "playercharacters/Player.h"
#include "score/Score.h"
#include "services/Conversations.h"
#include "services/HudMessages.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "services/SpellGrants.h"
#include "services/UpkeepList.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "sound/SoundManager.h"
#include "states/GameState.h"
#include "states/NoteState.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto {

namespace {
/// The start tile's six neighbours and the two tiles that close the start area towards the strip.
constexpr IntPoint kStartArea[] = {IntPoint(6, 5), IntPoint(6, 4), IntPoint(7, 5), IntPoint(7, 6), IntPoint(6, 6),
                                   IntPoint(5, 5), IntPoint(5, 4), IntPoint(7, 4), IntPoint(7, 7)};

using C = Configuration;
using TC = TextConversations;

/// The hero's spells stop at five.
constexpr std::size_t kMostSpells = 5;
/// Madness's grant table: its budget, the draws that keep going while more than 2 is left, and the
/// chance of an ultimate at each draw.
constexpr int kMadnessBudget = 5;
// Drawing stops at 2 or less, not at 0: a table that has used up 3 of the 5 is complete.
constexpr int kMadnessBudgetFloor = 2;
constexpr double kMadnessUltimateChance = 0.3;
constexpr int kMadnessMostSpellsInADraw = 5;

/// The score goal of the running game; -1 when it has none.
int scoreGoal() { return Registry::gameState ? Registry::gameState->currentGameScoreGoal : -1; }

/// Puts a welcome note over the game screen without replacing it.
void showIntroNote(int intro) { Service<Screens>::get().switchState(std::make_shared<NoteState>(intro), false); }

/// A tile drawn at random from the level's available tiles; none when there is none left.
std::shared_ptr<Tile> pickAvailable(const Level& level) {
    return Utils::randomElement(level.listOfAvailableTiles).value_or(nullptr);
}
} // namespace

PlayModeGenerator::PlayModeGenerator()
    : availableTilesets(Configuration::allTilesets.begin(), Configuration::allTilesets.end()) {
    makeLevel();
}

// Gives the hero what the difficulty's table holds for this level: -1 stands for one ultimate,
// another number for that many random spells. Level 2 reads entry 1, and a level past the end of
// the table brings nothing. The limit of five is checked before each random spell, so a hero with
// four gets one even when the entry says 3.
void PlayModeGenerator::getSkills() {
    const Player* hero = Registry::player;
    if (!hero || hero->skillArray.size() >= kMostSpells) return;
    const std::vector<int> table = getCorrectSkillDistribution();
    const auto entry = static_cast<std::size_t>(currentLevelIndex - 1);
    // At index 0 the subtraction above wraps to a huge number, so the index itself is tested
    // before entry is used.
    if (currentLevelIndex < 1 || entry >= table.size()) return;
    const int n = table[entry];
    if (n == -1) {
        getRandomUltimate();
        return;
    }
    for (int i = 0; i < n && hero->skillArray.size() < kMostSpells; ++i) getRandomSkill();
}

std::vector<int> PlayModeGenerator::getCorrectSkillDistribution() const {
    const auto table = [](const auto& t) { return std::vector<int>(t.begin(), t.end()); };
    switch (Registry::difficulty) {
    case C::EASY: return table(C::easyModeSkillDistribution);
    case C::NORMAL:
    case C::PLACEMENT: return table(C::normalModeSkillDistribution);
    case C::HARD: return table(C::hardModeSkillDistribution);
    case C::MASTER: return table(C::masterModeSkillDistribution);
    case C::MADNESS: return drawMadnessSkillDistribution();
    default: return {};
    }
}

// Draws a table of chance length. A draw is either an ultimate, which costs 1, or 0 to 4 spells,
// which cost their number. An ultimate leaves 4 of the 5, and a draw of 3 then leaves 1, which
// ends the table as {-1, 3}; a draw of 0 adds an entry and costs nothing. getSkills asks for the
// table anew at each level, so the entry it reads comes from a fresh draw.
std::vector<int> PlayModeGenerator::drawMadnessSkillDistribution() {
    std::vector<int> table;
    int budget = kMadnessBudget;
    while (budget > kMadnessBudgetFloor) {
        if (plat::Random::next() < kMadnessUltimateChance) {
            table.push_back(-1);
            budget -= 1;
        } else {
            const int n = Utils::randomInt(kMadnessMostSpellsInADraw);
            table.push_back(n);
            budget -= n;
        }
    }
    return table;
}

void PlayModeGenerator::getRandomSkill() { Service<SpellGrants>::get().giveRandomSkill(); }
void PlayModeGenerator::getRandomUltimate() { Service<SpellGrants>::get().giveRandomUltimate(); }

// Picks among the kinds the hero does not hold yet. When he holds them all, the list is empty and
// nothing is given.
void PlayModeGenerator::grantPlayerItems() {
    Player* hero = Registry::player;
    if (!hero) return;
    std::vector<SkillType> candidates;
    for (SkillType kind : ConfigurationObjects::candySkillKinds)
        if (!hero->hasSkill(kind)) candidates.push_back(kind);
    // A candy of its own for the hero: the listed candy objects are shared by every game, and a
    // candy carries its owner and cast state through the game and its save.
    if (const auto kind = Utils::randomElement(candidates))
        if (auto candy = SkillFactory::newSkill(*kind)) hero->acquireScroll(candy);
}

// Placement is tested first, so its own note shows whatever the goal. A goal of 0 or less,
// including the -1 for no running game, counts as practice.
void PlayModeGenerator::levelOpeningConversation() {
    const bool firstLevel = currentLevelIndex == 1;
    if (Registry::difficulty == C::PLACEMENT) {
        if (firstLevel) showIntroNote(C::placementModeIntroNote);
    } else if (scoreGoal() <= 0) {
        if (firstLevel) playPracticeModeIntro();
    } else if (firstLevel) {
        showIntroNote(C::playModeIntroNote);
    } else {
        playAppropriateScoreDialogue();
    }
}

// Tests the highest tier first and plays at most one conversation. The comparison is strict: with
// a goal of 1000, 750 points still count for the 50 tier, and 751 reach the 75 one.
void PlayModeGenerator::playAppropriateScoreDialogue() {
    const Score* score = Registry::score();
    if (!score) return;
    const double goal = scoreGoal();
    const double points = score->getScore();
    if (points > 0.75 * goal && !score->hasAchieved75Percent) playRandomScoreDialogue(75);
    else if (points > 0.5 * goal && !score->hasAchieved50Percent) playRandomScoreDialogue(50);
    else if (points > 0.25 * goal && !score->hasAchieved25Percent) playRandomScoreDialogue(25);
}

void PlayModeGenerator::playRandomScoreDialogue(int percentage) {
    Score* score = Registry::score();
    const std::vector<const TC::Conversation*>* tier = nullptr;
    static const std::vector<const TC::Conversation*> quarter = {&TC::Argo25Percent1, &TC::Argo25Percent2,
                                                                 &TC::Argo25Percent3, &TC::Argo25Percent4,
                                                                 &TC::Argo25Percent5, &TC::Argo25Percent6};
    static const std::vector<const TC::Conversation*> half = {&TC::Argo50Percent1, &TC::Argo50Percent2,
                                                              &TC::Argo50Percent3, &TC::Argo50Percent4,
                                                              &TC::Argo50Percent5, &TC::Argo50Percent6};
    static const std::vector<const TC::Conversation*> threeQuarters = {
        &TC::Argo75Percent1, &TC::Argo75Percent2, &TC::Argo75Percent3,
        &TC::Argo75Percent4, &TC::Argo75Percent5, &TC::Argo75Percent6};
    switch (percentage) {
    case 25: tier = &quarter; if (score) score->hasAchieved25Percent = true; break;
    case 50: tier = &half; if (score) score->hasAchieved50Percent = true; break;
    case 75: tier = &threeQuarters; if (score) score->hasAchieved75Percent = true; break;
    default: return;
    }
    // The first star opens the optional and the second follows the pointer. The tiers have six
    // entries each, so the draw cannot come back empty.
    playLines(**Utils::randomElement(*tier));
}

void PlayModeGenerator::playPracticeModeIntro() { playLines(TC::practiceModeIntro); }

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
    // The copy is taken before any building, so that each dropped board can be undone to the same
    // point.
    const auto upkeepBefore = upkeep.copyOfUpkeepables();
    resetVariablesForNewLevel();
    createNormalModeLevel(true);
    // A retry skips resetVariablesForNewLevel, so the level number stays, and passes false, so
    // that the spells given with the first board are not given again. The number of tries has no
    // limit.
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

// The order matters. addRemainingTiles derives the strip's length from the monster total, so the
// total comes first; holes, pillars, candies and notes need tiles already laid; removeOrbs thins
// out the orbs that the strip was given.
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

// The drawn tileset is erased from the list, so the others get their turn before the list is
// refilled. A dropped board has used up its tileset too.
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
    // A rebuilt board comes here without passing through resetVariablesForNewLevel; without this
    // clearing, the dropped board's monsters would be counted and placed again.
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
    // The board's own width limits the strip as well. Its last column, endX - 1, becomes the exit.
    level->endX = std::min(stripEnd(totalMonsters), level->width);
    int y = kStripTopRow;
    for (int x = kStripFirstColumn; x < level->endX; ++x) {
        // The integer division keeps the thickness the same for rowsAtEachThickness columns and
        // then adds one, up to the maximum.
        const int thickness =
            std::min(kFirstThickness + (x - kStripFirstColumn) / Configuration::rowsAtEachThickness,
                     Configuration::maxThickness);
        // The strip only moves down; once a column's bottom would pass the last row it keeps its row,
        // and a column too thick for the rows left is cut at the last row, so every column overlaps
        // the one before it on the board.
        const int shifted = shiftY(y);
        // With lastRow 10 and thickness 4, a column at row 6 may not move to 7, since 7 + 4 = 11,
        // and stays at 6. Should the thickness then grow to 5, bottom is cut to 10 - 6 = 4.
        if (shifted + thickness <= lastRow) y = shifted;
        const int bottom = std::min(thickness, lastRow - y);
        const bool exitColumn = x == level->endX - 1;
        const bool startColumn = x < kStripFirstColumn + kStartAreaColumns;
        // Both ends are included, so a bottom of 3 lays four tiles, at offsets 0 to 3. Orbs go to
        // offsets 1 and 2: the strip's edges stay free of them, and so does the exit column.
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

// Returns the next column's row, the same or one lower. Two counts even out the luck: from 0,
// three downward draws move down and the fourth stays and starts its count over; likewise three
// level draws stay and the fourth moves down. A draw of one kind leaves the other count as it is.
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

// n is the number of tries: when no tile is available the pick is null and that try does nothing.
// raisePillars and dropCandies work the same way.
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
    // chanceForNote is a percentage, and the division makes it a fraction to compare with the
    // draw: 25 would become 0.25.
    if (plat::Random::next() < Configuration::chanceForNote / 100.0)
        if (auto t = pickAvailable(*level)) t->addNote();
}

void PlayModeGenerator::removeOrbs() {
    const Level::TileList withOrbs = level->getEveryTileThat([](const Tile& t) { return t.hasOrb(); });
    const int k = orbsToRemove(static_cast<int>(withOrbs.size()));
    // The list is not shortened between draws, so a tile can come up twice; k is the number of
    // draws and the most orbs that can go.
    for (int i = 0; i < k; ++i)
        if (auto t = Utils::randomElement(withOrbs)) (*t)->removeOrb();
}

// The two lists run in parallel: addMonster pushes to both, so index i pairs a kind with its
// count.
void PlayModeGenerator::addAllMonsters() {
    for (std::size_t i = 0; i < monstersToAdd.size(); ++i) level->addActorsOfType(monstersToAdd[i], staticGaggleNumbers[i]);
}

void PlayModeGenerator::addMonster(ActorType kind, int count) {
    monstersToAdd.push_back(kind);
    staticGaggleNumbers.push_back(count);
}

bool PlayModeGenerator::coinFlippedHeads() { return plat::Random::next() > 0.5; }

// The product is cut to whole columns before the bonus is added: at 1.5 per monster, five monsters
// would give 7, not 7.5.
int PlayModeGenerator::stripEnd(int monsters) {
    const int rows = static_cast<int>(Configuration::rowsPerMonster * monsters);
    return std::min(kStripFirstColumn + rows + Configuration::baseAmountOfRowsBonus,
                    Configuration::levelWidth);
}

// Halves round up: at a share of 0.25, ten orbs would give 2.5 and so 3 draws.
int PlayModeGenerator::orbsToRemove(int orbs) {
    return roundHalfUpToInt(Configuration::baseOrbRemovalPercentage * static_cast<double>(orbs));
}

} // namespace kelto
