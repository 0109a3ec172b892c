#include "terrain/TerrainFactory.h"

#include "assets/AssetNames.h"
#include "plat/Runtime.h"
#include "plat/Services.h"

#include <SDL.h>

#include <cstdio>
#include <set>
#include <utility>

namespace kelto {

namespace {
const std::string kFontPicture(assetnames::kFontPng);
const std::string kFontXml(assetnames::kFontXml);
const std::string kWallPicture(assetnames::kWallAtlasPng);
const std::string kWallXml(assetnames::kWallAtlasXml);
const std::string kCharPicture(assetnames::kCharAtlasPng);
const std::string kCharXml(assetnames::kCharAtlasXml);

std::function<void()>& loadedCallback() {
    static std::function<void()> callback;
    return callback;
}

std::string& lastLoadError() {
    static std::string error;
    return error;
}

// The game cannot go on without its atlases: say so plainly and end the loop
// rather than leave the player on the loading screen.
void failLoading(const std::string& what) {
    lastLoadError() = what;
    PLAT_TRACE("TerrainFactory", "load", "Error occurred: " + what);
    std::fprintf(stderr, "kelto: cannot start: %s\n", what.c_str());
    plat::Runtime::get().exit();
}

// One trace line per missing name, however often it is asked for.
void traceMissing(const std::string& what) {
    static std::set<std::string> reported;
    if (reported.insert(what).second) PLAT_TRACE("TerrainFactory", "picture", "missing atlas picture " + what);
}

// The atlas of a decoded page and its frame list; AssetError names what could not be read.
std::shared_ptr<plat::TextureAtlas> readAtlas(const plat::BitmapPtr& picture, const std::string& pictureName,
                                              const std::string& xmlPath) {
    if (!picture) throw plat::AssetError("cannot read " + pictureName + " in " + plat::Assets::root());
    return std::make_shared<plat::TextureAtlas>(plat::Texture::fromBitmap(*picture), plat::Assets::loadText(xmlPath),
                                                xmlPath);
}

std::shared_ptr<plat::TextureAtlas> makeAtlas(const plat::BitmapPtr& picture, const std::string& pictureName,
                                              const std::string& xmlPath) {
    try {
        return readAtlas(picture, pictureName, xmlPath);
    } catch (const plat::AssetError& e) {
        failLoading(e.what());
        return nullptr;
    }
}
} // namespace

bool TerrainFactory::loadFont() {
    try {
        auto picture = plat::Assets::loadBitmap(kFontPicture);
        bitmapFont = std::make_shared<plat::BitmapFont>(plat::Texture::fromBitmap(*picture),
                                                        plat::Assets::loadText(kFontXml), kFontXml);
        return true;
    } catch (const plat::AssetError& e) {
        PLAT_TRACE("TerrainFactory", "init", std::string("Error occurred: ") + e.what());
        return false;
    }
}

void TerrainFactory::init(std::function<void()> onLoaded) {
    lastLoadError().clear();
    loadedCallback() = std::move(onLoaded);
    // Text is drawn as nothing without a font; the atlases may still come in.
    loadFont();
    plat::Assets::loadBitmapAsync(kWallPicture, [](plat::BitmapPtr picture) { onCompleteWall(picture); });
}

void TerrainFactory::onCompleteWall(const plat::BitmapPtr& picture) {
    wallAtlas = makeAtlas(picture, kWallPicture, kWallXml);
    if (!wallAtlas) return;
    plat::Assets::loadBitmapAsync(kCharPicture, [](plat::BitmapPtr next) { onCompleteSprites(next); });
}

void TerrainFactory::onCompleteSprites(const plat::BitmapPtr& picture) {
    textureAtlas = makeAtlas(picture, kCharPicture, kCharXml);
    if (!textureAtlas) return;
    // Taken out first: what it runs may start another load.
    if (auto done = std::exchange(loadedCallback(), nullptr)) done();
}

bool TerrainFactory::loadAtlases() {
    lastLoadError().clear();
    try {
        wallAtlas = readAtlas(plat::Assets::loadBitmap(kWallPicture), kWallPicture, kWallXml);
        textureAtlas = readAtlas(plat::Assets::loadBitmap(kCharPicture), kCharPicture, kCharXml);
        return true;
    } catch (const plat::AssetError& e) {
        lastLoadError() = e.what();
        return false;
    }
}

std::shared_ptr<plat::MovieClip> TerrainFactory::newClip(const std::shared_ptr<plat::TextureAtlas>& atlas,
                                                         const std::string& prefix, double fps) {
    std::vector<plat::TexturePtr> frames;
    if (atlas) {
        frames = atlas->getTextures(prefix);
        if (frames.empty()) {
            traceMissing(prefix + "*");
            frames.push_back(placeholder());
        }
    }
    return std::make_shared<plat::MovieClip>(std::move(frames), fps);
}

plat::TexturePtr TerrainFactory::getTexture(const std::shared_ptr<plat::TextureAtlas>& atlas,
                                            const std::string& name) {
    if (!atlas) return nullptr;
    if (plat::TexturePtr t = atlas->getTexture(name)) return t;
    traceMissing(name);
    return placeholder();
}

plat::TexturePtr TerrainFactory::placeholder() {
    static plat::TexturePtr tex = [] {
        constexpr int size = 24, cell = 6;
        auto bmp = plat::Bitmap::blank(size, size, 0xFF000000);
        for (int y = 0; y < size; y += cell)
            for (int x = 0; x < size; x += cell)
                if (((x + y) / cell) % 2 == 0) {
                    SDL_Rect r{x, y, cell, cell};
                    SDL_FillRect(bmp->surface(), &r, 0xFFFF00FF);
                }
        return plat::Texture::fromBitmap(*bmp);
    }();
    return tex;
}

const std::string& TerrainFactory::loadError() { return lastLoadError(); }

void TerrainFactory::releaseAll() {
    bitmapFont.reset();
    wallAtlas.reset();
    textureAtlas.reset();
}

} // namespace kelto
