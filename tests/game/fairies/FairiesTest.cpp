// The three fairies, made directly since the actor factory refuses their kinds: the trail each lays on
// the tiles it leaves while its supply lasts, its death as it leaves the next one (giving the torch
// up once), and its shuttle beside the hero.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "fairies/Fairies.h"
#include "core/Utils.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "playercharacters/Player.h"
#include "services/Service.h"
#include "services/UpkeepList.h"
#include "states/GameState.h"
#include "support/Scenario.h"

using namespace kelto;
using namespace kelto::test;

namespace {

/// A fairy put on the board as the factory puts a monster there.
template <class F>
std::shared_ptr<F> place(Scenario& s, int x, int y) {
    // Repeats the factory's placing steps by hand, so a step added there has to be added here too.
    // The fairy is entered in the actor, monster and upkeep lists separately; none of these
    // entries stands in for another.
    auto fairy = std::make_shared<F>();
    s.level().listOfActors.push_back(fairy);
    s.level().listOfMonsters.push_back(fairy);
    fairy->adoptSkill();
    fairy->initializeTile(s.tile(x, y));
    s.level().add(fairy, false);
    fairy->adjustBitmap();
    Service<UpkeepList>::get().addUpkeepable(fairy);
    fairy->awake = true;
    return fairy;
}

} // namespace

TEST(Fairies, EachLaysItsSupplyOnTheTilesItLeavesAndDiesLeavingTheNext) {
    struct Row {
        const char* what;
        // Stored as functions because each row makes a different fairy type and because the fairy
        // needs the scenario that the loop creates later.
        std::function<std::shared_ptr<Fairy>(Scenario&)> make;
        int supply;
        std::function<bool(const Tile&)> trail;
    };
    const Row rows[] = {
        {"blue: floe", [](Scenario& s) { return place<BlueFairy>(s, 0, 0); }, 6,
         [](const Tile& t) { return t.hasFloe(); }},
        {"purple: vortexes", [](Scenario& s) { return place<PurpleFairy>(s, 0, 0); }, 4,
         [](const Tile& t) { return t.hasCurrent(); }},
        {"red: flames", [](Scenario& s) { return place<RedFairy>(s, 0, 0); }, 3,
         [](const Tile& t) { return t.hasFlame(); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Scenario s(". . . . . . . . . .");
        auto fairy = r.make(s);
        EXPECT_EQ(fairy->floeAmmo, r.supply);
        EXPECT_FALSE(fairy->hasShadow());
        // The bound is inclusive, giving one move more than the supply. With a supply of 6, steps
        // 0 to 5 leave tiles 0 to 5 covered, and step 6 is the one on which the fairy leaves tile
        // 6 and dies. The longest run thus needs tiles up to 7, within the row of ten.
        for (int step = 0; step <= r.supply; ++step) {
            // Reset before each move so that the count covers that move alone, including the fatal
            // one, where giving the torch up twice would be easiest to miss.
            s.emptied = 0;
            s.act(fairy, [&] { fairy->moveInDirection(Direction::E, Actor::PASS_WHEN_CLEAR); });
            EXPECT_EQ(s.emptied, 1) << "step " << step << ": the torch is given up once";
            // Stops a fairy that has died from being moved again.
            if (fairy->isDead()) break;
        }
        for (int x = 0; x < r.supply; ++x) EXPECT_TRUE(r.trail(*s.tile(x, 0))) << "tile " << x;
        EXPECT_TRUE(fairy->isDead()) << "it dies as it leaves the tile after its supply";
        EXPECT_EQ(s.messages().back(), std::string(fairy->properName) + " died");
        EXPECT_TRUE(s.tile(r.supply, 0)->isActorFree());
        EXPECT_FALSE(r.trail(*s.tile(r.supply, 0))) << "nothing laid as it dies";
        EXPECT_FALSE(r.trail(*s.tile(r.supply + 1, 0))) << "it never arrived there";
    }
}

TEST(Fairies, ShuttleBesideTheHero) {
    Scenario s(".K . . . .\n. . . . .");
    auto fairy = place<BlueFairy>(s, 4, 0);
    // One turn through the scenario's act(), so each call is a complete action.
    const auto turn = [&] { s.act(fairy, [&] { fairy->takeTurn(); }); };
    turn();
    EXPECT_EQ(s.piece(3, 0), fairy) << "toward him";
    // Two further turns bring it from column 3 to column 1, next to the hero in column 0. The next
    // turn then has to open the distance to 2 again.
    turn();
    turn();
    EXPECT_EQ(s.piece(1, 0), fairy) << "now beside him";
    turn();
    EXPECT_EQ(Utils::getDistanceFromActorToActor(*fairy, *s.hero()), 2) << "beside him it steps away";
    fairy->stun(1);
    // The tile is noted before the stunned turn, as the fairy's place after stepping away is not
    // fixed by the test.
    const auto tile = fairy->getTile();
    turn();
    EXPECT_EQ(fairy->getTile(), tile) << "stunned, it loses its turn";
    EXPECT_TRUE(fairy->canSafelyWalkTo(s.tile(8, 0))) << "open water is no obstacle";
    // The hero stands on this tile, so it is refused, and a null tile is refused without being
    // read.
    EXPECT_FALSE(fairy->canSafelyWalkTo(s.tile(0, 0)));
    EXPECT_FALSE(fairy->canSafelyWalkTo(nullptr));
}
