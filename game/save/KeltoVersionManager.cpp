#include "save/KeltoVersionManager.h"

#include "save/RecordStore.h"

namespace kelto {

KeltoVersionManager& KeltoVersionManager::getInstance() {
    static KeltoVersionManager instance;
    return instance;
}

bool KeltoVersionManager::Load() { return record_store::load(keltoVersioning, sharedObjectName); }

bool KeltoVersionManager::Save() { return record_store::save(keltoVersioning, sharedObjectName); }

bool KeltoVersionManager::Versioning(int currentVersion, const std::function<void()>& wipeGameInProgress) {
    std::optional<std::string> unread;
    const bool loaded = record_store::load(keltoVersioning, sharedObjectName, &unread);
    if (loaded && keltoVersioning->getVersion() == currentVersion) return true;
    FileIO& io = FileIO::getInstance();
    // A record with no number in it (its one value unreadable) tells no version either.
    const bool noNumber = loaded && keltoVersioning->getVersion() <= 0;
    if (unread || io.lastLoadFailed() || noNumber) {
        // Stored but damaged: that is no other version, so the game in progress stays (the title's load
        // resumes it when it reads, and sets it aside when it does not). The damaged text is kept.
        if (noNumber) unread = io.loadSharedObject(sharedObjectName);
        if (unread) record_store::keepDamagedCopy(sharedObjectName, *unread);
        keltoVersioning = std::make_shared<KeltoVersionObject>();
        keltoVersioning->setVersion(currentVersion);
        Save();
        return false;
    }
    if (!keltoVersioning) keltoVersioning = std::make_shared<KeltoVersionObject>();
    keltoVersioning->setVersion(currentVersion);
    if (wipeGameInProgress) wipeGameInProgress();
    Save();
    return false;
}

} // namespace kelto
