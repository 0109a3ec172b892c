#pragma once
// Boards of monsters for the tests, the benchmarks and the board viewer: a
// mixed board the hero plays turns on, a count of the game screen's turns and
// the hero's choice of move; and a board that shows every monster kind the
// actor factory builds.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Kinds.h"
#include "levels/Level.h"
#include "world/Direction.h"

namespace kelto {
class GameState;
class Monster;
class Player;
} // namespace kelto

namespace kelto::testboard {

/// Counts the turns of the game screen's own turn engine on a board: every time the torch list
/// empties it notes the monster the engine takes next (or the close of a turn) and lets the engine run
/// it. The game's callback is put back when the runner goes.
class TurnRunner {
public:
    explicit TurnRunner(GameState& game);
    ~TurnRunner();
    TurnRunner(const TurnRunner&) = delete;
    TurnRunner& operator=(const TurnRunner&) = delete;

    /// Fills the level's turn list in the game's turn order.
    void fill();
    /// The hero has lost: no barrier left, or his death has taken him off the level (a stomp, a crush).
    static bool heroDefeated(const Level& level);

    /// Turns closed.
    int turns = 0;
    /// Monster turns started, and those started after the hero's defeat.
    int monsterTurns = 0;
    int turnsAfterDefeat = 0;
    /// Runs right before each monster's turn.
    std::function<void(Monster&)> beforeTurn;

private:
    void next();
    GameState& game_;
    std::function<void()> engine_;
};

/// The hero's move for a turn: a bump of a neighbour that can be bumped, else a walk toward the
/// nearest monster, else any walk; none when he is boxed in.
std::optional<Direction> chooseHeroMove(const Player& hero, const Level& level);

/// The kinds of the mixed board, one entry per monster.
const std::vector<ActorType>& mixedBoardKinds();

/// Lays an island of land with a pond in the middle on the running level (a new board of water),
/// puts the hero on its start and places the mixed board's monsters by the level's own placement,
/// all through the actor factory; answers the hero.
std::shared_ptr<Player> buildMixedBoard(Level& level, uint64_t seed);

/// One monster of the monster board, with the kind it was asked for.
struct LaidMonster {
    ActorType kind;
    std::shared_ptr<Monster> monster;
};

/// A board of one tileset with every monster kind the actor factory builds, each on its own tile
/// (the squid in a pool of its own), spread out so that they do not overlap: drawn as a new level
/// does, as the running game's level. laid, when given, receives the monsters in catalogue order.
std::shared_ptr<Level> buildMonsterBoard(int tileset, std::vector<LaidMonster>* laid = nullptr);

} // namespace kelto::testboard
