#include "save/MetaGameManager.h"

#include <fmt/format.h>

#include "plat/Services.h"
#include "save/RecordStore.h"

namespace kelto {

MetaGameManager& MetaGameManager::getInstance() {
    static MetaGameManager instance;
    return instance;
}

MetaGameObject& MetaGameManager::newMetaGameInformation() {
    metaGameInformation = std::make_shared<MetaGameObject>();
    return *metaGameInformation;
}

bool MetaGameManager::loadMetaGameInformation() {
    unreadText_.reset();
    return record_store::load(metaGameInformation, sharedObjectName, &unreadText_);
}

bool MetaGameManager::saveMetaGameData() { return record_store::save(metaGameInformation, sharedObjectName); }

std::string MetaGameManager::freeDamagedStore() const {
    // Every damaged record is kept: the first under "<name>_DAMAGED", later ones numbered from 2. A store
    // that exists, even one that cannot be read, is never written over.
    FileIO& io = FileIO::getInstance();
    for (int n = 1; n <= kMaxDamagedCopies; ++n) {
        const std::string name = n == 1 ? sharedObjectName + "_DAMAGED" : fmt::format("{}_DAMAGED_{}", sharedObjectName, n);
        if (!io.loadSharedObject(name) && !io.lastLoadFailed()) return name;
    }
    return "";
}

MetaGameObject& MetaGameManager::loadOrCreateMetaGameInformation() {
    if (loadMetaGameInformation()) return *metaGameInformation;
    const bool unreadable = unreadText_.has_value() || FileIO::getInstance().lastLoadFailed();
    newMetaGameInformation();
    if (unreadText_) {
        const std::string keep = freeDamagedStore();
        if (keep.empty() || !FileIO::getInstance().writeToSharedObject(keep, *unreadText_)) {
            PLAT_TRACE("MetaGameManager", "loadOrCreate",
                       "damaged lifetime record could not be copied; it is left in place");
            return *metaGameInformation;
        }
        PLAT_TRACE("MetaGameManager", "loadOrCreate", "damaged lifetime record copied to \"" + keep + "\"");
    } else if (unreadable) {
        // The store exists but could not be read at all: do not write over what may still be there.
        PLAT_TRACE("MetaGameManager", "loadOrCreate", "lifetime record unreadable; new record kept in memory");
        return *metaGameInformation;
    }
    saveMetaGameData();
    return *metaGameInformation;
}

} // namespace kelto
