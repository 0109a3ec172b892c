/*
 * Passes whole texts between the game and plat::LocalStore and turns the platform's status into
 * results that callers act on. Each write reports its outcome to SaveNotices, while a load leaves
 * behind a flag that tells an unreadable store from one never written. The flag describes the
 * latest load only, so lastLoadFailed() must be asked before the next load.
 */
#include "save/FileIO.h"

#include <cerrno>
#include <cstring>

#include "core/SaveNotices.h"
#include "plat/Services.h"
#include "plat/Storage.h"

namespace kelto {

FileIO& FileIO::getInstance() {
    static FileIO instance;
    return instance;
}

bool FileIO::writeToSharedObject(const std::string& store, const std::string& text) {
    if (plat::LocalStore::write(store, text)) {
        // Ends a run of failures, so that a later failure is posted to the player again.
        SaveNotices::writeSucceeded();
        return true;
    }
    PLAT_TRACE("FileIO", "writeToSharedObject", "Error occurred: store \"" + store + "\" could not be written");
    // Filling up the disk while saving "KELTOGAMEPROGRESS" gives "Could not save the game: the
    // disk is full".
    if (SaveNotices::writeFailed())
        SaveNotices::post("Not saved",
                          "Could not save " + whatIsIn(store) + ": " + whyNotWritten(plat::LocalStore::lastWriteErrno()));
    return false;
}

std::string FileIO::whatIsIn(const std::string& store) {
    // Tested first and anywhere in the name, so numbered copies match as well.
    if (store.find("_DAMAGED") != std::string::npos) return "the copy of a damaged save";
    if (store == "KELTOGAMEPROGRESS") return "the game";
    if (store == "METAGAMEINFORMATION") return "your records and settings";
    if (store == "KELTOVERSIONING") return "the save version";
    if (store == "KELTO_SAVE") return "the placement board";
    return "the store " + store;
}

std::string FileIO::whyNotWritten(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EROFS: return "the disk is read-only";
    case EACCES:
    case EPERM: return "the saves folder may not be written to";
    case EIO: return "the disk failed to write";
    case 0: return "the saves folder could not be written";
    default: return std::string("the system said \"") + std::strerror(err) + "\"";
    }
}

std::optional<std::string> FileIO::loadSharedObject(const std::string& store) {
    auto text = plat::LocalStore::load(store);
    lastLoadFailed_ = !text && plat::LocalStore::lastStatus() == plat::StoreStatus::Error;
    return text;
}

bool FileIO::deleteSharedObject(const std::string& store) {
    if (plat::LocalStore::erase(store)) return true;
    PLAT_TRACE("FileIO", "deleteSharedObject", "Error occurred: store \"" + store + "\" could not be cleared");
    return false;
}

} // namespace kelto
