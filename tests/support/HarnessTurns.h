#pragma once
// The game screen's own turn engine on a scenario board, counted by the board's
// turn runner: the monsters' turns run each time the torch list empties, and a
// turn closes when all have acted; the recorder's request to fill the turn list
// fills it in the game's order.
#include "MonsterBoard.h"
#include "support/Scenario.h"

namespace kelto::test {

/// Runs the monsters' turns and closes each turn on a scenario board.
class HarnessTurns : public testboard::TurnRunner {
public:
    explicit HarnessTurns(Scenario& s) : TurnRunner(s.game()) {
        s.services.onAddMonstersToTurnList = [this] { fill(); };
    }
    static bool heroDefeated(const Scenario& s) { return TurnRunner::heroDefeated(s.level()); }
};

} // namespace kelto::test
