// The save manager's level-typed members live with the level, so that the save
// machinery itself stays below the board it saves.
#include "core/Registry.h"
#include "levels/Level.h"
#include "save/FileIO.h"
#include "save/SerializationManager.h"

namespace kelto {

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
