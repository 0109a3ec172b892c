#include "save/SerializationManager.h"

#include "core/Registry.h"
#include "levels/Level.h"
#include "plat/Services.h"
#include "save/FileIO.h"
#include "save/SavedClasses.h"

namespace kelto {

SerializationManager::SerializationManager() { registerSavedClasses(); }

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

std::shared_ptr<ISerialize> SerializationManager::unserializeObject(const std::string& text) {
    std::string error;
    auto obj = plat::SerialReader::unserialize(text, &error);
    if (!obj) PLAT_TRACE("SerializationManager", "unserializeObject", "unreadable text: " + error);
    return obj;
}

std::string SerializationManager::serializeLevel() {
    Level* level = Registry::level();
    return level ? serializeObject(*level) : std::string();
}

std::shared_ptr<Level> SerializationManager::unserializeLevel(const std::string& text) {
    return std::dynamic_pointer_cast<Level>(unserializeObject(text));
}

std::shared_ptr<Level> SerializationManager::loadLevel() {
    auto text = FileIO::getInstance().loadSharedObjectSavedGame();
    return text ? unserializeLevel(*text) : nullptr;
}

} // namespace kelto
