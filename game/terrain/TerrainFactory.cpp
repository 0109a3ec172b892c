/*
 * Builds terrain features by kind and loads the font and the two atlases they draw from. init
 * reads the font, then requests the wall page; each page's completion handler starts the next
 * step, and the last one runs the stored callback. That callback and the last error sit in
 * function-local statics, so the steps share them without passing them along. newTerrain
 * constructs an object, applies the order and offset tables, sets its tile and adds it to the
 * current level. Picture lookups fall back to a shared checker, so a missing frame does not stop
 * the game.
 */
#include "terrain/TerrainFactory.h"

#include "assets/AssetNames.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Tween.h"
#include "services/RunningGame.h"
#include "services/Service.h"
#include "terrain/AimingOverlays.h"
#include "terrain/BubblingWater.h"
#include "terrain/Current.h"
#include "terrain/Decorations.h"
#include "terrain/ExitTile.h"
#include "terrain/Flame.h"
#include "terrain/Floe.h"
#include "terrain/Orb.h"
#include "terrain/Portal.h"
#include "terrain/Scroll.h"
#include "skills/SkillFactory.h"
#include "plat/Runtime.h"
#include "plat/Services.h"

#include <SDL.h>

#include <cstdio>
#include <set>
#include <utility>

namespace kelto {

namespace {
// Each picture is paired with the XML frame list that describes it, so change the two names of a
// pair together.
const std::string kFontPicture(assetnames::kFontPng);
const std::string kFontXml(assetnames::kFontXml);
const std::string kWallPicture(assetnames::kWallAtlasPng);
const std::string kWallXml(assetnames::kWallAtlasXml);
const std::string kCharPicture(assetnames::kCharAtlasPng);
const std::string kCharXml(assetnames::kCharAtlasXml);

// There is one slot for the whole program: a second init replaces a callback that has not run yet.
std::function<void()>& loadedCallback() {
    static std::function<void()> callback;
    return callback;
}

// A function-local static is created on first use, so it does not depend on the order in which
// source files are initialised. loadError hands out a reference to this same string, so its text
// changes with the next load.
std::string& lastLoadError() {
    static std::string error;
    return error;
}

// The game cannot go on without its atlases: say so plainly and end the loop
// rather than leave the player on the loading screen.
void failLoading(const std::string& what) {
    // Stored before the loop is told to end, so the reason can still be read through loadError
    // afterwards.
    lastLoadError() = what;
    PLAT_TRACE("TerrainFactory", "load", "Error occurred: " + what);
    std::fprintf(stderr, "kelto: cannot start: %s\n", what.c_str());
    plat::Runtime::get().exit();
}

// One trace line per missing name, however often it is asked for.
void traceMissing(const std::string& what) {
    // insert reports true in second only for a new name, so a frame asked for on 100 redraws is
    // traced once. The set is never emptied, not even by releaseAll.
    static std::set<std::string> reported;
    if (reported.insert(what).second) PLAT_TRACE("TerrainFactory", "picture", "missing atlas picture " + what);
}

// The atlas of a decoded page and its frame list; AssetError names what could not be read.
std::shared_ptr<plat::TextureAtlas> readAtlas(const plat::BitmapPtr& picture, const std::string& pictureName,
                                              const std::string& xmlPath) {
    // A null page becomes an AssetError here, so the start-up chain and loadAtlases both deal with
    // it in the catch they already have.
    if (!picture) throw plat::AssetError("cannot read " + pictureName + " in " + plat::Assets::root());
    return std::make_shared<plat::TextureAtlas>(plat::Texture::fromBitmap(*picture), plat::Assets::loadText(xmlPath),
                                                xmlPath);
}

// Turns a failed read into nullptr for the completion handlers. failLoading returns to its caller,
// so a handler must test the result and stop by itself.
std::shared_ptr<plat::TextureAtlas> makeAtlas(const plat::BitmapPtr& picture, const std::string& pictureName,
                                              const std::string& xmlPath) {
    try {
        return readAtlas(picture, pictureName, xmlPath);
    } catch (const plat::AssetError& e) {
        failLoading(e.what());
        return nullptr;
    }
}
} // namespace

namespace {
// Shared by loadFont and init, which differ only in what they do when it throws.
std::shared_ptr<plat::BitmapFont> readFont() {
    auto picture = plat::Assets::loadBitmap(kFontPicture);
    return std::make_shared<plat::BitmapFont>(plat::Texture::fromBitmap(*picture), plat::Assets::loadText(kFontXml),
                                              kFontXml);
}
} // namespace

// A failure here is only traced: unlike in init, loadError stays as it was and the main loop goes
// on.
bool TerrainFactory::loadFont() {
    try {
        bitmapFont = readFont();
        return true;
    } catch (const plat::AssetError& e) {
        PLAT_TRACE("TerrainFactory", "init", std::string("Error occurred: ") + e.what());
        return false;
    }
}

void TerrainFactory::init(std::function<void()> onLoaded) {
    // Cleared first, so an error left by an earlier load is not taken for one of this load.
    lastLoadError().clear();
    // Stored before loading starts, because onCompleteSprites fetches it from the slot. If the
    // font fails, it stays there unused until the next init replaces it.
    loadedCallback() = std::move(onLoaded);
    // Every screen writes with the font: without it the game cannot start, as without an atlas.
    try {
        bitmapFont = readFont();
    } catch (const plat::AssetError& e) {
        failLoading(e.what());
        return;
    }
    // The lambda captures nothing: the handlers are static and keep their results in static
    // members, so no factory object has to outlive the load.
    plat::Assets::loadBitmapAsync(kWallPicture, [](plat::BitmapPtr picture) { onCompleteWall(picture); });
}

void TerrainFactory::onCompleteWall(const plat::BitmapPtr& picture) {
    wallAtlas = makeAtlas(picture, kWallPicture, kWallXml);
    // makeAtlas has already reported the failure; returning here leaves the character page
    // unrequested and the callback unrun.
    if (!wallAtlas) return;
    plat::Assets::loadBitmapAsync(kCharPicture, [](plat::BitmapPtr next) { onCompleteSprites(next); });
}

void TerrainFactory::onCompleteSprites(const plat::BitmapPtr& picture) {
    textureAtlas = makeAtlas(picture, kCharPicture, kCharXml);
    if (!textureAtlas) return;
    // Taken out first: what it runs may start another load.
    if (auto done = std::exchange(loadedCallback(), nullptr)) done();
}

// If the wall atlas loads and the character atlas fails, wallAtlas is already the new one while
// textureAtlas keeps its old value. The error is recorded, but the main loop is not ended.
bool TerrainFactory::loadAtlases() {
    lastLoadError().clear();
    try {
        wallAtlas = readAtlas(plat::Assets::loadBitmap(kWallPicture), kWallPicture, kWallXml);
        textureAtlas = readAtlas(plat::Assets::loadBitmap(kCharPicture), kCharPicture, kCharXml);
        return true;
    } catch (const plat::AssetError& e) {
        lastLoadError() = e.what();
        return false;
    }
}

std::vector<plat::TexturePtr> TerrainFactory::clipFrames(const std::shared_ptr<plat::TextureAtlas>& atlas,
                                                         const std::string& prefix) {
    std::vector<plat::TexturePtr> frames;
    if (atlas) {
        frames = atlas->getTextures(prefix);
        if (frames.empty()) {
            // The star marks a prefix search, so it is reported separately from an exact name with
            // the same spelling.
            traceMissing(prefix + "*");
            frames.push_back(placeholder());
        }
    }
    return frames;
}

std::shared_ptr<plat::MovieClip> TerrainFactory::newClip(const std::shared_ptr<plat::TextureAtlas>& atlas,
                                                         const std::string& prefix, double fps) {
    return std::make_shared<plat::MovieClip>(clipFrames(atlas, prefix), fps);
}

std::shared_ptr<plat::MovieClip> TerrainFactory::newStillClip(const std::shared_ptr<plat::TextureAtlas>& atlas,
                                                              const std::string& prefix) {
    std::vector<plat::TexturePtr> frames = clipFrames(atlas, prefix);
    // An empty list is left empty: resizing it to 1 would add a null frame.
    if (frames.size() > 1) frames.resize(1);
    return std::make_shared<plat::MovieClip>(std::move(frames), 1);
}

plat::TexturePtr TerrainFactory::getTexture(const std::shared_ptr<plat::TextureAtlas>& atlas,
                                            const std::string& name) {
    if (!atlas) return nullptr;
    if (plat::TexturePtr t = atlas->getTexture(name)) return t;
    traceMissing(name);
    return placeholder();
}

// The initialiser runs once, on the first call, and later calls share the texture. releaseAll does
// not drop it.
plat::TexturePtr TerrainFactory::placeholder() {
    static plat::TexturePtr tex = [] {
        // 24 / 6 gives four cells each way. The cell at x 0, y 0 has (0 + 0) / 6 = 0, which is
        // even and painted; at x 6, y 0 the result is 1, so it keeps the black background.
        constexpr int size = 24, cell = 6;
        auto bmp = plat::Bitmap::blank(size, size, 0xFF000000);
        for (int y = 0; y < size; y += cell)
            for (int x = 0; x < size; x += cell)
                if (((x + y) / cell) % 2 == 0) {
                    SDL_Rect r{x, y, cell, cell};
                    SDL_FillRect(bmp->surface(), &r, 0xFFFF00FF);
                }
        return plat::Texture::fromBitmap(*bmp);
    }();
    return tex;
}

namespace {
constexpr double kDrowningMarkDelay = 2.0;
constexpr IntPoint kTutorialScrollOffset{14, 14};
constexpr IntPoint kRotisserieOverlayOffset{-38, -36};

// Tests a range, so it relies on the arrow kinds standing together in the enum. A kind inserted
// between the two ends would be treated as an arrow.
bool isArrowKind(TerrainType kind) {
    return enumIndex(kind) >= enumIndex(TerrainType::FireArrowRight) &&
           enumIndex(kind) <= enumIndex(TerrainType::IceArrowUpLeft);
}

// The eighteen arrow kinds go discipline by discipline (Fire, Air, Ice), each in the order E, NE, SE,
// SW, W, NW of their names.
DisciplineType arrowDiscipline(TerrainType kind) {
    // Places 0 to 5 are Fire, 6 to 11 Air and 12 to 17 Ice. Place 7 gives 7 / 6 = 1, Air, and
    // arrowDirection gets 7 % 6 = 1, NE.
    const int group = (enumIndex(kind) - enumIndex(TerrainType::FireArrowRight)) / 6;
    return group == 0 ? DisciplineType::Fire : group == 1 ? DisciplineType::Air : DisciplineType::Ice;
}

Direction arrowDirection(TerrainType kind) {
    static constexpr Direction kOrder[] = {Direction::E, Direction::NE, Direction::SE,
                                           Direction::SW, Direction::W, Direction::NW};
    return kOrder[(enumIndex(kind) - enumIndex(TerrainType::FireArrowRight)) % 6];
}

IntPoint arrowOffset(Direction d) {
    switch (d) {
    case Direction::NE: return Configuration::upRightArrowOffset;
    case Direction::E: return Configuration::rightArrowOffset;
    case Direction::SE: return Configuration::downRightArrowOffset;
    case Direction::SW: return Configuration::downLeftArrowOffset;
    case Direction::W: return Configuration::leftArrowOffset;
    case Direction::NW: return Configuration::upLeftArrowOffset;
    }
    // Reached only by a direction outside the six cases above.
    return Configuration::rightArrowOffset;
}

std::shared_ptr<Terrain> build(TerrainType kind) {
    using T = TerrainType;
    // Arrows are taken out before the switch, whose default would otherwise make them scrolls.
    if (isArrowKind(kind)) return Terrain::create<Arrow>(arrowDiscipline(kind), arrowDirection(kind));
    switch (kind) {
    case T::BubblingWater: return Terrain::create<BubblingWater>();
    case T::Floe: return Terrain::create<Floe>();
    case T::PermaFloe: return Terrain::create<PermaFloe>();
    case T::Flame: return Terrain::create<Flame>();
    case T::Current: return Terrain::create<Current>();
    case T::Highlight: return Terrain::create<Highlight>();
    case T::FireHighlight: return Terrain::create<Highlight>(DisciplineType::Fire);
    case T::IceHighlight: return Terrain::create<Highlight>(DisciplineType::Ice);
    case T::AirHighlight: return Terrain::create<Highlight>(DisciplineType::Air);
    case T::Orb: return Terrain::create<Orb>();
    case T::Note: return Terrain::create<Scroll>(true);
    case T::CastleCarpetDecal: return Terrain::create<CastleCarpetDecal>();
    case T::ThroneDecal: return Terrain::create<ThroneDecal>();
    case T::ArgoChamber: return Terrain::create<ArgoChamber>();
    case T::Portal: return Terrain::create<Portal>();
    case T::ExitTile: return Terrain::create<ExitTile>();
    case T::RotisserieOverlay: return Terrain::create<RotisserieOverlay>();
    case T::GaleOverlay: return Terrain::create<GaleOverlay>();
    case T::ChaunkoFakeWall: return Terrain::create<ChaunkoFakeWall>();
    case T::FakeAbomination: return Terrain::create<FakeAbomination>();
    default: return Terrain::create<Scroll>(false); // Scroll, TutorialScroll and the kinds without a class
    }
}

// Asked for, these build a plain candy left at the board's origin with its own display order.
bool isUnplacedKind(TerrainType kind) {
    return kind == TerrainType::Arrow || kind == TerrainType::CutsceneActivator ||
           kind == TerrainType::CommandActivator;
}
} // namespace

// Close values keep neighbouring groups apart: highlights at 0.405 fall between floes at 0.4 and
// scrolls at 0.41. A kind without a case gets 0.1.
double TerrainFactory::displayOrderOf(TerrainType kind) {
    using T = TerrainType;
    if (isArrowKind(kind)) return 0.7;
    switch (kind) {
    case T::BubblingWater: return 0.01;
    case T::Floe: case T::PermaFloe: case T::ThroneDecal: return 0.4;
    case T::Flame: return 0.5;
    case T::Current: case T::Scroll: case T::Note: case T::TutorialScroll: return 0.41;
    case T::Highlight: case T::FireHighlight: case T::IceHighlight: case T::AirHighlight: return 0.405;
    case T::Orb: case T::ExitTile: case T::ChaunkoFakeWall: return 0.11;
    case T::CastleCarpetDecal: case T::ArgoChamber: return 0.3;
    case T::Portal: return 0.31;
    case T::RotisserieOverlay: case T::GaleOverlay: return 0.7;
    case T::FakeAbomination: return 0.6;
    default: return 0.1;
    }
}

// An empty result differs from a zero offset: highlights are set to (0, 0), while a kind without a
// case keeps the offset it was built with.
std::optional<IntPoint> TerrainFactory::offsetOf(TerrainType kind) {
    using T = TerrainType;
    using C = Configuration;
    if (isArrowKind(kind)) return arrowOffset(arrowDirection(kind));
    switch (kind) {
    case T::BubblingWater: return C::splashSpriteLowerOffset;
    case T::Floe: case T::PermaFloe: return C::iceFloeSpriteOffset;
    case T::Flame: return C::flameSpriteOffset;
    case T::Current: return C::currentSpriteOffset;
    case T::Highlight: case T::FireHighlight: case T::IceHighlight: case T::AirHighlight: return IntPoint(0, 0);
    case T::Scroll: return C::candyOffset;
    case T::CastleCarpetDecal: return C::castleCarpetDecalOffset;
    case T::ThroneDecal: return C::throneDecalOffset;
    case T::ArgoChamber: return C::argoLevelPieceOffset;
    case T::Note: return C::scrollOffset;
    case T::TutorialScroll: return kTutorialScrollOffset;
    case T::Portal: return C::portalSpriteOffset;
    case T::ExitTile: return C::exitTileSpriteOffset;
    case T::RotisserieOverlay: return kRotisserieOverlayOffset;
    case T::GaleOverlay: return C::galeOverlayOffset;
    case T::ChaunkoFakeWall: return C::chaunkoFakeWallOffset;
    case T::FakeAbomination: return C::abominationSpriteOffset;
    default: return std::nullopt; // the orb keeps its own, the unplaced kinds are not moved
    }
}

std::shared_ptr<Terrain> TerrainFactory::newTerrain(TerrainType kind, const std::shared_ptr<Tile>& tile,
                                                    bool sortActors, bool onWater) {
    std::shared_ptr<Terrain> terrain = build(kind);
    // There may be no current level; the feature is then still built and returned, but added to
    // nothing.
    const std::shared_ptr<Level> level = Service<RunningGame>::get().currentLevel();
    if (isUnplacedKind(kind)) {
        if (level) level->add(terrain, sortActors);
        return terrain;
    }
    terrain->setDisplayOrderValue(displayOrderOf(kind));
    if (auto offset = offsetOf(kind)) terrain->offset = *offset;
    // The cast holds because build sends this kind to its default case, which creates a Scroll.
    if (kind == TerrainType::TutorialScroll)
        std::static_pointer_cast<Scroll>(terrain)->replaceSkill(SkillFactory::newSkill(SkillType::FakeJump), "Yump");
    terrain->setTile(tile);
    terrain->adjustBitmap();
    // The cast goes by class, so onWater has no effect on a feature that is not a Floe.
    if (onWater)
        if (auto floe = std::dynamic_pointer_cast<Floe>(terrain)) floe->showOnWater(Floe::alphaOnWater);
    if (kind == TerrainType::BubblingWater) {
        // A second drowning within the delay moves or clears the level's one mark, and a new level
        // replaces the board: the mark joins the board only if it is still the level's own.
        std::weak_ptr<Level> weakLevel = level;
        // Weak pointers keep the timer from holding a discarded level or mark alive; either one
        // gone makes the callback do nothing.
        std::weak_ptr<Terrain> weakMark = terrain;
        plat::Tweener::timer(kDrowningMarkDelay)->onComplete([weakLevel, weakMark, sortActors] {
            auto lvl = weakLevel.lock();
            auto mark = weakMark.lock();
            if (!lvl || !mark || Service<RunningGame>::get().currentLevel() != lvl) return;
            // The mark must have been stored in the level's bubblingWater before the delay ends,
            // or it is never added here.
            if (lvl->bubblingWater != mark) return;
            lvl->add(mark, sortActors);
        });
        return terrain;
    }
    if (level) level->add(terrain, sortActors);
    // Runs after the flame has joined the level, and also when there is no level.
    if (kind == TerrainType::Flame) std::static_pointer_cast<Flame>(terrain)->meltScroll();
    return terrain;
}

const std::string& TerrainFactory::loadError() { return lastLoadError(); }

// Drops only the factory's own references: an object still holding one of these shared pointers
// keeps that resource alive.
void TerrainFactory::releaseAll() {
    bitmapFont.reset();
    wallAtlas.reset();
    textureAtlas.reset();
}

} // namespace kelto
