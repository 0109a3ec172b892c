// The game's turn order: jellies of kind Slime first, tricksters of kind Trickster last, everyone
// else nearest the hero first; variants on those classes go by distance.
#include <gtest/gtest.h>

#include "game/monsters/MonsterSupport.h"

using namespace kelto;
using namespace kelto::test;

TEST(TurnOrder, JelliesFirstTricksterLastAndTheRestNearestFirst) {
    Scenario s(". . . . . . . . . .\n.K . . . . . . . . .");
    const struct {
        ActorType kind;
        int x;
    } placed[] = {
        {ActorType::Trickster, 1}, {ActorType::Rat, 5},       {ActorType::Slime, 9},
        {ActorType::Bat, 2},       {ActorType::Slime, 6},     {ActorType::CharlesTheSlime, 3},
        {ActorType::TutorialSlime, 7}, {ActorType::Trickster, 8}, {ActorType::Brute, 4},
    };
    for (const auto& p : placed) make(s, p.kind, p.x, 1);
    s.game().addMonstersToTurnList();
    // Taken from the end of the list: the acting order.
    std::vector<std::string> order;
    auto list = s.level().listOfMonstersToTakeTurn;
    for (auto it = list.rbegin(); it != list.rend(); ++it) order.push_back(std::string(name((*it)->actorType)) + "@" + where(**it));
    EXPECT_EQ(order, (std::vector<std::string>{"Slime@6,1", "Slime@9,1", "Bat@2,1", "CharlesTheSlime@3,1",
                                               "Brute@4,1", "Rat@5,1", "TutorialSlime@7,1", "Trickster@1,1",
                                               "Trickster@8,1"}));
    EXPECT_EQ(s.level().listOfMonsters.size(), 9u) << "the monster list itself is untouched";
}
