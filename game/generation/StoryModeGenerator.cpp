/*
 * Builds the levels of the story and of the stand-alone tutorial, one for each call of
 * createLevel. A call raises the level index, fills a new board with tiles, and lets the script
 * chosen by that index lay the land; in the story a table also sets the music and the HUD step.
 * Spells, notes and the objective text follow, all keyed to the same index, which the script step
 * itself may move forward. An index with no level leads to the title screen and cuts the rest of
 * the build short. The strip, pillar and hole helpers work on whichever level is current.
 */
#include "generation/StoryModeGenerator.h"

#include <algorithm>
#include <cmath>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "generation/CaveLevelCreators.h"
#include "generation/ChaunkoChaseCreator.h"
#include "generation/GeneratedStoryLevels.h"
#include "generation/LevelBossFightCreator.h"
#include "generation/LevelEndingCreator.h"
#include "generation/LevelOpeningCreator.h"
#include "generation/LevelSixCreator.h"
#include "generation/StoryLevelCreator.h"
#include "generation/TutorialLevelCreators.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Services.h"
#include "playercharacters/Player.h"
#include "progress/KeltoProgressManager.h"
#include "services/HudActivity.h"
#include "services/HudBarrier.h"
#include "services/HudMessages.h"
#include "services/HudNumbers.h"
#include "services/HudSpells.h"
#include "services/ScoreKeeping.h"
#include "services/Screens.h"
#include "services/HudScenes.h"
#include "services/HudSegments.h"
#include "services/Service.h"
#include "services/SpellGrants.h"
#include "services/UpkeepList.h"
#include "sound/SoundEffect.h"
#include "sound/SoundManager.h"
#include "states/State.h"
#include "states/TitleState.h"
#include "texts/TextConversations.h"

namespace kelto {

namespace {

/// What the builder adds to a story index after its script.
enum class HudStep { None, HideSegments, FirstPlay, BossFight, Ending };

using MakeScript = std::shared_ptr<StoryLevelCreator> (*)(StoryModeGenerator&, std::shared_ptr<Level>);

// Each instance has the same signature whatever the script type, so its address fits MakeScript
// and the table can hold all the scripts as plain function pointers.
template <class Script>
std::shared_ptr<StoryLevelCreator> make(StoryModeGenerator& gen, std::shared_ptr<Level> level) {
    return std::make_shared<Script>(gen, std::move(level));
}

/// One story index: its script, its music (none: the music stops and nothing is remembered), whether
/// the music starts before the script, and the HUD step after it.
struct StoryIndex {
    MakeScript script;
    const char* music;
    bool musicFirst;
    HudStep hud;
};

// Indices 1 to 14, in order; the levels after the first play levels are built by their own scripts.
constexpr StoryIndex kStoryIndices[] = {
    {make<ChaunkoChaseCreator>, nullptr, false, HudStep::HideSegments},
    {make<LevelOpeningCreator>, SoundEffect::MUSIC_OPENING, false, HudStep::HideSegments},
    {make<LevelTutorialCreator>, SoundEffect::MUSIC_TUTORIAL, true, HudStep::HideSegments},
    {make<LevelTutorial2Creator>, SoundEffect::MUSIC_TUTORIAL, true, HudStep::HideSegments},
    {make<LevelOneCreator>, SoundEffect::MUSIC_STORYGAMEPLAY, false, HudStep::FirstPlay},
    {make<LevelTwoCreator>, SoundEffect::MUSIC_STORYGAMEPLAY, false, HudStep::None},
    {make<LevelThreeCreator>, SoundEffect::MUSIC_STORYGAMEPLAY, false, HudStep::None},
    {make<LevelFourCreator>, SoundEffect::MUSIC_STORYGAMEPLAY, false, HudStep::None},
    {make<LevelFiveCreator>, nullptr, false, HudStep::None},
    {make<LevelSixCreator>, nullptr, false, HudStep::None},
    {make<LevelSevenCreator>, SoundEffect::MUSIC_GAMEPLAY3, false, HudStep::None},
    {make<LevelEightCreator>, SoundEffect::MUSIC_GAMEPLAY3, false, HudStep::None},
    {make<LevelBossFightCreator>, SoundEffect::MUSIC_ARGODIALOGUE, false, HudStep::BossFight},
    {make<LevelEndingCreator>, SoundEffect::MUSIC_STAFFROLL, false, HudStep::Ending},
};
// Taken from the table, so the range check in runStoryIndex follows when a row is added. With 14
// rows, index 14 is the last level and 15 leads to the title.
constexpr int kStoryLength = static_cast<int>(std::size(kStoryIndices));

// These indices count from 1 like currentLevelIndex, so they name table rows: 1 is the chase, 7 is
// LevelThreeCreator and 8 is LevelFourCreator. Inserting a row before them means changing them
// too.
constexpr int kChaseIndex = 1;
constexpr int kJumpIndex = 7;
constexpr int kGaleIndex = 8;
constexpr int kMaxSpellsForGrants = 5;

bool inStory() { return Registry::difficulty == Configuration::STORY; }

void playIndexMusic(const char* music) {
    if (music) {
        SoundManager::playMusic(music);
        return;
    }
    SoundManager::stopMusic();
    SoundManager::setNoMusicPlaying();
}

// Gives null when no tile is available, so callers test the result and that draw is simply lost.
std::shared_ptr<Tile> pickAvailable(const Level& level) {
    return Utils::randomElement(level.listOfAvailableTiles).value_or(nullptr);
}

} // namespace

StoryModeGenerator::StoryModeGenerator() {
    makeLevel();
    Registry::rankedGame = false;
}

StoryModeGenerator::~StoryModeGenerator() = default;

// Registry::player counts only while the upkeep list also holds him. The pointer is converted to
// Upkeepable first so that both sides of the comparison are addresses of the same base type.
Player* StoryModeGenerator::runningHero() {
    Player* hero = Registry::player;
    if (!hero) return nullptr;
    const Upkeepable* asUpkept = hero;
    for (const auto& u : Service<UpkeepList>::get().copyOfUpkeepables())
        if (u.get() == asUpkept) return hero;
    return nullptr;
}

void StoryModeGenerator::preCreateLevel() {
    Registry::inputMode = Configuration::GAME;
    Service<HudMessages>::get().clearTextFeed();
}

std::shared_ptr<Level> StoryModeGenerator::createLevel() {
    resetVariablesForNewLevel();
    initializeFullMap();
    addPredeterminedTiles();
    // The title screen is already taking over, so spells, notes and objective text are left out.
    if (wentToTitle) return level;
    if (inStory()) {
        // The first play level is excluded here because postCreateLevel makes its grant. The index
        // is read after the script step, which may have skipped the tutorials.
        if (currentLevelIndex > kFirstPlayIndex && runningHero()) grantPlayerSkills();
        if (currentLevelIndex >= kFirstPlayIndex && currentLevelIndex <= kLastNoteIndex) addNotes();
    }
    addObjectiveText();
    return level;
}

void StoryModeGenerator::resetVariablesForNewLevel() {
    ++currentLevelIndex;
    makeLevel();
}

void StoryModeGenerator::initializeFullMap() { level->fillMatrixWithNewTiles(); }

template <class Script>
void StoryModeGenerator::runScript() {
    // The script is stored before createLevel runs, since its timers and cutscene steps hold it
    // only weakly. The assignment also lets go of the previous script, whose destructor clears its
    // root objects before the new board is laid.
    script = std::make_shared<Script>(*this, level);
    script->createLevel();
}

void StoryModeGenerator::addPredeterminedTiles() {
    if (inStory()) runStoryIndex();
    else runTutorialIndex();
}

void StoryModeGenerator::runTutorialIndex() {
    switch (currentLevelIndex) {
    case 1: runScript<LevelTutorialCreator>(); break;
    case 2: runScript<LevelTutorial2Creator>(); break;
    // The tutorial has two levels; a third call returns here, before the tutorial music could be
    // started again.
    default: quitAndGoToTitle(); return;
    }
    SoundManager::playMusic(SoundEffect::MUSIC_TUTORIAL);
}

void StoryModeGenerator::runStoryIndex() {
    // Without the tutorials the opening's level change lands on the first play level, on this board.
    while ((currentLevelIndex == kTutorialIndex || currentLevelIndex == kTutorial2Index) && !Registry::tutorialInStory)
        ++currentLevelIndex;
    // Checked after the tutorial skip, because the skip changes the index, and before the table is
    // read at index minus 1.
    if (currentLevelIndex < 1 || currentLevelIndex > kStoryLength) {
        quitAndGoToTitle();
        return;
    }
    const StoryIndex& row = kStoryIndices[currentLevelIndex - 1];
    if (row.musicFirst) playIndexMusic(row.music);
    if (row.script) {
        script = row.script(*this, level);
        script->createLevel();
    }
    // For these rows the music changes only once createLevel has returned, so the script's opening
    // steps are set up under the previous track. A row without music silences it at this point.
    if (!row.musicFirst) playIndexMusic(row.music);

    // Looked up after the script has run, so the HUD steps below see the hero as the script left
    // him, or null if there is none.
    Player* hero = runningHero();
    switch (row.hud) {
    case HudStep::None: break;
    case HudStep::HideSegments: Service<HudSegments>::get().hideSegmentIndicator(); break;
    case HudStep::FirstPlay: {
        Service<HudActivity>::get().becomeActive();
        Service<HudNumbers>::get().initScoreText();
        auto& segments = Service<HudSegments>::get();
        segments.showSegmentIndicator();
        segments.kickStartSegmentIndicator();
        if (hero) hero->resetCooldowns();
        break;
    }
    case HudStep::BossFight:
        if (hero) {
            hero->resetCooldowns();
            // Health is set before updateHp so that the barrier display is refreshed with the full
            // value.
            hero->hp = hero->maxHp;
            Service<HudBarrier>::get().updateHp();
        }
        break;
    case HudStep::Ending:
        if (hero) {
            hero->resetSkills();
            Service<HudSpells>::get().updateSkills();
        }
        break;
    }
}

void StoryModeGenerator::postCreateLevel() {
    // The counterpart of the strict comparison in createLevel: the first play level gets its
    // spells here, later ones while they are being built.
    if (inStory() && currentLevelIndex == kFirstPlayIndex) grantPlayerSkills();
}

void StoryModeGenerator::grantPlayerSkills() {
    Player* hero = runningHero();
    if (!hero || hero->totalNumSkills() >= kMaxSpellsForGrants) return;
    // The hero already carries his spells in this case, so they only get their buttons and nothing
    // new is granted. The flag is cleared first, which makes this a one-time path; the next call
    // goes by the level index.
    if (loadingSkills) {
        loadingSkills = false;
        auto& buttons = Service<HudSpells>::get();
        for (const auto& spell : hero->skillArray) buttons.addSkill(spell);
        buttons.updateSkills();
        return;
    }
    if (!inStory()) return;
    auto& grants = Service<SpellGrants>::get();
    switch (currentLevelIndex) {
    case kFirstPlayIndex:
        hero->resetSkills();
        grants.giveStoryModeStartingSkills();
        hero->resetCooldowns();
        break;
    case kJumpIndex: grants.giveSpecificSkill(SkillType::Jump); break;
    case kGaleIndex: grants.giveSpecificSkill(SkillType::Gale); break;
    default: break;
    }
}

void StoryModeGenerator::postCreation() {
    auto& progress = KeltoProgressManager::getInstance();
    // The capture runs only for a level that should be saved, and the save only if the capture
    // succeeded.
    if (progress.shouldSaveStoryModeProgress(currentLevelIndex) && progress.captureGameProgress())
        progress.saveGameProgress();
    auto& numbers = Service<HudNumbers>::get();
    numbers.updateScore();
    numbers.updateSegmentIndicator(Service<ScoreKeeping>::get().currentSegments());
    if (!inStory()) return;
    Player* hero = runningHero();
    if (!hero) return;
    if (currentLevelIndex == kChaseIndex) hero->play("staffless");
    if (currentLevelIndex == kFirstPlayIndex) Service<SpellGrants>::get().giveStoryModeStartingSkills();
}

void StoryModeGenerator::gameEnded() {
    // The script's steps hold it only weakly, and its end removes what it laid on the root.
    script.reset();
    // The script's destructor does not cover the ending screen, because goToEndingState lays it on
    // the root without recording it. It is cleaned up before it is taken off its parent.
    if (level && level->endingState) {
        level->endingState->cleanUp();
        level->endingState->removeFromParent(true);
    }
}

void StoryModeGenerator::quitAndGoToTitle() {
    // createLevel reads this flag right after the script step and stops building.
    wentToTitle = true;
    Service<Screens>::get().switchState(std::make_shared<TitleState>(), true);
}

// ---- Building helpers ----

void StoryModeGenerator::addTilesAtPoint(int x, int y, int numberOfTiles) {
    for (int i = 0; i < numberOfTiles; ++i)
        if (auto t = level->getTileByCoordinates(x + i, y)) t->setIfTile(true);
}

void StoryModeGenerator::addStartingTiles() {
    const int sx = level->start.ix();
    const int sy = level->start.iy();
    // The start tile and its neighbours except the one at (sx - 1, sy + 1). For a start at (6, 5)
    // that leaves out (5, 6), and the orb below goes to (7, 5).
    const int area[][2] = {{sx, sy},     {sx, sy - 1}, {sx + 1, sy},     {sx + 1, sy + 1},
                           {sx, sy + 1}, {sx - 1, sy}, {sx - 1, sy - 1}, {sx + 1, sy - 1}};
    for (const auto& p : area)
        if (auto t = level->getTileByCoordinates(p[0], p[1])) t->setAsStartingTile();
    if (auto t = level->getTileByCoordinates(sx + 1, sy)) t->giveOrb();
}

// One past the exit column. The monster share is cut to a whole number, so a rate of 0.3 with 5
// monsters adds 1 column, not 1.5, and a negative count adds none. The width limit keeps the exit
// column on the board.
int StoryModeGenerator::stripEnd(int monsterNumber) const {
    const int firstColumn = level->start.ix() + 2;
    const int rows = static_cast<int>(Configuration::rowsPerMonster * std::max(monsterNumber, 0));
    const int end = firstColumn + rows + Configuration::baseAmountOfRowsBonus;
    return std::min({end, kStripEndCap, level->width});
}

void StoryModeGenerator::addRemainingTiles(int monsterNumber) {
    const int firstColumn = level->start.ix() + 2;
    const int lastRow = level->height - 1;
    int y = level->start.iy() - 1;
    // Set before the loop because addTilesToLine works out the exit column from it.
    level->endX = stripEnd(monsterNumber);
    for (int x = firstColumn; x < level->endX; ++x) {
        const int thickness =
            std::min(kFirstThickness + (x - firstColumn) / Configuration::rowsAtEachThickness, Configuration::maxThickness);
        // The draw is made for every column; a column that would reach past the last row keeps the
        // row of the one before, so the strip stays one band on the board.
        const int shifted = shiftY(y);
        // With a last row of 24 and a thickness of 3, the top may move down to row 21 (21 + 3 =
        // 24) but not to 22.
        if (shifted + thickness <= lastRow) y = shifted;
        if (auto top = level->getTileByCoordinates(x, y)) {
            if (x < firstColumn + 2) top->setAsStartingTile();
            else top->setIfTile(true);
            // The exit column is made plain land before it gets its exit, even if it falls within
            // the two start columns.
            if (x == level->endX - 1) {
                top->setIfTile(true);
                top->giveExit();
            }
        }
        addTilesToLine(thickness, x, y);
    }
}

void StoryModeGenerator::addTilesToLine(int thicknessToAdd, int x, int y) {
    const int firstColumn = level->start.ix() + 2;
    const bool exitColumn = x == level->endX - 1;
    // Counting starts at 1 because addRemainingTiles has already laid the top tile at y. A
    // thickness of 3 therefore makes a column four tiles high, from y to y + 3.
    for (int k = 1; k <= thicknessToAdd; ++k) {
        auto t = level->getTileByCoordinates(x, y + k);
        if (!t) continue;
        if (x == firstColumn || x == firstColumn + 1) t->setAsStartingTile();
        else t->setIfTile(true);
        // The top and bottom tiles of a column stay without orbs, as does the whole exit column:
        // at thickness 3 the orbs go to y + 1 and y + 2.
        if (k < thicknessToAdd && !exitColumn) t->giveOrb();
        if (exitColumn) t->giveExit();
    }
}

int StoryModeGenerator::shiftY(int oldY) {
    // lround gives 0 only for draws below 0.125 (0.12 * 4 = 0.48), so the strip steps down in
    // about one column out of eight and never moves up.
    return std::lround(plat::Random::next() * 4.0) == 0 ? oldY + 1 : oldY;
}

void StoryModeGenerator::addPillars() {
    // The count is a number of draws, not of pillars: a draw that finds no available tile adds
    // nothing.
    const int count = Utils::randomIntInRange(kMinPillars, kMaxPillars);
    for (int i = 0; i < count; ++i)
        if (auto t = pickAvailable(*level)) t->addPillar();
}

void StoryModeGenerator::addHoles() {
    const int count = Utils::randomIntInRange(kMinHoles, kMaxHoles);
    for (int i = 0; i < count; ++i)
        if (auto t = pickAvailable(*level)) t->addHole();
}

void StoryModeGenerator::addNotes() {
    // The setting is a percentage: a value of 25 would give a note when the draw is below 0.25.
    // Even then there is no note if no tile is available.
    if (plat::Random::next() < Configuration::storyChanceForNote / 100.0)
        if (auto t = pickAvailable(*level)) t->addNote();
}

void StoryModeGenerator::addObjectiveText() {
    // Cleared before any return, so a level without an objective does not keep the text of the one
    // before.
    Registry::currentObjective = std::string();
    if (!inStory()) return;
    if (currentLevelIndex == kFirstPlayIndex)
        Service<HudScenes>::get().playObjectiveText(TextConversations::levelOneObjective, kLevelOneObjectiveDelay);
    else if (currentLevelIndex == kSewerPipeIndex)
        Service<HudScenes>::get().playObjectiveText(TextConversations::levelSixObjective, kLevelSixObjectiveDelay);
}

} // namespace kelto
