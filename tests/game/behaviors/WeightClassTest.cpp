// The weight classes on the scenario board, cell by cell where the classes differ: the hero's bump, the
// Abomination's bump, Snowball, Gale and spins, water, the spin test and the bump test; and each class
// saved with its owner and read back whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <typeinfo>

#include "actors/Actor.h"
#include "behaviors/weightclasses/WeightClass.h"
#include "config/Configuration.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Argo.h"
#include "monsters/Squid.h"
#include "terrain/Portal.h"
#include "terrain/TerrainFactory.h"
#include "world/TileLocator.h"
#include "plat/Serial.h"
#include "playercharacters/Player.h"
#include "states/GameState.h"
#include "support/Scenario.h"
#include "texts/TextConversations.h"
#include "world/ClickInfo.h"
#include "world/Conversation.h"

using namespace kelto;
using namespace kelto::test;

namespace {

using Strings = std::vector<std::string>;
using Action = std::function<void(Actor&)>;
using Check = std::function<void(Scenario&, Actor&, const std::string&)>;

// In the one-row fixtures E leads to the next cell in the string, so an actor at x = 1 pushed 1
// ends at x = 2.
constexpr Direction E = Direction::E;

// The operations as their callers make them. The weight object is held for the call, since freezing a
// flier may replace it while it reacts.
Action bump(Direction d) { return [d](Actor& a) { a.getAttacked(d); }; }
// Same target and direction as bump but another entry point of the actor. The two differ in
// outcome: a heavy monster on plain ground stays put under bump and is frozen and bounced under
// this one.
Action abomination(Direction d) { return [d](Actor& a) { a.getAbominationAttacked(d); }; }
Action gale(Direction d) { return [d](Actor& a) { a.getGaled(d); }; }
Action spin(Direction d) { return [d](Actor& a) { a.getSpun(d); }; }
// Calls the weight object directly, where the other operations go through a method of the actor.
// The object is looked up when the action runs, not when the table is built, so a row may change
// the actor first.
Action snowball(Direction d) {
    return [d](Actor& a) {
        auto w = a.weightClassObject;
        w->getSnowballed(d);
    };
}
// Takes no direction. Where a row needs one for a throw back, the fixture gives it to the actor,
// as in "~qR:E": the rat facing E on x = 2 is thrown the opposite way and lands on x = 0.
Action water() {
    return [](Actor& a) { a.checkForWater(); };
}
/// A cover moves only onto its own portal: one is laid on the tile to the direction first.
void givePortalToward(Actor& cover, Direction d) {
    // The tile must exist, so a cover needs a neighbour in direction d. From x = 1 with E the
    // portal goes on x = 2; with W it goes under the hero at x = 0.
    auto tile = TileLocator::newTileInDirection(d, cover.getTile());
    auto portal = std::dynamic_pointer_cast<Portal>(TerrainFactory::newTerrain(TerrainType::Portal, tile));
    // The cast is unchecked: the actor has to be a Cover, so use this helper only with the .C
    // pieces.
    static_cast<Cover&>(cover).setPortal(portal);
}
// The portal is laid inside the action, after the fixture is built and just before the operation.
// Its direction is separate from the operation's, which lets a row lay the portal W and push E.
// The expected boards write the portal's tile as a plain dot.
Action towardItsPortal(Direction d, Action then) {
    return [d, then](Actor& a) {
        givePortalToward(a, d);
        then(a);
    };
}

/// One cell of the rule table: this board, the operation on the actor at (x, y), that board and these
/// messages. A bump passes the torch to its target first, and the target must hand it back.
struct Cell {
    // Put into each failure message, since many cells share one test and the board alone would not
    // tell them apart.
    const char* what;
    const char* fixture;
    // The row is fixed at 0, so a cell can only act on a piece in the top line of its fixture.
    int x;
    Action action;
    const char* after;
    // Left empty it still counts: the cell then expects that no message was shown.
    Strings messages = {};
    // When false, act gets no torch holder and the torch list is not looked at, so the cell says
    // nothing about handing back.
    bool handsBack = false;
    // Runs after the board and message checks. An empty function tests as false and is skipped.
    Check check = {};
};

// Builds a fresh scenario for each cell, so nothing carries over from one row to the next and the
// order of rows does not matter.
void run(const Cell& c) {
    Scenario s(c.fixture);
    // Fetched before the action and kept, because afterwards the actor may stand on another tile
    // or have left the board, and the check still needs it.
    auto actor = s.piece(c.x, 0);
    // A fatal failure here leaves only this function; the loop in the calling test goes on with
    // the next cell.
    ASSERT_TRUE(actor) << c.what;
    // The target gets the torch only where the cell expects it back. With null the action runs
    // without that part of the test.
    s.act(c.handsBack ? actor : nullptr, [&] { c.action(*actor); });
    EXPECT_EQ(s.board(), Scenario::normalize(c.after)) << c.what;
    EXPECT_EQ(s.messages(), c.messages) << c.what;
    if (c.handsBack) {
        EXPECT_TRUE(s.game().torchHolders.empty()) << c.what << ": the torch was not handed back";
    }
    if (c.check) c.check(s, *actor, c.what);
}

// Works for an actor that has moved, since it asks the actor and not a tile.
Check stunned() {
    return [](Scenario&, Actor& a, const std::string& what) { EXPECT_TRUE(a.hasEffect(StatusType::Stunned)) << what; };
}

// The sound may stand anywhere in the log, so other sounds before or after it do not fail the
// check.
Check played(const char* sound) {
    return [sound](Scenario& s, Actor&, const std::string& what) {
        // One local list, because the begin and end given to find must belong to the same
        // container.
        const auto sounds = s.sounds();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), sound), sounds.end()) << what << " plays " << sound;
    };
}

} // namespace

// Calls the bump itself, without first asking canBeAttacked, so it also covers targets the hero's
// own tap would refuse. Each target must hand the torch back, whether it moves or not.
TEST(WeightClass, TheHerosBump) {
    // Distances read off the x positions. The heavy on floe goes from x = 1 to 2 by the push and
    // slides on to 3, where the ground stops it. A vortex carries its actor from 1 to 3 and is
    // gone from the board afterwards. The rat before a squid goes from 2 to 0, over the hero at 1.
    const Cell cells[] = {
        {"light: pushed 1 and stunned", ".K .R . .", 1, bump(E), ".K . .R .", {}, true, stunned()},
        {"light pushed onto a squid: thrown back over the hero", ". .K .R ~q", 2, bump(E), ".R .K . ~q", {}, true},
        {"light on a vortex: bounced by it and stunned", ".K .vR . . .", 1, bump(E), ".K . . .R .", {}, true, stunned()},
        {"heavy on ground: hands back", ".K .H .", 1, bump(E), ".K .H .", {}, true},
        {"heavy frozen: pushed 1", ".K .H* . .", 1, bump(E), ".K . .H* .", {}, true},
        {"heavy on floe: pushed 1 and slides", ".K ~fH ~f .", 1, bump(E), ".K ~f ~f .H", {}, true},
        {"heavy on a vortex: bounced by it", ".K .vH . . .", 1, bump(E), ".K . . .H .", {}, true, stunned()},
        {"pillar on floe: a bump never moves it", ".K ~fP ~f .", 1, bump(E), ".K ~fP ~f .", {}, true},
        {"flier: pushed 2", ".K .B . . .", 1, bump(E), ".K . . .B .", {}, true},
        {"yeti: hands back", ".K .Y .", 1, bump(E), ".K .Y .", {}, true},
        {"squid: hands back", ".K ~q", 1, bump(E), ".K ~q", {}, true},
        {"boss: pushed 1", ".K .A . .", 1, bump(E), ".K . .A .", {}, true},
        {"cover toward its portal: pushed 1", ".K .C . .", 1, towardItsPortal(E, bump(E)), ".K . .C .", {}, true},
    };
    for (const Cell& c : cells) run(c);
}

// Goes through the hero's click handling, where the refusal and its message come in. The frozen
// heavy shows the difference: bumped directly it is pushed 1, but tapped by the hero on plain
// ground it is refused like an unfrozen one.
TEST(WeightClass, TheHerosTapOnAHeavyMonsterIsRefusedUnlessItStandsOnFloeOrAVortex) {
    struct Row {
        const char* fixture;   // the hero at x = 0 taps E
        const char* after;
        Strings messages;
    };
    // A refused tap must leave the board as it was and show exactly one message; an accepted one
    // shows none.
    const Row rows[] = {
        {".K .H .", ".K .H .", {"Can't bump HEAVY monsters without FLOE or a VORTEX."}},
        {".K .H* . .", ".K .H* . .", {"Can't bump HEAVY monsters without FLOE or a VORTEX."}},
        {".K .P .", ".K .P .", {"Can't bump pillars."}},
        {".K ~fH ~f .", ".K ~f ~f .H", {}},
        {".K .vH . . .", ".K . . .H .", {}},
    };
    for (const Row& r : rows) {
        Scenario s(r.fixture);
        auto hero = std::dynamic_pointer_cast<Player>(s.at(0, 0));
        ASSERT_TRUE(hero) << r.fixture;
        // The hero holds the torch here, not the target, because the tap is the hero's own action.
        s.act(hero, [&] { hero->handleClick(ClickInfo{E, TiltedDirection::TN}); });
        EXPECT_EQ(s.board(), Scenario::normalize(r.after)) << r.fixture;
        EXPECT_EQ(s.messages(), r.messages) << r.fixture;
    }
}

// Bumped twice, to show that the line is not spent by the first bump.
TEST(WeightClass, TheKingSpeaksHisLineAtEveryBumpAndTheTurnGoesOn) {
    Scenario s(".K .G .");
    auto king = s.at(1, 0);
    // Another conversation is in place at the start, so the first pass shows the king's line
    // replacing it. On the second pass it is his own earlier line that gets replaced.
    s.services.conversation = std::make_shared<Conversation>(TextConversations::Level1OpeningCutscene);
    for (int i = 0; i < 2; ++i) {
        // Without this the second pass would find the calls of both bumps and the exact comparison
        // below would fail.
        s.clearLogs();
        s.bump(1, 0, E);
        EXPECT_EQ(s.services.calls(), Strings({"endConversation", "playConversation conversation"}));
        const auto talk = s.services.conversation;
        ASSERT_TRUE(talk);
        ASSERT_EQ(talk->lines().size(), 1u);
        EXPECT_EQ(talk->lines()[0].getText(), TextConversations::KingBumped[0].getText());
        EXPECT_EQ(talk->lines()[0].getSpeakerID(), TextConversations::KING);
        EXPECT_EQ(talk->endingMode(), Configuration::GAME);
        // One emptying of the torch list per bump is what lets the turn go on; it is 1 on both
        // passes, not a running total.
        EXPECT_EQ(s.emptied, 1);
        EXPECT_EQ(s.board(), Scenario::normalize(".K .G ."));
    }
}

TEST(WeightClass, TheBossRefusesEveryBumpBehindHisShieldAndOtherwiseOnlyFromBelow) {
    // Argo stands in the middle of three rows of three, with a neighbour on each side, so a
    // refusal cannot come from the board's edge.
    Scenario s(". . .\n . .A .\n  . . .");
    auto argo = s.at(1, 1);
    argo->hasForceField = true;
    for (Direction d : kAllDirections) {
        s.clearLogs();
        EXPECT_FALSE(argo->canBeAttacked(d)) << enumName(d);
        ASSERT_TRUE(s.services.conversation);
        EXPECT_EQ(s.services.conversation->lines().size(), TextConversations::BossFightCantTouchThis.size());
        EXPECT_EQ(s.services.conversation->lines()[0].getText(),
                  TextConversations::BossFightCantTouchThis[0].getText());
        // Dropped after each direction, so the next refusal has to supply its own conversation; a
        // leftover one would satisfy the check without any new line being spoken.
        s.services.conversation.reset();
    }
    argo->hasForceField = false;
    // Clears what was logged under the shield, so the count of zero at the end covers only the
    // tries without it.
    s.clearLogs();
    // The direction is the way the bump travels, so NE and NW are the bumps that come from the
    // tiles below him.
    for (Direction d : kAllDirections)
        EXPECT_EQ(argo->canBeAttacked(d), d == Direction::NE || d == Direction::NW) << enumName(d);
    // Refusals without the shield are silent, unlike those behind it.
    EXPECT_EQ(s.services.count("playConversation"), 0);
}

// Actors that can be frozen are frozen for 2 and then bounced two cells, from x = 1 to x = 3. The
// others stay where they are and only hand the torch back.
TEST(WeightClass, TheAbominationsBump) {
    auto frozenFor2 = [](Scenario& s, Actor& a, const std::string& what) {
        // Guards the next line, which reads the duration through the effect and needs it to be
        // there.
        ASSERT_TRUE(a.isFrozen()) << what;
        EXPECT_EQ(a.getEffect(StatusType::Frozen)->duration, 2) << what;
        // played only builds a check, so it is called at once with the same arguments.
        played("brutebump")(s, a, what);
    };
    // The sound is expected even where the target does not move. The bat over water is frozen
    // where it hovers and drowns instead of bouncing. The king, who answers the hero's bump with a
    // line, must start no conversation here.
    const Cell cells[] = {
        {"light: frozen 2 and bounced", ".K .R . . .", 1, abomination(E), ".K . . .R* .", {}, true, frozenFor2},
        {"heavy: frozen 2 and bounced", ".K .H . . .", 1, abomination(E), ".K . . .H* .", {}, true, frozenFor2},
        {"pillar: frozen 2 and bounced", ".K .P . . .", 1, abomination(E), ".K . . .P* .", {}, true, frozenFor2},
        {"flier on ground: frozen 2 and bounced", ".K .B . . .", 1, abomination(E), ".K . . .B* .", {}, true,
         frozenFor2},
        {"flier over water: frozen, it drowns", ".K ~B .", 1, abomination(E), ".K ~m .", {"Bat died"}, true},
        {"yeti: hands back", ".K .Y .", 1, abomination(E), ".K .Y .", {}, true, played("brutebump")},
        {"squid: hands back", ".K ~q", 1, abomination(E), ".K ~q", {}, true, played("brutebump")},
        {"boss: hands back", ".K .A .", 1, abomination(E), ".K .A .", {}, true, played("brutebump")},
        {"cover: hands back", ".K .C .", 1, abomination(E), ".K .C .", {}, true, played("brutebump")},
        {"king: hands back without a word", ".K .G .", 1, abomination(E), ".K .G .", {}, true,
         [](Scenario& s, Actor&, const std::string& what) { EXPECT_EQ(s.services.count("playConversation"), 0) << what; }},
    };
    for (const Cell& c : cells) run(c);
}

// Needs room ahead, except on a vortex, which bounces the target instead. No cell passes the
// torch, so only the board, the messages and the stun are checked.
TEST(WeightClass, TheSnowball) {
    // The bat goes 1 here, from x = 1 to 2, though a bump sends it 2. The cover moves only when
    // its portal lies the way the snowball flies: with the portal W and the snowball E it stays,
    // despite the free tile.
    const Cell cells[] = {
        {"light with room: pushed 1 and stunned", ".K .R . .", 1, snowball(E), ".K . .R .", {}, false, stunned()},
        {"light on a vortex: bounced by it and stunned", ".K .vR . . .", 1, snowball(E), ".K . . .R .", {}, false,
         stunned()},
        {"light without room on floe: stays", ".K ~fR #", 1, snowball(E), ".K ~fR #"},
        {"heavy on ground with room: pushed 1", ".K .H . .", 1, snowball(E), ".K . .H .", {}, false, stunned()},
        {"heavy without room: stays", ".K .H #", 1, snowball(E), ".K .H #"},
        {"pillar: nothing", ".K .P . .", 1, snowball(E), ".K .P . ."},
        {"yeti: nothing", ".K .Y . .", 1, snowball(E), ".K .Y . ."},
        {"flier with room: pushed 1, not 2", ".K .B . . .", 1, snowball(E), ".K . .B . .", {}, false, stunned()},
        {"frozen flier over water without room: its checks drown it", ".K ~B #", 1,
         [](Actor& a) {
             // The freeze comes before the throw, so snowball takes the weight object the bat has
             // after it. The wall at x = 2 leaves no room, yet the bat must still fall into the
             // water it was hovering over.
             a.freeze(Configuration::snowballFreezeDuration);
             snowball(E)(a);
         },
         ".K ~m #", {"Bat died"}},
        {"boss with room: pushed 1", ".K .A . .", 1, snowball(E), ".K . .A .", {}, false, stunned()},
        {"boss behind his shield: nothing", ".K .A . .", 1,
         [](Actor& a) {
             // Set inside the action, since a cell has no separate step to prepare its actor. The
             // row above, the same board without the shield, pushes him 1.
             a.hasForceField = true;
             snowball(E)(a);
         },
         ".K .A . ."},
        {"cover with room toward its portal: pushed 1", ".K .C . .", 1, towardItsPortal(E, snowball(E)), ".K . .C .",
         {}, false, stunned()},
        {"cover with room away from its portal: nothing", ".K .C . .", 1,
         towardItsPortal(Direction::W, snowball(E)), ".K .C . ."},
        {"king: nothing", ".K .G . .", 1, snowball(E), ".K .G . ."},
    };
    for (const Cell& c : cells) run(c);
}

// The actor stands alone at x = 0 and no torch is passed.
TEST(WeightClass, TheGale) {
    // The rat on a vortex lands on x = 2, two cells on, and its vortex is gone; the bat on one
    // dies there, with the vortex message before its death message.
    const Cell cells[] = {
        {"light: moved 1", ".R . . .", 0, gale(E), ". .R . ."},
        {"light on a vortex: bounced, then that vortex goes", ".vR . . .", 0, gale(E), ". . .R ."},
        {"heavy: moved 1", ".H . . .", 0, gale(E), ". .H . ."},
        {"flier: moved 2", ".B . . .", 0, gale(E), ". . .B ."},
        {"flier on a vortex: it dies there", ".vB . .", 0, gale(E), ". . .",
         {"Flying monster died in air vortex", "Bat died"}},
        {"pillar: nothing", ".P . .", 0, gale(E), ".P . ."},
        {"yeti: nothing", ".Y . .", 0, gale(E), ".Y . ."},
        {"boss: nothing", ".A . .", 0, gale(E), ".A . ."},
        {"king: nothing", ".G . .", 0, gale(E), ".G . ."},
    };
    for (const Cell& c : cells) run(c);
}

// Calls the move itself without the spin test. That is why the pillar and the yeti move here,
// although canSpin answers false for both in the next test.
TEST(WeightClass, TheSpin) {
    const Cell cells[] = {
        {"light: moved 1", ".R . . .", 0, spin(E), ". .R . ."},
        {"light on a vortex: bounced by it", ".vR . . .", 0, spin(E), ". . .R ."},
        {"heavy: moved 1", ".H . . .", 0, spin(E), ". .H . ."},
        {"pillar: moved 1", ".P . . .", 0, spin(E), ". .P . ."},
        {"yeti: moved 1, freezing where it stops", ".Y . . .", 0, spin(E), ". .fY . ."},
        {"flier: moved 2", ".B . . .", 0, spin(E), ". . .B ."},
        {"squid: nothing", "~q . .", 0, spin(E), "~q . ."},
        {"boss: nothing", ".A . .", 0, spin(E), ".A . ."},
        {"cover: nothing", ".C . .", 0, spin(E), ".C . ."},
        {"king: nothing", ".G . .", 0, spin(E), ".G . ."},
    };
    for (const Cell& c : cells) run(c);
}

// canSpin both answers and writes the flag on the spinner's weight object: in most classes a yes
// clears it and a no sets it. The boss and the cover answer no and leave the flag as it was.
TEST(WeightClass, TheSpinTestAndItsHaltedFlag) {
    struct Row {
        const char* what;
        const char* fixture;   // the spinner at x = 0, spinning E
        bool halted;           // a flag already set on the spinner's object before the test
        bool canSpin;
        bool flagAfter;
    };
    // A pillar, a cover or a yeti on the next tile stops the spin; a rat or the board's edge does
    // not. The boss starts with the flag set and the cover with it clear, so between them a write
    // in either direction would show.
    const Row rows[] = {
        {"light, free tile ahead", ".R .", true, true, false},
        {"light, the board's edge ahead", ".R", false, true, false},
        {"light, a pillar ahead", ".R .P", false, false, true},
        {"light, a cover ahead", ".R .C", false, false, true},
        {"light, a yeti ahead", ".R .Y", false, false, true},
        {"light, a rat ahead", ".R .R", false, true, false},
        {"heavy, a pillar ahead", ".H .P", false, false, true},
        {"flier, a yeti ahead", ".B .Y", false, false, true},
        {"pillar", ".P .", false, false, true},
        {"yeti", ".Y .", false, false, true},
        {"squid", "~q .", true, true, false},
        {"boss: never touches the flag", ".A .", true, false, true},
        {"cover: never touches the flag", ".C .", false, false, false},
        {"king", ".G .", false, false, true},
    };
    for (const Row& r : rows) {
        Scenario s(r.fixture);
        auto a = s.piece(0, 0);
        ASSERT_TRUE(a) << r.what;
        a->weightClassObject->flagSpinHalted = r.halted;
        // Has to run before the flag is read, because this call is what changes it.
        EXPECT_EQ(a->canSpin(E), r.canSpin) << r.what;
        EXPECT_EQ(a->weightClassObject->flagSpinHalted, r.flagAfter) << r.what;
    }
    // An actor whose spin was stopped earlier in a pass stops the one that would spin into its tile.
    Scenario s(".R .R");
    // The same board with the flag clear is the "light, a rat ahead" row, where the answer is yes.
    // Since the actor behind reads the flag of the one ahead, a halt passes back only if the one
    // ahead was tested first.
    s.at(1, 0)->weightClassObject->flagSpinHalted = true;
    EXPECT_FALSE(s.at(0, 0)->canSpin(E));
}

// Each cell expects the torch back, also where the actor drowns or is thrown.
TEST(WeightClass, TheWaterCheck) {
    // Over a squid the classes part: the rat and the bat are thrown back from x = 2 to 0, the
    // brute kills the squid and then drowns, and the yeti kills it and stays on the water.
    const Cell cells[] = {
        {"light on open water: drowns", ". ~R", 1, water(), ". ~m", {"Rat died"}, true},
        {"light on floe: stays and hands back", "~fR", 0, water(), "~fR", {}, true},
        {"light over a squid: thrown back", ". . ~qR:E", 2, water(), ".R . ~q", {}, true},
        {"heavy on open water: the squid dies, it drowns", ". ~qH", 1, water(), ". ~m", {"Squid died", "Brute died"},
         true},
        {"heavy on floe: hands back", "~fH", 0, water(), "~fH", {}, true},
        {"flier over open water: hands back", "~B", 0, water(), "~B", {}, true},
        {"flier over a squid: thrown back", ". . ~qB:E", 2, water(), ".B . ~q", {}, true},
        {"frozen flier over open water: drowns", ". ~B", 1,
         [](Actor& a) {
             // The freeze has to come first: the same check on an unfrozen bat leaves it hovering.
             a.addEffect(StatusType::Frozen, 2);
             a.checkForWater();
         },
         ". ~m", {"Bat died"}, true},
        {"yeti over a squid: the squid dies", "~qY", 0, water(), "~Y", {"Squid died"}, true},
        {"boss on open water: drowns", ". ~A", 1, water(), ". ~m", {}, true},
        {"boss on floe: stays and hands back", "~fA", 0, water(), "~fA", {}, true},
        {"cover on open water: hands back", "~C", 0, water(), "~C", {}, true},
    };
    for (const Cell& c : cells) run(c);
    // The squid does nothing, not even hand the torch back; a scene character stays and hands it back.
    for (const auto& [fixture, holders] : {std::pair{"~q", 1u}, std::pair{"~G", 0u}}) {
        Scenario s(fixture);
        auto a = s.piece(0, 0);
        // The torch is passed by hand because run can only demand an empty torch list or ignore
        // it, while the squid must leave exactly one holder.
        s.game().addTorch(a);
        a->checkForWater();
        EXPECT_EQ(s.game().torchHolders.size(), holders) << fixture;
        EXPECT_EQ(s.board(), Scenario::normalize(fixture)) << fixture;
    }
}

// Only asks the question; nothing moves. Room counts differently by class and terrain, so walls,
// vortexes and floe are tried in turn.
TEST(WeightClass, WhetherTheHeroMayBump) {
    struct Row {
        const char* what;
        const char* fixture;   // the target at x = 1, bumped E
        bool yes;
    };
    // A vortex makes the answer yes even against a wall, for light, heavy and flier alike. A squid
    // ahead does not block a rat. A rat on floe may be bumped at another rat on floe with free
    // ground behind it, but not at one standing on land. The cover is refused here because it has
    // no portal yet.
    const Row rows[] = {
        {"light with room", ".K .R .", true},         {"light against a wall", ".K .R #", false},
        {"light on a vortex", ".K .vR #", true},       {"heavy on ground", ".K .H .", false},
        {"heavy frozen on ground", ".K .H* .", false}, {"heavy on floe with room", ".K ~fH .", true},
        {"heavy on floe against a wall", ".K ~fH #", false}, {"heavy on a vortex", ".K .vH #", true},
        {"pillar on floe", ".K ~fP .", false},         {"flier with room", ".K .B .", true},
        {"flier against a wall", ".K .B #", false},    {"flier on a vortex", ".K .vB #", true},
        {"yeti", ".K .Y .", false},                    {"cover with room", ".K .C .", false},
        {"cover against a wall", ".K .C #", false},    {"king against a wall", ".K .G #", true},
        {"light before a squid", ".K .R ~q", true},
        {"light on floe before a rat on floe", ".K ~fR ~fR .", true},
        {"light on floe before a rat on land", ".K ~fR .R .", false},
    };
    for (const Row& r : rows) {
        Scenario s(r.fixture);
        EXPECT_EQ(s.at(1, 0)->canBeAttacked(E), r.yes) << r.what;
    }
    // The squid is fetched with piece, as in the other tests, where the loop above uses at.
    Scenario s(".K ~q");
    EXPECT_FALSE(s.piece(1, 0)->canBeAttacked(E)) << "squid";
    // A cover may be bumped only onto its own portal, and only while nothing stands on it.
    for (const auto& [fixture, yes] : {std::pair{".K .C .", true}, std::pair{".K .C .R", false}}) {
        Scenario c(fixture);
        // Lays the portal on x = 2 in both boards. In the second a rat already stands there, and
        // that alone turns the answer to no.
        givePortalToward(*c.at(1, 0), E);
        EXPECT_EQ(c.at(1, 0)->canBeAttacked(E), yes) << "cover toward its portal: " << fixture;
    }
}

// Saves the actor rather than the weight object, so the link between the two is tested along with
// the fields.
TEST(WeightClass, EachClassIsSavedWholeWithItsOwnerAndReadBack) {
    for (const char* fixture : {".R", ".H", ".P", ".B", ".Y", "~q", ".A", ".C", ".G"}) {
        Scenario s(fixture);
        auto a = s.piece(0, 0);
        // Set before saving, so the check after reading back shows that the flag travels with the
        // object.
        a->weightClassObject->flagSpinHalted = true;
        std::string error;
        const std::string text = plat::SerialWriter::serialize(*a, &error);
        // Stops before reading if the write reported an error.
        ASSERT_TRUE(error.empty()) << fixture << ": " << error;
        auto back = std::dynamic_pointer_cast<Actor>(plat::SerialReader::unserialize(text, &error));
        ASSERT_TRUE(back) << fixture << ": " << error;
        // Writing the restored actor again must give the same text, which compares all that is
        // saved without naming each field.
        EXPECT_EQ(plat::SerialWriter::serialize(*back), text) << fixture;
        ASSERT_TRUE(back->weightClassObject) << fixture;
        const WeightClass& w = *back->weightClassObject;
        // typeid on a reference gives the concrete class, so an object restored as the wrong
        // weight class fails even if its fields agree.
        EXPECT_EQ(typeid(w), typeid(*a->weightClassObject)) << fixture;
        // The owner must be the restored actor, not the original, which is still alive at this
        // point.
        EXPECT_EQ(w.actor, back.get()) << fixture;
        EXPECT_TRUE(w.flagSpinHalted) << fixture;
        // The cast gives null for the other classes, so these checks apply only to the king's
        // fixture.
        if (auto* king = dynamic_cast<const CutsceneBehavior*>(&w)) {
            EXPECT_EQ(king->dialogue, TextConversations::KingBumped[0].getText());
            EXPECT_EQ(king->speaker, TextConversations::KING);
        }
        // This is the distance of 2 seen in the bat's bump, gale and spin cells.
        if (auto* flier = dynamic_cast<const Flier*>(&w)) {
            EXPECT_EQ(flier->pushDistance, 2);
        }
    }
}
