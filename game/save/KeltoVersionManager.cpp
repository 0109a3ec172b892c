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
    if (Load() && keltoVersioning->getVersion() == currentVersion) return true;
    if (!keltoVersioning) keltoVersioning = std::make_shared<KeltoVersionObject>();
    keltoVersioning->setVersion(currentVersion);
    if (wipeGameInProgress) wipeGameInProgress();
    Save();
    return false;
}

} // namespace kelto
