#include "generation/StoryModeGenerator.h"

#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "services/HudMessages.h"
#include "services/Service.h"

namespace kelto {

StoryModeGenerator::StoryModeGenerator() { makeLevel(); }

void StoryModeGenerator::preCreateLevel() {
    Registry::inputMode = Configuration::GAME;
    Service<HudMessages>::get().clearTextFeed();
}

std::shared_ptr<Level> StoryModeGenerator::createLevel() {
    ++currentLevelIndex;
    makeLevel();
    level->fillMatrixWithNewTiles();
    return level;
}

} // namespace kelto
