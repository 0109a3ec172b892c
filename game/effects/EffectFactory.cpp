/*
 * Turns an effect kind into a one-shot animation on the board. recipeFor holds the look of each
 * kind; newEffect takes that recipe, builds the clip, wraps it in an AnimatedEffect, places it on
 * the tile and hands it to the running level, which drops it when the clip completes. A splash has
 * no recipe of its own and is made of two nested calls. playIceSparkles spreads several calls over
 * time with timers.
 */
#include "effects/EffectFactory.h"

#include "config/Configuration.h"
#include "core/Registry.h"
#include "effects/AnimatedEffect.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Tween.h"
#include "sound/SoundManager.h"
#include "terrain/TerrainFactory.h"

namespace kelto {

namespace {

/// Where the ice sparkles play around a tile, and when.
struct Sparkle {
    int x;
    int y;
    // Seconds before the sparkle shows; zero or less plays it inside the call, without a timer.
    double delay;
};
constexpr Sparkle kSparkles[] = {
    {-27, -53, 0}, {37, -40, 0.1}, {-1, -26, 0.23}, {30, 24, 0.36}, {-28, 33, 0.49},
};

enum class Atlas { Characters, Walls };

/// How one kind is built.
struct Recipe {
    const char* prefix;
    Atlas atlas;
    double fps;
    IntPoint offset;
    double order;
    bool mirrored = false;
    bool takesOffset = false;   // the offset argument replaces the default
    bool themed = false;        // the prefix follows the level's tileset prefix
};

// The recipes are filled by position, so the trailing flags read mirrored, takesOffset, themed:
// "false, true" lets the caller's offset in, and "false, false, true" puts the level's theme
// before the prefix.
std::optional<Recipe> recipeFor(EffectType type) {
    using C = Configuration;
    const Atlas ch = Atlas::Characters;
    switch (type) {
    case EffectType::PlayerAttack: return Recipe{"Attack", ch, 14, C::keltoAttackEffectOffset, 0.6};
    case EffectType::MonsterAttack: return Recipe{"damage", ch, 13, IntPoint(0, 0), 0.6, false, true};
    case EffectType::SplashUpper:
        return Recipe{"splash_upper", Atlas::Walls, 14, C::splashSpriteUpperOffset, 0.5, false, false, true};
    case EffectType::SplashLower:
        return Recipe{"splash_lower", Atlas::Walls, 12, C::splashSpriteLowerOffset, 0.01, false, false, true};
    case EffectType::SingleFlame: return Recipe{"Fireexplode", ch, 12, C::flameSpriteOffset, 0.6};
    case EffectType::ThrowToy: return Recipe{"caves_argo_statue", ch, 1, C::throwStoneOffset, 0.6};
    case EffectType::WarpOut: return Recipe{"Teleport", ch, 12, C::warpOutAnimationOffset, 0.6};
    case EffectType::IceDust: return Recipe{"Icedust", ch, 12, C::iceDustAnimationOffset, 0.7, false, true};
    case EffectType::WarpIn: return Recipe{"teleport_monster", ch, 12, C::warpOutAnimationOffset, 0.8};
    case EffectType::MonsterCooldownFlash:
        return Recipe{"effect_cooldown_flash", ch, 11, C::monsterCooldownFlashOffset, 0.6};
    case EffectType::FoxyRockDownRight:
        return Recipe{"effect_foxyrock_downright", ch, 11, C::foxyRockDownRightOffset, 0.4};
    case EffectType::FoxyRockRight: return Recipe{"effect_foxyrock_right", ch, 11, C::foxyRockRightOffset, 0.6};
    case EffectType::FoxyRockUpRight:
        return Recipe{"effect_foxyrock_upright", ch, 11, C::foxyRockUpRightOffset, 0.6};
    // The left-going rocks borrow the right-going frames and flip them, so the prefixes repeat
    // while each direction keeps its own offset.
    case EffectType::FoxyRockDownLeft:
        return Recipe{"effect_foxyrock_downright", ch, 11, C::foxyRockDownLeftOffset, 0.4, true};
    case EffectType::FoxyRockLeft: return Recipe{"effect_foxyrock_right", ch, 11, C::foxyRockLeftOffset, 0.6, true};
    case EffectType::FoxyRockUpLeft:
        return Recipe{"effect_foxyrock_upright", ch, 11, C::foxyRockUpLeftOffset, 0.6, true};
    case EffectType::SmokeyFlavorPuff:
        return Recipe{"effect_smokeyflavor", ch, 10, C::smokeyFlavorPuffOffset, 0.6, false, true};
    case EffectType::TeleportPuff: return Recipe{"effect_teleportpuff", ch, 11, C::teleportPuffOffset, 0.6};
    case EffectType::Explosion:
        return Recipe{"effect_explosion_", ch, 12, C::explosionAnimationOffset, 0.7, false, true};
    case EffectType::LichAttack:
        return Recipe{"effect_lichpuff", ch, 12, C::lichAttackAnimationOffset, 0.7, false, true};
    case EffectType::PinkExplosion:
        return Recipe{"effect_explosionpink", ch, 12, C::explosionPinkAnimationOffset, 0.7, false, true};
    default: return std::nullopt;
    }
}

} // namespace

std::shared_ptr<AnimatedEffect> EffectFactory::newEffect(EffectType type, const std::shared_ptr<Tile>& tile,
                                                         const std::shared_ptr<Tile>& targetTile, bool sortActors,
                                                         std::optional<IntPoint> offset) {
    if (!tile) return nullptr;
    // Handled before the recipe lookup, which has no entry for Splash. Both halves are made with
    // the default arguments, so the caller's sortActors and offset do not reach them.
    if (type == EffectType::Splash) {
        SoundManager::play("effect_splash");
        newEffect(EffectType::SplashUpper, tile);
        return newEffect(EffectType::SplashLower, tile);
    }
    const auto recipe = recipeFor(type);
    if (!recipe) return nullptr;
    Level* level = Registry::level();
    std::string prefix = recipe->prefix;
    if (recipe->themed && level) prefix = level->getThemeString() + prefix;
    const auto& atlas = recipe->atlas == Atlas::Walls ? TerrainFactory::wallAtlas : TerrainFactory::textureAtlas;
    auto clip = TerrainFactory::newClip(atlas, prefix, recipe->fps);
    clip->loop = false;
    auto effect = std::make_shared<AnimatedEffect>(clip);
    // An offset passed for a kind that does not take one is ignored, and a kind that takes one
    // falls back to its default when none is passed.
    effect->offset = (recipe->takesOffset && offset) ? *offset : recipe->offset;
    effect->setTile(tile);
    effect->setDisplayOrderValue(recipe->order);
    effect->setBitmap();
    if (recipe->mirrored) effect->sprite()->scaleX = -1;
    // The toy starts on tile and flies to targetTile in 0.4 seconds. Its clip runs at 1 frame a
    // second, so even a single frame outlasts the flight.
    if (type == EffectType::ThrowToy && targetTile) {
        plat::Tweener::to(effect->sprite(), 0.4,
                          {{plat::Prop::X, targetTile->midPointX() + 20}, {plat::Prop::Y, targetTile->midPointY() + 20}})
            ->ease(plat::Ease::Linear);
    }
    // Without a running level the effect is still built and returned, but nothing shows it.
    if (level) level->add(effect, sortActors);
    return effect;
}

void EffectFactory::playIceSparkles(const std::shared_ptr<Tile>& tile) {
    if (!tile) return;
    // A detached copy of the tile: the sparkles stay where the spell struck.
    auto spot = std::make_shared<Tile>();
    spot->setCoordinates(tile->getCoordinates());
    for (const Sparkle& s : kSparkles) {
        const IntPoint at(s.x, s.y);
        if (s.delay <= 0) {
            newEffect(EffectType::IceDust, spot, nullptr, true, at);
            continue;
        }
        // The timer holds spot and at by value, so the detached tile lives until the last sparkle
        // at 0.49 seconds. newEffect looks up the level when the timer fires, not when it is set.
        plat::Tweener::timer(s.delay)->onComplete([spot, at] { newEffect(EffectType::IceDust, spot, nullptr, true, at); });
    }
}

} // namespace kelto
