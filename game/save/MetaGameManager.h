#pragma once
#include <memory>
#include <optional>
#include <string>

#include "save/MetaGameObject.h"

namespace kelto {

/// Holds the lifetime record and keeps it in its store.
class MetaGameManager {
public:
    static MetaGameManager& getInstance();

    MetaGameObject* getMetaGameInformation() const { return metaGameInformation.get(); }
    /// A new record becomes the record in memory; nothing is saved.
    MetaGameObject& newMetaGameInformation();
    bool loadMetaGameInformation();
    /// False with no record in memory or when the store cannot be written.
    bool saveMetaGameData();
    /// What the title does before any game: load the stored record or, when none can be loaded, make a
    /// new one and save it at once. A stored text that could not be read is first copied to the store
    /// "METAGAMEINFORMATION_DAMAGED" (record_store::keepDamagedCopy); when that copy cannot be made the
    /// damaged text is not overwritten (the new record lives in memory only).
    MetaGameObject& loadOrCreateMetaGameInformation();

    std::shared_ptr<MetaGameObject> metaGameInformation;
    const std::string sharedObjectName = "METAGAMEINFORMATION";

    void resetForTest() { metaGameInformation.reset(); }

private:
    MetaGameManager() = default;
    std::optional<std::string> unreadText_;
};

} // namespace kelto
