#include "states/TitleState.h"

#include "core/Registry.h"
#include "save/MetaGameManager.h"
#include "sound/SoundManager.h"
#include "terrain/TerrainFactory.h"

namespace kelto {

TitleState::TitleState() {
    MetaGameManager::getInstance().loadOrCreateMetaGameInformation();
    SoundManager::playMusic("titlescreen.mp3");
    const float h = 480.0f + 2.0f * Registry::iOSadjustment;
    auto back = std::make_shared<plat::Quad>(320.0f, h, 0x1B2A3A);
    back->name = "TitleBackground";
    addChild(back);
    auto band = std::make_shared<plat::Quad>(320.0f, 80.0f, 0x3B6E8F);
    band->y = 120.0f + Registry::iOSadjustment;
    band->name = "TitleBand";
    addChild(band);
    if (TerrainFactory::bitmapFont) {
        auto title = TerrainFactory::bitmapFont->createSprite(320.0f, 60.0f, "Kelto", 30.0f, 0xF2E6C8,
                                                               plat::HAlign::Center, plat::VAlign::Center);
        title->y = band->y + 10.0f;
        title->name = "TitleText";
        addChild(title);
    }
}

void TitleState::init() {}

} // namespace kelto
