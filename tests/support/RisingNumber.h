#pragma once
// Which rising number a board shows, read from the frame its clip stands on.
#include <string>

#include "levels/Level.h"
#include "plat/Atlas.h"
#include "terrain/TerrainFactory.h"
#include "world/KeltoMovieClip.h"

namespace kelto::test {

/// The frame prefix of the rising number on the board ("floating_3", "floating_x", the squeak's
/// "floating_!"), or "" for none.
inline std::string risingNumber(const Level& level) {
    const auto& atlas = TerrainFactory::textureAtlas;
    for (const auto& object : level.listOfUpdatables) {
        auto clip = object->currentMovieClip();
        if (!clip) continue;
        for (const char* prefix : {"floating_0", "floating_1", "floating_2", "floating_3", "floating_4",
                                   "floating_x", "floating_!"})
            if (clip->texture() == atlas->getTextures(prefix).front()) return prefix;
    }
    return "";
}

} // namespace kelto::test
