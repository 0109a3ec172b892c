#pragma once
// Board and screen geometry the generated art is drawn to fit.
namespace keltotools::geo {

/// Tile anchors are (50x - 25y, 43y); the floor cell is 50 x 70 with the hex
/// top face filling y 0..58 and its centre at (25, 29).
inline constexpr double kTileStep = 50;
inline constexpr double kRowStep = 43;
inline constexpr double kCellW = 50;
inline constexpr double kCellH = 70;
inline constexpr double kHexCentreX = 25;
inline constexpr double kHexCentreY = 29;
inline constexpr double kHexHeight = 57.735; // 50 * 2 / sqrt(3)

/// The hero's clip frames and the shadow drawn under every actor.
inline constexpr int kHeroFrameW = 60;
inline constexpr int kHeroFrameH = 64;
inline constexpr int kHeroOffsetX = -2; // sprite offset from the tile anchor
inline constexpr int kHeroOffsetY = -22;
inline constexpr int kShadowW = 62;
inline constexpr int kShadowH = 60;
inline constexpr int kHeroShadowX = -4; // shadow place inside the hero's sprite
inline constexpr int kHeroShadowY = 3;
/// The shadow's ellipse centre inside its frame: placed at the hero's shadow
/// offset it falls on the hex centre under him.
inline constexpr double kShadowCentreX = kHexCentreX - kHeroOffsetX - kHeroShadowX; // 31
inline constexpr double kShadowCentreY = kHexCentreY - kHeroOffsetY - kHeroShadowY; // 48

/// The hero's sprite bounds (clip plus shadow): 64 x 64 from (-4, 0).
inline constexpr int kHeroBoundsW = kHeroFrameW - kHeroShadowX;                                          // 64
inline constexpr int kHeroBoundsH = kHeroFrameH > kHeroShadowY + kShadowH ? kHeroFrameH : kHeroShadowY + kShadowH; // 64

/// The camera keeps the hero's sprite origin at stage (160 - w/2 + 5,
/// H/2 - h/2 - 10); on the 480-point map that puts his tile anchor at
/// (167 - w/2, 252 - h/2) and the centre of his hex a further (25, 29) on.
inline constexpr double kHeroAnchorX = 167.0 - kHeroBoundsW / 2.0;  // 135
inline constexpr double kHeroAnchorY = 252.0 - kHeroBoundsH / 2.0;  // 220
inline constexpr double kTapCentreX = kHeroAnchorX + kHexCentreX; // 160
inline constexpr double kTapCentreY = kHeroAnchorY + kHexCentreY; // 249

/// Map areas that decode to no direction: the HUD's bars above and below the
/// board, and the hero's own hex.
inline constexpr int kDeadTopBelow = 128;   // y < 128
inline constexpr int kDeadBottomFrom = 372; // y >= 372
inline constexpr double kDeadHeroRadius = 24;

/// Sizes of HUD pictures that other pictures must agree with.
inline constexpr int kLearnButtonW = 80;
inline constexpr int kLearnButtonH = 36;
inline constexpr int kSkipButtonW = 46;
inline constexpr int kSkipButtonH = 30;

} // namespace keltotools::geo
