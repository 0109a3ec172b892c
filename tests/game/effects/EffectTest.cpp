// One-shot effects and rising numbers on the scenario board: each kind's frames, rate, offset, order and
// mirroring, the splash's two halves, the thrown statue, the number's rise, fade, held frame and end.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "config/Configuration.h"
#include "effects/AnimatedEffect.h"
#include "effects/EffectFactory.h"
#include "effects/FloatingText.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Atlas.h"
#include "support/Scenario.h"
#include "terrain/TerrainFactory.h"

using namespace kelto;
using namespace kelto::test;

namespace {

/// The first frame of a prefix in the atlas: the frame a clip built from that prefix shows first.
plat::TexturePtr firstFrame(const std::shared_ptr<plat::TextureAtlas>& atlas, const std::string& prefix) {
    // An unmatched prefix gives null, since calling front() on an empty vector is undefined.
    auto frames = atlas->getTextures(prefix);
    return frames.empty() ? nullptr : frames.front();
}

// Looks for this very object by pointer. The level's updatables hold an effect while it plays, so
// presence in the list is how these tests tell whether it is still running.
bool onBoard(Scenario& s, const std::shared_ptr<AnimatedEffect>& e) {
    const auto& list = s.level().listOfUpdatables;
    return std::find(list.begin(), list.end(), e) != list.end();
}

// The tile's midpoint, rounded to whole pixels by the IntPoint constructor. Expected positions are
// this point plus an offset.
IntPoint anchor(const Tile& t) { return IntPoint(t.midPointX(), t.midPointY()); }

// Rounds the sprite's position in the same way as anchor(), so the two can be compared exactly.
IntPoint spriteAt(const AnimatedEffect& e) { return IntPoint(e.sprite()->x, e.sprite()->y); }

} // namespace

TEST(EffectFactory, EachKindPlaysItsFramesAtItsRateOffsetAndOrderAndLeavesAfterOnePass) {
    using C = Configuration;
    struct Row {
        EffectType type;
        const char* prefix;
        // True for the two splash halves, whose frames come from the wall atlas instead of the
        // general texture atlas.
        bool wall;
        double fps;
        IntPoint offset;
        double order;
        // The three leftward rocks reuse the rightward frames, flipped by a scaleX of -1. Flipping
        // moves the picture relative to its origin, so they need offsets of their own: 116 for the
        // left rock against -54 for the right one.
        bool mirrored;
    };
    const Row rows[] = {
        {EffectType::PlayerAttack, "Attack", false, 14, C::keltoAttackEffectOffset, 0.6, false},
        {EffectType::SplashUpper, "castle_splash_upper", true, 14, C::splashSpriteUpperOffset, 0.5, false},
        {EffectType::SplashLower, "castle_splash_lower", true, 12, C::splashSpriteLowerOffset, 0.01, false},
        {EffectType::SingleFlame, "Fireexplode", false, 12, C::flameSpriteOffset, 0.6, false},
        {EffectType::WarpOut, "Teleport", false, 12, C::warpOutAnimationOffset, 0.6, false},
        {EffectType::IceDust, "Icedust", false, 12, C::iceDustAnimationOffset, 0.7, false},
        {EffectType::WarpIn, "teleport_monster", false, 12, C::warpOutAnimationOffset, 0.8, false},
        {EffectType::MonsterCooldownFlash, "effect_cooldown_flash", false, 11, C::monsterCooldownFlashOffset, 0.6, false},
        {EffectType::FoxyRockDownRight, "effect_foxyrock_downright", false, 11, IntPoint(-28, -60), 0.4, false},
        {EffectType::FoxyRockRight, "effect_foxyrock_right", false, 11, IntPoint(-54, -17), 0.6, false},
        {EffectType::FoxyRockUpRight, "effect_foxyrock_upright", false, 11, IntPoint(-18, -3), 0.6, false},
        {EffectType::FoxyRockDownLeft, "effect_foxyrock_downright", false, 11, IntPoint(78, -60), 0.4, true},
        {EffectType::FoxyRockLeft, "effect_foxyrock_right", false, 11, IntPoint(116, -17), 0.6, true},
        {EffectType::FoxyRockUpLeft, "effect_foxyrock_upright", false, 11, IntPoint(72, 0), 0.6, true},
        {EffectType::SmokeyFlavorPuff, "effect_smokeyflavor", false, 10, IntPoint(5, -10), 0.6, false},
        {EffectType::TeleportPuff, "effect_teleportpuff", false, 11, IntPoint(-1, -22), 0.6, false},
        {EffectType::Explosion, "effect_explosion_", false, 12, IntPoint(-28, -42), 0.7, false},
        {EffectType::LichAttack, "effect_lichpuff", false, 12, IntPoint(-6, -18), 0.7, false},
        {EffectType::PinkExplosion, "effect_explosionpink", false, 12, IntPoint(-30, -30), 0.7, false},
    };
    for (const Row& r : rows) {
        // Each row gets a fresh board, so that the empty list checked at the end speaks for this
        // effect alone.
        Scenario s(". . .\n . . .");
        const auto tile = s.tile(2, 1);
        const auto effect = EffectFactory::newEffect(r.type, tile);
        ASSERT_TRUE(effect) << r.prefix;
        const auto clip = effect->currentMovieClip();
        ASSERT_TRUE(clip) << r.prefix;
        const auto& atlas = r.wall ? TerrainFactory::wallAtlas : TerrainFactory::textureAtlas;
        // Comparing the texture right after creation, before any time has run, is what makes the
        // first frame the expected one.
        EXPECT_EQ(clip->texture(), firstFrame(atlas, r.prefix)) << r.prefix;
        EXPECT_EQ(clip->fps(), r.fps) << r.prefix;
        EXPECT_FALSE(clip->smoothing) << r.prefix;
        EXPECT_FALSE(clip->touchable || effect->sprite()->touchable) << r.prefix;
        EXPECT_EQ(effect->offset, r.offset) << r.prefix;
        EXPECT_EQ(spriteAt(*effect), anchor(*tile).addNew(r.offset)) << r.prefix;
        EXPECT_DOUBLE_EQ(effect->getDisplayOrderValue(), r.order) << r.prefix;
        EXPECT_EQ(effect->sprite()->scaleX, r.mirrored ? -1.f : 1.f) << r.prefix;
        EXPECT_TRUE(onBoard(s, effect)) << r.prefix;
        // One pass, then gone: a looping clip would still be on the board after twice its length.
        s.run(clip->totalTime() + 0.05);
        EXPECT_FALSE(onBoard(s, effect)) << r.prefix;
        // Stricter than the line before: it also shows that the kind left nothing else on the
        // board.
        EXPECT_TRUE(s.level().listOfUpdatables.empty()) << r.prefix;
    }
}

// The first five rows are kinds that take an offset, the last two are kinds that ignore it.
// PlayerAttack given (37, -40) is still drawn at (0, 0) from the anchor, and TeleportPuff keeps
// its own (-1, -22). An argument without a value gives the kind's default.
TEST(EffectFactory, TheOffsetArgumentReplacesTheDefaultOnlyWhereTheKindTakesOne) {
    struct Row {
        EffectType type;
        std::optional<IntPoint> given;
        IntPoint drawnAt;   // from the tile's anchor
    };
    const Row rows[] = {
        {EffectType::IceDust, IntPoint(37, -40), IntPoint(37, -40)},
        {EffectType::IceDust, std::nullopt, IntPoint(0, 0)},
        {EffectType::MonsterAttack, IntPoint(10, -28), IntPoint(10, -28)},
        {EffectType::SmokeyFlavorPuff, IntPoint(3, -20), IntPoint(3, -20)},
        {EffectType::Explosion, IntPoint(1, 2), IntPoint(1, 2)},
        {EffectType::PlayerAttack, IntPoint(37, -40), IntPoint(0, 0)},
        {EffectType::TeleportPuff, IntPoint(37, -40), IntPoint(-1, -22)},
    };
    for (const Row& r : rows) {
        Scenario s(". .\n . .");
        const auto tile = s.tile(1, 1);
        const auto effect = EffectFactory::newEffect(r.type, tile, nullptr, true, r.given);
        ASSERT_TRUE(effect) << enumName(r.type);
        EXPECT_EQ(spriteAt(*effect), anchor(*tile).addNew(r.drawnAt)) << enumName(r.type);
    }
}

// One Splash request puts two effects on the board, the upper half first and the lower half
// second, and returns the lower one. The upper half can therefore be reached only through the
// level's list. Exactly one sound is recorded, so the halves do not each play it.
TEST(EffectFactory, ASplashPlaysItsSoundOnceAndLaysTheLevelsTwoHalves) {
    struct Row {
        int tileset;
        const char* theme;
    };
    const Row rows[] = {{Configuration::Castle, "castle_"}, {Configuration::Sewer, "sewer_"}};
    for (const Row& r : rows) {
        Scenario s(". .\n . .");
        // The tileset must be set before the effect is made, because the frame prefix follows the
        // level's tileset: castle_ for one row, sewer_ for the other.
        s.level().setTileset(r.tileset);
        const auto tile = s.tile(1, 0);
        const auto lower = EffectFactory::newEffect(EffectType::Splash, tile);
        EXPECT_EQ(s.sounds(), std::vector<std::string>{"effect_splash"}) << r.theme;
        ASSERT_EQ(s.level().listOfUpdatables.size(), 2u) << r.theme;
        const auto upper = std::dynamic_pointer_cast<AnimatedEffect>(s.level().listOfUpdatables.front());
        ASSERT_TRUE(upper && lower) << r.theme;
        EXPECT_EQ(lower, s.level().listOfUpdatables.back()) << r.theme;
        const auto& walls = TerrainFactory::wallAtlas;
        EXPECT_EQ(upper->currentMovieClip()->texture(), firstFrame(walls, std::string(r.theme) + "splash_upper"));
        EXPECT_EQ(lower->currentMovieClip()->texture(), firstFrame(walls, std::string(r.theme) + "splash_lower"));
        // The halves are kept far apart in drawing order, 0.5 against 0.01, so things ordered
        // between those values are drawn between them.
        EXPECT_DOUBLE_EQ(upper->getDisplayOrderValue(), 0.5) << r.theme;
        EXPECT_DOUBLE_EQ(lower->getDisplayOrderValue(), 0.01) << r.theme;
    }
}

// These kinds exist in the enumeration but yield a null effect and add nothing to the level, so a
// caller has to check the result. A null tile gives null as well, even for a kind that can be
// built.
TEST(EffectFactory, KindsWithoutABuildRuleMakeNothing) {
    Scenario s(".");
    for (EffectType type : {EffectType::Snowball, EffectType::MonsterCooldownReady, EffectType::ThrowBlast,
                            EffectType::HudHealthFlash, EffectType::MonsterAttackMultiple, EffectType::FakeShadow,
                            EffectType::ToyBreak, EffectType::Text, EffectType::StunnedEffect})
        EXPECT_FALSE(EffectFactory::newEffect(type, s.tile(0, 0))) << enumName(type);
    EXPECT_TRUE(s.level().listOfUpdatables.empty());
    EXPECT_FALSE(EffectFactory::newEffect(EffectType::PlayerAttack, nullptr));
}

TEST(EffectFactory, TheThrownStatueFliesToTheTargetAtAnEvenSpeed) {
    Scenario s(". . . . .");
    const auto from = s.tile(0, 0);
    const auto to = s.tile(4, 0);
    const auto statue = EffectFactory::newEffect(EffectType::ThrowToy, from, to);
    ASSERT_TRUE(statue);
    EXPECT_EQ(spriteAt(*statue), anchor(*from).addNew(Configuration::throwStoneOffset));
    const IntPoint start = spriteAt(*statue);
    // The landing point has its own offset of (20, 20) from the target's anchor, separate from the
    // offset used at the start.
    const IntPoint end = anchor(*to).addNew(IntPoint(20, 20));
    // At an even speed, the halfway point after 0.2 s means a flight of about 0.4 s. One pixel of
    // slack allows for movement in whole frames. The further 0.25 s brings the total to 0.45 s,
    // past the landing, where the position must be exact.
    s.run(0.2);
    EXPECT_NEAR(statue->sprite()->x, (start.x + end.x) / 2.0, 1.0);
    EXPECT_NEAR(statue->sprite()->y, (start.y + end.y) / 2.0, 1.0);
    s.run(0.25);
    EXPECT_EQ(spriteAt(*statue), end);
}

// Only 0 to 4 have frames of their own; anything below or above falls back to floating_x. That
// includes -99, because the squeak's separate prefix is not chosen in getString() but appears only
// through newText().
TEST(FloatingText, TheFramePrefixOfANumber) {
    const std::pair<int, const char*> rows[] = {{0, "floating_0"}, {1, "floating_1"}, {3, "floating_3"},
                                                {4, "floating_4"}, {-1, "floating_x"}, {5, "floating_x"},
                                                {-2, "floating_x"}, {-99, "floating_x"}};
    for (const auto& [number, prefix] : rows) EXPECT_EQ(FloatingText::getString(number), prefix) << number;
}

TEST(FloatingText, ANumberShowsItsFramesWithTheFourthHeldAndTheSqueakItsOwn) {
    struct Row {
        int number;
        const char* prefix;
        double fps;
        double lifetime;   // until the clip has played once
    };
    // A number's clip: three frames of an eighth of a second, the fourth held 4 s (4.375 s in all with
    // the asset list's four frames); the squeak: its frames at one a second.
    const Row rows[] = {{3, "floating_3", 8, 4.375}, {-1, "floating_x", 8, 4.375}, {-99, "floating_!", 1, 1.0}};
    for (const Row& r : rows) {
        Scenario s(". .");
        const auto tile = s.tile(1, 0);
        const auto text = FloatingText::newText(r.number, tile);
        ASSERT_TRUE(text) << r.number;
        const auto clip = text->currentMovieClip();
        EXPECT_EQ(clip->texture(), firstFrame(TerrainFactory::textureAtlas, r.prefix)) << r.number;
        EXPECT_EQ(clip->fps(), r.fps) << r.number;
        EXPECT_NEAR(clip->totalTime(), r.lifetime, 1e-9) << r.number;
        // The squeak's clip lasts 1 s at one frame a second, so it has a single frame and no index
        // 2 or 3 to ask about.
        if (r.number != FloatingText::squeakCode) {
            // At 8 frames a second a frame lasts 1/8 = 0.125 s, and 3 * 0.125 + 4 makes the 4.375
            // s expected above.
            EXPECT_DOUBLE_EQ(clip->frameDuration(2), 0.125) << r.number;
            EXPECT_DOUBLE_EQ(clip->frameDuration(3), 4.0) << r.number;
        }
        EXPECT_EQ(spriteAt(*text), anchor(*tile).addNew(Configuration::damageFloatingTextOffset)) << r.number;
        EXPECT_DOUBLE_EQ(text->getDisplayOrderValue(), 0.8) << r.number;
        // The two runs stop 0.05 s before and 0.05 s after the clip's end, which pins the removal
        // to that moment.
        s.run(r.lifetime - 0.05);
        EXPECT_TRUE(onBoard(s, text)) << r.number;
        s.run(0.1);
        EXPECT_FALSE(onBoard(s, text)) << r.number;
    }
}

// Two movements of different length run together: a rise of 40 pixels over 2 s and a fade over 1
// s. Neither takes the text off the board; the end of its clip does that.
TEST(FloatingText, ANumberRisesFortyPixelsInTwoSecondsAndIsGoneFromSightAfterOne) {
    Scenario s(". .");
    const auto text = FloatingText::newText(2, s.tile(1, 0));
    // Read before any time passes, as the rise starts with the first frame. Up the screen means a
    // smaller y.
    const float y0 = text->sprite()->y;
    s.run(0.5);
    // After 0.5 s, a quarter of the rise's time, an even speed would have covered 10 pixels; more
    // than 20 are required.
    EXPECT_LT(text->sprite()->y, y0 - 20);   // an ease-out: most of the rise comes first
    // Half of the fade's time has gone, so an even fade would stand at 0.5; the value must still
    // be above that.
    EXPECT_GT(text->sprite()->alpha(), 0.5f);   // an ease-in: most of the fade comes last
    s.run(0.5);
    EXPECT_FLOAT_EQ(text->sprite()->alpha(), 0.f);
    s.run(1.0);
    EXPECT_FLOAT_EQ(text->sprite()->y, y0 - 40);
    EXPECT_TRUE(onBoard(s, text));   // invisible, but on the board until its clip completes
}
