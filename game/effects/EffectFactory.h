#pragma once
// Builds the one-shot board effects by kind: each kind's frames, frame rate,
// offset, draw order and mirroring.
#include <memory>
#include <optional>

#include "core/IntPoint.h"
#include "core/Kinds.h"

namespace kelto {

class Tile;
class AnimatedEffect;

/// The maker of one-shot effects on the running level.
class EffectFactory {
public:
    EffectFactory() = delete;

    /// Builds the effect of the kind on tile and adds it to the running level (re-sorting the board
    /// when sortActors is set). offset replaces the kind's default where the kind takes one; targetTile
    /// is the landing tile of the kinds that fly. None for a kind that has no build rule, or without a
    /// tile; a splash answers with its lower half.
    static std::shared_ptr<AnimatedEffect> newEffect(EffectType type, const std::shared_ptr<Tile>& tile,
                                                     const std::shared_ptr<Tile>& targetTile = nullptr,
                                                     bool sortActors = true,
                                                     std::optional<IntPoint> offset = std::nullopt);
    /// Five ice-dust sparkles around the tile's position, one at once and four on timers within half
    /// a second; they stay where they started if what stood there moves on.
    static void playIceSparkles(const std::shared_ptr<Tile>& tile);
    /// Start-up hook, run once after the atlases are asked for; there is nothing to prepare.
    static void init() {}
};

} // namespace kelto
