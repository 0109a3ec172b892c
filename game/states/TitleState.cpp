#include "states/TitleState.h"

#include "config/Stage.h"
#include "core/Registry.h"
#include "save/MetaGameManager.h"
#include "sound/SoundEffect.h"
#include "sound/SoundManager.h"
#include "terrain/TerrainFactory.h"

namespace kelto {

TitleState::TitleState() {
    MetaGameManager::getInstance().loadOrCreateMetaGameInformation();
    SoundManager::playMusic(SoundEffect::MUSIC_TITLESCREEN);
    auto back = std::make_shared<plat::Quad>(stage::kWidth, stage::height(), 0x1B2A3A);
    back->name = "TitleBackground";
    addChild(back);
    auto band = std::make_shared<plat::Quad>(stage::kWidth, 80.0f, 0x3B6E8F);
    band->y = 120.0f + Registry::iOSadjustment;
    band->name = "TitleBand";
    addChild(band);
    if (TerrainFactory::bitmapFont) {
        auto title = TerrainFactory::bitmapFont->createSprite(stage::kWidth, 60.0f, "Kelto", 30.0f, 0xF2E6C8,
                                                               plat::HAlign::Center, plat::VAlign::Center);
        title->y = band->y + 10.0f;
        title->name = "TitleText";
        addChild(title);
    }
}

void TitleState::init() {}

} // namespace kelto
