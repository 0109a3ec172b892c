#include "actors/Actor.h"

#include "save/SerialKinds.h"

namespace kelto {

Actor::Actor(ActorType type, std::shared_ptr<plat::MovieClip> defaultClip)
    : AnimatedObject(std::move(defaultClip)), actorType(type) {}

Actor::Actor(plat::RestoreTag tag) : AnimatedObject(tag), facing(Direction{}), actorType(ActorType{}) {}

Actor::~Actor() = default;

void Actor::registerSerialMembers(plat::SerialMembers& members) {
    AnimatedObject::registerSerialMembers(members);
    members.add("facing", facing)
        .add("maxHp", maxHp)
        .add("hp", hp)
        .add("awake", awake)
        .add("isSolid", isSolid)
        .add("actorType", actorType)
        .add("properName", properName)
        .add("isHovering", isHovering);
}

} // namespace kelto
