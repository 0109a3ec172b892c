#pragma once
// The game screen's turn engine as far as a harness board needs it: each time the torch list
// empties, the next monster of the turn list takes its turn; with none left the turn closes (the
// hero takes the torch, every upkeep runs, the list is filled again in the game's turn order). A
// defeated hero closes no turn.
#include <algorithm>
#include <functional>

#include "core/Registry.h"
#include "levels/Level.h"
#include "monsters/Monster.h"
#include "playercharacters/Player.h"
#include "states/GameState.h"
#include "support/Scenario.h"

namespace kelto::test {

/// Runs the monsters' turns and closes each turn on a scenario board.
class HarnessTurns {
public:
    explicit HarnessTurns(Scenario& s) : s_(s) {
        s.game().onTorchListEmpty = [this] { next(); };
        s.services.onAddMonstersToTurnList = [this] { fill(); };
    }

    /// Turns closed.
    int turns = 0;
    /// Monster turns started, and those started after the hero's defeat.
    int monsterTurns = 0;
    int turnsAfterDefeat = 0;
    /// Runs right before each monster's turn.
    std::function<void(Monster&)> beforeTurn;

    void fill() { s_.game().addMonstersToTurnList(); }

    /// The hero has lost: no barrier left, or his death has taken him off the level (a stomp, a crush).
    static bool heroDefeated(const Scenario& s) {
        const Player* hero = Registry::player;
        if (!hero || hero->isDead()) return true;
        const auto& actors = s.level().listOfActors;
        return std::none_of(actors.begin(), actors.end(), [hero](const auto& a) { return a.get() == hero; });
    }

private:
    void next() {
        auto& lv = s_.level();
        const bool defeated = heroDefeated(s_);
        if (!lv.listOfMonstersToTakeTurn.empty()) {
            auto m = lv.listOfMonstersToTakeTurn.back();
            lv.listOfMonstersToTakeTurn.pop_back();
            ++monsterTurns;
            if (defeated) ++turnsAfterDefeat;
            if (beforeTurn) beforeTurn(*m);
            m->nowTakingTurn();
            m->takeTurn();
            return;
        }
        if (defeated) return;
        ++turns;
        s_.game().addTorch(s_.hero());
        const auto upkeeps = s_.game().listOfUpkeepables;
        for (const auto& u : upkeeps) u->upkeep();
        fill();
    }

    Scenario& s_;
};

} // namespace kelto::test
