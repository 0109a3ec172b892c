// The court characters and the chaser on the scenario board: their hurt lines, the bump that ends a
// running conversation, the deaths of those without a hurt line, the chase, and their clips.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/Configuration.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/SceneActors.h"
#include "plat/Display.h"
#include "playercharacters/Player.h"
#include "states/GameState.h"
#include "support/Scenario.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

using namespace kelto;
using namespace kelto::test;

namespace {

using A = ActorType;
using TC = TextConversations;
using Strings = std::vector<std::string>;

// Makes a new object on each call, so a test can tell by pointer whether its own conversation is
// still the one running.
std::shared_ptr<Conversation> running() {
    return std::make_shared<Conversation>(TC::Level1OpeningCutscene, Configuration::GAME);
}

} // namespace

// These actors have a single point, so a hit of 3 would kill them if it counted as a wound. The
// hit must start the matching line instead and leave the point in place.
TEST(SceneActors, AHitDrawsALineInsteadOfAWound) {
    struct Row {
        A kind;
        const std::vector<Dialogue>* line;
        // Whether the hit also ends the actor's hold on the torch: it does for the two Chaunko
        // kinds, while QuillshActor keeps it.
        bool givesUpTorch;
    };
    const Row rows[] = {
        {A::Chaunko, &TC::ChaunkoHurt, true},
        {A::ChaseChaunko, &TC::ChaseChaunkoHurt, true},
        {A::QuillshActor, &TC::QuillshHurt, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(name(r.kind));
        Scenario s(". .");
        auto actor = ActorFactory::newActor(r.kind, s.tile(1, 0));
        // The actor has to hold the torch before the hit; otherwise the list would be empty in any
        // case and the check on giving it up would prove nothing.
        s.game().addTorch(actor);
        actor->takeDamage(3, DamageType::FIRE);
        EXPECT_EQ(actor->hp, 1) << "no barrier lost";
        ASSERT_TRUE(s.services.conversation);
        EXPECT_EQ(s.services.conversation->lines().front().getText(), r.line->front().getText());
        EXPECT_EQ(s.services.conversation->lines().front().getSpeakerID(), r.line->front().getSpeakerID());
        EXPECT_EQ(s.services.conversation->endingMode(), Configuration::GAME);
        EXPECT_EQ(s.game().torchHolders.empty(), r.givesUpTorch);

        // While another conversation runs the line is dropped, not queued.
        auto other = running();
        s.services.conversation = other;
        actor->takeDamage();
        // The same pointer must still be there: a new conversation, even one with equal text,
        // would mean that the hurt line had cut in.
        EXPECT_EQ(s.services.conversation, other);
        EXPECT_EQ(actor->hp, 1);
    }
}

// A bump differs from a hit: a hit's line is dropped while a conversation runs, but a bump's line
// takes the place of the running one. The hero's step is spent on the bump, so the actor keeps its
// tile and its point, and the torch moves on.
TEST(SceneActors, ABumpEndsTheRunningConversationForItsLineAndPassesTheTurn) {
    for (A kind : {A::King, A::Jester, A::QuillshActor, A::Chaunko, A::ChaseChaunko}) {
        SCOPED_TRACE(name(kind));
        Scenario s(".K . .");
        auto actor = ActorFactory::newActor(kind, s.tile(1, 0));
        // Set before the click so that there is something to replace. A single line whose text
        // differs from the old opening then shows that the bump's own line took over.
        s.services.conversation = running();
        auto hero = s.hero();
        s.game().addTorch(hero);
        hero->handleClick(ClickInfo{Direction::E, TiltedDirection::TN});
        s.settle();
        ASSERT_TRUE(s.services.conversation);
        EXPECT_EQ(s.services.conversation->lines().size(), 1u);
        EXPECT_NE(s.services.conversation->lines().front().getText(), TC::Level1OpeningCutscene.front().getText());
        EXPECT_EQ(s.at(1, 0), actor) << "it does not move";
        EXPECT_EQ(s.emptied, 1) << "the monsters' turn follows";
        EXPECT_EQ(actor->hp, 1);
    }
}

// The words are spelled out here instead of being read from the text tables, so an edit to a table
// is noticed. A comparison with the table itself would still pass after such an edit.
TEST(SceneActors, TheChaserCriesHisTwoLinesInTheseWords) {
    struct Row {
        const char* what;
        std::function<void(Scenario&, Actor&)> action;
        const char* line;
    };
    const Row rows[] = {
        {"bumped", [](Scenario& s, Actor&) { s.bump(1, 0, Direction::E); }, "I got you cornered!"},
        {"hurt", [](Scenario&, Actor& a) { a.takeDamage(1); }, "Gonna catch you!"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Scenario s(".K . .");
        auto chaser = ActorFactory::newActor(A::ChaseChaunko, s.tile(1, 0));
        r.action(s, *chaser);
        ASSERT_TRUE(s.services.conversation);
        ASSERT_EQ(s.services.conversation->lines().size(), 1u);
        EXPECT_EQ(s.services.conversation->lines().front().getText(), r.line);
        EXPECT_EQ(s.services.conversation->lines().front().getSpeakerID(), TC::CHAUNKO);
    }
}

// The counterpart of the actors with a hurt line: one point of damage is the whole of their life.
// The death must write exactly one message, count one kill and free the tile.
TEST(SceneActors, TheKingAndTheJesterDieOfOnePointAsAnyoneDoes) {
    for (auto [kind, message] : {std::pair{A::King, "King Omiron died"}, std::pair{A::Jester, "Jester died"}}) {
        Scenario s(". .");
        auto actor = ActorFactory::newActor(kind, s.tile(1, 0));
        actor->takeDamage(1);
        EXPECT_TRUE(actor->isDead());
        EXPECT_EQ(s.messages(), Strings{message});
        EXPECT_EQ(s.services.count("addKill"), 1);
        EXPECT_TRUE(s.tile(1, 0)->isActorFree());
    }
}

// The hero stands at (3, 0). Two of the turns move the chaser, to (1, 0) and then (2, 0); two are
// lost, one to sleep and one to a stun; the last three are spent waiting. That makes the seven
// handovers counted at the end, since a lost or idle turn must pass the torch too.
TEST(SceneActors, TheChaserClosesInAndThenWaitsBesideTheHero) {
    Scenario s(". . . .K");
    auto chaser = ActorFactory::newActor(A::ChaseChaunko, s.tile(0, 0));
    const auto turn = [&] { s.act(chaser, [&] { chaser->takeTurn(); }); };

    turn();
    EXPECT_EQ(s.at(0, 0), chaser) << "asleep, it loses its turn";
    chaser->awake = true;
    turn();
    EXPECT_EQ(s.at(1, 0), chaser);
    chaser->stun(1);
    turn();
    EXPECT_EQ(s.at(1, 0), chaser) << "stunned, it loses its turn";
    // No upkeep runs in this test, so the stun would not wear off by itself and is removed by
    // hand.
    chaser->removeEffect(StatusType::Stunned);
    turn();
    EXPECT_EQ(s.at(2, 0), chaser);
    const int hp = s.hero()->hp;
    for (int i = 0; i < 3; ++i) turn();
    EXPECT_EQ(s.at(2, 0), chaser) << "beside the hero it stays put";
    EXPECT_EQ(s.hero()->hp, hp) << "and never attacks";
    EXPECT_EQ(s.emptied, 7) << "every turn gave the torch up once";
}

// The vortex stops the chaser at (1, 0) after its first step, and the bounce carries the king two
// tiles east to (2, 0), onto water. In both cases the actor must stay on the board where it landed
// and give the torch up exactly once.
TEST(SceneActors, AMoveThatEndsInTroubleEndsTheirTurnWhereTheyStand) {
    // Water never takes a scene character; the checks at the end of its move still end its turn.
    struct Row {
        const char* what;
        const char* board;
        A kind;   // made at (0, 0)
        std::function<void(Actor&)> move;
    };
    const Row rows[] = {
        {"the chaser walks onto a vortex", ". .v . . . .K", A::ChaseChaunko,
         [](Actor& a) {
             // The chaser is made asleep and would lose its turn without moving, so it has to be
             // woken first. The king needs a facing instead, which sets the way the bounce carries
             // him.
             a.awake = true;
             a.takeTurn();
         }},
        {"the king is bounced onto open water", ". . ~ .", A::King,
         [](Actor& a) {
             a.facing = Direction::E;
             a.getBounced();
         }},
    };
    for (const Row& r : rows) {
        Scenario s(r.board);
        auto actor = ActorFactory::newActor(r.kind, s.tile(0, 0));
        s.act(actor, [&] { r.move(*actor); });
        EXPECT_EQ(s.at(r.kind == A::King ? 2 : 1, 0), actor) << r.what;
        EXPECT_EQ(s.emptied, 1) << r.what;
        EXPECT_TRUE(s.game().torchHolders.empty()) << r.what;
    }
}

TEST(SceneActors, ClipsAndWakefulness) {
    Scenario s(". . . . . .");
    auto king = ActorFactory::newActor(A::King, s.tile(0, 0));
    EXPECT_TRUE(king->awake) << "the king is awake from the start";
    const auto kingClip = king->movieClips->at("default");
    // The durations of frames 0 to 3 are read below, so the clip must have at least four frames
    // before they are asked for.
    ASSERT_GE(kingClip->numFrames(), 4);
    EXPECT_DOUBLE_EQ(kingClip->frameDuration(0), 1.0);
    EXPECT_DOUBLE_EQ(kingClip->frameDuration(1), 0.15);
    EXPECT_DOUBLE_EQ(kingClip->frameDuration(2), 0.25);
    EXPECT_DOUBLE_EQ(kingClip->frameDuration(3), 0.15);

    auto quillsh = ActorFactory::newActor(A::QuillshActor, s.tile(1, 0));
    EXPECT_FALSE(quillsh->awake);
    // Both looks hold their first frame for two seconds, so changing from one to the other keeps
    // the same rhythm.
    for (const char* key : {"default", "staffless"}) {
        ASSERT_TRUE(quillsh->movieClips->count(key)) << key;
        EXPECT_DOUBLE_EQ(quillsh->movieClips->at(key)->frameDuration(0), 2.0) << key;
    }
    quillsh->play("staffless");
    EXPECT_EQ(quillsh->currentClip, "staffless");

    // Tiles 0 and 1 are taken by the king and Quillsh, so these three go on 2, 3 and 4 of the
    // six-tile row.
    int x = 2;
    for (A kind : {A::Jester, A::Chaunko, A::ChaseChaunko}) {
        auto actor = ActorFactory::newActor(kind, s.tile(x++, 0));
        EXPECT_FALSE(actor->awake) << name(kind);
        // No frozen look: a freeze leaves them as they were.
        actor->freeze(2);
        EXPECT_EQ(actor->currentClip, "default") << name(kind);
    }
}
