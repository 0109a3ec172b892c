#include "save/RecordStore.h"

#include <fmt/format.h>

namespace kelto::record_store {

std::string keepDamagedCopy(const std::string& store, const std::string& text) {
    FileIO& io = FileIO::getInstance();
    for (int n = 1; n <= kMaxDamagedCopies; ++n) {
        const std::string name = n == 1 ? store + "_DAMAGED" : fmt::format("{}_DAMAGED_{}", store, n);
        // A store that exists, even one that cannot be read, is never written over.
        if (io.loadSharedObject(name) || io.lastLoadFailed()) continue;
        if (!io.writeToSharedObject(name, text)) break;
        PLAT_TRACE("record_store", "keepDamagedCopy", "damaged text of \"" + store + "\" copied to \"" + name + "\"");
        return name;
    }
    PLAT_TRACE("record_store", "keepDamagedCopy", "damaged text of \"" + store + "\" could not be copied");
    return "";
}

} // namespace kelto::record_store
