/*
 * Makes images from atlas frames or asset files, gives each its name and position, and deals with
 * files that cannot be read. Only AssetError is caught; other exceptions reach the caller.
 */
#include "ui/Picture.h"

#include "plat/Assets.h"
#include "plat/Services.h"
#include "terrain/TerrainFactory.h"

namespace kelto {

namespace {

std::shared_ptr<plat::Image> place(plat::TexturePtr tex, const std::string& name, float x, float y) {
    auto image = std::make_shared<plat::Image>(std::move(tex));
    image->name = name;
    image->x = x;
    image->y = y;
    return image;
}

} // namespace

std::shared_ptr<plat::Image> Picture::frame(const std::string& name, float x, float y) {
    return place(TerrainFactory::getTexture(TerrainFactory::textureAtlas, name), name, x, y);
}

std::shared_ptr<plat::Image> Picture::file(const std::string& path, float x, float y) {
    plat::TexturePtr tex;
    try {
        tex = plat::Texture::fromBitmap(*plat::Assets::loadBitmap(path));
    } catch (const plat::AssetError& e) {
        PLAT_TRACE("Picture", "file", std::string("Error occurred: ") + e.what());
        // The throw leaves tex null, so the placeholder fills it; the image is still named after
        // the path asked for.
        tex = TerrainFactory::placeholder();
    }
    return place(std::move(tex), path, x, y);
}

std::shared_ptr<plat::Bitmap> Picture::tapMap(const std::string& path, const char* traceClass,
                                              const char* traceMethod) {
    try {
        return plat::Assets::loadBitmap(path);
    } catch (const plat::AssetError& e) {
        PLAT_TRACE(traceClass, traceMethod, e.what());
        // Null is the failure result, so callers must test for it before reading pixels.
        return nullptr;
    }
}

} // namespace kelto
