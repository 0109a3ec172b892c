#pragma once
// How the game's own value types take part in saved texts: every enumeration
// with an EnumTable is written by its name, IntPoint as a plain object with the
// fields x and y. Include it where a member list adds such a value.
#include <string_view>

#include "core/IntPoint.h"
#include "core/Kinds.h"
#include "plat/Serial.h"

namespace kelto {

// Every enumeration with an EnumTable is written by its name.
template <class E>
    requires requires { EnumTable<E>::typeName; }
const char* serialEnumTypeName(E) {
    return EnumTable<E>::typeName;
}
template <class E>
    requires requires { EnumTable<E>::typeName; }
const char* serialEnumValueName(E e) {
    return enumName(e);
}
template <class E>
    requires requires { EnumTable<E>::typeName; }
bool serialEnumFromName(std::string_view n, E& out) {
    const auto v = enumFromName<E>(n);
    if (!v) return false;
    out = *v;
    return true;
}

inline const char* serialPlainName(const IntPoint*) { return "IntPoint"; }
inline void registerSerialFields(IntPoint& p, plat::SerialMembers& m) { m.add("x", p.x).add("y", p.y); }

} // namespace kelto
