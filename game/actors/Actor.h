#pragma once
// A board piece. This holds only what the board needs of an actor so far (its
// kind, facing, barrier and the flags the tiles ask about); the actors work
// fills in statuses, weight classes, death behaviours, movement and the rest
// of its saved members.
#include <memory>
#include <string>

#include "core/Kinds.h"
#include "world/AnimatedObject.h"
#include "world/Direction.h"
#include "world/Upkeepable.h"

namespace kelto {

/// A board piece with a kind, a facing and barrier points.
class Actor : public AnimatedObject, public Upkeepable {
public:
    Actor(ActorType type, std::shared_ptr<plat::MovieClip> defaultClip);
    explicit Actor(plat::RestoreTag);
    ~Actor() override;

    bool isOfType(ActorType type) const { return actorType == type; }
    void upkeep() override {}

    PLAT_SERIAL_CLASS(Actor);
    void registerSerialMembers(plat::SerialMembers& members) override;

    Direction facing = Direction::E;
    int maxHp = 0;
    int hp = 0;
    bool awake = false;
    bool isSolid = false;
    ActorType actorType = ActorType::KELTO;
    std::string properName;
    bool isHovering = false;
};

} // namespace kelto
