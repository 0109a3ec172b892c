#include "terrain/TerrainFactory.h"

#include "core/Kelto.h"
#include "core/Registry.h"
#include "plat/Assets.h"

namespace kelto {

// Stand-in chain: the pictures load one after the other in the background and
// the title comes up after the second; the atlases themselves are made by the
// asset loading work.
void TerrainFactory::init() {
    plat::Assets::loadBitmapAsync("wallsheet.png", [](plat::BitmapPtr) {
        plat::Assets::loadBitmapAsync("KeltoCharacters.png", [](plat::BitmapPtr) {
            if (Registry::KELTOMAIN) Registry::KELTOMAIN->showTitle();
        });
    });
}

} // namespace kelto
