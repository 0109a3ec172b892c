/*
 * Puts a drop shadow under a board object and sends a gliding copy along when the object flies.
 * The shadow clip lives in the owner's clip map under shadowKey, so addShadow has to run before
 * setShadowPosition or playShadow find anything to act on. shadowToTile hides that clip and counts
 * the copies under way, and shadowToTileComplete shows it again after the last one. The rest is a
 * table of offsets by actor kind, shared by all ShadowOffsets instances through gOffsets.
 */
#include "effects/Shadow.h"

#include "core/Registry.h"
#include "effects/AnimatedEffect.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Tween.h"
#include "terrain/TerrainFactory.h"

namespace kelto {

namespace {
constexpr IntPoint kGlideOffset{-5, -18};
constexpr double kGlideDisplayOrder = 0.4;
} // namespace

Shadow::Shadow(ShadowType type, IntPoint offset)
    : shadowType(type), shadow(constructShadowMovie(type)), defaultOffset(offset) {}

std::shared_ptr<plat::MovieClip> Shadow::constructShadowMovie(ShadowType type) {
    if (type != ShadowType::Large) return nullptr;
    return setupShadowClip(TerrainFactory::newClip(TerrainFactory::textureAtlas, "shadow_large", 1));
}

std::shared_ptr<plat::MovieClip> Shadow::setupShadowClip(std::shared_ptr<plat::MovieClip> clip) {
    if (!clip) return clip;
    clip->setAlpha(static_cast<float>(shadowAlpha));
    clip->smoothing = false;
    clip->touchable = false;
    return clip;
}

bool Shadow::addShadow(ClipMap& clips) {
    if (!shadow) return false;
    clips[shadowKey] = shadow;
    return true;
}

// The offsets are recorded even when the map holds no shadow clip; only the move of the clip
// itself is skipped.
void Shadow::setShadowPosition(IntPoint offset, ClipMap& clips) {
    defaultOffset = offset;
    currentOffset = offset;
    if (auto it = clips.find(shadowKey); it != clips.end() && it->second) {
        it->second->x = static_cast<float>(offset.x);
        it->second->y = static_cast<float>(offset.y);
    }
}

bool Shadow::playShadow(ClipMap* clips, plat::Sprite* sprite) {
    if (!clips || !sprite) return false;
    auto it = clips->find(shadowKey);
    if (it == clips->end() || !it->second) return false;
    // Index 0 is drawn first, so the sprite's other children cover the shadow.
    sprite->addChildAt(it->second, 0);
    return true;
}

void Shadow::shadowToTile(const std::shared_ptr<Tile>& origin, const std::shared_ptr<Tile>& target,
                          double duration) {
    Level* level = Registry::level();
    if (!level || !target) return;
    // An arc that starts at the board's edge has no origin tile; the copy then starts on the landing tile.
    const std::shared_ptr<Tile>& from = origin ? origin : target;
    if (shadow) shadow->visible = false;
    auto clip = constructShadowMovie(shadowType);
    if (!clip) return;
    auto effect = std::make_shared<AnimatedEffect>(clip);
    effect->offset = kGlideOffset;
    effect->noLoop();
    effect->setDisplayOrderValue(kGlideDisplayOrder);
    effect->setTile(from);
    effect->setBitmap();
    // The same offset the effect starts with is added to the target, so the glide runs parallel to
    // the line between the tiles: a midpoint of (100, 80) gives an end point of (95, 62).
    const double tx = target->midPointX() + kGlideOffset.x;
    const double ty = target->midPointY() + kGlideOffset.y;
    // The callback holds the shadow weakly, so a glide does not keep the shadow of a removed
    // object alive. weak_from_this needs this Shadow to be owned by a shared_ptr, or the callback
    // does nothing.
    plat::Tweener::to(effect->sprite(), duration, {{plat::Prop::X, tx}, {plat::Prop::Y, ty}})
        ->ease(plat::Ease::Linear)
        .onComplete([self = weak_from_this()] {
            if (auto s = self.lock()) s->shadowToTileComplete();
        });
    level->add(effect, true);
    ++numShadowEffects;
}

void Shadow::shadowToTileComplete() {
    // Glides may overlap. With two under way the first to finish leaves the count at 1 and the
    // shadow hidden; the second brings it to 0 and shows it.
    --numShadowEffects;
    if (numShadowEffects <= 0) {
        if (shadow) shadow->visible = true;
        numShadowEffects = 0;
    }
}

// ---- ShadowOffsets ----

namespace {
std::map<ActorType, std::optional<IntPoint>>* gOffsets = nullptr;
} // namespace

// The map is a function-local static, so a second call points at the same map again and keeps its
// entries.
void ShadowOffsets::makeOffsetMap() {
    static std::map<ActorType, std::optional<IntPoint>> map;
    gOffsets = &map;
}

std::map<ActorType, std::optional<IntPoint>>& ShadowOffsets::offsets() {
    if (!gOffsets) makeOffsetMap();
    return *gOffsets;
}

ShadowOffsets::ShadowOffsets() {
    using A = ActorType;
    auto& m = offsets();
    // Writes one offset for a whole group of kinds; a kind listed twice would keep the later
    // entry.
    auto set = [&m](std::initializer_list<A> kinds, std::optional<IntPoint> offset) {
        for (A k : kinds) m[k] = offset;
    };
    set({A::KELTO}, IntPoint{-4, 3});
    set({A::Argo}, IntPoint{23, -11});
    set({A::Abomination}, IntPoint{33, 43});
    set({A::Rat, A::BlackRat, A::SleepyRat, A::NotAsSleepyRat, A::Tutorial2Rat}, IntPoint{-6, -12});
    set({A::Slime, A::CharlesTheSlime, A::TutorialSlime, A::IntroSlime}, IntPoint{0, -11});
    set({A::Bat, A::HarmlessBat}, IntPoint{8, 27});
    set({A::BlackBat, A::IntroBat}, IntPoint{21, 30});
    set({A::Lich, A::IntroLich}, IntPoint{8, 9});
    set({A::Brute, A::IntroBrute, A::HarmlessBrute}, IntPoint{25, 37});
    set({A::Troggle, A::IntroTroggle}, IntPoint{29, 31});
    set({A::LordVargas, A::IntroLordVargas, A::Chaunko, A::ChaseChaunko}, IntPoint{12, 16});
    set({A::CurseKid, A::IntroCurseKid}, IntPoint{18, 15});
    set({A::FoxyMama, A::IntroFoxyMama, A::Gwenny}, IntPoint{14, 22});
    set({A::Trickster, A::IntroTrickster}, IntPoint{19, 36});
    set({A::Yeti}, IntPoint{34, 44});
    set({A::Guardian}, IntPoint{2, -18});
    set({A::Jester}, IntPoint{29, 36});
    set({A::King}, IntPoint{7, 40});
    set({A::QuillshActor}, IntPoint{20, 40});
    set({A::Squid, A::Pillar, A::JammedPillar, A::Cover, A::Healer, A::RedFairy, A::PurpleFairy,
         A::BlueFairy, A::StoneKitten, A::Flame, A::Floe, A::Current, A::Scroll},
        std::nullopt);
}

std::optional<IntPoint> ShadowOffsets::get(std::optional<ActorType> kind) const {
    if (!kind) return std::nullopt;
    const auto& m = offsets();
    auto it = m.find(*kind);
    // A kind stored with nullopt and a kind missing from the table give the same answer.
    return it == m.end() ? std::nullopt : it->second;
}

} // namespace kelto
