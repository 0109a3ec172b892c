#pragma once
// The scenario harness: a board built from a small text fixture, an action run
// headless on the manual clock until the torch list and the level's movers are
// empty, and the board printed back in the same text, with the messages and
// sounds the action produced.
//
// Fixture text. One line per board row y (from 0), one token per column x
// (from 0), tokens apart by blanks; indentation is free (print() indents rows
// by half a cell per row, as the hex board lies). Everything the text does not
// name is open water. A token is a ground, then terrain letters, then at most
// one actor:
//   ground   .  land          ~  water          #  wall (a frame tile over water)
//   terrain  f  floe          v  vortex         h  flame       x  exit
//            o  orb           s  flattened jelly (slime slot)  q  squid (squid slot)
//            c  candy         n  note          m  the level's drowning mark
//   actor    K  the hero      R  rat            L  licorice rat      B  bat
//            H  brute         Y  yeti           P  pillar            J  jelly standing
//            C  portal cover  A  Argo           G  the king (talks when bumped)
//            E  licorice bat  S  Charles the Slime             U  curse kid
//            F  Foxy          W  Gwenny         I  lich        T  trickster
//            O  troggle       V  the summoner
//   marks    *  frozen (2 turns)   z  asleep
//            :NE :E :SE :SW :W :NW  facing (the kind's own when not given; read, never printed)
// Example:  ".  .R  ~f  .H*"  a rat on land, floe on water, a frozen brute.
// Terrain is laid by the tile's own rules (a tile that refuses a letter is a fixture error). Actors
// are made by the actor factory with their kind's catalogue values, awake unless marked, and each
// has the clips "frozen" and "cracked" beside its own. The atlases hold every frame name of the
// asset list.
// To add a terrain letter: one entry in terrainLetters() in Scenario.cpp (lay and test).
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/CountOf.h"
#include "support/ServiceRecorder.h"
#include "world/Direction.h"

namespace kelto {
class Actor;
class Tile;
class Level;
class GameState;
class Player;
} // namespace kelto

namespace kelto::test {

/// One board from a fixture, with the running game's services recorded.
class Scenario {
public:
    /// The frames of the harness's own actor clip in the character atlas.
    static constexpr const char* actorClipPrefix = "actor_";

    explicit Scenario(const std::string& fixture);
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    std::shared_ptr<Tile> tile(int x, int y) const;
    /// The solid actor on the tile, or nullptr.
    std::shared_ptr<Actor> at(int x, int y) const;
    /// The solid actor on the tile, else its squid, else its flattened jelly, or nullptr.
    std::shared_ptr<Actor> piece(int x, int y) const;
    Level& level() const;
    GameState& game() const { return *game_; }

    /// Gives holder the torch, runs the action and settles.
    void act(const std::shared_ptr<Actor>& holder, const std::function<void()>& action);
    /// The hero's bump without the hero's rules: the torch to the actor at (x, y), then its getAttacked.
    void bump(int x, int y, Direction d);
    /// Advances the manual clock in 1/60 s steps until the torch list and the movers are empty (or
    /// `limit` seconds pass); fails the test when the movers are not empty then.
    void settle(double limit = 20);
    /// Runs one upkeep of every actor on the board, in the level's order.
    void upkeep();
    /// Advances the manual clock by seconds (rounded to whole 1/60 s steps), whatever holds the torch
    /// or moves.
    void run(double seconds);
    /// The hero of the fixture (Registry's player), or nullptr.
    std::shared_ptr<Player> hero() const;
    /// Runs the game's whole upkeep list once, as the close of a turn does: actors and terrain.
    void turnUpkeep();

    /// The board in fixture text, without indentation, one line per row up to the last that holds
    /// anything but water.
    std::string board() const;
    /// The same text, indented as the hex board lies.
    std::string print() const;
    /// A fixture text without indentation or extra blanks, to compare with board().
    static std::string normalize(const std::string& text);

    /// The system messages shown since the last clear, in order.
    std::vector<std::string> messages() const;
    /// The sounds played since the last clear, in order.
    std::vector<std::string> sounds() const;
    void clearLogs();
    /// How many times the torch list became empty since the last clear.
    int emptied = 0;
    /// When it last became empty, on the scenario's clock (-1: not since the last clear).
    double emptiedAt = -1;
    /// Seconds the scenario's clock has run since the board was made.
    double now() const { return now_; }
    /// Seconds the last settle took on the manual clock.
    double lastSettle = 0;

    ServiceRecorder services;

private:
    void stepFrame();
    std::shared_ptr<GameState> game_;
    double now_ = 0;
};

} // namespace kelto::test
