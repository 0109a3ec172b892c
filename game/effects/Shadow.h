#pragma once
// Drop shadows of board objects, their one size, the table of shadow offsets
// by actor kind, and the glide of a shadow copy under a flying actor.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/IntPoint.h"
#include "core/Kinds.h"
#include "plat/Display.h"

namespace kelto {

class Tile;

enum class ShadowType : int { Large = 0 };

/// The drop shadow of one object: a translucent clip kept in the object's clip map under "shadow"
/// and shown beneath its current clip.
class Shadow : public std::enable_shared_from_this<Shadow> {
public:
    using ClipMap = std::map<std::string, std::shared_ptr<plat::MovieClip>>;

    static constexpr double shadowAlpha = 0.7;
    static constexpr const char* shadowKey = "shadow";

    Shadow(ShadowType type, IntPoint offset);

    /// The clip for a shadow type ("shadow_large" of the character atlas at 1 frame a second), or none.
    static std::shared_ptr<plat::MovieClip> constructShadowMovie(ShadowType type);
    /// Opacity shadowAlpha, no smoothing, no touches.
    static std::shared_ptr<plat::MovieClip> setupShadowClip(std::shared_ptr<plat::MovieClip> clip);

    /// Puts the clip into clips under shadowKey; false when there is no clip.
    bool addShadow(ClipMap& clips);
    void setShadowPosition(IntPoint offset, ClipMap& clips);
    /// Adds the shadow clip beneath everything in sprite; false when either is missing.
    bool playShadow(ClipMap* clips, plat::Sprite* sprite);

    /// Hides the shadow and glides a copy from origin to target over duration seconds.
    void shadowToTile(const std::shared_ptr<Tile>& origin, const std::shared_ptr<Tile>& target, double duration);
    void shadowToTileComplete();

    ShadowType shadowType;
    std::shared_ptr<plat::MovieClip> shadow;
    int numShadowEffects = 0;
    IntPoint defaultOffset;
    IntPoint currentOffset;
};

/// Shadow offsets by actor kind (none for kinds without a shadow). One instance is made at start-up.
class ShadowOffsets {
public:
    /// Fills the shared map with every kind's entry.
    ShadowOffsets();
    /// The kind's offset; none for a kind without a shadow, a kind not in the table, or no kind.
    std::optional<IntPoint> get(std::optional<ActorType> kind) const;

    /// The shared map from kind to offset, made empty by the start-up pass before the instance.
    static std::map<ActorType, std::optional<IntPoint>>& offsets();
    static void makeOffsetMap();
};

} // namespace kelto
