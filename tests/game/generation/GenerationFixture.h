#pragma once
// A running game for the level builders: the board test's game screen (the
// running level and the upkeep list), the other services recorded, stores in
// memory, and helpers that read a built board back.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../levels/BoardFixture.h"
#include "../save/SaveFixture.h"
#include "actors/Actor.h"
#include "core/Kinds.h"
#include "levels/Generator.h"
#include "monsters/Monster.h"
#include "plat/Services.h"
#include "progress/KeltoProgressManager.h"
#include "save/MetaGameManager.h"
#include "support/ServiceRecorder.h"

namespace kelto::test {

/// A board test whose HUD, conversations and screens are recorded and whose stores live in memory.
class GenerationTest : public BoardTest {
protected:
    ServiceRecorder services;   // before the game screen, which takes the running game's slots over
    TestStores* stores = nullptr;

    void SetUp() override {
        auto s = std::make_unique<TestStores>();
        stores = s.get();
        plat::LocalStore::setBackend(std::move(s));
        KeltoProgressManager::getInstance().resetForTest();
        MetaGameManager::getInstance().resetForTest();
        BoardTest::SetUp();
        Registry::difficulty = Configuration::EASY;   // the reachability check is off in story mode
        services.clearCalls();
    }
    void TearDown() override {
        BoardTest::TearDown();
        KeltoProgressManager::getInstance().resetForTest();
        MetaGameManager::getInstance().resetForTest();
        Registry::inputMode = Configuration::GAME;
    }

    GameState& game() { return *Registry::gameState; }

    /// The solid actors of a level (squids are not solid).
    static std::vector<std::shared_ptr<Actor>> solidActors(const Level& level) {
        std::vector<std::shared_ptr<Actor>> out;
        for (const auto& a : level.listOfActors)
            if (a && !a->isOfType(ActorType::Squid)) out.push_back(a);
        return out;
    }

};

/// "Kind count, Kind count, ..." of a builder's monster list.
template <class G>
std::string entries(const G& g) {
    std::ostringstream out;
    for (std::size_t i = 0; i < g.monstersToAdd.size(); ++i)
        out << (i ? ", " : "") << name(g.monstersToAdd[i]) << ' ' << g.staticGaggleNumbers[i];
    return out.str();
}

/// A builder of kind G whose coin flips come from a script (heads while it runs out).
template <class G>
struct ScriptedCoins : G {
    std::vector<bool> coins;
    std::size_t next = 0;
    bool coinFlippedHeads() override { return next < coins.size() ? coins[next++] : true; }
};

} // namespace kelto::test
