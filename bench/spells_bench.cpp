// Each spell armed from its button and cast by the hero's tap on a busy board,
// with every move it starts run until it has stopped (logic only: quick-play
// timing, nothing drawn). The board is built outside the timing: an island
// with holes and 24 monsters made by the actor factory, and round the hero
// the few actors each spell works on.
// Medians: run with --benchmark_filter=SpellArmAndCast --benchmark_repetitions=9.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "TestBoard.h"
#include "actors/Actor.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "plat/Services.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "services/MoveTiming.h"
#include "services/Service.h"
#include "shell/StartupPass.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "states/GameState.h"
#include "world/ClickInfo.h"

using namespace kelto;

namespace {

struct QuickPlay final : MoveTiming {
    bool animationMode() const override { return false; }
};

constexpr int kHeroX = 12;
constexpr int kHeroY = 10;

/// The busy board with the hero at (12, 10): a rat two tiles east (the Snowball's, the Dash's and the
/// Blast's line), a rat north-east beside him (the Rotisserie's), a bat south-west, the land round him
/// clear of anything else.
std::shared_ptr<Player> buildBoard(GameState& game) {
    plat::Random::seed(5);
    auto level = std::make_shared<Level>();
    game.level = level;
    level->fillMatrixWithNewTiles();
    for (int y = 2; y <= 21; ++y) {
        const int x0 = 2 + y / 2 + static_cast<int>(plat::Random::next() * 2);
        const int x1 = x0 + 14 + static_cast<int>(plat::Random::next() * 3);
        for (int x = x0; x <= x1 && x < 30; ++x) level->getTileByCoordinates(x, y)->setIfTile(true);
    }
    auto nearHero = [](const Tile& t) {
        const IntPoint c = t.getCoordinates();
        const int dx = c.ix() - kHeroX, dy = c.iy() - kHeroY;
        return (std::abs(dx) + std::abs(dy) + std::abs(dx - dy)) / 2 <= 3;
    };
    for (int y = kHeroY - 3; y <= kHeroY + 3; ++y)
        for (int x = kHeroX - 3; x <= kHeroX + 3; ++x)
            if (auto t = level->getTileByCoordinates(x, y); t && nearHero(*t)) t->setIfTile(true);
    for (int k = 0; k < 12; ++k) {
        auto& land = level->listOfLandTiles;
        auto t = land[static_cast<std::size_t>(plat::Random::next() * land.size())];
        if (!nearHero(*t)) t->addHole();
    }
    auto at = [&](int x, int y) { return level->getTileByCoordinates(x, y); };
    auto hero = std::static_pointer_cast<Player>(ActorFactory::newActor(ActorType::KELTO, at(kHeroX, kHeroY)));
    ActorFactory::newActor(ActorType::Rat, at(kHeroX + 2, kHeroY))->awake = true;
    ActorFactory::newActor(ActorType::Rat, at(kHeroX, kHeroY - 1))->awake = true;
    ActorFactory::newActor(ActorType::Bat, at(kHeroX, kHeroY + 1))->awake = true;
    const ActorType kinds[] = {ActorType::Rat, ActorType::Bat, ActorType::Brute, ActorType::Slime};
    int made = 0;
    for (const auto& t : level->listOfLandTiles) {
        if (made == 24) break;
        if (nearHero(*t) || t->hasAnActor() || plat::Random::next() < 0.6) continue;
        ActorFactory::newActor(kinds[made % 4], t);
        ++made;
    }
    return hero;
}

void SpellArmAndCast(benchmark::State& state, SkillType kind) {
    if (!testboard::loadAtlasesOnce(KELTO_DATA_DIR)) return state.SkipWithError("no generated atlases");
    runStartupPass();
    QuickPlay quick;
    Service<MoveTiming>::set(&quick);
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_shared<GameState>();
        Registry::gameState = game;
        auto hero = buildBoard(*game);
        auto spell = SkillFactory::newSkill(kind);
        hero->giveSkill(spell);
        game->addTorch(hero);
        Level& level = *game->level;
        state.ResumeTiming();

        spell->setAsCurrentSpellOrCast();
        hero->handleClick(ClickInfo{Direction::E, TiltedDirection::TNE});
        // A leap's arc lists no mover; the jump-disabled flag covers it instead.
        int frames = 0;
        while ((!level.listOfMovers.empty() || hero->isDisabledJump()) && ++frames < 600)
            plat::Tweener::advance(1.0 / 60.0);
        benchmark::DoNotOptimize(spell->getRemainingCooldown());

        state.PauseTiming();
        if (spell->isReady()) state.SkipWithError("the spell was not cast");
        plat::Tweener::reset();
        level.cleanUp();
        Registry::gameState.reset();
        state.ResumeTiming();
    }
    Service<MoveTiming>::set(nullptr);
}
BENCHMARK_CAPTURE(SpellArmAndCast, Snowball, SkillType::Snowball)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpellArmAndCast, Floe, SkillType::Floe)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpellArmAndCast, Abomination, SkillType::Abomination)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpellArmAndCast, Dash, SkillType::Dash)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpellArmAndCast, Jump, SkillType::Jump)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpellArmAndCast, Gale, SkillType::Gale)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpellArmAndCast, Flames, SkillType::Flames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpellArmAndCast, Rotisserie, SkillType::Rotisserie)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpellArmAndCast, Blast, SkillType::Blast)->Unit(benchmark::kMicrosecond);

} // namespace
