// Tap decoding: a tap toward each neighbour on the screen walks the hero
// there, through the HUD and the generated colour maps, on screens with and
// without the tall-screen adjustment; the input modes of the lessons; and the
// first cast of a game, which keeps the turn.
#include <optional>

#include <SDL.h>

#include "GameFixture.h"
#include "monsters/Monster.h"
#include "plat/Assets.h"
#include "skills/Skill.h"
#include "ui/Picture.h"
#include "hud/TextFeed.h"
#include "world/Conversation.h"
#include "world/DirectionTool.h"

namespace kelto::test {
namespace {

using C = Configuration;

/// A spell that needs a direction and keeps what the tap gave it; it may kill a monster on the board.
struct RecordingSpell : Skill {
    // Stands in the hero's hand in place of a real spell. `casts` counts the taps that got
    // through, and both directions stay empty until the first one. Nothing sets them back, so each
    // check takes a new object.
    RecordingSpell() : Skill(SkillType::Snowball, DisciplineType::Ice) {}
    void execute(std::optional<Direction> d, std::optional<TiltedDirection> t) override {
        direction = d;
        tilted = t;
        ++casts;
        // Without a victim a cast changes nothing on the board, so the decoding rows can follow
        // one another in a single game.
        if (victim) victim->takeDamage(99);
    }
    std::optional<Direction> direction;
    std::optional<TiltedDirection> tilted;
    int casts = 0;
    std::shared_ptr<Actor> victim;
};

/// Every monster of the board leaves the game, so that only the hero moves.
void clearMonsters() {
    Level& level = GameTest::board();
    // A copy of the list, because evicting an actor may change the level's own list while the loop
    // is walking it.
    const auto monsters = level.listOfMonsters;
    for (const auto& m : monsters) level.evictActor(m);
    level.emptyTurnList();
}

// Each direction starts from (6, 5), where an Easy game puts the hero, and the reverse tap brings
// him back for the next. A failed ASSERT leaves this helper but not the test that called it.
void walksToEveryNeighbourAndBack() {
    clearMonsters();
    const IntPoint home(6, 5);
    for (Direction d : kAllDirections) {
        SCOPED_TRACE(enumName(d));
        // Worked out before the tap from the home tile, so the expected place does not depend on
        // where the hero ends up.
        const auto target =
            TileLocator::newTileInDirection(d, GameTest::board().getTileByCoordinates(home.ix(), home.iy()));
        GameTest::tapToward(d);
        ASSERT_TRUE(GameTest::settle());
        EXPECT_EQ(GameTest::hero().getTile(), target);
        GameTest::tapToward(DirectionTool::reverseDirection(d));
        ASSERT_TRUE(GameTest::settle());
        EXPECT_EQ(GameTest::hero().getTile()->getCoordinates(), home);
    }
}

TEST_F(GameTest, ATapOnEachNeighboursSpotWalksTheHeroThere) {
    start(C::EASY);
    walksToEveryNeighbourAndBack();
}

TEST_F(TallGameTest, ATapOnEachNeighboursSpotWalksTheHeroThere) {
    start(C::EASY);
    walksToEveryNeighbourAndBack();
}

/// Colour maps painted with one colour each at a single point.
struct PaintedMaps {
    // Swaps the game's static maps and keeps the old pair. The destructor puts them back at the
    // end of the scope, also when an ASSERT leaves it early, so no later test reads the painted
    // ones.
    PaintedMaps(uint32_t plainColor, uint32_t tiltedColor) {
        saved = {GameState::hexColorMap, GameState::tiltedColorMap};
        GameState::hexColorMap = paint(plainColor);
        GameState::tiltedColorMap = paint(tiltedColor);
    }
    ~PaintedMaps() { std::tie(GameState::hexColorMap, GameState::tiltedColorMap) = saved; }
    static std::shared_ptr<plat::Bitmap> paint(uint32_t color) {
        // Black stands for no direction, so any point but the painted one decodes to nothing.
        auto map = plat::Bitmap::blank(320, 480, 0xFF000000);
        SDL_Rect at{kX, kY, 1, 1};
        // The colours come without alpha, and the OR makes them opaque: 0x123456 is painted as
        // 0xFF123456.
        SDL_FillRect(map->surface(), &at, 0xFF000000 | color);
        return map;
    }
    static constexpr int kX = 10;
    static constexpr int kY = 10;
    std::pair<std::shared_ptr<plat::Bitmap>, std::shared_ptr<plat::Bitmap>> saved;
};

TEST_F(GameTest, ATapDecodesThroughBothMapsAndTheInputModeDecides) {
    struct Row {
        const char* what;
        uint32_t plain, tilted;
        C::InputMode mode;
        uint32_t required;
        std::optional<Direction> direction;   // none: the tap does nothing
        std::optional<TiltedDirection> tilted2;
        C::InputMode modeAfter;
    };
    // A cast needs a known colour from both maps. A required mode also compares one of them: NE
    // with TS does nothing while TNE is required, although both colours are valid. A matched
    // requirement turns the mode to GAME; the other rows leave it as it was.
    const Row rows[] = {
        {"both colours", C::SEColor, C::TSColor, C::GAME, 0, Direction::SE, TiltedDirection::TS, C::GAME},
        {"a plain colour without a tilted one", C::SEColor, 0x123456, C::GAME, 0, {}, {}, C::GAME},
        {"a tilted colour without a plain one", 0x000000, C::TSColor, C::GAME, 0, {}, {}, C::GAME},
        {"advance automatic acts as the game", C::WColor, C::TNWColor, C::ADVANCE_AUTOMATIC, 0, Direction::W,
         TiltedDirection::TNW, C::ADVANCE_AUTOMATIC},
        {"only the HUD's buttons", C::SEColor, C::TSColor, C::REQUIRED_HUD, 0, {}, {}, C::REQUIRED_HUD},
        {"a required direction not tapped", C::SEColor, C::TSColor, C::REQUIRED_DIRECTION, C::NEColor, {}, {},
         C::REQUIRED_DIRECTION},
        {"the required direction", C::NEColor, C::TNEColor, C::REQUIRED_DIRECTION, C::NEColor, Direction::NE,
         TiltedDirection::TNE, C::GAME},
        {"a required tilted direction not tapped", C::NEColor, C::TSColor, C::REQUIRED_TILTED_DIRECTION, C::TNEColor,
         {}, {}, C::REQUIRED_TILTED_DIRECTION},
        {"the required tilted direction", C::NEColor, C::TNEColor, C::REQUIRED_TILTED_DIRECTION, C::TNEColor,
         Direction::NE, TiltedDirection::TNE, C::GAME},
        {"a click-through mode leaves the board alone", C::SEColor, C::TSColor, C::CUTSCENE, 0, {}, {}, C::CUTSCENE},
    };
    start(C::EASY);
    clearMonsters();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PaintedMaps maps(r.plain, r.tilted);
        auto spell = std::make_shared<RecordingSpell>();
        hero().currentSkill = spell;
        game().hud->setCurrentConversation(
            std::make_shared<Conversation>(std::vector<Dialogue>{Dialogue("Tap there.", 3)}, r.mode, r.required));
        // Set after the conversation, so the row's mode holds whatever setting the conversation
        // did to it.
        Registry::inputMode = r.mode;
        auto marker = Picture::frame("ui_tap_here");
        game().hud->addChild(marker);
        Registry::tapHere = marker;

        // Called directly and not through the HUD, so the rows that expect nothing test the
        // handler's own refusal.
        game().mapTapHandler(PaintedMaps::kX, PaintedMaps::kY);
        EXPECT_EQ(spell->casts, r.direction ? 1 : 0);
        EXPECT_EQ(spell->direction, r.direction);
        EXPECT_EQ(spell->tilted, r.tilted2);
        EXPECT_EQ(Registry::inputMode, r.modeAfter);
        // The marker goes with a matched plain direction. A matched tilted one also returns the
        // mode to GAME but leaves the marker on the HUD.
        const bool markerGone = r.mode == C::REQUIRED_DIRECTION && r.direction;
        EXPECT_EQ(Registry::tapHere == nullptr, markerGone);
        EXPECT_EQ(marker->parent() == nullptr, markerGone) << "the marker leaves the HUD";
        // Most rows leave their marker up, and it must be gone before the next row adds its own.
        game().hud->removeTapHereMarker();
        hero().currentSkill.reset();
    }
}

TEST_F(TallGameTest, TheMapsAreReadWithoutTheTopBand) {
    start(C::EASY);
    clearMonsters();
    PaintedMaps maps(C::SEColor, C::TSColor);
    auto spell = std::make_shared<RecordingSpell>();
    hero().currentSkill = spell;
    game().mapTapHandler(PaintedMaps::kX, PaintedMaps::kY);
    EXPECT_EQ(spell->casts, 0) << "a point of the top band reads above the pictures";
    // The maps are read 44 points higher than the tap on a tall screen: 54 - 44 = 10 is the
    // painted row, while the tap at 10 above falls at -34, outside the map.
    game().mapTapHandler(PaintedMaps::kX, PaintedMaps::kY + 44);
    EXPECT_EQ(spell->direction, Direction::SE);
    EXPECT_EQ(spell->tilted, TiltedDirection::TS);
}

TEST_F(GameTest, TheFirstCastOfAGameKeepsTheTurnEvenWhenItKills) {
    start(C::EASY);
    std::shared_ptr<Monster> victim;
    for (const auto& m : board().listOfMonsters)
        if (m->isOfType(ActorType::Rat) || m->isOfType(ActorType::Slime) || m->isOfType(ActorType::Bat)) victim = m;
    ASSERT_TRUE(victim) << "the first Easy level holds a rat, a slime or a bat";
    // A copy that still holds the victim after its death, so that index i means the same monster
    // here and in placesBefore.
    const auto others = board().listOfMonsters;
    std::vector<std::shared_ptr<Tile>> placesBefore;
    for (const auto& m : others) placesBefore.push_back(m->getTile());
    const int turn = game().hud->textFeed->turnTracker;

    auto spell = std::make_shared<RecordingSpell>();
    spell->victim = victim;
    hero().currentSkill = spell;
    const auto [x, y] = spotOf(*TileLocator::newTileInDirection(Direction::E, hero().getTile()));
    tapAt(x, y);
    // A fixed three seconds leaves time for a turn closed by mistake to show, as a moved monster
    // or a higher turnTracker.
    run(3);
    EXPECT_EQ(spell->casts, 1);
    EXPECT_TRUE(victim->isDead());
    EXPECT_EQ(game().torchHolders, (std::vector<std::shared_ptr<Actor>>{hero().self()})) << "still his turn";
    EXPECT_EQ(game().hud->textFeed->turnTracker, turn) << "no turn closed";
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (others[i] == victim) continue;
        EXPECT_EQ(others[i]->getTile(), placesBefore[i]) << "no monster moved";
    }

    // His first walk gives the torch up and the monsters take their turn.
    hero().currentSkill = nullptr;
    // With no spell in hand the same tap to the east is a walk. It closes the turn, so the tracker
    // rises by one, and after the monsters the torch is back with the hero.
    tapToward(Direction::E);
    ASSERT_TRUE(settle());
    EXPECT_EQ(game().hud->textFeed->turnTracker, turn + 1) << "the turn closed after the walk";
    EXPECT_EQ(game().torchHolders, (std::vector<std::shared_ptr<Actor>>{hero().self()}));
}

} // namespace
} // namespace kelto::test
