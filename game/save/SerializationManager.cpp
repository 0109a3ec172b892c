/*
 * Passes objects to plat's writer and texts to its reader, tracing each failure and reporting it
 * as an empty string or a null pointer.
 */
#include "save/SerializationManager.h"

#include "plat/Services.h"
#include "save/FileIO.h"

namespace kelto {

SerializationManager::SerializationManager() = default;

SerializationManager& SerializationManager::getInstance() {
    static SerializationManager instance;
    return instance;
}

std::string SerializationManager::serializeObject(ISerialize& obj) {
    std::string error;
    std::string text = plat::SerialWriter::serialize(obj, &error);
    if (text.empty()) PLAT_TRACE("SerializationManager", "serializeObject", "not written: " + error);
    return text;
}

// The result is not yet typed: record_store::load casts it, so a readable text of another class
// counts as damaged there too.
std::shared_ptr<ISerialize> SerializationManager::unserializeObject(const std::string& text) {
    std::string error;
    auto obj = plat::SerialReader::unserialize(text, &error);
    if (!obj) PLAT_TRACE("SerializationManager", "unserializeObject", "unreadable text: " + error);
    return obj;
}

} // namespace kelto
