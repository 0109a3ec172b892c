/*
 * Shows a number over a tile as a one-shot effect, picking the frames by number and then running a
 * rise and a fade on the same sprite.
 */
#include "effects/FloatingText.h"

#include "config/Configuration.h"
#include "core/Registry.h"
#include "effects/AnimatedEffect.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Tween.h"
#include "terrain/TerrainFactory.h"

namespace kelto {

namespace {
constexpr double kHeldFrameSeconds = 4.0;
// At 8 frames a second this frame is held for 4 seconds, which keeps the clip from completing, and
// the effect from leaving the level, before the 2 second rise is over.
constexpr int kHeldFrame = 3;
constexpr double kRise = 40.0;
} // namespace

std::string FloatingText::getString(int number) {
    if (number >= 0 && number <= 4) return "floating_" + std::to_string(number);
    return "floating_x";
}

std::shared_ptr<AnimatedEffect> FloatingText::newText(int number, const std::shared_ptr<Tile>& tile) {
    if (!tile) return nullptr;
    std::shared_ptr<plat::MovieClip> clip;
    if (number == squeakCode) {
        clip = TerrainFactory::newClip(TerrainFactory::textureAtlas, "floating_!", 1);
    } else {
        clip = TerrainFactory::newClip(TerrainFactory::textureAtlas, getString(number), 8);
        clip->setFrameDuration(kHeldFrame, kHeldFrameSeconds);
    }
    clip->loop = false;
    auto effect = std::make_shared<AnimatedEffect>(clip);
    effect->offset = Configuration::damageFloatingTextOffset;
    effect->setDisplayOrderValue(0.8);
    effect->setTile(tile);
    effect->setBitmap();
    if (Level* level = Registry::level()) level->add(effect, true);
    const auto& sprite = effect->sprite();
    // Both tweens drive one sprite, so overwrite is off to let them run side by side. A sprite at
    // y 200 ends at 160.
    plat::Tweener::to(sprite, 2.0, {{plat::Prop::Y, sprite->y - kRise}})->ease(plat::Ease::ExpoOut).overwrite(false);
    plat::Tweener::to(sprite, 1.0, {{plat::Prop::Alpha, 0.0}})->ease(plat::Ease::ExpoIn).overwrite(false);
    return effect;
}

} // namespace kelto
