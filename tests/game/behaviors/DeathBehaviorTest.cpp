// The death behaviours on the scenario board: what each shows, scores and hands on, and in which order;
// the tutorial rats' conversations; and each kind dying its own death after it was read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "actors/Actor.h"
#include "behaviors/deathbehaviors/DeathBehavior.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "effects/AnimatedEffect.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "plat/Atlas.h"
#include "plat/Serial.h"
#include "states/GameState.h"
#include "support/RisingNumber.h"
#include "support/Scenario.h"
#include "terrain/TerrainFactory.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

using namespace kelto;
using namespace kelto::test;

namespace {

using Strings = std::vector<std::string>;

template <class List, class T>
bool holds(const List& list, const T* item) {
    return std::any_of(list.begin(), list.end(),
                       [item](const auto& p) { return static_cast<const void*>(p.get()) == item; });
}

/// What the board and the game held at the moment the dying actor's torch went.
struct AtHandOff {
    bool handedOn = false;
    Strings calls;
    std::string number;
    bool offTheBoard = false;
};

/// Kills the actor at (x, 0) while it holds the torch, noting what holds when the torch goes.
AtHandOff kill(Scenario& s, int x) {
    auto actor = s.piece(x, 0);
    AtHandOff seen;
    s.game().onTorchListEmpty = [&] {
        seen.handedOn = true;
        seen.calls = s.services.calls();
        seen.number = risingNumber(s.level());
        seen.offTheBoard = !s.tile(x, 0)->hasAnActor() && !s.tile(x, 0)->hasSquid() &&
                           !holds(s.level().listOfActors, actor.get()) &&
                           !holds(s.level().listOfMonsters, actor.get()) &&
                           !holds(s.game().listOfUpkeepables, actor.get()) && actor->hp == 0;
    };
    s.game().addTorch(actor);
    actor->loseLife(actor->hp);
    s.game().onTorchListEmpty = nullptr;
    return seen;
}

} // namespace

TEST(DeathBehavior, WhatEachDeathShowsAndScoresAndWhenItHandsTheTorchOn) {
    struct Row {
        const char* fixture;
        Strings calls;         // message and score, before the torch goes
        std::string number;    // the rising number, after the torch (points) or before it (a cross)
        bool numberFirst;
    };
    const Row rows[] = {
        {".R", {"playSystemMessage \"Rat died\"", "addKill"}, "floating_3", false},
        {".A", {"addKill"}, "floating_3", false},   // the boss: points, no message
        {".L", {"playSystemMessage \"Licorice Rat died\""}, "floating_x", true},
        {".Y", {"playSystemMessage \"Yeti died\""}, "floating_x", true},
        {".P", {"playSystemMessage \"Pillar died\""}, "floating_x", true},
        {"~q", {"playSystemMessage \"Squid died\""}, "floating_x", true},
    };
    for (const Row& r : rows) {
        Scenario s(r.fixture);
        // The kill raises the bonus: the number shown is the one read before it.
        s.services.bonusPoints = 3;
        s.services.onAddKill = [&s] { s.services.bonusPoints = 4; };
        const AtHandOff seen = kill(s, 0);
        EXPECT_EQ(seen.calls, r.calls) << r.fixture;
        EXPECT_TRUE(seen.offTheBoard) << r.fixture;
        EXPECT_EQ(seen.number, r.numberFirst ? r.number : "") << r.fixture;
        EXPECT_EQ(risingNumber(s.level()), r.number) << r.fixture;
        EXPECT_EQ(s.services.calls(), r.calls) << r.fixture << ": nothing more after the torch";
        EXPECT_TRUE(seen.handedOn) << r.fixture;
    }
}

TEST(DeathBehavior, TheTutorialRatsHandTheMentorsLineToTheHud) {
    struct Row {
        ActorType kind;
        Strings calls;
        const TextConversations::Conversation& lines;
        Configuration::InputMode inputModeAfter;
        bool highlights;
    };
    const Row rows[] = {
        // The first tutorial's rat: the line plays as a cutscene, and play input returns with the
        // highlight at its end.
        {ActorType::SleepyRat, {"setCurrentConversation conversation", "advanceConversation"},
         TextConversations::TutorialCutsceneRatDead, Configuration::CUTSCENE, true},
        // The second tutorial's rat: play input stays on while the mentor talks.
        {ActorType::Tutorial2Rat, {"setConversation conversation", "advanceConversation"},
         TextConversations::Tutorial2_8, Configuration::GAME, false},
    };
    for (const Row& r : rows) {
        Scenario s(".K . .");
        auto rat = ActorFactory::newActor(r.kind, s.tile(2, 0));
        rat->hp = rat->maxHp = 1;
        rat->restoreDeathBehavior();
        s.clearLogs();
        const AtHandOff seen = kill(s, 2);
        EXPECT_EQ(seen.calls, r.calls) << enumName(r.kind);
        EXPECT_TRUE(seen.offTheBoard) << enumName(r.kind);
        EXPECT_EQ(s.services.calls(), r.calls) << enumName(r.kind) << ": no message and no points";
        EXPECT_EQ(risingNumber(s.level()), "") << enumName(r.kind);
        EXPECT_EQ(Registry::inputMode, r.inputModeAfter) << enumName(r.kind);
        const auto talk = s.services.conversation;
        ASSERT_TRUE(talk) << enumName(r.kind);
        ASSERT_EQ(talk->lines().size(), r.lines.size()) << enumName(r.kind);
        EXPECT_EQ(talk->lines()[0].getText(), r.lines[0].getText()) << enumName(r.kind);
        EXPECT_EQ(talk->endingMode(), Configuration::GAME) << enumName(r.kind);
        EXPECT_EQ(talk->highlightTile(), r.highlights ? s.tile(11, 8) : nullptr) << enumName(r.kind);
        EXPECT_TRUE(seen.handedOn) << enumName(r.kind);
    }
}

TEST(DeathBehavior, AKindReadBackDiesItsOwnDeath) {
    struct Row {
        const char* fixture;
        bool scores;
    };
    const Row rows[] = {{".R", true}, {".L", false}, {".P", false}, {".Y", false}, {"~q", false}, {".A", true}};
    for (const Row& r : rows) {
        Scenario s(r.fixture);
        auto actor = s.piece(0, 0);
        auto back = std::dynamic_pointer_cast<Actor>(plat::SerialReader::unserialize(plat::SerialWriter::serialize(*actor)));
        ASSERT_TRUE(back) << r.fixture;
        ASSERT_TRUE(back->deathBehavior) << r.fixture;
        EXPECT_EQ(typeid(*back->deathBehavior), typeid(*actor->deathBehavior)) << r.fixture;
        EXPECT_EQ(back->deathBehavior->actor, back.get()) << r.fixture;
        back->loseLife(back->hp);
        EXPECT_EQ(s.services.count("addKill"), r.scores ? 1 : 0) << r.fixture;
    }
}
