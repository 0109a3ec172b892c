/*
 * Ties a clip's sprite to a board tile and carries its place through saving and loading. The
 * sprite holds the live tile, display order and pixel position, so the accessors here forward to
 * it and give empty or NaN results while there is none. Saving copies that state into the
 * deserialization members; after loading, PostUnserializeInit() puts it back on the sprite.
 */
#include "world/AnimatedObject.h"

#include "levels/Tile.h"
#include "save/SerialKinds.h"

namespace kelto {

namespace {
std::shared_ptr<plat::MovieClip> prepared(std::shared_ptr<plat::MovieClip> clip) {
    if (clip) {
        clip->smoothing = false;
        clip->touchable = false;
    }
    return clip;
}
} // namespace

AnimatedObject::AnimatedObject(std::shared_ptr<plat::MovieClip> defaultClip)
    : KeltoMovieClip(prepared(std::move(defaultClip))) {
    // prepared() changes only the clip; the sprite has a touchable flag of its own.
    sprite_->touchable = false;
}

// NaN marks a position or order that loading has not filled in, and PostUnserializeInit() skips
// it; a 0 would be taken for a real value.
AnimatedObject::AnimatedObject(plat::RestoreTag tag)
    : KeltoMovieClip(tag),
      displayShadow(false),
      deserializationSort(std::numeric_limits<double>::quiet_NaN()),
      deserializationX(std::numeric_limits<double>::quiet_NaN()),
      deserializationY(std::numeric_limits<double>::quiet_NaN()) {}

AnimatedObject::~AnimatedObject() = default;

const std::shared_ptr<Tile>& AnimatedObject::getTile() const {
    // The getter returns a reference, so the empty result needs an object that outlives the call.
    static const std::shared_ptr<Tile> none;
    return sprite_ ? sprite_->getTile() : none;
}

void AnimatedObject::setTile(std::shared_ptr<Tile> tile) {
    if (sprite_) sprite_->setTile(std::move(tile));
}

double AnimatedObject::getDisplayOrderValue() const {
    return sprite_ ? sprite_->getDisplayOrderValue() : std::numeric_limits<double>::quiet_NaN();
}

double AnimatedObject::setDisplayOrderValue(double value) {
    if (sprite_) sprite_->setDisplayOrderValue(value);
    return getDisplayOrderValue();
}

IntPoint AnimatedObject::getCoordinates() const {
    const auto& t = getTile();
    return t ? t->getCoordinates() : IntPoint();
}

void AnimatedObject::setXY(double x, double y) {
    if (!sprite_) return;
    sprite_->x = static_cast<float>(x);
    sprite_->y = static_cast<float>(y);
}

// Each row steps 43 down and half a column, 25, to the left: tile (3, 2) with offset (4, -5) gives
// x = 150 - 50 + 4 = 104 and y = 86 - 5 = 81.
IntPoint AnimatedObject::placement() const {
    const IntPoint c = getCoordinates();
    return IntPoint(50.0 * c.ix() - 25.0 * c.iy() + offset.ix(), 43.0 * c.iy() + offset.iy());
}

void AnimatedObject::setBitmap() {
    if (!sprite_) return;
    const IntPoint p = placement();
    sprite_->x = static_cast<float>(p.x);
    sprite_->y = static_cast<float>(p.y);
}

void AnimatedObject::adjustBitmap() {
    const IntPoint p = placement();
    setXY(p.x, p.y);
}

void AnimatedObject::update(int) {}

void AnimatedObject::Initialization(std::shared_ptr<plat::MovieClip> clip) {
    KeltoMovieClip::Initialization(prepared(std::move(clip)));
    // The base call has to come first, as sprite_ is used here without a null test.
    sprite_->touchable = false;
}

// Without a sprite the deserialization members keep what they held, so an object loaded but not
// yet given one does not lose its saved place.
void AnimatedObject::hxSerialize(plat::SerialWriter& writer) {
    // Where the sprite stands is kept only by the sprite: copy it into the stored members first.
    if (sprite_) {
        deserializationTile = sprite_->getTile();
        deserializationSort = sprite_->getDisplayOrderValue();
        deserializationX = sprite_->x;
        deserializationY = sprite_->y;
    }
    KeltoMovieClip::hxSerialize(writer);
}

void AnimatedObject::registerSerialMembers(plat::SerialMembers& members) {
    KeltoMovieClip::registerSerialMembers(members);
    // No overlay picture is ever set, and display objects are not saved: it is always written as none.
    members.addProperty<std::nullptr_t>(
        "overlayBitmap", *this, [](const AnimatedObject&) { return nullptr; }, [](AnimatedObject&, std::nullptr_t) {});
    members.add("overlayType", overlayType)
        .add("originalOffset", originalOffset)
        .add("deserializationTile", deserializationTile)
        .add("deserializationSort", deserializationSort)
        .add("deserializationX", deserializationX)
        .add("deserializationY", deserializationY)
        .add("originalDisplayOrderValue", originalDisplayOrderValue)
        .add("offset", offset)
        .add("shadowOffset", shadowOffset)
        .add("displayShadow", displayShadow)
        .add("lastUpdate", lastUpdate);
}

void AnimatedObject::PostUnserializeInit() {
    KeltoMovieClip::PostUnserializeInit();
    sprite_->touchable = false;
    if (deserializationTile) sprite_->setTile(deserializationTile);
    // Only NaN differs from itself, so this test and the two below pass for real numbers, 0
    // included.
    if (deserializationSort == deserializationSort) sprite_->setDisplayOrderValue(deserializationSort);
    if (deserializationX == deserializationX) sprite_->x = static_cast<float>(deserializationX);
    if (deserializationY == deserializationY) sprite_->y = static_cast<float>(deserializationY);
}

} // namespace kelto
