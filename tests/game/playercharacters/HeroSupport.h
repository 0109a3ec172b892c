#pragma once
// Shared pieces of the hero's scenario tests: taps by direction, a level
// builder that answers a story level index, and the game mode of one test.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Generator.h"
#include "playercharacters/Player.h"
#include "states/GameState.h"
#include "support/Scenario.h"

namespace kelto::test {

using Strings = std::vector<std::string>;

inline ClickInfo tap(Direction d, TiltedDirection t = TiltedDirection::TN) { return ClickInfo{d, t}; }

/// A level builder at a fixed level index; story or not.
class FixedGenerator : public Generator {
public:
    explicit FixedGenerator(int index, bool story = true) : story_(story) { currentLevelIndex = index; }
    bool isStoryMode() const override { return story_; }
    std::shared_ptr<Level> createLevel() override { return nullptr; }

private:
    bool story_;
};

/// The game mode (and ranked flag) of one test, put back when it ends.
class GameMode {
public:
    explicit GameMode(int difficulty, bool ranked = false)
        : difficulty_(Registry::difficulty), ranked_(Registry::rankedGame) {
        Registry::difficulty = difficulty;
        Registry::rankedGame = ranked;
    }
    ~GameMode() {
        Registry::difficulty = difficulty_;
        Registry::rankedGame = ranked_;
    }
    GameMode(const GameMode&) = delete;
    GameMode& operator=(const GameMode&) = delete;

private:
    int difficulty_;
    bool ranked_;
};

/// The hero's tap as the game makes it: he holds the torch, taps, and the board settles.
inline void tapHero(Scenario& s, Direction d, double limit = 3) {
    auto hero = s.hero();
    auto& holders = s.game().torchHolders;
    if (std::find(holders.begin(), holders.end(), hero) == holders.end()) s.game().addTorch(hero);
    hero->handleClick(tap(d));
    s.settle(limit);
}

} // namespace kelto::test
