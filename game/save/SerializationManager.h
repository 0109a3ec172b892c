#pragma once
// Every saved text of the game is written and read here, so every text is
// written with the object cache on and only registered classes are read (the
// start-up pass registers them: registerSavedClasses).
#include <memory>
#include <string>

#include "save/ISerialize.h"

namespace kelto {

class Level;

/// Turns saved objects into texts and back.
class SerializationManager {
public:
    static SerializationManager& getInstance();

    /// Store name kept for monsters; nothing uses it.
    static constexpr const char* SOMonsters = "SERIALIZED_MONSTERS";

    /// The whole text of obj; "" when it does not write itself or cannot be written (traced).
    std::string serializeObject(ISerialize& obj);
    /// The object of the text's outermost record; none when the text cannot be read (traced).
    std::shared_ptr<ISerialize> unserializeObject(const std::string& text);

    // The three level members are defined beside the level (levels/LevelSaving.cpp).

    /// The text of the running game's level; "" when no game runs.
    std::string serializeLevel();
    /// unserializeObject typed as a level; none when the text gives no level.
    std::shared_ptr<Level> unserializeLevel(const std::string& text);
    /// The level stored in "KELTO_SAVE"; none when there is none.
    std::shared_ptr<Level> loadLevel();

    void baseHxSerialize(ISerialize& obj, plat::SerialWriter& writer) { writer.baseHxSerialize(obj); }
    void baseHxUnserialize(ISerialize& obj, plat::SerialReader& reader) { reader.baseHxUnserialize(obj); }

private:
    SerializationManager();
};

} // namespace kelto
