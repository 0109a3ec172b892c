#pragma once
// Builds terrain features by kind and keeps the three shared drawing
// resources: the bitmap font, the wall atlas and the character atlas, loaded
// one after the other at start-up.
#include <functional>
#include <memory>
#include <string>

#include "plat/Assets.h"
#include "plat/Atlas.h"
#include "plat/Display.h"
#include "plat/Font.h"

namespace kelto {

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
    /// The frame of exactly this name; the placeholder picture (and one trace line per
    /// name) when the atlas lacks it; nullptr when the atlas itself is missing.
    static plat::TexturePtr getTexture(const std::shared_ptr<plat::TextureAtlas>& atlas, const std::string& name);
    /// A small magenta-and-black checker that stands in for a missing picture.
    static plat::TexturePtr placeholder();

    /// Empty while loading goes well; otherwise what could not be loaded.
    static const std::string& loadError();

    /// Forgets the loaded resources (tests and shutdown).
    static void releaseAll();
};

} // namespace kelto
