/*
 * Makes a fresh level the running game's current one before a builder puts tiles on it.
 */
#include "levels/Generator.h"

#include "levels/Level.h"
#include "services/RunningGame.h"
#include "services/Service.h"

namespace kelto {

std::shared_ptr<Level> Generator::makeLevel() {
    level = std::make_shared<Level>();
    Service<RunningGame>::get().setCurrentLevel(level);
    return level;
}

} // namespace kelto
