#include "save/FileIO.h"

#include "plat/Services.h"
#include "plat/Storage.h"

namespace kelto {

FileIO& FileIO::getInstance() {
    static FileIO instance;
    return instance;
}

bool FileIO::writeToSharedObject(const std::string& store, const std::string& text) {
    if (plat::LocalStore::write(store, text)) return true;
    PLAT_TRACE("FileIO", "writeToSharedObject", "Error occurred: store \"" + store + "\" could not be written");
    return false;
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
