#pragma once
// The display constants of Configuration: sprite, effect, overlay and HUD offsets, portrait positions,
// text, tint and tap colours. Configuration derives from DisplayConstants, so every name here reads as
// Configuration::name. Offsets are in points of the 320-point-wide logical stage, x right and y down;
// a board object's offset is added to its tile's anchor. Offset points are shared and never change; a
// sprite that moves its own offset takes a copy. Colours are 24-bit RGB.
#include <cstdint>

#include "core/IntPoint.h"

namespace kelto {

struct DisplayConstants {
    DisplayConstants() = delete;

    // ---- Actor sprite offsets ----
    static constexpr IntPoint keltoSpriteOffset{-2, -22};
    static constexpr IntPoint abominationSpriteOffset{-40, -60};
    static constexpr IntPoint argoSpriteOffset{-24, -50};
    static constexpr IntPoint ratSpriteOffset{0, -8};
    static constexpr IntPoint BatSpriteOffset{-14, -46};
    static constexpr IntPoint BlackBatSpriteOffset{-26, -50};
    static constexpr IntPoint slimeSpriteOffset{-6, -4};
    static constexpr IntPoint lichSpriteOffset{-14, -33};
    static constexpr IntPoint foxyMamaSpriteOffset{-20, -42};
    static constexpr IntPoint CurseKidSpriteOffset{-24, -35};
    static constexpr IntPoint bruteSpriteOffset{-32, -55};
    static constexpr IntPoint troggleSpriteOffset{-36, -51};
    static constexpr IntPoint tricksterSpriteOffset{-26, -55};
    static constexpr IntPoint lordVargasSpriteOffset{-19, -32};
    static constexpr IntPoint squidSpriteOffset{-25, -40};
    static constexpr IntPoint jesterSpriteOffset{-35, -57};
    static constexpr IntPoint kingSpriteOffset{-23, -56};
    static constexpr IntPoint quillshSpriteOffset{-31, -53};
    static constexpr IntPoint toyQuillshOffset{18, 18};
    static constexpr IntPoint portalCoverSpriteOffset{0, -10};
    /// JammedPillar, and a Pillar on a tileset with no pillar offset of its own.
    static constexpr IntPoint pillarOffset{-4, -10};
    static constexpr IntPoint pillarOffsetCellar{-4, -13};
    static constexpr IntPoint pillarOffsetDungeon{-4, -4};
    static constexpr IntPoint pillarOffsetCastle{-4, -10};
    static constexpr IntPoint pillarOffsetCaves{2, -10};
    static constexpr IntPoint pillarOffsetSewer{4, -17};
    static constexpr IntPoint guardianSpriteOffset{-17, -20};
    static constexpr IntPoint healerSpriteOffset{-15, -30};

    // ---- Actor shadow offsets ----
    // The hero's two move his shadow when his form changes; the others are only stored on the actors
    // of their kind (the shadow table decides where shadows are drawn).
    static constexpr IntPoint abominationShadowOffset{33, 43};
    static constexpr IntPoint keltoShadowOffset{-4, 3};
    static constexpr IntPoint lichShadowOffset{15, -4};
    static constexpr IntPoint foxyMamaShadowOffset{14, 22};
    static constexpr IntPoint bruteShadowOffset{25, 37};
    static constexpr IntPoint troggleShadowOffset{29, 31};
    static constexpr IntPoint BatShadowOffset{8, 27};
    static constexpr IntPoint tricksterShadowOffset{19, 36};
    static constexpr IntPoint CurseKidShadowOffset{18, 15};
    static constexpr IntPoint kingShadowOffset{43, 40};
    static constexpr IntPoint quillshShadowOffset{36, 34};
    static constexpr IntPoint lordVargasShadowOffset{12, 16};
    static constexpr IntPoint guardianShadowOffset{2, -18};
    static constexpr IntPoint ratShadowOffset{-6, -12};   // the Healer's

    // ---- Terrain and overlay offsets ----
    static constexpr IntPoint flameSpriteOffset{-25, -37};
    static constexpr IntPoint iceFloeSpriteOffset{-4, -6};
    static constexpr IntPoint currentSpriteOffset{-5, -9};
    static constexpr IntPoint splashSpriteLowerOffset{-54, -50};
    static constexpr IntPoint candyOffset{17, 17};
    static constexpr IntPoint scrollOffset{9, 10};
    static constexpr IntPoint exitTileSpriteOffset{-1, -1};
    static constexpr IntPoint portalSpriteOffset{0, 0};
    static constexpr IntPoint galeOverlayOffset{-119, -100};
    static constexpr IntPoint castleCarpetDecalOffset{-44, 39};
    static constexpr IntPoint throneDecalOffset{-34, 14};
    static constexpr IntPoint chaunkoFakeWallOffset{-132, 11};
    static constexpr IntPoint argoLevelPieceOffset{0, 0};

    // Aiming arrows, one per direction, shared by the Fire, Air and Ice arrows.
    static constexpr IntPoint upRightArrowOffset{36, -40};     // NE
    static constexpr IntPoint rightArrowOffset{72, 5};         // E
    static constexpr IntPoint downRightArrowOffset{34, 59};    // SE
    static constexpr IntPoint downLeftArrowOffset{-19, 59};    // SW
    static constexpr IntPoint leftArrowOffset{-50, 5};         // W
    static constexpr IntPoint upLeftArrowOffset{-21, -40};     // NW

    // ---- Effect offsets ----
    static constexpr IntPoint keltoAttackEffectOffset{0, 0};
    static constexpr IntPoint splashSpriteUpperOffset{-54, -50};
    static constexpr IntPoint snowballOffset{0, 0};
    static constexpr IntPoint monsterCooldownReadyEffectOffset{0, 0};
    static constexpr IntPoint throwStoneOffset{18, 5};
    static constexpr IntPoint hudHealthFlashOffset{0, 0};
    static constexpr IntPoint warpOutAnimationOffset{-28, -60};
    static constexpr IntPoint iceDustAnimationOffset{0, 0};
    static constexpr IntPoint monsterCooldownFlashOffset{-13, -22};
    static constexpr IntPoint foxyRockDownRightOffset{-28, -60};
    static constexpr IntPoint foxyRockRightOffset{-54, -17};
    static constexpr IntPoint foxyRockUpRightOffset{-18, -3};
    // The three mirrored rocks are drawn with scaleX -1: their offset is the flipped picture's right edge.
    static constexpr IntPoint foxyRockDownLeftOffset{78, -60};
    static constexpr IntPoint foxyRockLeftOffset{116, -17};
    static constexpr IntPoint foxyRockUpLeftOffset{72, 0};
    static constexpr IntPoint smokeyFlavorPuffOffset{5, -10};
    static constexpr IntPoint teleportPuffOffset{-1, -22};
    static constexpr IntPoint stunnedEffectOffset{0, -60};
    static constexpr IntPoint explosionAnimationOffset{-28, -42};
    static constexpr IntPoint lichAttackAnimationOffset{-6, -18};
    static constexpr IntPoint explosionPinkAnimationOffset{-30, -30};
    static constexpr IntPoint damageFloatingTextOffset{18, 0};

    // ---- HUD layout ----
    // Top-left corners of the widgets without the tall-screen adjustment; the HUD adds it to y once.
    static constexpr IntPoint middleButtonOffset{132, 397};
    static constexpr IntPoint leftButtonOffset{70, 418};
    static constexpr IntPoint rightButtonOffset{194, 418};
    static constexpr IntPoint leftestButtonOffset{3, 424};
    static constexpr IntPoint rightestButtonOffset{261, 424};
    static constexpr IntPoint leftScrollOffset{21, 378};
    static constexpr IntPoint rightScrollOffset{261, 377};
    static constexpr IntPoint segmentIndicatorTextOffset{21, 102};
    /// Digit i of the HUD's score stands at x 13 * i.
    static constexpr int scoreTextTracking = 13;

    // ---- Portraits: resting x of each speaker's portrait ----
    static constexpr int totalPortraits = 12;
    static constexpr int QuillshPortraitX = 220;
    static constexpr int VargasPortraitX = 203;   // also Chaunko's
    static constexpr int KingPortraitX = 215;
    static constexpr int FoxyPortraitX = 190;
    static constexpr int ArgoPortraitX = 184;     // also any code without a portrait x of its own
    static constexpr int GwennyPortraitX = 190;
    /// The right edge of the stage: the hero's portrait stays out of view.
    static constexpr int KeltoPortraitX = 320;
    static constexpr int CurseKidPortraitX = 231;
    static constexpr int BrutePortraitX = 212;
    static constexpr int TricksterPortraitX = 200;
    static constexpr int JesterPortraitX = 200;

    // ---- Speaker text colours ----
    static constexpr std::uint32_t textQuillshColor = 0x22CAFF;
    static constexpr std::uint32_t textArgoColor = 0xDE22FF;
    static constexpr std::uint32_t textKingColor = 0xFFEA00;
    static constexpr std::uint32_t textFoxyColor = 0xFF6600;
    static constexpr std::uint32_t textGwennyColor = 0xFF55EE;
    static constexpr std::uint32_t textCurseKidColor = 0xF21D10;
    static constexpr std::uint32_t textTricksterColor = 0xFF0A0A;
    static constexpr std::uint32_t textJesterColor = 0x928FDB;
    static constexpr std::uint32_t textChaunkoColor = 0xF5B6A9;
    static constexpr std::uint32_t textVargasColor = 0x6666FF;
    static constexpr std::uint32_t textBruteColor = 0xF2BE79;
    static constexpr std::uint32_t textGenericColor = 0xFFFFFF;
    /// The HUD's dialogue box before any speaker has coloured it.
    static constexpr std::uint32_t textFeedLogColor = 0xBBBBBB;

    // ---- Tap colour codes of the two colour maps ----
    static constexpr std::uint32_t NEColor = 0xFF0000;
    static constexpr std::uint32_t EColor = 0xFF00FF;
    static constexpr std::uint32_t SEColor = 0x0000FF;
    static constexpr std::uint32_t SWColor = 0x00FFFF;
    static constexpr std::uint32_t WColor = 0x00FF00;
    static constexpr std::uint32_t NWColor = 0xFFFF00;
    static constexpr std::uint32_t TNColor = 0xFF0000;
    static constexpr std::uint32_t TNEColor = 0xFF00FF;
    static constexpr std::uint32_t TSEColor = 0x0000FF;
    static constexpr std::uint32_t TSColor = 0x00FFFF;
    static constexpr std::uint32_t TSWColor = 0x00FF00;
    static constexpr std::uint32_t TNWColor = 0xFFFF00;
    /// Required colours carried by two tutorial lines that end in REQUIRED_HUD.
    static constexpr std::uint32_t SpotColor1 = 0xAF2FD9;
    static constexpr std::uint32_t rightButtonColor = 0xBAFF00;
    // The skill picker's colour map and three HUD colour tests.
    static constexpr std::uint32_t IceColor = 0x3099CF;
    static constexpr std::uint32_t airColor = 0xDA2777;
    static constexpr std::uint32_t FireColor = 0xEE8927;
    static constexpr std::uint32_t AcceptColor = 0x2CC12F;
    static constexpr std::uint32_t MenuColor = 0xF0F0F0;
    static constexpr std::uint32_t TextFeedColor = 0x00008A;
    static constexpr std::uint32_t SkipColor = 0xFF0000;

    // ---- Tap-here marker positions by required colour (any other colour: the NE position) ----
    static constexpr int TapHereNEX = 188;
    static constexpr int TapHereNEY = 130;
    static constexpr int TapHereEX = 219;
    static constexpr int TapHereEY = 196;
    static constexpr int TapHereSEX = 200;
    static constexpr int TapHereSEY = 300;
    static constexpr int TapHereNWX = 100;
    static constexpr int TapHereNWY = 100;
    static constexpr int TapHereSWX = 100;
    static constexpr int TapHereSWY = 100;
    static constexpr int TapHereWX = 100;
    static constexpr int TapHereWY = 100;

    // ---- Screen text colours ----
    static constexpr std::uint32_t clickableTextColor = 0xEEEE33;
    static constexpr std::uint32_t whiteTextColor = 0xFFFFFE;   // deliberately not 0xFFFFFF
    static constexpr std::uint32_t greyTextColor = 0xBAB8A3;
    static constexpr std::uint32_t textcolor4points = 0xFFFDC8;
    static constexpr std::uint32_t textcolor3points = 0xCBC0CE;
    static constexpr std::uint32_t textcolor2points = 0x1A75F9;
    static constexpr std::uint32_t textcolor1points = 0xFF195B;

    // ---- Tints laid on a sprite's current clip ----
    static constexpr std::uint32_t clrCooldown = 0x777777;
    static constexpr std::uint32_t clrOffCooldown = 0xFFFFFF;
    static constexpr std::uint32_t smokeyFlavorOrange = 0xE67327;
    static constexpr std::uint32_t hudColorDisabled = 0xAAAAAA;
};

} // namespace kelto
