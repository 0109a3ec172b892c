/*
 * Keeps the lifetime record in memory and moves it to and from its store through record_store.
 * When a load gives no record, loadOrCreateMetaGameInformation makes a fresh one and decides
 * whether it may be written to the store; unreadText_ carries the damaged text from the load to
 * that decision.
 */
#include "save/MetaGameManager.h"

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
    // Cleared first because record_store::load sets it only for a text that gave no record; an old
    // text would pass for new damage.
    unreadText_.reset();
    return record_store::load(metaGameInformation, sharedObjectName, &unreadText_);
}

bool MetaGameManager::saveMetaGameData() { return record_store::save(metaGameInformation, sharedObjectName); }

MetaGameObject& MetaGameManager::loadOrCreateMetaGameInformation() {
    if (loadMetaGameInformation()) return *metaGameInformation;
    const bool unreadable = unreadText_.has_value() || FileIO::getInstance().lastLoadFailed();
    newMetaGameInformation();
    if (unreadText_) {
        if (record_store::keepDamagedCopy(sharedObjectName, *unreadText_).empty()) {
            PLAT_TRACE("MetaGameManager", "loadOrCreate", "damaged lifetime record left in place");
            return *metaGameInformation;
        }
    } else if (unreadable) {
        // The store exists but could not be read at all: do not write over what may still be there.
        PLAT_TRACE("MetaGameManager", "loadOrCreate", "lifetime record unreadable; new record kept in memory");
        return *metaGameInformation;
    }
    // Reached when the load reported neither text nor failure, or once the damaged text has its
    // copy.
    saveMetaGameData();
    return *metaGameInformation;
}

} // namespace kelto
