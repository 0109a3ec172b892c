#pragma once
// The ice spells: the Snowball that freezes and knocks back the first actor in
// a line, the Floe that lays slippery floe around a tile two steps away, and
// the Abomination form. Each takes its settings from its row of the skill
// factory and is saved with the members of Skill.
#include <memory>

#include "skills/Skill.h"

namespace kelto {

class Actor;
class Tile;

/// Freezes the first actor within three tiles of a line for six turns and knocks it back; its
/// neighbours, the hero among them, freeze for one turn.
class SnowballSkill : public Skill {
public:
    SnowballSkill();
    explicit SnowballSkill(plat::RestoreTag tag) : Skill(tag) {}
    PLAT_SERIAL_CLASS(SnowballSkill);

    void execute(std::optional<Direction> direction = std::nullopt,
                 std::optional<TiltedDirection> tiltedDirection = std::nullopt) override;
    /// The hero's tile or a monster tile without a squid: the tiles whose actor the freeze reaches.
    bool AffectActor(const std::shared_ptr<Tile>& tile) const;
    /// The five sparkles at the struck tile.
    void playSparkles(const std::shared_ptr<Tile>& tile);
    /// Freezes the actors of the struck tile's neighbours that AffectActor takes, for one turn.
    void freezeAdjacentActors(const std::shared_ptr<Tile>& tile);

protected:
    /// The throw itself; false when no actor stood in the line and the spell was disarmed.
    bool throwSnowball(std::optional<Direction> direction);
};

/// Lays floe on the tile two steps away and on five of its neighbours (not the one beyond it), and
/// freezes the monsters there for one turn.
class FloeSkill : public Skill {
public:
    FloeSkill();
    explicit FloeSkill(plat::RestoreTag tag) : Skill(tag) {}
    PLAT_SERIAL_CLASS(FloeSkill);

    void execute(std::optional<Direction> direction = std::nullopt,
                 std::optional<TiltedDirection> tiltedDirection = std::nullopt) override;
    /// A monster tile without a squid.
    bool AffectActor(const std::shared_ptr<Tile>& tile) const;

protected:
    /// The cast itself; false when there was no direction to lay the floe in and nothing happened.
    bool layFloe(std::optional<Direction> direction);
};

/// Turns the hero into the Abomination on a floe of his own and freezes the monsters beside him.
class AbominationSkill : public Skill {
public:
    AbominationSkill();
    explicit AbominationSkill(plat::RestoreTag tag) : Skill(tag) {}
    PLAT_SERIAL_CLASS(AbominationSkill);

    void execute(std::optional<Direction> direction = std::nullopt,
                 std::optional<TiltedDirection> tiltedDirection = std::nullopt) override;
    /// A monster tile without a squid.
    bool AffectActor(const std::shared_ptr<Tile>& tile) const;
};

} // namespace kelto
