// Tap decoding: the player never taps a tile, he taps toward one. The camera
// holds the hero on one spot of the screen, so the direction of a tap is read
// from two fixed pictures painted in six colours around that spot: the plain
// map gives a neighbour's direction, the tilted map a two-step direction.
#include <cmath>

#include "assets/AssetNames.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "plat/Assets.h"
#include "playercharacters/Player.h"
#include "states/GameState.h"
#include "hud/Hud.h"
#include "ui/Picture.h"
#include "world/ClickInfo.h"

namespace kelto {

std::shared_ptr<plat::Bitmap> GameState::hexColorMap;
std::shared_ptr<plat::Bitmap> GameState::tiltedColorMap;

namespace {

/// The colour a map shows at a point; 0x000000 outside it, or without the map.
uint32_t colorAt(const std::shared_ptr<plat::Bitmap>& map, double x, double y) {
    if (!map) return 0x000000;
    return map->getPixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

std::shared_ptr<plat::Bitmap> loadMap(std::string_view path) {
    return Picture::tapMap(std::string(path), "GameState", "loadColorMaps");
}

} // namespace

void GameState::loadColorMaps() {
    // The pictures never change while the game runs: read once, shared by every game.
    if (!hexColorMap) hexColorMap = loadMap(assetnames::kHexColorMap);
    if (!tiltedColorMap) tiltedColorMap = loadMap(assetnames::kTiltedColorMap);
}

std::optional<Direction> GameState::directionOfColor(uint32_t color) {
    switch (color) {
    case Configuration::NEColor: return Direction::NE;
    case Configuration::EColor: return Direction::E;
    case Configuration::SEColor: return Direction::SE;
    case Configuration::SWColor: return Direction::SW;
    case Configuration::WColor: return Direction::W;
    case Configuration::NWColor: return Direction::NW;
    default: return std::nullopt;
    }
}

std::optional<TiltedDirection> GameState::tiltedDirectionOfColor(uint32_t color) {
    switch (color) {
    case Configuration::TNColor: return TiltedDirection::TN;
    case Configuration::TNEColor: return TiltedDirection::TNE;
    case Configuration::TSEColor: return TiltedDirection::TSE;
    case Configuration::TSColor: return TiltedDirection::TS;
    case Configuration::TSWColor: return TiltedDirection::TSW;
    case Configuration::TNWColor: return TiltedDirection::TNW;
    default: return std::nullopt;
    }
}

void GameState::mapTapHandler(int tapX, int tapY) {
    const double a = Registry::iOSadjustment;
    const uint32_t plain = colorAt(hexColorMap, tapX + offsetX, tapY + offsetY - a);
    const uint32_t tilted = colorAt(tiltedColorMap, tapX, tapY - a);
    const uint32_t required = hud ? hud->getRequiredColor() : 0;
    switch (Registry::inputMode) {
    case Configuration::REQUIRED_DIRECTION:
        if (plain != required) return;
        Registry::inputMode = Configuration::GAME;
        if (hud) hud->removeTapHereMarker();
        break;
    case Configuration::REQUIRED_TILTED_DIRECTION:
        if (tilted != required) return;
        Registry::inputMode = Configuration::GAME;
        break;
    case Configuration::GAME:
    case Configuration::ADVANCE_AUTOMATIC: break;
    default: return;   // the HUD's buttons alone act, or the tap belongs to the dialogue
    }
    const auto direction = directionOfColor(plain);
    if (!direction) return;
    const auto tiltedDirection = tiltedDirectionOfColor(tilted);
    if (!tiltedDirection) return;
    if (Player* hero = Registry::player) hero->handleClick(ClickInfo{*direction, *tiltedDirection});
}

} // namespace kelto
