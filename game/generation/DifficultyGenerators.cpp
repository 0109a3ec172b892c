/*
 * Chooses the monsters of a play-mode level for each difficulty, plus holes, pillars and candies
 * for Madness. A level hook passes its number to addLevelTable, which asks the virtual
 * monsterTables() for the list and hands one table to addTable, where entries become addMonster
 * calls. Hard and Master replace the level dispatch so that their last table serves the later
 * levels too. Madness uses no table and draws kinds and counts at random. currentLevelIndex picks
 * the table and also scales the per-level entries.
 */
#include "generation/DifficultyGenerators.h"

#include <algorithm>
#include <memory>

#include "config/Configuration.h"
#include "core/Utils.h"
#include "plat/Services.h"
#include "services/Conversations.h"
#include "services/Service.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto {

namespace {
using A = ActorType;

// In the last table the negative base offsets the level number: {Lich, -4, 1} gives -4 + 5 = 1
// Lich on level 5 and -4 + 8 = 4 on level 8. It stands in a flip, so tails brings that many
// CurseKids instead.
const std::vector<MonsterTable> kEasy = {
    {{{A::Rat, 1}, {A::Slime, 2}, {A::Trickster, 1}}, {{{{A::Rat, 1}}, {{A::Slime, 1}}}}},
    {{{A::Rat, 2}, {A::Slime, 2}, {A::FoxyMama, 1}, {A::Trickster, 1}}, {{{{A::Rat, 1}}, {{A::Slime, 1}}}}},
    {{{A::Rat, 2}, {A::Slime, 2}, {A::Brute, 1}, {A::Trickster, 1}}, {{{{A::FoxyMama, 1}}, {{A::Rat, 2}}}}},
    {{{A::FoxyMama, 1}, {A::Slime, 2}, {A::Rat, 1}, {A::Brute, 1}, {A::Trickster, 1}},
     {{{{A::Bat, 1}}, {{A::Troggle, 1}}}}},
    {{{A::Rat, 1}, {A::Slime, 1}, {A::FoxyMama, 1}, {A::Troggle, 1}, {A::Brute, 1}, {A::Bat, 1}, {A::Trickster, 1}},
     {{{{A::Lich, -4, 1}}, {{A::CurseKid, -4, 1}}}}},
};

// The growing entries of the last table are fixed ones, so no coin decides them: -3 + 5 = 2
// CurseKids and 2 BlackBats on level 5, 4 of each on level 7.
const std::vector<MonsterTable> kNormal = {
    {{{A::Trickster, 1}, {A::FoxyMama, 1}, {A::Rat, 2}, {A::Slime, 2}, {A::Brute, 1}},
     {{{{A::Bat, 1}}, {{A::FoxyMama, 1}}}}},
    {{{A::Trickster, 1}, {A::FoxyMama, 1}, {A::Rat, 2}, {A::Slime, 1}, {A::Troggle, 1}, {A::Bat, 1}},
     {{{{A::FoxyMama, 1}, {A::Rat, 1}}, {{A::Bat, 1}}}}},
    {{{A::Trickster, 1}, {A::FoxyMama, 1}, {A::Rat, 2}, {A::Slime, 2}, {A::Lich, 1}, {A::Bat, 1}},
     {{{{A::Gwenny, 1}, {A::Bat, 1}}, {{A::Troggle, 1}}}}},
    {{{A::Trickster, 1}, {A::FoxyMama, 1}, {A::CurseKid, 1}, {A::Brute, 1}, {A::Lich, 1}, {A::Slime, 1}, {A::Rat, 1},
      {A::Bat, 1}, {A::Squid, 1}},
     {{{{A::Lich, 1}}, {{A::Troggle, 1}, {A::CharlesTheSlime, 1}}}}},
    {{{A::Rat, 1}, {A::Squid, 1}, {A::Slime, 1}, {A::Trickster, 1}, {A::FoxyMama, 1}, {A::Lich, 2}, {A::LordVargas, 1},
      {A::Yeti, 1}, {A::CurseKid, -3, 1}, {A::BlackBat, -3, 1}},
     {{{{A::Troggle, 1}}, {{A::Brute, 1}}}}},
};

// Squids are absent because monstersFromEveryLevel adds one. No entry grows, so from level 4 on
// the total stays the same: 14 fixed, 2 and 1 from the two flips, and the squid make 18.
const std::vector<MonsterTable> kHard = {
    {{{A::Trickster, 1}, {A::FoxyMama, 1}, {A::Slime, 1}, {A::Brute, 1}, {A::Rat, 1}, {A::Lich, 1}, {A::CurseKid, 1},
      {A::CharlesTheSlime, 1}},
     {{{{A::Rat, 1}, {A::LordVargas, 1}}, {{A::Slime, 1}, {A::Lich, 1}}}}},
    {{{A::Trickster, 1}, {A::LordVargas, 1}, {A::Lich, 1}, {A::Rat, 1}, {A::Brute, 1}, {A::Slime, 1}, {A::CurseKid, 1},
      {A::CharlesTheSlime, 1}},
     {{{{A::Rat, 1}, {A::Troggle, 1}}, {{A::FoxyMama, 1}, {A::Bat, 1}}}}},
    {{{A::Trickster, 1}, {A::Yeti, 1}, {A::LordVargas, 1}, {A::Lich, 1}, {A::Rat, 2}, {A::Slime, 1}, {A::Gwenny, 1},
      {A::CurseKid, 2}},
     {{{{A::Troggle, 2}}, {{A::Brute, 2}}}, {{{A::Bat, 1}}, {{A::Slime, 1}}}}},
    {{{A::Lich, 2}, {A::LordVargas, 1}, {A::CharlesTheSlime, 1}, {A::Slime, 1}, {A::Gwenny, 1}, {A::Yeti, 1}, {A::Rat, 2},
      {A::FoxyMama, 1}, {A::CurseKid, 2}, {A::BlackBat, 2}},
     {{{{A::Troggle, 2}}, {{A::Brute, 2}}}, {{{A::Rat, 1}}, {{A::Bat, 1}}}}},
};

// A kind may stand in both parts of a table: heads in the last one adds a Troggle to the fixed
// Troggle, making two.
const std::vector<MonsterTable> kMaster = {
    {{{A::Trickster, 1}, {A::Troggle, 1}, {A::LordVargas, 1}, {A::Brute, 1}, {A::Rat, 2}, {A::BlackBat, 1}, {A::Lich, 1},
      {A::CurseKid, 1}, {A::CharlesTheSlime, 1}, {A::Gwenny, 1}},
     {{{{A::Yeti, 1}}, {{A::Lich, 1}}}, {{{A::Rat, 1}, {A::FoxyMama, 1}}, {{A::Bat, 1}, {A::Slime, 1}}}}},
    {{{A::Trickster, 1}, {A::Troggle, 1}, {A::LordVargas, 1}, {A::Lich, 1}, {A::Yeti, 1}, {A::Rat, 2}, {A::Slime, 1},
      {A::CharlesTheSlime, 1}, {A::Gwenny, 1}, {A::BlackBat, 2}, {A::CurseKid, 2}},
     {{{{A::Troggle, 1}, {A::Bat, 1}}, {{A::Lich, 1}, {A::FoxyMama, 1}}}, {{{A::Bat, 1}}, {{A::Gwenny, 1}}}}},
    {{{A::Yeti, 1}, {A::Troggle, 1}, {A::LordVargas, 1}, {A::Lich, 2}, {A::Rat, 2}, {A::Bat, 1}, {A::Slime, 1},
      {A::CharlesTheSlime, 1}, {A::Gwenny, 1}, {A::BlackBat, 2}, {A::CurseKid, 2}},
     {{{{A::Trickster, 1}, {A::Troggle, 1}}, {{A::FoxyMama, 1}, {A::Brute, 1}}}}},
};

/// floor(r × n) + 1: 1 to n, equally likely.
int oneTo(int n) { return Utils::randomInt(n) + 1; }
} // namespace

// Each flip tosses its own coin, so a table with two flips has four possible outcomes.
void TableDifficultyGenerator::addTable(const MonsterTable& table) {
    auto append = [this](const std::vector<MonsterTableEntry>& entries) {
        for (const MonsterTableEntry& e : entries) addMonster(e.kind, e.count + e.perLevel * currentLevelIndex);
    };
    append(table.fixed);
    for (const MonsterTableFlip& flip : table.flips) append(coinFlippedHeads() ? flip.heads : flip.tails);
}

// n counts from 1 and the vector from 0, hence n - 1. The range check lets hook 5 on Hard, which
// has four tables, add nothing.
void TableDifficultyGenerator::addLevelTable(int n) {
    const auto& tables = monsterTables();
    if (n >= 1 && n <= static_cast<int>(tables.size())) addTable(tables[static_cast<std::size_t>(n - 1)]);
}

const std::vector<MonsterTable>& EasyDifficultyGenerator::monsterTables() const { return kEasy; }
const std::vector<MonsterTable>& NormalDifficultyGenerator::monsterTables() const { return kNormal; }
const std::vector<MonsterTable>& HardDifficultyGenerator::monsterTables() const { return kHard; }
const std::vector<MonsterTable>& MasterDifficultyGenerator::monsterTables() const { return kMaster; }

// Both lists are cleared first, or a second call would add to the monsters of the first. A level
// below 1 matches no branch and gets just the squid.
void HardDifficultyGenerator::determineStaticMonsters() {
    monstersToAdd.clear();
    staticGaggleNumbers.clear();
    monstersFromEveryLevel();
    if (currentLevelIndex == 1) monstersOnLevelOne();
    else if (currentLevelIndex == 2) monstersOnLevelTwo();
    else if (currentLevelIndex == 3) monstersOnLevelThree();
    else if (currentLevelIndex >= 4) monstersOnLevelFour();
}

// The last branch takes level 3 and level 10 alike, so monstersOnLevelFour is not reached from
// here.
void MasterDifficultyGenerator::determineStaticMonsters() {
    monstersToAdd.clear();
    staticGaggleNumbers.clear();
    monstersFromEveryLevel();
    if (currentLevelIndex == 1) monstersOnLevelOne();
    else if (currentLevelIndex == 2) monstersOnLevelTwo();
    else if (currentLevelIndex >= 3) monstersOnLevelThree();
}

// ---- Madness ----
void MadnessDifficultyGenerator::monstersFromEveryLevel() {
    const int draws = Utils::randomInt(3) + 4;
    std::vector<ActorType> pool(Configuration::allMonsters.begin(), Configuration::allMonsters.end());
    for (int i = 0; i < draws; ++i) {
        int count = Utils::randomInt(4) + 3;
        // The kind is copied out, so the erase below can't change it. Other kinds stay in the
        // pool: one drawn twice, with 4 and 5, asks for 9.
        const ActorType kind = *Utils::randomElement(pool);
        if (kind == ActorType::Yeti) {
            // The find can't miss, since this kind was just drawn. The pool is a local copy, so
            // the next level starts with the full list again.
            pool.erase(std::find(pool.begin(), pool.end(), ActorType::Yeti));
            // count is 3 to 6 here, so the cap makes it exactly 3.
            count = std::min(count, 3);
        }
        addMonster(kind, count);
    }
}

void MadnessDifficultyGenerator::addHoles() { drillHoles(oneTo(10)); }
void MadnessDifficultyGenerator::addPillars() { raisePillars(oneTo(10)); }
void MadnessDifficultyGenerator::addCandies() { dropCandies(oneTo(4)); }

void MadnessDifficultyGenerator::levelOpeningConversation() {
    if (currentLevelIndex != 1) return;
    Service<Conversations>::get().playConversation(std::make_shared<Conversation>(
        std::vector<Dialogue>{Dialogue(kOpeningLine, TextConversations::QUILLSH)}, Configuration::GAME));
}

} // namespace kelto
