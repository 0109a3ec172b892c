/*
 * Holds the one number KeltoVersionManager compares with the running version; it starts at 0, and
 * a loaded value of 0 or less is treated there as damaged.
 */
#pragma once
#include "save/ISerialize.h"

namespace kelto {

/// The save-format version stored on the device.
class KeltoVersionObject : public ISerialize {
public:
    KeltoVersionObject() = default;
    explicit KeltoVersionObject(RestoreTag) {}

    int getVersion() const { return savedVersion; }
    void setVersion(int v) { savedVersion = v; }

    PLAT_SERIAL_CLASS(KeltoVersionObject);
    void registerSerialMembers(SerialMembers& m) override { m.add("savedVersion", savedVersion); }

    int savedVersion = 0;
};

} // namespace kelto
