/*
 * Drives and counts monster turns on a board, picks the hero's direction, and builds two boards of
 * monsters. TurnRunner puts next() in the game's onTorchListEmpty callback, so each firing is
 * counted before moveNextEnemy() runs. chooseHeroMove only answers a direction and moves nothing.
 * buildMixedBoard fills a level its caller supplies, while buildMonsterBoard takes one from
 * newShowcaseBoard and draws it after the monsters are placed.
 */
#include "MonsterBoard.h"

#include <algorithm>

#include "TestBoard.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/Monster.h"
#include "plat/Services.h"
#include "playercharacters/Player.h"
#include "states/GameState.h"
#include "world/TileLocator.h"

namespace kelto::testboard {

// ---- The turn runner ----

TurnRunner::TurnRunner(GameState& game) : game_(game), engine_(game.onTorchListEmpty) {
    game.onTorchListEmpty = [this] { next(); };
}

// The game must outlive the runner. Runners nested on one game must go in reverse order, or the
// later one puts back a callback into a runner already gone.
TurnRunner::~TurnRunner() { game_.onTorchListEmpty = engine_; }

void TurnRunner::fill() { game_.addMonstersToTurnList(); }

bool TurnRunner::heroDefeated(const Level& level) {
    const Player* hero = Registry::player;
    if (!hero || hero->isDead()) return true;
    const auto& actors = level.listOfActors;
    return std::none_of(actors.begin(), actors.end(), [hero](const auto& a) { return a.get() == hero; });
}

void TurnRunner::next() {
    if (game_.level) {
        const Level& level = *game_.level;
        // Read before the monster acts, so the turn that defeats the hero is not in
        // turnsAfterDefeat, but the turns after it are.
        const bool defeated = heroDefeated(level);
        // The engine passes over monsters that died or left the board since the list was made.
        const auto& list = level.listOfMonstersToTakeTurn;
        // Searched from the back, the end the engine takes from: in {rat, slime, dead bat} the
        // slime is up.
        const auto up = std::find_if(list.rbegin(), list.rend(),
                                     [](const auto& m) { return m && !m->isDead() && m->getTile(); });
        if (up != list.rend()) {
            ++monsterTurns;
            if (defeated) ++turnsAfterDefeat;
            if (beforeTurn) beforeTurn(**up);
        } else if (!defeated) {
            ++turns;
        }
    }
    game_.moveNextEnemy();
}

// ---- The hero's move ----

std::optional<Direction> chooseHeroMove(const Player& hero, const Level& level) {
    const auto& tile = hero.getTile();
    if (!tile) return std::nullopt;
    for (Direction d : kAllDirections) {
        auto t = TileLocator::newTileInDirection(d, tile);
        if (auto a = t ? t->getActor() : nullptr; a && a->canBeAttacked(d)) return d;
    }
    std::shared_ptr<Monster> nearest;
    for (const auto& m : level.listOfMonsters)
        if (m && m->getTile() && (!nearest || hero.distanceToActor(*m) < hero.distanceToActor(*nearest))) nearest = m;
    std::optional<Direction> any;
    for (Direction d : kAllDirections) {
        auto t = TileLocator::newTileInDirection(d, tile);
        if (!hero.canWalkToTileForTurn(t)) continue;
        if (!any) any = d;
        // Only a strictly closer tile wins: with the nearest monster 3 away, a tile 2 from it is
        // taken at once, while one still 3 away can only be the fallback in any.
        if (nearest && Utils::getDistance(*t, *nearest->getTile()) < hero.distanceToActor(*nearest)) return d;
    }
    return any;
}

// ---- The mixed board ----

const std::vector<ActorType>& mixedBoardKinds() {
    using A = ActorType;
    static const std::vector<ActorType> kinds{
        A::Rat,      A::BlackRat, A::Bat,       A::BlackBat,  A::Slime,      A::Slime,   A::CharlesTheSlime,
        A::Brute,    A::ChaseChaunko, A::Squid, A::Yeti,      A::CurseKid,   A::FoxyMama, A::Gwenny,
        A::Lich,     A::Trickster, A::Troggle,  A::LordVargas, A::Pillar,    A::Guardian,
    };
    return kinds;
}

std::shared_ptr<Player> buildMixedBoard(Level& level, uint64_t seed) {
    plat::Random::seed(seed);
    // Row 1 covers columns 1 to 16 and row 12 columns 6 to 21.
    for (int y = 1; y <= 12; ++y)
        for (int x = rowStart(y); x <= rowStart(y) + 15; ++x) level.getTileByCoordinates(x, y)->setIfTile(true);
    // A pond in the middle for the squid, and a few holes.
    for (const IntPoint p : {IntPoint(9, 6), IntPoint(10, 6), IntPoint(10, 7), IntPoint(4, 10), IntPoint(13, 3)})
        level.getTileByCoordinates(p.ix(), p.iy())->addHole();
    level.start = IntPoint(6, 5);
    auto start = level.getTileByCoordinates(level.start.ix(), level.start.iy());
    start->setAsStartingTile();
    // Off the free list, the start tile cannot be drawn from it for a monster.
    std::erase(level.listOfAvailableTiles, start);
    auto hero = std::static_pointer_cast<Player>(ActorFactory::newActor(ActorType::KELTO, start));
    for (ActorType kind : mixedBoardKinds()) level.addActorsOfType(kind, 1);
    return hero;
}

// ---- The board of every kind ----

std::shared_ptr<Level> buildMonsterBoard(int tileset, std::vector<LaidMonster>* laid) {
    auto level = newShowcaseBoard(tileset, 22);
    // Seven kinds a row, three columns and three rows apart, the large ones clear of their neighbours.
    int i = 0;
    for (const ActorRow& r : ActorFactory::catalogue()) {
        if (r.refused || r.kind == ActorType::KELTO) continue;
        // The tenth kind laid (i = 9) goes to row 6, column 3 + 2 + 6 = 11. Skipped kinds do not
        // raise i, so they leave no gap.
        const int y = 3 + (i / 7) * 3;
        auto t = level->getTileByCoordinates(rowStart(y) + 2 + (i % 7) * 3, y);
        ++i;
        if (r.kind == ActorType::Squid) t->addHole();
        auto monster = std::dynamic_pointer_cast<Monster>(ActorFactory::newActor(r.kind, t));
        // An actor that is not a Monster is recorded with a null pointer.
        if (laid) laid->push_back({r.kind, monster});
    }
    drawShowcaseBoard(*level);
    return level;
}

} // namespace kelto::testboard
