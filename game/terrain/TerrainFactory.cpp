#include "terrain/TerrainFactory.h"

#include "core/Kelto.h"
#include "core/Registry.h"
#include "plat/Services.h"

namespace kelto {

namespace {
constexpr const char* kFontPicture = "assets/pics/actors/font.png";
constexpr const char* kFontXml = "assets/pics/actors/font.xml";
constexpr const char* kWallPicture = "wallsheet.png";
constexpr const char* kWallXml = "assets/pics/actors/wallsheet.xml";
constexpr const char* kCharPicture = "KeltoCharacters.png";
constexpr const char* kCharXml = "assets/pics/actors/KeltoCharacters.xml";

std::shared_ptr<plat::TextureAtlas> makeAtlas(const plat::BitmapPtr& picture, const char* pictureName,
                                              const char* xmlPath) {
    if (!picture) {
        PLAT_TRACE("TerrainFactory", "load", std::string("Error occurred: cannot read ") + pictureName);
        return nullptr;
    }
    try {
        return std::make_shared<plat::TextureAtlas>(plat::Texture::fromBitmap(*picture),
                                                    plat::Assets::loadText(xmlPath), xmlPath);
    } catch (const plat::AssetError& e) {
        PLAT_TRACE("TerrainFactory", "load", std::string("Error occurred: ") + e.what());
        return nullptr;
    }
}
} // namespace

void TerrainFactory::init() {
    try {
        auto picture = plat::Assets::loadBitmap(kFontPicture);
        bitmapFont = std::make_shared<plat::BitmapFont>(plat::Texture::fromBitmap(*picture),
                                                        plat::Assets::loadText(kFontXml), kFontXml);
    } catch (const plat::AssetError& e) {
        // Text is drawn as nothing without a font; the atlases may still come in.
        PLAT_TRACE("TerrainFactory", "init", std::string("Error occurred: ") + e.what());
    }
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
    if (Registry::KELTOMAIN) Registry::KELTOMAIN->showTitle();
}

std::shared_ptr<plat::MovieClip> TerrainFactory::newClip(const std::shared_ptr<plat::TextureAtlas>& atlas,
                                                         const std::string& prefix, double fps) {
    std::vector<plat::TexturePtr> frames;
    if (atlas) frames = atlas->getTextures(prefix);
    return std::make_shared<plat::MovieClip>(std::move(frames), fps);
}

void TerrainFactory::releaseAll() {
    bitmapFont.reset();
    wallAtlas.reset();
    textureAtlas.reset();
}

} // namespace kelto
