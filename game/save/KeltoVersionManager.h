#pragma once
#include <functional>
#include <memory>
#include <string>

#include "save/KeltoVersionObject.h"

namespace kelto {

/// Keeps the save-format version in its store and discards the game in progress when it changes.
class KeltoVersionManager {
public:
    static KeltoVersionManager& getInstance();

    /// True when the stored version is `currentVersion`. Otherwise stores `currentVersion` and answers
    /// false: when none was stored or a readable record of another version was, wipeGameInProgress
    /// runs first; a record stored but unreadable is copied to "KELTOVERSIONING_DAMAGED" and wipes
    /// nothing. The lifetime record is never touched.
    bool Versioning(int currentVersion, const std::function<void()>& wipeGameInProgress);
    bool Load();
    bool Save();

    std::shared_ptr<KeltoVersionObject> keltoVersioning;
    const std::string sharedObjectName = "KELTOVERSIONING";

    /// Forgets the record in memory (tests).
    void resetForTest() { keltoVersioning.reset(); }

private:
    KeltoVersionManager() = default;
};

} // namespace kelto
