#pragma once
// The game's names for the save protocol. Every saved class includes this; how
// to declare one is told in save/SavedClasses.h.
#include "plat/Serial.h"
#include "save/SerialKinds.h"

namespace kelto {

using ISerialize = plat::ISerialize;
using ISerialFields = plat::ISerialFields;
using SerializedMember = plat::SerializedMember;
using SerialMembers = plat::SerialMembers;
using RestoreTag = plat::RestoreTag;
inline constexpr RestoreTag kRestore = plat::kRestore;

} // namespace kelto
