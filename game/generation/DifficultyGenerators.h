#pragma once
// The five play-mode difficulties: the builder with its own monster tables.
// Easy, Normal, Hard and Master mix fixed entries with coin flips level by
// level (Hard and Master also put a squid on every level); Madness draws a new
// mix, and its own counts of holes, pillars and candies, for every level.
#include <vector>

#include "generation/PlayModeGenerator.h"

namespace kelto {

/// One entry of a monster table: count + perLevel × the level number monsters of the kind.
struct MonsterTableEntry {
    ActorType kind;
    int count;
    int perLevel = 0;
};

/// A coin flip of a monster table: the entries appended on heads, or those on tails.
struct MonsterTableFlip {
    std::vector<MonsterTableEntry> heads;
    std::vector<MonsterTableEntry> tails;
};

/// One level's table: its fixed entries, then its coin flips in order.
struct MonsterTable {
    std::vector<MonsterTableEntry> fixed;
    std::vector<MonsterTableFlip> flips;
};

/// A play-mode builder whose level hooks read its list of tables: level hook n appends table n.
class TableDifficultyGenerator : public PlayModeGenerator {
public:
    /// The difficulty's tables, for levels 1, 2, ... in order.
    virtual const std::vector<MonsterTable>& monsterTables() const = 0;

    void monstersOnLevelOne() override { addLevelTable(1); }
    void monstersOnLevelTwo() override { addLevelTable(2); }
    void monstersOnLevelThree() override { addLevelTable(3); }
    void monstersOnLevelFour() override { addLevelTable(4); }
    void monstersOnLevelFiveAndUp() override { addLevelTable(5); }

protected:
    /// Appends the table's fixed entries, then one side of each coin flip, in order.
    void addTable(const MonsterTable& table);
    /// Appends table n (from 1); nothing when the difficulty has no such table.
    void addLevelTable(int n);
};

/// Easy: five tables, the fifth growing by one Lich or CurseKid per level.
class EasyDifficultyGenerator : public TableDifficultyGenerator {
public:
    const std::vector<MonsterTable>& monsterTables() const override;
};

/// Normal, also the placement game: five tables, the fifth growing by a CurseKid and a BlackBat per level.
class NormalDifficultyGenerator : public TableDifficultyGenerator {
public:
    const std::vector<MonsterTable>& monsterTables() const override;
};

/// Hard: a squid on every level and four tables, the fourth for every level from 4 on.
class HardDifficultyGenerator : public TableDifficultyGenerator {
public:
    const std::vector<MonsterTable>& monsterTables() const override;
    void determineStaticMonsters() override;
    void monstersFromEveryLevel() override { addMonster(ActorType::Squid, 1); }
};

/// Master: a squid on every level, three tables, the third for every level from 3 on; no starting candy.
class MasterDifficultyGenerator : public TableDifficultyGenerator {
public:
    const std::vector<MonsterTable>& monsterTables() const override;
    void determineStaticMonsters() override;
    void monstersFromEveryLevel() override { addMonster(ActorType::Squid, 1); }
    void grantPlayerItems() override {}
};

/// Madness: a random mix of monster kinds, and random holes, pillars and candies, on every level.
class MadnessDifficultyGenerator : public PlayModeGenerator {
public:
    static constexpr const char* kOpeningLine = "Kelto!! Your molecules are being scrambled!!!";

    /// 4 to 6 draws from the monster pool, 3 to 6 of a kind each; a Yeti leaves the pool at its first
    /// draw and comes at most three.
    void monstersFromEveryLevel() override;
    /// 1 to 10 holes.
    void addHoles() override;
    /// 1 to 10 pillars.
    void addPillars() override;
    /// 1 to 4 candies.
    void addCandies() override;
    /// Quillsh's warning on level 1; nothing later.
    void levelOpeningConversation() override;
};

} // namespace kelto
