#pragma once
// Builds terrain features by kind and keeps the three shared drawing
// resources: the bitmap font, the wall atlas and the character atlas, loaded
// one after the other at start-up.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "plat/Assets.h"
#include "plat/Atlas.h"
#include "plat/Display.h"
#include "plat/Font.h"
#include "core/IntPoint.h"
#include "core/Kinds.h"

namespace kelto {

class Terrain;
class Tile;

/// Terrain features by kind, and the atlases and font everything draws from.
class TerrainFactory {
public:
    static inline std::shared_ptr<plat::BitmapFont> bitmapFont;
    static inline std::shared_ptr<plat::TextureAtlas> wallAtlas;
    static inline std::shared_ptr<plat::TextureAtlas> textureAtlas;

    /// Builds the font at once and starts loading the wall atlas; the character atlas follows,
    /// and onLoaded runs when it is in (the shell puts up the title). A file that cannot be read
    /// stops the chain: onLoaded never runs over missing pictures. An atlas that fails is reported on the
    /// error stream and ends the main loop, and loadError() then names it (the program exits
    /// with a failure status instead of waiting on the loading screen).
    static void init(std::function<void()> onLoaded = {});
    /// Reads the bitmap font from the data folder into bitmapFont; false (and a trace line)
    /// when it cannot be read, leaving bitmapFont as it was.
    static bool loadFont();
    /// Reads both atlases at once, as the start-up chain does but without starting the title (tools
    /// and benchmarks); false when one cannot be read, and loadError() then names it.
    static bool loadAtlases();
    static void onCompleteWall(const plat::BitmapPtr& picture);
    static void onCompleteSprites(const plat::BitmapPtr& picture);

    /// A clip of every frame of atlas whose name starts with prefix, in name order;
    /// an empty clip (no frames) when the atlas is missing. An atlas without such frames
    /// gives a one-frame clip of the placeholder picture, with one trace line per name.
    static std::shared_ptr<plat::MovieClip> newClip(const std::shared_ptr<plat::TextureAtlas>& atlas,
                                                    const std::string& prefix, double fps);
    /// A one-frame clip of the first frame newClip would give for prefix: a still picture out of
    /// a sequence that other pieces play animated (the blue cover pulses as the boss's shield).
    static std::shared_ptr<plat::MovieClip> newStillClip(const std::shared_ptr<plat::TextureAtlas>& atlas,
                                                         const std::string& prefix);
    /// The frames newClip plays: the atlas's frames of prefix, the placeholder when it has none.
    static std::vector<plat::TexturePtr> clipFrames(const std::shared_ptr<plat::TextureAtlas>& atlas,
                                                    const std::string& prefix);
    /// The frame of exactly this name; the placeholder picture (and one trace line per
    /// name) when the atlas lacks it; nullptr when the atlas itself is missing.
    static plat::TexturePtr getTexture(const std::shared_ptr<plat::TextureAtlas>& atlas, const std::string& name);
    /// A small magenta-and-black checker drawn where a picture is missing.
    static plat::TexturePtr placeholder();

    /// Builds the feature of the kind on the tile at its display order and offset, places it and adds
    /// it to the running level (sorted when sortActors is set). A drowning mark joins the level's board
    /// 2 s later, and only if it is still the level's mark then. onWater lays a floe translucent.
    static std::shared_ptr<Terrain> newTerrain(TerrainType kind, const std::shared_ptr<Tile>& tile,
                                               bool sortActors = true, bool onWater = false);
    /// The display order value the factory gives a kind.
    static double displayOrderOf(TerrainType kind);
    /// The pixel offset the factory gives a kind; none for the kinds it leaves at their own.
    static std::optional<IntPoint> offsetOf(TerrainType kind);

    /// Empty while loading goes well; otherwise what could not be loaded.
    static const std::string& loadError();

    /// Forgets the loaded resources (tests and shutdown).
    static void releaseAll();
};

} // namespace kelto
