#pragma once
// The story builder: it walks the story's fixed sequence of levels (or the
// two-level tutorial), hands each new board to that index's script, then sets
// the index's music and HUD, grants the story's spells, may lay a note on the
// generated levels, starts the two objectives and saves the story position the
// first time a level is reached. It also holds the building helpers the
// scripts call: a row builder for hand-made maps and a strip of land running
// east from the start.
#include <memory>

#include "levels/Generator.h"

namespace kelto {

class Level;
class Player;
class StoryLevelCreator;

/// Builds the story's and the tutorial's levels in their fixed order.
class StoryModeGenerator : public Generator {
public:
    /// The two tutorial levels of the story, built only while the story includes the tutorial.
    static constexpr int kTutorialIndex = 3;
    static constexpr int kTutorial2Index = 4;
    /// The level of the first generated story board: the play begins.
    static constexpr int kFirstPlayIndex = 5;
    /// Generated boards from kFirstPlayIndex to kLastNoteIndex may hold a note.
    static constexpr int kLastNoteIndex = 9;
    static constexpr int kSewerPipeIndex = 10;
    static constexpr int kBossFightIndex = 13;
    static constexpr int kEndingIndex = 14;
    /// The generated strip's random features: how many are drawn.
    static constexpr int kMinPillars = 2;
    static constexpr int kMaxPillars = 5;
    static constexpr int kMinHoles = 3;
    static constexpr int kMaxHoles = 8;
    /// The strip's end column is never past this, nor past the board.
    static constexpr int kStripEndCap = 40;
    /// The strip's first thickness, below its top tile.
    static constexpr int kFirstThickness = 3;
    /// The seconds before each objective banner appears.
    static constexpr double kLevelOneObjectiveDelay = 6.0;
    static constexpr double kLevelSixObjectiveDelay = 2.0;

    /// Makes an empty level, the game's current one, and makes the game unranked.
    StoryModeGenerator();
    ~StoryModeGenerator() override;

    // ---- Generator ----
    bool isStoryMode() const override { return true; }
    /// The next spell grant shows the hero's restored spells instead of granting new ones.
    void flagLoadingSkills() override { loadingSkills = true; }
    /// Input mode GAME, the text feed and the dialogue line emptied.
    void preCreateLevel() override;
    /// The next level of the sequence, built by its script, with the index's music, HUD, spells, note
    /// and objective; past the end, the title.
    std::shared_ptr<Level> createLevel() override;
    /// The first play level's spells.
    void postCreateLevel() override;
    /// With the hero placed: the story position saved the first time a level is reached, the score
    /// shown, and the chase's staffless hero and the first play level's spells.
    void postCreation() override;
    /// The spells of the index, or the restored spells put on the HUD; nothing without a hero.
    void grantPlayerSkills() override;
    void grantPlayerItems() override {}
    /// A story is never resumed from a saved board: its level is rebuilt from its script.
    std::shared_ptr<Level> loadLevel(std::shared_ptr<Level>) override { return nullptr; }
    bool leftTheGame() const override { return wentToTitle; }
    /// Drops the last level's script, so that none of its steps runs on, and takes its fade off the root.
    void gameEnded() override;

    /// A new title screen replaces the game screen, without its init (nothing is resumed from it).
    void quitAndGoToTitle();

    // ---- Building helpers of the scripts ----
    /// numberOfTiles tiles from (x, y) eastward become land; tiles off the board are skipped.
    void addTilesAtPoint(int x, int y, int numberOfTiles);
    /// The start, its six neighbours and its north-east neighbour's east neighbour become start tiles;
    /// an orb east of the start.
    void addStartingTiles();
    /// The strip from two columns east of the start to its column of exits, sized by monsterNumber.
    void addRemainingTiles(int monsterNumber);
    /// 2 to 5 pillars on random free tiles (lost on an exit).
    void addPillars();
    /// 3 to 8 holes on random free tiles (lost on an exit).
    void addHoles();

    // ---- The builder's own steps ----
    /// The tiles below (x, y) of one strip column: start tiles in the first two columns, exits in the
    /// last, orbs between its top and bottom elsewhere.
    void addTilesToLine(int thicknessToAdd, int x, int y);
    /// The next column's top row: one lower in one draw of eight.
    int shiftY(int oldY);
    /// A note on a random free tile, in 60 % of the levels.
    void addNotes();
    /// The objective emptied; the banner of the first play level and of the sewer pipe level.
    void addObjectiveText();
    /// The index's script, then the index's music and HUD steps.
    void addPredeterminedTiles();
    /// 30 columns of 25 new water tiles.
    void initializeFullMap();
    /// The index up by one and a new level made current.
    void resetVariablesForNewLevel();

    /// One past the strip's exit column for this monster number, kept on the board.
    int stripEnd(int monsterNumber) const;
    /// Registry's player when he is the running game's own hero (he is on its upkeep list); none
    /// before the game has made him, so a hero of an earlier game never counts.
    static Player* runningHero();

    bool loadingSkills = false;
    /// The script of the level built last; its steps hold it only weakly.
    std::shared_ptr<StoryLevelCreator> script;

private:
    template <class Script>
    void runScript();
    void runStoryIndex();
    void runTutorialIndex();

    bool wentToTitle = false;
};

} // namespace kelto
