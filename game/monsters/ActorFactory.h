#pragma once
// The one maker of actors by kind, and the catalogue of every kind it makes:
// the name shown to the player, barrier, weight, death behaviour, sprite
// offset, facing, wakefulness, the bump line of the court characters, the
// attack, and the look a kind without a class of its own is shown with.
#include <memory>
#include <optional>
#include <vector>

#include "core/IntPoint.h"
#include "core/Kinds.h"
#include "texts/Dialogue.h"
#include "world/Direction.h"

namespace plat { class MovieClip; }

namespace kelto {

class Actor;
class DeathBehavior;
class Tile;
class WeightClass;

/// The weight-class object a catalogue row gives its actor.
enum class WeightObject { Lightweight, Heavy, SHeavy, Flier, Swimmer, YetiWeight, CutsceneBehavior, Argoweight,
                          Coverweight, OfClass };
/// The death behaviour a catalogue row gives its actor.
enum class DeathKind { Standard, NoPoints, SleepyRat, NotAsSleepyRat, Tutorial2Rat };

/// One kind's catalogue values.
struct ActorRow {
    ActorType kind;
    const char* properName;
    int hp;
    int maxHp;
    int weightCode;
    WeightObject weight;
    DeathKind death;
    IntPoint offset;
    Direction facing = Direction::NW;
    bool awake = false;
    /// The line a court character says when bumped (its first line, with its speaker).
    const std::vector<Dialogue>* bumpLine = nullptr;
    /// The kind's attack; none for the hero.
    std::optional<SkillType> skill;
    /// The frame sequence and frame rate of the default clip of a kind built as a plain monster.
    const char* look = nullptr;
    double fps = 0;
    bool lookInWallAtlas = false;
    /// Kept as data, never built (its attack has no skill, so it could not act).
    bool refused = false;
};

/// Builds actors by kind and puts them on the board.
class ActorFactory {
public:
    ActorFactory() = delete;
    /// Builds the actor of the kind with its catalogue values. Unless fake or without a tile, puts it
    /// on the tile (a squid into the squid slot, melting a floe there), adds it to the running level
    /// and the upkeep list and places its sprite. Gives it the kind's shadow. A new hero takes the
    /// old one's spells (and forgets them) and evicts whatever stood on his tile. Throws for a kind
    /// without a row, and for the Healer.
    static std::shared_ptr<Actor> newActor(ActorType kind, const std::shared_ptr<Tile>& tile, bool fake = false);

    /// The kind's row; nullptr for a kind without one.
    static const ActorRow* row(ActorType kind);
    /// Every row, in the catalogue's order.
    static const std::vector<ActorRow>& catalogue();
    /// The death behaviour of the kind's row (standard for a kind without one), bound to the actor.
    static std::shared_ptr<DeathBehavior> deathBehaviorFor(ActorType kind, Actor* actor);
    /// The default clip of the kind's catalogue look; none for a kind without one.
    static std::shared_ptr<plat::MovieClip> lookFor(ActorType kind);
    /// The text of the error for a kind the factory cannot build.
    static std::string refusal(ActorType kind);

    /// The roster's enemy kinds, filled by the start-up pass.
    static inline std::vector<ActorType> enemyTypes;
};

} // namespace kelto
