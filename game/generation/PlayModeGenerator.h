#pragma once
// The play-mode level builder: a random strip of land running east from a
// fixed start area, widening as it goes and ending in a column of exits, with
// holes, pillars, candy, a rare note, thinned orbs and the monsters of the
// difficulty's table. A board on which some free tile cannot be reached from
// the start is thrown away and built again.
#include <memory>
#include <vector>

#include "core/Kinds.h"
#include "levels/Generator.h"

namespace kelto {

/// Builds every play-mode level; the difficulty builders supply its monster tables.
class PlayModeGenerator : public Generator {
public:
    /// The strip's first column (the start's column plus 2) and its first top row (the start's row
    /// minus 1).
    static constexpr int kStripFirstColumn = 8;
    static constexpr int kStripTopRow = 4;
    /// The strip's columns that join the start area: their tiles are start tiles.
    static constexpr int kStartAreaColumns = 2;
    static constexpr int kFirstThickness = 3;

    PlayModeGenerator();

    // ---- Generator ----
    /// Input mode GAME, the text feed and the dialogue line emptied.
    void preCreateLevel() override;
    /// In a play mode: captures the game in progress and saves it (every play level's save point).
    void postCreation() override;
    void postCreateLevel() override {}
    /// The saved board, unchanged: the game screen takes it over.
    std::shared_ptr<Level> loadLevel(std::shared_ptr<Level> saved) override { return saved; }
    bool isStoryMode() const override { return false; }
    /// The first level's spell grant; the game screen calls it once the hero stands on the board.
    void grantPlayerSkills() override { getSkills(); }
    /// The starting candy: one of the candy kinds the hero holds no spell of, at random.
    void grantPlayerItems() override;
    /// The next level: a new board, built again while some free tile is cut off from the start; the
    /// opening line and the music come once, for the board that is kept.
    std::shared_ptr<Level> createLevel() override;

    // ---- What a level adds around its board ----
    /// The spell grant of the current level by the mode's table: n random normal spells, or one random
    /// ultimate for -1; none once the hero holds five spells. On levels after the first it is made
    /// while the first board of the level is built.
    virtual void getSkills();
    /// The mode's grant table (entry i for level i + 1): Easy, Normal (and placement), Hard and Master
    /// have their own, Madness draws a new one at every call, any other mode has none.
    std::vector<int> getCorrectSkillDistribution() const;
    /// Madness's table: from a budget of 5, while more than 2 is left, -1 (with a chance of 0.3, costing
    /// 1) or a count of 0 to 4 spells (costing that count).
    static std::vector<int> drawMadnessSkillDistribution();
    void getRandomSkill();
    void getRandomUltimate();
    /// What opens the level, once, for the kept board: the placement note or the ranked welcome note
    /// on level 1, the practice welcome on level 1 of a game without a goal, the taunt check on later
    /// levels of a ranked game.
    virtual void levelOpeningConversation();
    /// At most one of the villain's taunts, for the highest quarter of the goal the points have passed
    /// (strictly) whose taunt has not been played in this game.
    void playAppropriateScoreDialogue();
    /// Flags the tier (25, 50 or 75) as played and plays one of its six taunts at random; the flag
    /// stands even when the HUD drops the line for a running one. Any other tier does nothing.
    void playRandomScoreDialogue(int percentage);
    /// The mentor's short welcome to a practice game.
    void playPracticeModeIntro();

    // ---- Building one level ----
    /// The level counter up by one, a new level made current, the monster count and lists emptied.
    void resetVariablesForNewLevel();
    /// Builds the whole board on the current level. The spell grant belongs to the level, so it is made
    /// on the first board only.
    void createNormalModeLevel(bool firstBoardOfLevel);
    /// Draws a tileset out of the game's cycle, refilling it when empty.
    void assignRandomTileset();
    /// 30 columns of 25 new water tiles.
    void initializeFullMap();
    /// Both monster lists emptied, then the every-level entries and the level's own table.
    virtual void determineStaticMonsters();
    void determineTotalMonsters();
    /// The start tile, its six neighbours and (7, 4), (7, 7) become start tiles; the start tile shows a
    /// faded arrival pad.
    void addStartingTiles();
    /// The strip from column 8 to endX - 1, every column kept within the board's rows.
    void addRemainingTiles();
    /// The curve: the next column's top row, y or y + 1, by a downward or level draw and the two counters.
    int shiftY(int y);
    virtual void addHoles();
    virtual void addPillars();
    virtual void addCandies();
    void addNotes();
    /// Takes away about 40 % of the board's orbs (a tile may be drawn twice).
    void removeOrbs();
    /// Each entry of the monster list in order, placed by the level.
    void addAllMonsters();

    // ---- The difficulty's tables ----
    virtual void monstersFromEveryLevel() {}
    virtual void monstersOnLevelOne() {}
    virtual void monstersOnLevelTwo() {}
    virtual void monstersOnLevelThree() {}
    virtual void monstersOnLevelFour() {}
    virtual void monstersOnLevelFiveAndUp() {}
    /// Appends one entry to the level's monster list.
    void addMonster(ActorType kind, int count);
    /// Heads when a random number is greater than 0.5.
    virtual bool coinFlippedHeads();

    /// One past the exit column for this many monsters: 8 + floor(0.3 n) + 10, at most the board's width.
    static int stripEnd(int monsters);
    /// How many orbs removeOrbs draws for this many orbs: 40 %, halves rounded up.
    static int orbsToRemove(int orbs);

    /// The level's monster list as two parallel lists: entry i asks for staticGaggleNumbers[i] of
    /// monstersToAdd[i].
    std::vector<ActorType> monstersToAdd;
    std::vector<int> staticGaggleNumbers;
    int totalMonsters = 0;
    /// The curve's counters; they carry over from one board and one level to the next.
    int consecutiveYShifts = 0;
    int consecutiveNotYShifts = 0;
    /// The tilesets not yet used in this cycle; full when the builder (one per game start) is made.
    std::vector<int> availableTilesets;
    /// Boards thrown away because a free tile was cut off, since the builder was made.
    int droppedBoards = 0;

protected:
    /// n picks of the available tiles, each drilled into a hole (lost on an exit).
    void drillHoles(int n);
    /// n picks of the available tiles, each given a pillar (lost on an exit).
    void raisePillars(int n);
    /// n picks of the available tiles, each given a candy where one can lie.
    void dropCandies(int n);
};

} // namespace kelto
