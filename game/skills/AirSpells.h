#pragma once
// The air spells: the Dash that zips the hero up to the first actor in a line
// or swaps him with an adjacent one, the Jump that leaps him along a tilted
// direction with a step or a new leap after some landings, and the Gale that
// blows the monsters near him one way. Each takes its settings from its row of
// the skill factory; the Jump also saves whether its first leap is still to come.
#include <memory>
#include <vector>

#include "skills/Skill.h"

namespace kelto {

class Actor;
class Monster;
class Tile;

/// Zips the hero up to the first actor within three tiles, trailing vortexes, or swaps him with an
/// adjacent one.
class DashSkill : public Skill {
public:
    DashSkill();
    explicit DashSkill(plat::RestoreTag tag) : Skill(tag) {}
    PLAT_SERIAL_CLASS(DashSkill);

    void execute(std::optional<Direction> direction = std::nullopt,
                 std::optional<TiltedDirection> tiltedDirection = std::nullopt) override;
    /// The zip's start: its sound and message, the hero moving by force, and the working values kept.
    void lunge(int distance, Direction direction);
    /// The swap with an adjacent actor; false when it is too heavy and nothing happened.
    bool dashSwap(Actor& actor);
    /// Takes the candies lying on the tiles the zip leaves, his own first, while a slot is free.
    void checkForAndGrabAnyScrolls(Player& mover, Direction direction, int distance);

    int distanceToMove = 0;
    std::optional<Direction> directionToMove;
};

/// Leaps the hero two tiles along a tilted direction; a landing on an actor or open water asks for a
/// step, a landing on a vortex for a new leap, any other ends the jump with a vortex.
class JumpSkill : public Skill {
public:
    JumpSkill();
    explicit JumpSkill(plat::RestoreTag tag) : Skill(tag) {}
    PLAT_SERIAL_CLASS(JumpSkill);
    void registerSerialMembers(plat::SerialMembers& members) override;

    void execute(std::optional<Direction> direction = std::nullopt,
                 std::optional<TiltedDirection> tiltedDirection = std::nullopt) override;
    /// The base highlights, then, once a leap has been made, the end of a jump that has no tile left
    /// it may take.
    void createHighlights() override;
    /// The base end of a use, and the next cast starts with a first leap again.
    void exhaust() override;
    /// Disarms before the first leap; after it, refuses with "Complete the jump!".
    bool cancelCast() override;

    /// No wall; and out of open water only onto a tile that is not open water too.
    bool canJumpToTile(const std::shared_ptr<Tile>& tile, TiltedDirection tiltedDirection) const;
    /// A tile the hero can move onto that is not water (a floe counts as water).
    bool canStepToTile(const std::shared_ptr<Tile>& tile) const;
    /// The hero has no jump direction: a leap comes next, not a step.
    bool firstJump() const;
    void jumpToTile(const std::shared_ptr<Tile>& tile, TiltedDirection tiltedDirection);

    /// True until the first leap of a cast, and again once the jump is spent. Saved.
    bool isFirstJump = true;

protected:
    /// Some tap can still move the hero on: a highlighted leap that canJumpToTile allows, or a step.
    bool hasAWayOn() const;
    /// Ends a jump that has no tile left it may take, where the hero is.
    void endWithNoWayOn();
    /// Checks for a way on once a leap has been made, and ends the jump without one.
    void checkForAWayOn();

private:
    /// The tile the step goes to for a tap, and whether it may be taken.
    std::shared_ptr<Tile> stepTarget(std::optional<Direction> direction, bool& allowed) const;
};

/// Pushes every monster within two tiles one tile in the tapped direction, front-most first, and
/// leaves a vortex under each that had none at or ahead of it.
class GaleSkill : public Skill {
public:
    GaleSkill();
    explicit GaleSkill(plat::RestoreTag tag) : Skill(tag) {}
    PLAT_SERIAL_CLASS(GaleSkill);

    void execute(std::optional<Direction> direction = std::nullopt,
                 std::optional<TiltedDirection> tiltedDirection = std::nullopt) override;
    /// The monsters within the gathering reach, front-most first for the direction.
    std::vector<std::shared_ptr<Monster>> getSortedGaleableMonsters(Direction direction) const;
    /// The monsters of the list within the gathering reach of the hero, in the list's order.
    std::vector<std::shared_ptr<Monster>> getMonstersInRange(const std::vector<std::shared_ptr<Monster>>& list) const;
    /// A copy of the list ordered front-most first; monsters level with each other keep their order.
    static std::vector<std::shared_ptr<Monster>> getMonstersSortedByDirection(std::vector<std::shared_ptr<Monster>> list,
                                                                              Direction direction);
    /// Within two tiles of the hero.
    bool monsterIsInGaleRange(const Monster& monster, Direction direction) const;

    /// Strict orders on one coordinate: true when a lies before b.
    static bool compareByNorthmost(const Monster& a, const Monster& b);
    static bool compareBySouthmost(const Monster& a, const Monster& b);
    static bool compareByEastmost(const Monster& a, const Monster& b);
    static bool compareByWestmost(const Monster& a, const Monster& b);
};

} // namespace kelto
