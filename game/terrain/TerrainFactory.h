#pragma once
// Builds terrain features by kind and keeps the shared drawing resources.
// For now only the start-up chain: load the wall atlas, then the character
// atlas, then put up the title.
#include <memory>

namespace kelto {

/// Terrain features by kind, and the atlases and font they draw from.
class TerrainFactory {
public:
    /// Starts loading the drawing resources; the title follows when the last one is in.
    static void init();
};

} // namespace kelto
