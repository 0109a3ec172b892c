#pragma once
// The game screen and the controller of one game: it picks the level builder,
// builds the first level or resumes a saved play game, makes the hero, owns the
// HUD, the score, the upkeep list, the torch list and the text log, builds each
// following level of the same game, runs the turn engine, turns board taps
// into directions through the two colour maps, and tears itself down when the
// player leaves. While it runs it answers the rules' game services.
//
// One class over five files:
//   GameState.cpp  set-up, building and resuming levels, the ways out, overlays, capture, upkeep and kills.
//   GameTurns.cpp  the turn engine, the torch list, the out-of-moves check, the camera and drawing order.
//   GameTaps.cpp   decoding board taps into directions through the two colour maps.
//   GameGrants.cpp the spells handed to the hero and the ranked game's opening taunt.
//   GameEnd.cpp    the win check, the win and loss screens, the placement grade and the booked results.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Kinds.h"
#include "progress/ProgressHooks.h"
#include "services/BoardCamera.h"
#include "services/GameLines.h"
#include "services/GameResults.h"
#include "services/MoveTiming.h"
#include "services/RunningGame.h"
#include "services/ScoreKeeping.h"
#include "services/SpellGrants.h"
#include "services/TorchList.h"
#include "services/TurnEngine.h"
#include "services/UpkeepList.h"
#include "states/State.h"
#include "world/Direction.h"

namespace plat { class Bitmap; class Quad; }

namespace kelto {

class Level;
class Hud;
class Score;
class Generator;
class Upkeepable;
class Actor;
class Monster;
class Player;

/// The running game. From its making on it is the running game, the torch list and the upkeep list that
/// lower code reaches through their service slots; its set-up fills the other game slots too, and its
/// tear-down empties them all.
class GameState : public State, public RunningGame, public UpkeepList, public TorchList, public ProgressHooks,
                  public TurnEngine, public BoardCamera, public MoveTiming, public GameResults,
                  public ScoreKeeping, public SpellGrants, public GameLines {
public:
    /// Where the camera holds the hero: his sprite's left edge at 160 - w/2 + 5, its top at H/2 - h/2 - 10.
    static constexpr double kCameraX = 165.0;
    static constexpr double kCameraYAboveMiddle = 10.0;
    /// Seconds a white flash takes to fade.
    static constexpr double kFlashTime = 0.7;

    GameState();
    ~GameState() override;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    std::shared_ptr<Level> level;
    std::shared_ptr<Hud> hud;
    std::shared_ptr<Score> score;
    std::shared_ptr<Generator> generator;
    /// What runs once per turn when the turn closes, in registration order.
    std::vector<std::shared_ptr<Upkeepable>> listOfUpkeepables;
    /// The actors whose action is still running, in the order they took the torch (one may be there twice).
    std::vector<std::shared_ptr<Actor>> torchHolders;
    /// Runs each time the torch list becomes empty; the next monster's turn unless a test replaces it.
    std::function<void()> onTorchListEmpty;
    /// The dialogue lines and system messages of this game, oldest first; the text log shows them.
    std::vector<std::string> textLogRecord;
    /// The points that win the game; -1 for a game without a goal.
    int currentGameScoreGoal = -1;
    int xpToReward = 0;
    int streakBonusXP = 0;
    bool shouldLevelUp = false;
    bool shouldLevelDown = false;
    /// Offsets of the plain colour map's reading point; 0 in every game.
    double offsetX = 0;
    double offsetY = 0;
    /// The two tap colour maps, shared by every game screen.
    static std::shared_ptr<plat::Bitmap> hexColorMap;
    static std::shared_ptr<plat::Bitmap> tiltedColorMap;
    /// The white quad of the win, faded out and kept until the screen is torn down; none before a win.
    std::shared_ptr<plat::Quad> winFlash;
    /// Seconds of the win flash's fade and of the wait between the win line and the win screen.
    static constexpr double kWinFlashSeconds = 0.7;
    static constexpr double kWinLineSeconds = 3.0;
    /// When set, the level builder of every play-mode game (tools that choose their own monster mix);
    /// the goal still follows the difficulty.
    static inline std::function<std::shared_ptr<Generator>()> playModeBuilder;

    // ---- Life cycle ----
    /// Sets up a game: the builder and the goal by the difficulty, then a saved play game resumed or the
    /// first level built.
    void init() override;
    /// The first level of a new game, the hero made on it.
    void prepFirstGame();
    /// The builder's next board under the HUD, its floor and walls drawn; false (the game torn down)
    /// when the builder has left the game for another screen instead.
    bool buildLevel();
    /// The hero on the mode's tile, the camera on him.
    void createHero();
    /// The hero's candies on the HUD's candy buttons, each on the button of its own side.
    void showCandiesOnTheirSides(const Player& hero);
    /// Resumes a saved play game on its saved board.
    void loadGame(std::shared_ptr<Level> saved);
    /// The next level of the same game: a new board, the hero on its start.
    void nextLevel() override;
    /// The same game set up again, same difficulty and ranked flag.
    void restart();
    /// Takes every screen over the game off the root, emptied: when the game is left or started again, and
    /// when it comes back from under another screen.
    void dropOverlays();
    /// Drops the listeners and disposes the children; the fields stay. A second call changes nothing.
    void destroy();
    /// Tear-down, then a new title screen (its resume test is not run).
    void goToTitle();
    /// Tear-down, then the play hub animating the experience change.
    void goToPlayHub(int xpGained, bool levelUp = false, bool levelDown = false);
    /// Tear-down, then the play hub without an experience change.
    void goToCustomHub();
    /// One frame of the game screen: the HUD types its dialogue.
    void update();
    bool initialized() const { return keyListener_ != 0; }
    /// False is quick play: moves take almost no time.
    void setAnimationMode(bool fullLength) { animationMode_ = fullLength; }

    // ---- Turn engine ----
    void addTorch(const std::shared_ptr<Actor>& actor) override;
    /// Runs the actor's OnPostRelinquishTorch and takes its first entry off the list; with the list then
    /// empty, runs onTorchListEmpty. A torch not held changes nothing.
    void giveUpTorch(const std::shared_ptr<Actor>& actor) override;
    /// The last monster of the turn list takes its turn; with none left the turn closes.
    void moveNextEnemy();
    /// Closes the turn: the hero's torch, every upkeep, a new turn list, the display sorted, a segment
    /// drained unless points were scored or the hero stands on an exit, the win and out-of-moves checks.
    void passTurn();
    /// Every entry of the upkeep list, walked by position with the length read again at each step.
    void upkeep();
    /// The board's turn list: its monsters, slimes to act first, tricksters last, nearest first between.
    void addMonstersToTurnList() override;
    /// Whether a acts before b: slimes, then the other kinds, then tricksters, each group nearest first.
    static bool compareByTypeThenDistance(const Monster& a, const Monster& b);
    /// Tells the hero he is out of moves when every neighbour is blocked and he has neither a ready
    /// spell nor a candy.
    void checkForOutOfMoves();
    bool shouldDrainSegments() const;

    // ---- Tap decoding ----
    /// Loads the two colour maps when they are not loaded yet.
    static void loadColorMaps();
    /// A board tap at a stage point: decoded through both maps, checked against the input mode, and
    /// handed to the hero.
    void mapTapHandler(int tapX, int tapY);
    static std::optional<Direction> directionOfColor(uint32_t color);
    static std::optional<TiltedDirection> tiltedDirectionOfColor(uint32_t color);

    // ---- Camera and display order ----
    void centerCamera() override;
    void sortActorsInDisplayList() override;
    /// The hero hops, an exclamation mark rises from his tile and he squeaks, as when he speaks.
    void keltoSqueaks();
    void playGenericScreenFlash() override;

    // ---- RunningGame ----
    std::shared_ptr<Level> currentLevel() const override { return level; }
    void setCurrentLevel(std::shared_ptr<Level> newLevel) override { level = std::move(newLevel); }
    Generator* currentGenerator() const override { return generator.get(); }
    Hud* currentHud() const override { return hud.get(); }
    Score* currentScore() const override { return score.get(); }
    /// The game screen allows capture, and so does the screen on top of it, if another; never while the
    /// hero's game end or the win's screen is pending, since that game is over.
    bool mayCaptureProgress() const override;
    /// The program is being left while the hero's game end or the win's screen is pending: it comes now,
    /// as its time would have brought it. Nothing when none is pending or the game has been left.
    void finishPendingGameEnd();

    // ---- UpkeepList ----
    void addUpkeepable(std::shared_ptr<Upkeepable> object) override;
    void removeUpkeepable(const Upkeepable* object) override;
    std::vector<std::shared_ptr<Upkeepable>> copyOfUpkeepables() const override { return listOfUpkeepables; }
    void restoreUpkeepables(std::vector<std::shared_ptr<Upkeepable>> objects) override {
        listOfUpkeepables = std::move(objects);
    }

    // ---- MoveTiming ----
    bool animationMode() const override { return animationMode_; }

    // ---- ScoreKeeping: the game's score ----
    void addKill() override;
    int getBonusPoints() const override;
    void levelEndSegmentIncrease() override;
    int takeKillsThisLevel() override;
    int currentSegments() const override;

    // ---- GameResults ----
    /// At the goal (a game without one never wins), once: the game is won, the music stops, the goal
    /// bar goes and the win sequence starts.
    void checkForWin() override;
    bool wonThisGame() const override { return wonThisGame_; }
    void markWon() override { wonThisGame_ = true; }
    /// A ranked win booked, the white flash fading, then the win line, then the win screen 3 s later.
    void playWinSequence();
    /// The progress wiped; a placement game graded, saved and shown its result, any other the win screen.
    void goToWinState();
    /// The loss screen of the mode over the game ("lose.mp3" but after a placement game).
    void goToLossState() override;
    /// The ladder level a placement game's points earn; the lifetime record saved.
    void gradePlacement() override;
    /// The board written to "KELTO_SAVE".
    void saveGame();
    /// Ranked games: the streak bonus, the win, the experience; the record saved, the progress wiped.
    void addWin();
    void addLoss() override;
    /// The experience change of the result booked, and the ladder level it moves.
    void awardXP();
    void deliverStreakBonusXP();
    /// A practice game's points kept as the best of its difficulty; the record saved.
    void checkAndSaveHighScore();
    void saveMetaGame() override;
    /// Stacks the level-end screen over the game; its tap builds the next level.
    void showLevelEnd() override;
    /// Between a win and its screen, a level change waits (a new board would cut the win sequence short);
    /// true while it does.
    bool levelChangeHeld() const { return levelChangeHeld_; }

    // ---- Spell grants and lines ----
    /// A new spell of a normal kind the hero does not hold yet, at random; none when he holds all six.
    void giveRandomSkill() override;
    /// A new ultimate spell of a random kind; in Madness none while he holds one.
    void giveRandomUltimate() override;
    void giveSpecificSkill(SkillType kind) override;
    /// The hero's spells cleared, then a new Snowball and a new Floe.
    void giveStoryModeStartingSkills() override;
    void tutorial2ReplaceExistingSkillsWithRealOnes();
    bool playerHasUltimate() const;
    /// One of Argo's six opening lines, at random.
    void playRandomIntroDialogue() override;
    /// Makes the game the screen on top again (a menu open over it leaves the root), then stacks the
    /// overlay over it and starts it: how the level-end and end-of-game overlays open.
    void stackOverlay(const std::shared_ptr<State>& overlay);

    // ---- ProgressHooks: the hero is Registry's player, the score this game's ----
    std::optional<StoryHeroState> storyHero() const override;
    std::shared_ptr<Score> gameScore() const override { return score; }
    void disarmHeroSpell() override;
    void giveHeroStoryState(const KeltoProgressObject& record) override;
    /// The restored score becomes the game's, in the replaced one's place on the upkeep list; a saved
    /// game without a readable score plays on with a fresh one.
    void setGameScore(std::shared_ptr<Score> restored) override;

private:
    /// What the three ways out of a game share: the overlays and the game torn down, then the screen
    /// nextScreen makes put in the game's place and the game taken off the root.
    void leaveFor(const std::function<std::shared_ptr<State>()>& nextScreen);
    /// Fills every game service slot with this game.
    void installServices();
    /// Empties the slots this game and its HUD fill.
    void uninstallServices();
    void hookFrames();
    void dropListeners();
    /// The builder of the running difficulty, and the game's goal with it.
    void chooseGenerator();
    /// The level's sprite just below the HUD.
    void putBoardUnderHud();
    /// The hero as a shared pointer; none when there is none.
    static std::shared_ptr<Player> hero();
    /// A new spell of the kind for the hero, shown on the HUD.
    void giveHeroNewSkill(SkillType kind);
    /// fn on this game screen after seconds of the tweening clock, unless the game has been left.
    void afterTween(double seconds, void (GameState::*fn)());

    bool animationMode_ = true;
    bool wonThisGame_ = false;
    bool winScreenPending_ = false;
    bool levelChangeHeld_ = false;
    int keyListener_ = 0;
    int frameListener_ = 0;
};

} // namespace kelto
